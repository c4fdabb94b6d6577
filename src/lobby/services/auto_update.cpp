#include "lobby/services/auto_update.h"

#include "base/files.h"
#include "base/log.h"
#include "bridge/msg_box_invoke.h"
#include "engine/files/file_system.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/services/model.h"
#include "lobby/services/module_factory.h"
#include "platform/device.h"
#include "platform/files/file_manager.h"
#include "platform/lookup.h"
#include "platform/stored_values.h"

namespace {

constexpr const char* kPanel = "KW_DOWNLOAD_PANEL_BACK";
constexpr const char* kFullBar = "KW_GUI_LOADING";
constexpr const char* kFilledBar = "KW_CROP_LOADING";
constexpr const char* kPercentText = "KW_TEXT_DOWNLOAD";
constexpr const char* kHintBox = "HintMessageBox";

}  // namespace

CAutoUpdate* CAutoUpdate::CreateAutoUpdate() {
    return ModuleFactory<CAutoUpdate>::create();
}

void CAutoUpdate::ReleaseAutoUpdate(CAutoUpdate* module) {
    delete module;
}

bool CAutoUpdate::OnUpdate(float dt) {
    hint().OnUpdate(dt);
    return true;
}

int CAutoUpdate::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint().OnUICommand(key, command, wparam, lparam);
    if (command == Command::kBoxOk) {
        OnCmdMessageBoxOK(key, command, wparam, lparam);
    }
    return 0;
}

void CAutoUpdate::OnCmdMessageBoxOK(Key /*key*/, UINT /*command*/, CommandParam notifyId, CommandParam /*lparam*/) {
    if (notifyId == kForcedOfferBox || notifyId == kOptionalOfferBox) {
        SetRender(kPanel, TRUE);
        StartDownload();
    } else if (notifyId == kInstallBox) {
        install();
    }
}

void CAutoUpdate::OnRespFile(int /*flag*/, const std::string& name, const uint8_t* /*bytes*/, int /*length*/) {
    if (JudgeNeedUpdate(name)) {
        ShowUpdateHint(mode_);
    } else {
        DeleteApk();
    }
}

// The offer.

bool CAutoUpdate::JudgeNeedUpdate(const std::string& fileName) {
    return fileName == kGameListFile && CheckAPKURL(apkUrl_, apkName_, mode_);
}

bool CAutoUpdate::CheckAPKURL(std::string& url, std::string& name, int32_t& mode) {
    const CGameData& model = gameData();
    int32_t offeredMode = 0;
    std::string offeredName;
    std::string version;
    std::string offeredUrl;
    CGameData::Texts channels;
    model.GetAutoUpdateChannel(channels);
    const bool offered = model.GetAutoUpdateMode(offeredMode) && model.GetAutoUpdateApkName(offeredName) &&
                         model.GetAutoUpdateApkVersion(version) && version != deviceText(SysFunc::GetBundleVersion) &&
                         containsText(channels, model.GetGameChannelType()) && model.GetAutoUpdateApkUrl(offeredUrl);
    if (!offered) {
        return false;
    }
    if (!isSafeRelativePath(offeredName)) {
        WriteLog(0, "Refused an update named \"%s\"", loggedText(offeredName).c_str());
        return false;
    }
    url = CBaseFunc::replace(offeredUrl, "{CHANNEL}", model.GetGameChannelType());
    name = offeredName;
    mode = offeredMode;
    return true;
}

void CAutoUpdate::ShowUpdateHint(int32_t mode) {
    if (mode == kForced || mode == kOptional) {
        const bool forced = mode == kForced;
        hint().ShowMessageBox("", "客官,有新版本啦,快快升级吧!", forced, forced ? kForcedOfferBox : kOptionalOfferBox);
    }
}

void CAutoUpdate::ShowHintMessageBox(int32_t mode) {
    stored::save(stored::kInstallerName, fileName());
    ShowUpdateHint(mode);
}

// The package.

void CAutoUpdate::StartDownload() {
    const std::string path = engine::files::writableFolder() + fileName();
    stored::save(stored::kInstallerName, fileName());
    stored::save(stored::kInstallerPath, path);
    SetRender(kHintBox, FALSE);
    WriteLog(0, "========检测新版本成功========");

    download_ = std::make_unique<DownLoadManager>();
    download_->SetDelegate(this);
    const bool exists = engine::files::exists(path);
    if (exists && SysFunc::LoadIntData(stored::kInstallerComplete) != 0) {
        WriteLog(0, "========新版本上次已下载完毕，可直接安装========");
        OnSuccess(download_.get());
        return;
    }
    SysFunc::SaveIntData(stored::kInstallerComplete, 0);
    if (!exists) {
        WriteLog(0, "========准备开始下载新版本========");
    }
    download_->Start(apkUrl_.c_str(), fileName().c_str());
}

void CAutoUpdate::OnProgress(DownLoadManager* /*manager*/, int percent) {
    ShowDownLoadScroll(percent);
}

void CAutoUpdate::ShowDownLoadScroll(int percent) {
    SetRender(kPanel, TRUE);
    tagSize full;
    GetSize(kFullBar, full);
    SetSize(kFilledBar, static_cast<FLOAT>(percent) * full.width / 100, full.height);
    SetRender(kFullBar, percent != 0);
    SetText(kPercentText, std::to_string(percent) + " %");
}

void CAutoUpdate::OnSuccess(DownLoadManager* /*manager*/) {
    SetRender(kPanel, FALSE);
    hint().ShowMessageBox("", "安装包已下载完成，请点击确定安装!", TRUE, kInstallBox);
    download_.reset();
    SysFunc::SaveIntData(stored::kInstallerComplete, 1);
}

void CAutoUpdate::install() {
    const std::string path = stored::load(stored::kInstallerPath);
    if (path.empty()) {
        MsgBoxInvoke::SysMessageBox("异常提示", "查找不到存放地址!");
        return;
    }
    SysFunc::InstallUpdateAPK(path.c_str());
    stored::remove(stored::kInstallerPath);
    SysFunc::SaveIntData(stored::kInstallerComplete, 0);
}

bool CAutoUpdate::JudgeNeedDeleteOldApk() {
    return !stored::load(stored::kInstallerName).empty();
}

void CAutoUpdate::DeleteApk() {
    if (const std::string name = stored::load(stored::kInstallerName); isSafeRelativePath(name)) {
        SysFunc::DeleteUpdateAPK((engine::files::writableFolder() + name).c_str());
    }
}
