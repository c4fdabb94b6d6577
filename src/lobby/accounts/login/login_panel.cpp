// The login panel: its commands, its slides and shake, the drop-down list and the remember switch.
#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "bridge/sys_func.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/accounts/fill_up/fill_up.h"
#include "lobby/accounts/form/switch_button.h"
#include "lobby/accounts/login/login.h"
#include "lobby/accounts/login/login_keys.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/model.h"
#include "lobby/services/module_factory.h"
#include "platform/analytics/data_collect.h"
#include "platform/partners/partner_bridges.h"
#include "platform/stored_values.h"

namespace {

constexpr const char* kButtonOwner = "CLogin";
constexpr const char* kAnalyticsModule = "登录模块";

// Frames of 1/60 s.
constexpr UINT kSlideFrames = 20;
constexpr UINT kSlideDelay = 10;
constexpr UINT kSlideOutFrames = 40;
constexpr UINT kShakeFrames = 2;
constexpr FLOAT kShakeDistance = 12;
constexpr int kShakeSteps = 4;

}  // namespace

CLogin* CLogin::CreateLogin() {
    return ModuleFactory<CLogin>::create();
}

void CLogin::ReleaseLogin(CLogin* login) {
    delete login;
}

CLogin::CLogin() : fillUp_(CFillUp::CreateFillUp()) {
    if (CLobbyManager* manager = CLobbyManager::shareLobbyManager()) {
        lobby_ = manager->GetLobby();
    }
}

CLogin::~CLogin() = default;

void CLogin::SetShellView(IGameShell* shell, IGameView* view) {
    HintedModule::SetShellView(shell, view);
    fillUp_->SetShellView(shell, view);
    InitLogin();
}

void CLogin::InitLogin() {
    gateSwitchedButton(*this, kButtonOwner, LoginKey::kChangeUser, gameData().GetIsOpenLogin());
}

bool CLogin::OnUpdate(float dt) {
    hint().OnUpdate(dt);
    fillUp_->OnUpdate(dt);
    if (cancelDeadline_ != 0 && GetTickCount() >= cancelDeadline_) {
        ShowCancelLoadingBtn(TRUE);
    }
    return true;
}

void CLogin::Reset() {
    InitAreaInfos();
    InitDataUser();
}

void CLogin::InitDataUser() {
    ClearAllAccounts();
    AddAllLocalAccounts();
}

// Commands.

int CLogin::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint().OnUICommand(key, command, wparam, lparam);
    fillUp_->OnUICommand(key, command, wparam, lparam);
    switch (command) {
        case Command::kMouseLButton:
            OnCmdMouseLButton(key, wparam);
            break;
        case Command::kMoveFinish:
            OnCmdMoveFinish(key);
            break;
        case Command::kButtonClick:
            OnCmdButton(key, wparam, lparam);
            break;
        case Command::kRadioClick:
            OnCmdRadioButton(key);
            break;
        case Command::kListItemChoose:
            OnBtnListBoxClick(static_cast<int>(wparam));
            break;
        case Command::kListItemDelete:
            DeleteListName(selectedType_, static_cast<int>(wparam));
            break;
        default:
            break;
    }
    return 0;
}

void CLogin::OnCmdMouseLButton(Key key, CommandParam) {
    if (key == LoginKey::kBackdrop) {
        ShowLoginPanel(FALSE);
    }
}

void CLogin::OnCmdMoveFinish(Key key) {
    if (key == LoginKey::kPanel) {
        RespMoveFinishOfLoginEditBack();
    }
}

void CLogin::OnCmdButton(Key key, CommandParam, CommandParam) {
    if (key == LoginKey::kLogin) {
        OnBtnLogin();
        reportClick("80112", "登录账号按钮点击事件", "按钮类型", "登录按钮");
    } else if (key == LoginKey::kUnsaveKey) {
        OnBtnSaveKey(FALSE);
    } else if (key == LoginKey::kSaveKey) {
        OnBtnSaveKey(TRUE);
    } else if (key == LoginKey::kLoadingCancel) {
        OnBtnCancelLoading();
    } else if (key == LoginKey::kUserList) {
        ShowListUsers(TRUE);
    } else if (key == LoginKey::kUserNoList) {
        ShowListUsers(FALSE);
    } else if (key == LoginKey::kChangeUser) {
        ShowLoginPanel(TRUE);
        reportClick("80111", "切换账号按钮点击事件", "按钮类型", "切换账号按钮");
    }
}

void CLogin::OnCmdRadioButton(Key key) {
    if (IsUserTypeKey(key)) {
        OnBtnUserType(key);
    } else if (IsThirdUserTypeKey(key)) {
        OnBtnThirdUserType();
    }
}

bool CLogin::IsThirdUserTypeKey(Key key) {
    return key == LoginKey::kPartnerLogin;
}

bool CLogin::IsUserTypeKey(Key key) {
    USERTYPE type = UserType::kNone;
    return GetCheckedTypeOnBtnUserType(type, key);
}

void CLogin::OnBtnThirdUserType() {
    WriteLog(0, "OnBtnThirdUserType请求360登录");
    IThrid_360::Login();
}

int CLogin::OnBtnUserType(Key key) {
    if (!GetCheckedTypeOnBtnUserType(selectedType_, key)) {
        return 0;
    }
    ShowAreaInfo(selectedType_);
    DeleteAllItems(LoginKey::kUsersList);
    LoadListName(selectedType_);
    return 1;
}

void CLogin::OnBtnSaveKey(BOOL off) {
    SetRender(LoginKey::kSaveKey, !off);
    SetRender(LoginKey::kUnsaveKey, off);
    if (off) {
        reportClick("80114", "密码保存事件", "是否记住密码", "不保存密码");
    } else {
        reportClick("80113", "密码保存事件", "是否记住密码", "保存密码");
    }
}

