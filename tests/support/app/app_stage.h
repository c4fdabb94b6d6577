// The whole app in the test's process, on the shipped assets and a fresh device, with a clock that the test supplies.
//
//     AppStage app;
//     app.launch();
//     app.tapWidget(app.offlineGroupKey());
//     app.runUntilScene(SceneId::kOfflineTable);
#pragma once

#include <functional>

#include "app/root/ui_root.h"
#include "lobby/services/hint.h"
#include "lobby/services/scene_flow.h"
#include "support/bridge/test_device.h"
#include "support/engine/stage.h"

class AppStage : public Stage {
public:
    explicit AppStage(int width = 960, int height = 640, bool tv = false);
    ~AppStage();

    TestDevice& device() { return device_; }

    // Ends a running app, and starts it with the stores as they are on disk. The splash is then on stage.
    void startUp();
    // The same, and on until the lobby has settled.
    bool launch();
    // The same, with a change to the data files' values made once the lobby is on stage, before its first
    // requests.
    bool launchWith(const std::function<void()>& prepare);

    // False when that many seconds have passed without.
    bool runUntil(const std::function<bool()>& condition, double seconds = 10);
    // Also lets its in-animation end.
    bool runUntilScene(int32_t id);
    static int32_t sceneId();
    static bool hasEnded();

    // The current screen. These throw at the splash, and for a key that the layout lacks.

    static uiRoot& root();
    static GUI& widget(const std::string& key);
    // Together with all its ancestors.
    static bool isShown(const std::string& key);
    static std::string textOf(const std::string& key);
    // The digits that a number widget shows.
    static std::string numberOf(const std::string& key);
    // What the message box says; empty while it is closed.
    static std::string boxText();
    static std::string offlineGroupKey();
    // A real touch at its centre, and a frame.
    void tapWidget(const std::string& key) { tapWidget(widget(key)); }
    void tapWidget(const GUI& target);
    // Taps the edit, which takes the focus, types the text into it and confirms it with Return.
    void typeInto(const std::string& key, const std::string& text);
    // Presses a button of the message box, and lets it close.
    void answerBox(bool accept, const std::string& box = HintKey::kMessageBox);

    // The TV remote. The widget that holds its focus, if a layer of the remote is on the screen.
    static GUI* remoteFocus();
    // The widget inside it that OK presses: itself, or the item that a focused list has chosen.
    static GUI* remoteRing();
    // Moves the focus, or a focused list's ring, onto the widget by the D-pad alone, one press and one frame at a time.
    bool focusByRemote(const std::string& key);
    // Once what moves has settled, focuses the widget and presses OK on it.
    bool pressByRemote(const std::string& key);

private:
    const engine::Size size_;
    TestDevice device_;
};
