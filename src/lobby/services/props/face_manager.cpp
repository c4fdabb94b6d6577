#include "lobby/services/props/face_manager.h"

#include <algorithm>

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "gui/bindings/widgets/commands.h"
#include "gui/config/binder/commands.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/model.h"
#include "lobby/services/module_factory.h"
#include "lobby/services/props/prop_times.h"
#include "lobby/services/props/prop_ui.h"
#include "lobby/services/shared_keys.h"

namespace {

constexpr const char* kModuleName = "CFaceManager";
constexpr const char* kRender = "Render";
constexpr int kOutsideRoom = 1;
constexpr float kPreviewScale = 0.8f;
constexpr int64_t kBuiltInExpiry = 9999999999;

struct ErrorText {
    int code;
    const char* text;
};

constexpr ErrorText kErrorTexts[] = {
    {4121, "请选择要更换的头像"},
    {4503, "头像已过期"},
    {-1, "网络错误，请重新使用"},
};

}  // namespace

CFaceManager* CFaceManager::CreateFaceManager() {
    return ModuleFactory<CFaceManager>::create();
}

void CFaceManager::ReleaseFaceManager(CFaceManager* module) {
    delete module;
}

void CFaceManager::SetShellView(IGameShell* shell, IGameView* view) {
    HintedModule::SetShellView(shell, view);
    if (!gameData().GetisOpenProp()) {
        SetRender(FaceKey::kOpen, FALSE);
        return;
    }
    if (std::string own; GetSelfAttribute(FaceKey::kOpen, kRender, own) && !own.empty()) {
        gameData().SetDefGuiRender(kModuleName, FaceKey::kOpen, own);
    }
    UpdateSelf(
        FaceKey::kOpen, kRender,
        gameData().GetIsOpenChangeHeadPortrait() ? gameData().GetDefGuiRender(kModuleName, FaceKey::kOpen) : "F");
}

bool CFaceManager::OnUpdate(float dt) {
    hint().OnUpdate(dt);
    return true;
}

void CFaceManager::OnInitFaceManager() {
    ClearFaceManagers();
    ClearSelfHeadPropList();
    ReqPropListConfigFile();
    ReqPlayerPropsData(kOutsideRoom);
}

void CFaceManager::enableConfirm(bool enabled) {
    SetGray(FaceKey::kConfirm, !enabled);
    SetCapture(FaceKey::kConfirm, enabled);
}

int CFaceManager::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint().OnUICommand(key, command, wparam, lparam);
    if (command == Command::kGridItemTap) {
        const auto propId = static_cast<uint32_t>(wparam);
        FromTextureEx(SharedKey::kPortrait, PropKey::kPictureTexture, PropFiles::picturePath(propId));
        ArrangeCfgGui(SharedKey::kPortrait);
        selected_ = propId;
        enableConfirm(true);
        SetScale(SharedKey::kPortrait, kPreviewScale, kPreviewScale);
    } else if (command == Command::kButtonClick) {
        if (key == FaceKey::kOpen) {
            OnInitFaceManager();
            ShowFaceManager(TRUE);
        } else if (key == FaceKey::kCancel) {
            ShowFaceManager(FALSE);
        } else if (key == FaceKey::kConfirm) {
            UseProp(selected_, {{"other", "0"}});
            hint().ShowLoading(TRUE);
        }
    }
    return 0;
}

bool CFaceManager::ShowFaceManager(BOOL show) {
    if (!show) {
        SetRender(FaceKey::kPanel, FALSE);
        return false;
    }
    if (!gameData().GetIsOpenChangeHeadPortrait()) {
        WriteLog(0, "修改头像功能已关闭");
        return false;
    }
    ClearFaceManagers();
    selected_ = 0;
    enableConfirm(false);
    SetRender(FaceKey::kPanel, TRUE);
    return true;
}

// The list.

std::string CFaceManager::GetFaceUIKeyword(uint32_t propId) {
    return formatText("%u/%s", propId, FaceKey::kPicture);
}

std::string CFaceManager::GetFaceMangerDUIKey(uint32_t propId) {
    return formatText("KW_FACE_PANEL_BTN_%u", propId);
}

bool CFaceManager::ClearFaceManagers() {
    ClearFaceManagerInfos();
    return true;
}

void CFaceManager::AppendFaceManagers() {
    for (const TFaceManager& face : std::vector(faces_)) {
        AppendFaceManager(face.propId);
    }
}

