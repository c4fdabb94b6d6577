#include <utility>

#include "app/lobby/lobby_keys.h"
#include "app/lobby/ui_main.h"
#include "bridge/sys_func.h"
#include "lobby/accounts/binding/binding_mobile_phone.h"
#include "lobby/accounts/guest/quick_account.h"
#include "lobby/accounts/login/login.h"
#include "lobby/accounts/partner/third_account.h"
#include "lobby/accounts/profile/user_info.h"
#include "lobby/accounts/recovery/retrieve_password.h"
#include "lobby/accounts/register/register.h"
#include "lobby/accounts/security/eauth.h"
#include "lobby/net/lobby.h"
#include "lobby/services/auto_update.h"
#include "lobby/services/bank/bank.h"
#include "lobby/services/hint.h"
#include "lobby/services/info/activity.h"
#include "lobby/services/info/announce.h"
#include "lobby/services/info/help.h"
#include "lobby/services/npc/npc.h"
#include "lobby/services/props/prop_ui.h"
#include "lobby/services/scene_flow.h"
#include "lobby/services/set.h"
#include "lobby/services/site.h"
#include "lobby/services/store/store.h"
#include "lobby/services/store/store_keys.h"
#include "lobby/services/web/sign_in.h"
#include "platform/analytics/data_collect.h"
#include "platform/model/game_data.h"

namespace {

struct StartStep {
    int frame;
    void (uiMain::*run)();
};

constexpr StartStep kStartSteps[] = {
    {2, &uiMain::ObtainAutoToLogin},   {3, &uiMain::ObtainAnnounce},  {4, &uiMain::ReqPlayerGameData},
    {5, &uiMain::RefreshActivityNums}, {6, &uiMain::ObtainBaseInfos},
};
constexpr int kLastFrameWithoutArrows = 30;
constexpr int kLastCountedFrame = 40;

struct FunctionButton {
    const char* key;
    Feature feature;
};

constexpr FunctionButton kFunctionButtons[] = {
    {store_keys::kStoreButton, Feature::kStore}, {ActivityKey::kButton, Feature::kActivity},
    {BankKey::kButton, Feature::kBank},          {HelpKey::kButton, Feature::kHelp},
    {PropKey::kPackageButton, Feature::kProp},
};
constexpr const char* kButtonOwner = "uiMain";
constexpr const char* kRenderAttribute = "Render";

constexpr const char* kTopArrow = "KW_GROUP_PANEL_TOP";
constexpr const char* kDownArrow = "KW_GROUP_PANEL_DOWN";
constexpr const char* kLeftArrow = "KW_GROUP_PANEL_LEFT";
constexpr const char* kRightArrow = "KW_GROUP_PANEL_RIGHT";
constexpr FLOAT kNearTop = 0.03f;
constexpr FLOAT kNearBottom = 0.97f;

bool baseInfosPending = true;

}  // namespace

uiMain::uiMain() = default;

uiMain::~uiMain() = default;

bool uiMain::getSceneNode(std::string& file, std::string& node, std::string& folder) {
    return ISceneFlow::getSceneNode(SceneId::kLobby, file, node, folder);
}

bool uiMain::buildScreen() {
    if (!uiRoot::buildScreen()) {
        return false;
    }
    login_ = connected(CLogin::CreateLogin());
    login_->Reset();
    userInfo_ = connected(CUserInfo::CreateUserInfo());
    quickAccount_ = connected(CQuickAccount::CreateQuickAccount());
    site_ = connected(CSite::CreateSite());
    signIn_ = connected(CSignIn::CreateSignIn());
    settings_ = connected(CSet::CreateSet());
    announce_ = {CAnnounce::CreateAnnounce(), CAnnounce::ReleaseAnnounce};
    announce_->SetShellView(GetGameShell(), GetGameView());
    npc_ = {CNPC::CreateNPC(), CNPC::ReleaseNPC};
    npc_->SetShellView(GetGameShell(), GetGameView());
    update_ = connected(CAutoUpdate::CreateAutoUpdate());
    binding_ = connected(CBindingMobilePhone::CreateBindingMobilePhone());
    bindProps();
    eauth_ = connected(CEauth::CreateCEauth());
    retrieval_ = connected(CRetrievePassword::CreateRetrievePassword());
    register_ = connected(CRegister::CreateRegister());
    partner_ = {CThirdAccount::CreateThirdAccount(), CThirdAccount::ReleaseThirdAccount};
    partner_->SetShellView(GetGameShell(), GetGameView());
    userInfo_->ShowPlayerData(TRUE);
    if (isLoggedIn() && model().GetIsOpenNPCFunction()) {
        npc_->ReqIsTouchedTheSignNPC();
        npc_->ShowAllShowedGiftBag();
    }
    site_->ShowGroupPanel(true);
    CDataCollect::sharedData()->SendSceneLoadingTimes(CDataCollect::kLobbyLoaded);
    return true;
}

