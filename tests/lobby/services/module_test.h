// The fixture of the module tests: one module, wired to a small screen as a root widget wires it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "gui/bindings/widgets/commands.h"
#include "lobby/services/info/announce.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"
#include "support/bindings/bus_stage.h"
#include "support/bridge/test_device.h"
#include "support/common/log_capture.h"

// Layout elements of one type, for keys divided by blanks.
inline std::string elements(const std::string& type, const std::string& keys, const std::string& attributes) {
    std::string layout;
    std::istringstream words(keys);
    for (std::string key; words >> key;) {
        layout += "<GUI Type=\"" + type + "\" Key=\"" + key + "\" " + attributes + "/>";
    }
    return layout;
}

inline std::string labels(const std::string& keys) {
    return elements("TextCtrl", keys, R"(Size="200,20" Capture="0")");
}

// Hidden at first.
inline std::string panels(const std::string& keys) {
    return elements("Gui", keys, R"(Res="Test.Frames" Size="200,40" Render="0" Capture="0")");
}

template <typename Module>
class ModuleTest : public testing::Test {
protected:
    // As in a new process, also for the announcements' last request, which serves the process.
    ModuleTest() {
        data = CGameData();
        data.Reset();
        CAnnounce::forgetLastRequest();
        stage.defineFrames("Frames", 10, 10, 24);
    }

    // The screen also has the default box and the loading indicator.
    void open(const std::string& widgets) {
        stage.buildScreen(widgets + labels("KW_TITLE_HINT KW_TEXT_HINT KW_LOADING_TIP") +
                          panels("LOADING KW_MSG KW_LOADING_BACK") +
                          elements("MessageBox", "KW_MSGBOX_HINT", R"(Render="0")"));
        module->SetShellView(&stage.shell(), &stage.view());
        stage.shell().onCommand = [this](const RecordingShell::Event& event) {
            if (module) {
                module->OnUICommand(event.key, event.command, event.wparam, event.lparam);
            }
        };
    }
    void TearDown() override { module.reset(); }

    void run(int frames = 1) {
        for (; frames > 0; --frames) {
            stage.step();
            // Some modules are not ticked.
            if constexpr (requires { module->OnUpdate(Stage::kFrameSeconds); }) {
                module->OnUpdate(Stage::kFrameSeconds);
            }
        }
    }

    // One frame, that much later.
    void runAfter(int seconds) {
        stage.clock().advanceSeconds(seconds);
        run();
    }

    // For what other threads bring about.
    bool runUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            run();
        }
        return done();
    }

    bool shown(const std::string& key) { return bus.IsRender(key); }
    int frame(const std::string& key) { return stage.widget(key)->GetAniFrameFocus(); }
    std::string text(const std::string& key) {
        const char* content = bus.GetText(key);
        return content ? content : "(no label)";
    }

    // The text of the default box on the next frame; empty when it is closed.
    std::string box() {
        run();
        return shown("KW_MSGBOX_HINT") ? text("KW_TEXT_HINT") : "";
    }

    void answerBox(int32_t notifyId = 0, UINT button = Command::kBoxOk) {
        bus.SetRender("KW_MSGBOX_HINT", FALSE);
        module->OnUICommand("KW_MSGBOX_HINT", button, notifyId, 0);
    }

    int click(const std::string& key) { return module->OnUICommand(key, Command::kButtonClick, 1, 0); }

    LogCapture log;
    TestDevice device;
    BusStage stage;
    LCCFunc& bus = stage.bus;
    CGameData& data = *CGameData::shareGameData();
    std::unique_ptr<Module> module = std::make_unique<Module>();
};
