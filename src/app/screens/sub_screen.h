// What the lobby's full-screen sub-screens share: each is entered from another scene and leads back to it, by its
// back button and by the Back key, and its root hosts one of the lobby's modules.
#pragma once

#include "app/root/scene_common.h"
#include "app/root/ui_root.h"

class SubScreen : public SceneCommon {
public:
    // The scene flow notes where each switch into a sub-screen came from.
    static void setFromScene(int32_t screen, int32_t from);
    // -1 before the first switch into the screen.
    static int32_t fromScene(int32_t screen);
    // Back to the scene that the screen was entered from.
    static void goBack(int32_t screen);

    void onBackKey() override { goBack(GetSceneID()); }
};

class uiSubScreen : public uiRoot {
public:
    explicit uiSubScreen(int32_t screen) : screen_(screen) {}

    bool getSceneNode(std::string& file, std::string& node, std::string& folder) override;

protected:
    void goBack() const { SubScreen::goBack(screen_); }
    int32_t screen() const { return screen_; }

private:
    const int32_t screen_;
};