void CLogin::OnBtnListBoxClick(int index) {
    ShowListUsers(FALSE);
    std::string name;
    if (SysFunc::LoadStringData(formatText(stored::kListedNameFormat, selectedType_, index).c_str(), name) &&
        !name.empty()) {
        fillAccountFields(name, selectedType_);
    }
}

void CLogin::fillAccountFields(const std::string& name, USERTYPE type) {
    SetText(LoginKey::kNameEdit, name);
    if (std::string password; GetUserPassword(type, name, password)) {
        SetText(LoginKey::kPasswordEdit, password);
    }
}

void CLogin::reportClick(const char* eventId, const char* eventName, const char* labelName, const char* label) {
    CDataCollect& analytics = *CDataCollect::sharedData();
    analytics.onCustomTimesEveVQ(eventId, eventName, {{labelName, label}, {"场景", analytics.sceneName()}});
    analytics.pushDatas(kAnalyticsModule, {{CDataCollect::kButtonLabel, label}});
}

// The panel.

void CLogin::readPanelGeometry() {
    GetSize(LoginKey::kBackdrop, backdropSize_);
    GetStartPos(LoginKey::kPanel, panelHome_);
    GetStartPos(LoginKey::kAreaLogo, areaLogoHome_);
    GetStartPos(LoginKey::kAreasBar, areasBarHome_);
}

void CLogin::slideTo(Key key, FLOAT x, FLOAT y, UINT frames, UINT delay) {
    StopAction(key, Command::kMoveFinish);
    AutoSlowDownMoveTo(key, x, y, frames, delay, 0);
}

void CLogin::slideHome(Key key, tagPoint home, UINT frames, UINT delay) {
    StopAction(key, Command::kMoveFinish);
    SetOffsetVert(key, backdropSize_.height);
    slideTo(key, home.x, home.y, frames, delay);
}

int CLogin::ShowLoginPanel(BOOL show) {
    if (!gameData().GetIsOpenLogin()) {
        WriteLog(0, "登入功能以关闭");
        return 0;
    }
    if (show) {
        SetRender(LoginKey::kBackdrop, TRUE);
        readPanelGeometry();
        slideHome(LoginKey::kPanel, panelHome_, kSlideFrames, kSlideDelay);
        slideHome(LoginKey::kAreaLogo, areaLogoHome_, kSlideFrames, kSlideDelay);
        slideHome(LoginKey::kAreasBar, areasBarHome_, kSlideFrames, 0);
        GetCheckedTypeFromLocal(selectedType_);
        ShowAreaInfo(selectedType_);
    } else {
        SetRender(LoginKey::kBackdrop, FALSE);
        for (const auto& [key, home] :
             {std::pair{LoginKey::kPanel, panelHome_}, std::pair{LoginKey::kAreaLogo, areaLogoHome_},
              std::pair{LoginKey::kAreasBar, areasBarHome_}}) {
            slideTo(key, home.x, home.y + backdropSize_.height, kSlideOutFrames, 0);
        }
    }
    return 1;
}

void CLogin::ShowCancelLoadingBtn(BOOL show) {
    SetRender(LoginKey::kLoadingCancel, show);
    cancelDeadline_ = 0;
}

void CLogin::ShakeLoginEditBack() {
    AutoMoveTo(LoginKey::kPanel, panelHome_.x - kShakeDistance, panelHome_.y, kShakeFrames, 0, 0);
    shake_ = kShakeSteps;
    SetCapture(LoginKey::kAreasBar, FALSE);
}

// The panel visits -12, +12, -12, +12 and home.
void CLogin::RespMoveFinishOfLoginEditBack() {
    if (shake_ <= 0) {
        SetCapture(LoginKey::kAreasBar, TRUE);
        return;
    }
    FLOAT x = panelHome_.x;
    if (shake_ % 2 == 0) {
        x += kShakeDistance;
    } else if (shake_ > 1) {
        x -= kShakeDistance;
    }
    AutoMoveTo(LoginKey::kPanel, x, panelHome_.y, kShakeFrames, 0, 0);
    --shake_;
}

void CLogin::ShowListUsers(BOOL show) {
    if (show) {
        DeleteAllItems(LoginKey::kUsersList);
        LoadListName(selectedType_);
    }
    SetRender(LoginKey::kUsersList, show);
    SetRender(LoginKey::kUserNoList, show);
    SetRender(LoginKey::kUserList, !show);
}

void CLogin::ShowAreaInfo(USERTYPE type) {
    ShowUserAreaInfo(type);
    ShowUserAccountInfo(type);
}

void CLogin::ShowUserAreaInfo(USERTYPE type) {
    TAREAINFO area;
    if (!GetAreaInfo(type, area)) {
        return;
    }
    SetCheck(area.buttonKey, TRUE);
    SetRender(area.logoKey, TRUE);
    SetHolderText(LoginKey::kNameEdit, area.namePlaceholder);
    SetHolderText(LoginKey::kPasswordEdit, area.passwordPlaceholder);
}

void CLogin::ShowUserAccountInfo(USERTYPE type) {
    std::string storedType;
    std::string storedName;
    const bool known = SysFunc::LoadStringData(stored::kAccountType, storedType) &&
                       SysFunc::LoadStringData(stored::kAccountName, storedName);
    ClearText(LoginKey::kNameEdit);
    ClearText(LoginKey::kPasswordEdit);
    if (!known) {
        return;
    }
    if (leadingInteger(storedType) == type) {
        fillAccountFields(storedName, type);
    } else if (TACCOUNT first; GetUserAccount(type, 0, first)) {
        SetText(LoginKey::kNameEdit, first.name);
        SetText(LoginKey::kPasswordEdit, first.password);
    }
}
