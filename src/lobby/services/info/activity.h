// The activities: the platform's current events from the lobby data, listed, and each one's page in the web view,
// with the player's identity and a fresh temporary session filled into its address.
//
// Its screen passes on its view, every frame, every widget command and every temporary session.
#pragma once

#include <string>

#include "lobby/services/hint.h"

namespace ActivityKey {

constexpr const char* kButton = "KW_BTN_ACTIVITY";
constexpr const char* kPanel = "KW_ACTIVITY_PANEL";
constexpr const char* kTemplate = "DActivityPanel";
constexpr const char* kName = "KW_ACT_NAME_TEXT";
constexpr const char* kTime = "KW_ACT_TIME_TEXT";
constexpr const char* kNoActivity = "KW_ACT_NOACT_TEXT";

}  // namespace ActivityKey

class CActivity : public HintedModule {
public:
    // The temporary session of an activity's page.
    static constexpr int kPageSession = 4;

    static CActivity* CreateActivity();
    static void ReleaseActivity(CActivity* activity);

    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual int OnUpdate(float dt);
    virtual void InitActivePanel();
    virtual int ShowActivityPanel(BOOL show, BOOL rebuild);
    virtual bool ActivityPanelIsShow();
    virtual void ClearActivities();
    virtual void AppendActivities();
    virtual int AppendActivity(int index);
    virtual void UpdateActivities();
    virtual int UpdateActivity(int index);
    virtual std::string GetActivityDUIKey(int index);
    virtual std::string GetActivityUIKeyword(int index, const std::string& sub);
    virtual void OnRespTempSession(bool ok, int kind, const std::string& session);
    virtual void ReplaceUrlAttribute(std::string& url);
    virtual void ShowWebPage();

    // False, and unchanged, for an index outside the activities.
    bool SetViewingActIndex(int index);
    int GetViewingActIndex() const { return viewing_; }

private:
    void askForPage(int index);

    int viewing_ = 0;
};
