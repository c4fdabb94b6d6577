// Sending the login, watching it, and what its answer does.
#include <array>

#include "base/clock.h"
#include "base/format.h"
#include "base/text.h"
#include "bridge/sys_func.h"
#include "lobby/accounts/fill_up/fill_up.h"
#include "lobby/accounts/login/login.h"
#include "lobby/accounts/login/login_keys.h"
#include "lobby/net/lobby.h"
#include "lobby/services/hint.h"
#include "lobby/services/model.h"
#include "platform/analytics/data_collect.h"
#include "platform/lookup.h"
#include "platform/stored_values.h"

namespace {

constexpr int kLoadingSeconds = 15;
constexpr DWORD kCancelAfterMs = 8000;
constexpr int kLoginSucceeded = 0;
constexpr int kNeedsFillUp = 2;
constexpr int kRefusalWithText = 1;
constexpr const char* kAnalyticsModule = "登录模块";
// Every login of this game counts as one of a new account in area 30.
constexpr const char* kLoginKind = "新账号areaid:30";

struct Refusal {
    int code;
    const char* message;
};

constexpr auto kRefusals = std::to_array<Refusal>({
    {2, "PT帐号正确，需要注册平台帐号"},
    {3, "数据库users表中没有该平台帐号信息"},
    {4, "您所输入的帐号错误或者密码不正确!"},
    {5, "未知的帐号类型!"},
    {6, "本地认证帐号类型错误!"},
    {7, "你未绑定(或已经绑定)，不能解绑(或重新绑定)!"},
    {8, "向PTSVR发送协议失败!"},
    {9, "数据库users_pt表中没有该帐号数据!"},
    {10, "没有认证标志（游戏认证）!"},
    {11, "取硬件码有误，不能进行单机绑定!"},
    {12, "表所在数据库连接未找到!"},
    {13, "被封帐号,禁止登录!"},
    {14, "账号被自己锁定"},
    {15, "硬件码错误"},
    {16, "ptsvr返回超时"},
    {17, "向playercenter发送协议失败"},
    {18, "playercenter返回超时"},
    {20, "认证太过于频繁."},
    {21, "密码重试次数太多."},
    {22, "账号被大厅服务器锁定."},
    {23, "没有连接上认证服务器或者别的服务器."},
    {24, "服务器超时."},
    {25, "您的账号登录有异常，账号被限制登录，请稍后再尝试登录。如有疑问可咨询客服."},
    {26, "需要升级,但当前版本依然可用"},
    {27, "版本太旧,必须升级"},
    {28, "版本比最近版本还要新,认为异常,必须升级"},
    {30, "短信服务发送协议失败!"},
    {31, "短信验证码错误,请重新输入!"},
    {32, "回复短信验证码时发现memcache已经没有验证码了!"},
    {33, "areaid非法(areaid==0)"},
    {41, "您输入的帐号错误或者密码不正确."},
    {42, "您输入的帐号类型出错!"},
    {43, "您所输入的帐号不存在!"},
    {45, "数据错误，请重新登录后再试!"},
    {48, "您输入的密码不正确，请重新输入!"},
    {49, "您的帐号已在其他机器上锁定."},
    {50, "您的帐号被禁止登录，请联系客服核实！"},
    {51, "您的ip地址被封， 请联系管理员."},
    {52, "玩家中心拒绝该IP登录!"},
    {53, "玩家中心数据库错误!"},
    {54, "区号错误!"},
    {66, "区号错误!"},
    {61, "数字帐号错误!"},
    {62, "系统拒绝您的登录!"},
    {63, "游戏或服务器编号错误!"},
    {64, "硬件码错误!"},
    {65, "SESSIONID错误!"},
    {72, "令牌错误."},
    {74, "您的账号长时间没有登录，请重新登录游戏大厅."},
    {75, "令牌错误, 且机器码错误."},
    {76, "令牌错误, 且ip错误(机器码也错误)."},
    {97, "登录超时,登录失败!"},
    {98, "系统正在维护当中，请稍候再登录!"},
    {101, "没有这个用户，请检查您输入的用户名是否正确."},
    {102, "您输入的密码有误，请检查您的输入是否正确."},
    {103, "系统拒绝您的登录."},
    {104, "您还没绑定辰岳密宝."},
    {105, "您的密宝有问题，不能正常登录."},
    {106, "需二级密码才能登录."},
    {107, "您输入的用户已经存在."},
    {108, "必须升级以后才能登录."},
    {109, "zrid已经存在."},
    {110, "该帐号已经在其它地方登陆."},
    {111, "游戏ID已经存在."},
    {112, "PT登录失败."},
    {113, "该帐号处于单机绑定状态，请使用绑定的机器登录."},
    {114, "该帐号必须使用辰岳密宝登录."},
    {115, "该帐号必须使用辰岳安全卡登录."},
    {116, "该帐号必须使用辰岳安全卡登录."},
    {152, "账号密码格式不对."},
});

std::string editText(LCCFunc& bus, LCCFunc::Key key) {
    const char* text = bus.GetText(key);
    return text ? text : "";
}

}  // namespace

bool CLogin::CanLogin() {
    return !editText(*this, LoginKey::kNameEdit).empty() && !editText(*this, LoginKey::kPasswordEdit).empty();
}

int CLogin::OnBtnLogin() {
    if (!CanLogin()) {
        ShakeLoginEditBack();
        return 1;
    }
    if (GetObtainLoginUserInfo(selectedType_, editText(*this, LoginKey::kNameEdit),
                               editText(*this, LoginKey::kPasswordEdit), request_)) {
        ObtainToLogin(request_);
        remember_ = IsRender(LoginKey::kSaveKey);
    }
    return 1;
}

