// For tests of text: a bitmap font with round numbers, a keyboard that records, and a look at what was drawn.
#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/render/image.h"
#include "engine/text/keyboard.h"

// Writes "font.fnt" and its page into the folder and returns the descriptor's path. The font has size 20 and lines of
// 20. Letters, digits and 一二三四五 are white blocks of 8 by 16 that advance by 10; the full stop is 5 wide.
std::string writeBlockFont(const std::string& folder);

// The host's keyboard for as long as it lives.
struct RecordingKeyboard : engine::Keyboard {
    RecordingKeyboard() { engine::setKeyboard(this); }
    ~RecordingKeyboard() override { engine::setKeyboard(nullptr); }

    void show(const engine::KeyboardRequest& shown) override {
        request = shown;
        isShown = true;
    }
    void hide() override { isShown = false; }

    engine::KeyboardRequest request;
    bool isShown = false;
};

// The smallest rectangle, from the top left, around the pixels near a colour. Empty without any.
engine::Rect areaOfColor(const engine::Image& image, engine::Color3 color, int tolerance = 60);
