// The help's screen: the help pages and the feedback form.
#pragma once

#include "app/subscreens/sub_screen.h"
#include "lobby/services/info/help.h"

struct HelpScreen : SubScreenRow {
    static constexpr int32_t kId = SceneId::kHelp;
    using Module = CHelp;
    static CHelp* make() { return CHelp::CreateHelp(); }
    static constexpr bool kShowsWebPage = true;
};

class uiHelp : public uiSubScreen<HelpScreen> {
public:
    // Only the lobby manager hears of these here.
    void OnRespLinkStates(const CLobby30* lobby, int16_t linkState) override;
    void OnRespSrsError(int flag, int messageId) override;

protected:
    void open() override;
    void onBackButton() override;
};

class SceneHelp : public SubScene<SceneHelp, uiHelp> {};
