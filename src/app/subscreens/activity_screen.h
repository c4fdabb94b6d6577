// The activities' screen: the list, and one activity's page. The module runs its frames here, which open the boxes
// of its own hint layer, a refused session for a page among them.
#pragma once

#include "app/subscreens/sub_screen.h"
#include "gui/core/widget/commands.h"
#include "lobby/services/info/activity.h"

struct ActivityScreen : SubScreenRow {
    static constexpr int32_t kId = SceneId::kActivity;
    using Module = CActivity;
    static CActivity* make() { return CActivity::CreateActivity(); }
    static constexpr bool kShowsWebPage = true;
    static constexpr BackPress kBack = {Command::kMouseLButton, {SharedKey::kBack}, PressState::kClick};
};

class uiActivity : public uiSubScreen<ActivityScreen> {
public:
    void OnRespLinkStates(const CLobby30* lobby, int16_t linkState) override;
    void OnRespSrsError(int flag, int messageId) override;
    void OnRespPlayerData(int flag, const std::string& text, const TLOBBYPLAYERDATA& player) override;
    void OnRespTempSession(bool success, int value, const std::string& session) override;

protected:
    void open() override;
    // Back from a page leads to the list, when there is one; from the list, out.
    void onBackButton() override;
};

class SceneActivity : public SubScene<SceneActivity, uiActivity> {};