void uiMain::OnEnter() {
    uiRoot::OnEnter();
    RefreshFunctionBtns();
    if (const std::string hint = model().GetMinimumLivingStandardHintMsg(); !hint.empty()) {
        GetHint()->ShowDialogHint(hint);
        model().ClearMinimumLivingStandardHintMsg();
    }
}

BOOL uiMain::OnUpdate(FLOAT dt) {
    UpdateView();
    login_->OnUpdate(dt);
    site_->OnUpdate(dt);
    announce_->OnUpdate(dt);
    npc_->OnUpdate(dt);
    update_->OnUpdate(dt);
    retrieval_->OnUpdate(dt);
    register_->OnUpdate(dt);
    partner_->OnUpdate(dt);
    signIn_->OnUpdate(dt);
    quickAccount_->OnUpdate(dt);
    eauth_->OnUpdate(dt);
    binding_->OnUpdate(dt);
    return uiRoot::OnUpdate(dt);
}

void uiMain::UpdateView() {
    if (frame_ > kLastFrameWithoutArrows) {
        updateScrollArrows();
    }
    if (frame_ >= kLastCountedFrame) {
        return;
    }
    ++frame_;
    for (const StartStep& step : kStartSteps) {
        if (step.frame == frame_) {
            (this->*step.run)();
        }
    }
}

bool uiMain::isScrolling(Key panel) {
    return LCCFunc::IsAutoMoving(panel) || LCCFunc::IsDragging(panel);
}

void uiMain::updateScrollArrows() {
    if (isScrolling(SiteKey::kGroupPanel)) {
        for (const char* arrow : {kTopArrow, kDownArrow, kLeftArrow, kRightArrow}) {
            LCCFunc::SetRender(arrow, FALSE);
        }
        return;
    }
    if (isScrolling(AnnounceKey::kPanel)) {
        return;
    }
    FLOAT x = 0;
    FLOAT y = 0;
    tagSize size;
    GetScrollPosX(SiteKey::kGroupPanel, x);
    GetScrollPosY(SiteKey::kGroupPanel, y);
    LCCFunc::GetSize(SiteKey::kGroupPanel, size);
    LCCFunc::SetRender(kTopArrow, y > kNearTop);
    LCCFunc::SetRender(kDownArrow, y < kNearBottom);
    LCCFunc::SetRender(kLeftArrow, x > 0);
    if (x >= 1) {
        LCCFunc::SetRender(kRightArrow, FALSE);
    } else if (size.width > static_cast<FLOAT>(SysFunc::GetScreenWidth())) {
        LCCFunc::SetRender(kRightArrow, TRUE);
    }
}

void uiMain::ObtainAnnounce() {
    announce_->InitAnnounce();
    announce_->ObtainLogAnnounce();
}

void uiMain::ReqPlayerGameData() {
    if (isLoggedIn()) {
        lobby().ReqPlayerGameData();
    }
}

void uiMain::RefreshActivityNums() {
    if (const int32_t count = model().GetActivitiesSum(); count > 0) {
        LCCFunc::SetRender(LobbyKey::kActivityCountBack, TRUE);
        LCCFunc::SetText(LobbyKey::kActivityCount, std::to_string(count));
    }
}

void uiMain::ObtainBaseInfos() {
    if (!std::exchange(baseInfosPending, false)) {
        return;
    }
    HttpManager& web = *HttpManager::sharedHttpManager();
    web.ObtainLogOpenApp();
    web.ObtainGameInfo();
    web.ObtainNewGameInfo();
    web.ObtainLogAppVersion();
}

// Switching a button off changes its cached record, so the layout's own value is stored the first time it is seen.
void uiMain::RefreshFunctionBtns() {
    for (const FunctionButton& button : kFunctionButtons) {
        if (std::string own; GetSelfAttribute(button.key, kRenderAttribute, own) && !own.empty()) {
            model().SetDefGuiRender(kButtonOwner, button.key, own);
        }
        UpdateSelf(button.key, kRenderAttribute,
                   model().isOpen(button.feature) ? model().GetDefGuiRender(kButtonOwner, button.key) : "F");
    }
    ObtainAnnounce();
    signIn_->InitSignin();
    login_->InitLogin();
    retrieval_->InitRetrievePassword();
    CStore::ShareStore()->InitStore();
}
