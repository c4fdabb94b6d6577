// The whole app in the test's process, on the shipped assets and a fresh device, with a clock that the test supplies.
// It starts as in a new process: what the game keeps for the process's life is forgotten first.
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

class uiTVTool;

class AppStage : public Stage {
public:
    explicit AppStage(int width = 960, int height = 640, bool tv = false);
    ~AppStage();

    TestDevice& device() { return device_; }

    // Ends a running app, and starts it with the stores as they are on disk. The splash is then on stage.
    void startUp();
    // The same, and on until the lobby has settled.
    bool launch();
    // The same in a window of another size, as when the program is started again with another size.
    bool launchAt(int width, int height);
    // The same, with a change to the data files' values made once the lobby is on stage, before its first
    // requests.
    bool launchWith(const std::function<void()>& prepare);

    // False when that many seconds have passed without.
    bool runUntil(const std::function<bool()>& condition, double seconds = 10);
    // Also lets its in-animation end.
    bool runUntilScene(int32_t id);
    static int32_t sceneId();
    // The screen has come in: its transition has ended, it takes touches, and the timing of its in-animation, which
    // the root runs, is over.
    static bool hasComeIn();
    static bool hasEnded();

    // The current screen. These throw at the splash, and for a key that the layout lacks.

    static uiRoot& root();
    static GUI& widget(const std::string& key);
    // Together with all its ancestors.
    static bool isShown(const std::string& key);
    // The button takes touches.
    static bool isEnabled(const std::string& key);
    static std::string textOf(const std::string& key);
    // The digits that a number widget shows.
    static std::string numberOf(const std::string& key);
    // What the message box says; empty while it is closed.
    static std::string boxText();
    static std::string offlineGroupKey();
    // A real touch at its centre, and a frame.
    void tapWidget(const std::string& key) { tapWidget(widget(key)); }
    void tapWidget(const GUI& target);
    // The touch alone: what the tap set off on other threads, such as a web request, has not been answered yet.
    void touchWidget(const GUI& target);
    // Taps the edit, which takes the focus, types the text into it and confirms it with Return.
    void typeInto(const std::string& key, const std::string& text);
    // Presses a button of the message box, and lets it close.
    void answerBox(bool accept, const std::string& box = HintKey::kMessageBox);

    // The remote of a TV, which the screen holds; null elsewhere.
    static const uiTVTool* remote();
    // What the remote's focus is on, or null.
    static GUI* focused();
    // What Enter presses: the focus itself, or the item that a focused list has chosen.
    static GUI* ringed();
    // Moves the remote's focus, or a focused list's choice, onto the widget, one press at a time: along the longer
    // distance first, and along the other where a press brings it back where it was. A remote that has no focus yet
    // takes one with the first press. False when it does not get there.
    bool focusOn(const std::string& key);
    // Once what moves has settled, focuses the widget by remote and presses Enter; false when it cannot focus it.
    bool pressByRemote(const std::string& key);

private:
    void endApp();

    engine::Size size_;
    TestDevice device_;
};