bool CLogin::CanAutoLogin() {
    std::string type;
    std::string name;
    std::string password;
    return SysFunc::LoadStringData(stored::kAccountType, type) && SysFunc::LoadStringData(stored::kAccountName, name) &&
           GetUserPassword(leadingInteger(type), name, password);
}

bool CLogin::AutoToLogin() {
    std::string type;
    std::string name;
    std::string password;
    if (!SysFunc::LoadStringData(stored::kAccountType, type) || !SysFunc::LoadStringData(stored::kAccountName, name) ||
        !GetUserPassword(leadingInteger(type), name, password)) {
        return false;
    }
    return GetObtainLoginUserInfo(leadingInteger(type), name, password, request_) && ObtainToLogin(request_);
}

bool CLogin::GetObtainLoginUserInfo(USERTYPE type, const std::string& name, const std::string& password,
                                    TLOGINPLAYERDATA& request) {
    const int32_t areaId = GetAreaIdByUserType(type);
    if (areaId == 0) {
        return false;
    }
    request = {name, password, areaId, type, GetUserLoginType(type)};
    return true;
}

bool CLogin::CheckLoginPlayerData(const TLOGINPLAYERDATA& request) {
    return !request.name.empty() && !request.password.empty() && request.areaId != 0 &&
           request.userType != UserType::kNone;
}

// The loading and the cancel deadline come first: with the link down, the connects fail inside the call, and what
// they report must not be covered by a loading armed afterwards.
bool CLogin::ObtainToLogin(const TLOGINPLAYERDATA& request) {
    if (!CheckLoginPlayerData(request)) {
        return false;
    }
    const TLOGINPLAYERDATA sent = request;
    std::string name;
    std::string password;
    SysFunc::UTF_8ToGB_18030_2000(sent.name.c_str(), name);
    SysFunc::UTF_8ToGB_18030_2000(sent.password.c_str(), password);
    hint().ShowLoading(TRUE, kLoadingSeconds, "正在登录，请稍候");
    ShowCancelLoadingBtn(FALSE);
    cancelDeadline_ = GetTickCount() + kCancelAfterMs;
    request_ = sent;
    CLobbyManager::shareLobbyManager()->Login(name, password, sent.areaId, sent.loginType, "");
    return true;
}

void CLogin::OnBtnCancelLoading() {
    hint().ShowLoading(FALSE);
    CLobbyManager::shareLobbyManager()->CancelLogin();
}

int CLogin::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    if (fillUp_->OnRespHttpResult(kind, status, text) == CFillUp::kFilledUp) {
        // The panel may be empty after an automatic login, so the request that was refused goes again.
        ResendLogin();
    }
    return 1;
}

// The lobby.

void CLogin::OnRespLinkStates(const CLobby30*, int16_t) {
    if (gameData().GetIsAppEnterBackground()) {
        return;
    }
    if (lobby_ && lobby_->GetLinkState() == LS_SUCCESS) {
        return;
    }
    // A lost link ends the login, and with it the wait for the cancel button.
    cancelDeadline_ = 0;
    if (IsRender(HintKey::kLoadingBack)) {
        hint().ShowLoading(FALSE);
    }
}

void CLogin::OnRespPlayerData(int flag, const std::string& text, const TLOBBYPLAYERDATA& player) {
    hint().ShowLoading(FALSE);
    cancelDeadline_ = 0;
    if (flag == kLoginSucceeded) {
        DealWithOnRespPlayerDataSuccess(player, request_);
    } else if (flag == kNeedsFillUp) {
        fillUp_->DealWithOnRespPlayerDataNeedFillUp(flag, text, player);
    } else {
        DealWithOnRespPlayerDataFailure(flag, text);
    }
}

bool CLogin::DealWithOnRespPlayerDataSuccess(const TLOBBYPLAYERDATA&, const TLOGINPLAYERDATA& request) {
    if (request.name.empty() || request.userType == UserType::kNone) {
        return false;
    }
    if (IsRender(LoginKey::kBackdrop)) {
        ShowLoginPanel(FALSE);
    }
    if (FindListName(request.name, request.userType) == -1) {
        SaveListName(request.name, request.userType);
    }
    SaveUserAccount(request.name, request.password, remember_, FALSE, request.userType);
    CDataCollect& analytics = *CDataCollect::sharedData();
    analytics.onCustomTimesEveVQ("80031", "登录成功",
                                 {{"登录类型", kLoginKind}, {"登录渠道", gameData().GetGameChannelType()}});
    analytics.pushDatas(kAnalyticsModule, {{"登录返回事件", "登录成功"}});
    return true;
}

void CLogin::DealWithOnRespPlayerDataFailure(int flag, const std::string& text) {
    const Refusal* refusal = findRecord(kRefusals, &Refusal::code, flag);
    const std::string message = flag == kRefusalWithText ? text : refusal ? refusal->message : "登录失败!";
    hint().ShowMessageBox("登录失败", formatText("%s(%d)", message.c_str(), flag), TRUE);
    CDataCollect& analytics = *CDataCollect::sharedData();
    analytics.onCustomTimesEveVQ(
        "80030", "登录失败",
        {{"失败原因", message}, {"登录类型", kLoginKind}, {"登录渠道", gameData().GetGameChannelType()}});
    analytics.pushDatas(kAnalyticsModule, {{"登录返回事件", formatText("登录失败:ErrType = %d", flag)}});
}

void CLogin::OnPushReqEauth(const TREQEAUTH&) {
    hint().ShowLoading(FALSE);
}

void CLogin::OnPushReqAuthMobileCode() {
    hint().ShowLoading(FALSE);
}