void CFaceManager::AppendFaceManager(uint32_t propId) {
    TFaceManager face;
    GetFaceManagerInfo(propId, face);
}

void CFaceManager::UpdateFaceManagers() {
    UpdataSelfPropInfo();
}

bool CFaceManager::UpdateFaceManager(uint32_t /*propId*/) {
    return true;
}

bool CFaceManager::GetFaceManagerInfo(uint32_t propId, TFaceManager& face) const {
    const auto found = std::ranges::find(faces_, propId, &TFaceManager::propId);
    if (found == faces_.end()) {
        return false;
    }
    face = *found;
    return true;
}

bool CFaceManager::UpdateSelfPropUI(const Props& /*props*/) {
    const char sex = gameData().GetSelfData().plus.sex;
    const auto digit = static_cast<uint8_t>(sex - '0');
    const Props portraits = GetSelfHeadPropList();
    ClearDuis(FaceKey::kList);
    ClearFaceManagers();
    const auto key = [this](uint32_t propId, const char* child) {
        return formatText("%s/%s", GetFaceMangerDUIKey(propId).c_str(), child);
    };
    if (std::ranges::none_of(portraits, [](const TPROP& prop) { return prop.expiryTime > 0; })) {
        const uint32_t builtIn = kBuiltInBase - static_cast<uint32_t>(static_cast<unsigned char>(sex));
        AppendDui(FaceKey::kList, FaceKey::kTemplate, GetFaceMangerDUIKey(builtIn), static_cast<int32_t>(builtIn));
        ReAttachAnimate(key(builtIn, FaceKey::kPicture), FaceKey::kBuiltInFaces, TRUE);
        GoAniFrame(key(builtIn, FaceKey::kPicture), digit);
        AddFaceManagerInfo({.propId = builtIn, .sex = digit, .expiryTime = kBuiltInExpiry});
        return false;
    }
    for (const TPROP& prop : portraits) {
        const auto found = prop.script.find("sex");
        if (prop.expiryTime <= 0 || found == prop.script.end() || leadingInteger(found->second) + '0' != sex) {
            continue;
        }
        AppendDui(FaceKey::kList, FaceKey::kTemplate, GetFaceMangerDUIKey(prop.propId),
                  static_cast<int32_t>(prop.propId));
        FromTextureEx(key(prop.propId, FaceKey::kPicture), PropKey::kPictureTexture,
                      PropFiles::picturePath(prop.propId));
        ShowFaceExpirationTime(prop);
        ArrangeCfgGui(key(prop.propId, FaceKey::kPicture));
        AddFaceManagerInfo(
            {.propId = prop.propId, .text = prop.description, .sex = digit, .expiryTime = prop.expiryTime});
    }
    return true;
}

void CFaceManager::ShowFaceExpirationTime(const TPROP& prop) {
    if (const std::optional<std::string> text =
            prop_times::portraitText(prop.expiryTime, prop.endTime, currentSeconds())) {
        const std::string item = GetFaceMangerDUIKey(prop.propId);
        SetRender(item + "/" + FaceKey::kTimeBack, TRUE);
        SetText(item + "/" + FaceKey::kTime, *text);
        SetRender(item + "/" + FaceKey::kTime, TRUE);
    }
}

// Replies.

bool CFaceManager::OnRespUseProp(LONG result, const char* text) {
    hint().ShowLoading(FALSE);
    return CPropLogic::OnRespUseProp(result, text);
}

bool CFaceManager::ShowUsePropResult(int /*code*/, uint32_t /*propId*/, const Fields& /*fields*/) {
    if (!IsRender(FaceKey::kPanel)) {
        return true;
    }
    hint().ShowLoading(FALSE);
    hint().ShowDialogHint("修改头像成功");
    SetRender(FaceKey::kPanel, FALSE);
    CLobbyManager::shareLobbyManager()->ReLogin();
    return true;
}

bool CFaceManager::ShowPlayerPropsDataErr(int /*flag*/, const std::string& /*text*/) {
    if (IsRender(FaceKey::kPanel)) {
        hint().ShowMessageBox("系统错误", "获取头像列表错误，请稍后再试.", TRUE);
    }
    return true;
}

bool CFaceManager::ShowHttpResultErr(int code, const std::string& text) {
    if (IsRender(FaceKey::kPanel)) {
        const ErrorText* known = std::ranges::find(kErrorTexts, code, &ErrorText::code);
        hint().ShowMessageBox("系统提示", known != std::end(kErrorTexts) ? known->text : text, TRUE);
    }
    return false;
}
