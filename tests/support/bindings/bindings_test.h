// The fixture of the widget tests: the bus with a few plain pictures.
#pragma once

#include <gtest/gtest.h>

#include "gui/bindings/widgets/widget_tools.h"
#include "gui/config/tv/tv_tool.h"
#include "gui/core/widget/key_codes.h"
#include "support/bindings/bus_stage.h"

// The pictures are loaded before a test's body runs, so its layouts can name animations such as
// Test.Key and Test.Digits.
class BindingsTest : public testing::Test {
protected:
    BindingsTest() {
        stage.defineFrames("Key", 40, 40);
        stage.defineFrames("Check", 40, 40, 3);
        // The 24 frames show the same picture, so a digit is told by its frame number.
        stage.defineFrames("Digits", 10, 16, 24);
        stage.defineFrames("Row", 200, 40);
        stage.definePicture("TV", "TVFocus", 8, 8, {255, 255, 0, 255});
    }

    // The frames of a number's visible digits.
    std::vector<LONG> digitsOf(const std::string& key) {
        std::vector<LONG> frames;
        // Hidden children are passed over: three digit widgets with one hidden give two frames, in
        // the children's order.
        for (const GUI* digit : childrenOf(*stage.widget(key))) {
            if (digit->IsRender()) {
                frames.push_back(digit->GetAniFrameFocus());
            }
        }
        return frames;
    }

    void pressKeys(std::initializer_list<int> keys) {
        for (const int key : keys) {
            stage.key(key);
            // A frame after each key lets it take effect before the next.
            stage.step();
        }
    }

    uiTVTool& tvTool() { return *stage.screen().GetTVTool(); }

    BusStage stage;
    LCCFunc& bus = stage.bus;
};

using Frames = std::vector<LONG>;

// googletest prints failed comparisons through this overload: x 3 and y 4 give 3,4.
inline void PrintTo(const Point& point, std::ostream* stream) {
    *stream << point.x << "," << point.y;
}

inline void PrintTo(const Size& size, std::ostream* stream) {
    *stream << size.width << "x" << size.height;
}
