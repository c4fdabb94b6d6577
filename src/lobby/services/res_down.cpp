#include "lobby/services/res_down.h"

#include "base/files.h"
#include "base/format.h"
#include "engine/files/file_system.h"
#include "gui/bindings/widgets/commands.h"
#include "gui/core/scene/base_scene.h"
#include "gui/core/widget/gui_helpers.h"
#include "platform/lookup.h"
#include "platform/stored_values.h"

namespace {

constexpr const char* kPanel = "KW_RES_DOWN_PANEL";
constexpr std::string_view kTabPrefix = "KW_BTN_RES_DOWN_";
constexpr const char* kPayBack = "KW_GUI_PAY_BACK";
constexpr const char* kPayText = "KW_TEXT_PAY_HINT";
constexpr const char* kErrorTitle = "错误";

constexpr const char* kFolder = "Resources/Downloads/";
constexpr std::string_view kArchive = ".zip";
constexpr std::string_view kPicture = ".png";

std::string storeKey(const std::string& name) {
    return stored::kResourcePackPrefix + name;
}

std::string resourceListKey(const ResDownloadInfoX& pack) {
    return storeKey(pack.id + "_ZIP");
}

void saveSet(const char* name, const std::set<std::string>& members) {
    std::string text;
    CBaseFunc::vstos({members.begin(), members.end()}, ",", text);
    stored::save(storeKey(name), text);
}

std::string typeKey(UINT type) {
    return type < CResDown::ms_vResTypeKey.size() ? CResDown::ms_vResTypeKey[type] : "";
}

bool hasGroup(const ResDownloadInfoX& pack) {
    return pack.group != ResDownloadInfoX::kNoGroup;
}

bool isSafe(const ResDownloadInfoX& pack) {
    return isSafeRelativePath(pack.id) && isSafeRelativePath("Group" + pack.group);
}

std::string folderOf(UINT type, const ResDownloadInfoX& pack) {
    const std::string typeFolder = kFolder + typeKey(type);
    return hasGroup(pack) ? typeFolder + "/Group" + pack.group + "/" + pack.id : typeFolder;
}

std::string lastStep(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

bool fetches(const DownLoadManager& manager, std::string_view extension) {
    return std::string_view(manager.GetStorageName()).ends_with(extension);
}

void addSearchPath(const std::string& folder) {
    std::vector<std::string> paths = engine::files::searchPaths();
    paths.insert(paths.begin(), GetWritablePath(folder.c_str()));
    engine::files::setSearchPaths(std::move(paths));
}

void removeSearchPath(const std::string& folder) {
    std::string path = GetWritablePath(folder.c_str());
    if (!path.ends_with('/')) {
        path += '/';
    }
    std::vector<std::string> paths = engine::files::searchPaths();
    if (const auto found = std::find(paths.begin(), paths.end(), path); found != paths.end()) {
        paths.erase(found);
    }
    engine::files::setSearchPaths(std::move(paths));
}

const char* errorText(DownLoadManager::ErrorCode code) {
    switch (code) {
        case DownLoadManager::kCreateFile:
            return "创建文件失败";
        case DownLoadManager::kUncompress:
            return "解压失败";
        default:
            return "网络连接失败";
    }
}

}  // namespace

void CResDown::ReleaseResDown(CResDown* module) {
    delete module;
}

bool CResDown::OnUpdate(float dt) {
    hint().OnUpdate(dt);
    return true;
}

int CResDown::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint().OnUICommand(key, command, wparam, lparam);
    if (command == Command::kButtonClick && key == kPanel) {
        onPanelAction(static_cast<WORD>(wparam), static_cast<WORD>(lparam));
    } else if (command == Command::kRadioClick && key.starts_with(kTabPrefix)) {
        UINT type = 1;
        while (type < ms_vResTypeKey.size() && ms_vResTypeKey[type] != key.substr(kTabPrefix.size())) {
            ++type;
        }
        SetResDownPanel(type < ms_vResTypeKey.size() ? type : 0);
    }
    return 0;
}

void CResDown::onPanelAction(WORD action, int index) {
    ResDownloadInfoX pack;
    if (!GetResDownloadInfo(currentType_, index, pack)) {
        return;
    }
    if (action == kDownload && pack.price == 0) {
        DownloadRes(currentType_, index);
    } else if (action == kDownload) {
        ShowPayBackHint(TRUE, "生成订单中");
    } else if (action == kApply && ApplyRes(currentType_, index)) {
        ShowPanelAppliedGui(index);
    } else if (action == kStop) {
        CancelDownload(pack.packageUrl);
        pausedIds_.insert(pack.id);
    }
}

void CResDown::OnRespResDownLoadList(int result) {
    if (result == kSucceeded) {
        const auto checked = std::find_if(ms_vResTypeKey.begin(), ms_vResTypeKey.end(), [&](const std::string& key) {
            return GetCheck(std::string(kTabPrefix) + key);
        });
        SetResDownPanel(checked == ms_vResTypeKey.end() ? 0 : static_cast<UINT>(checked - ms_vResTypeKey.begin()));
    } else if (result == kFailed) {
        hint().ShowMessageBox(kErrorTitle, "获取资源列表失败", TRUE);
    }
}

void CResDown::OnRespResDownload(int result, const std::string& id) {
    ShowPayBackHint(FALSE, "");
    if (result == kSucceeded) {
        DownloadRes(currentType_, GetResDownloadIndex(currentType_, id));
    } else if (result == kFailed) {
        hint().ShowMessageBox(kErrorTitle, "下载资源失败", TRUE);
    }
}

void CResDown::ShowPayBackHint(BOOL show, Text text) {
    SetRender(kPayBack, show);
    BringToTop(kPayBack);
    SetText(kPayText, text);
}

void CResDown::_calFileSizeString(std::string& text, double size) {
    const int decimals = size >= 100 ? 0 : size >= 10 ? 1 : 2;
    text = formatText("%0.*f", decimals, size);
}

// The lists.

void CResDown::getResDownloadList(UINT type, Packs& packs) const {
    copyFound(findValue(packs_, type), packs);
}

void CResDown::getResDownloadKeyList(std::vector<UINT>& types) const {
    types.clear();
    for (const auto& list : packs_) {
        types.push_back(list.first);
    }
}

int CResDown::GetResDownloadIndex(UINT type, const std::string& id) const {
    const Packs* packs = findValue(packs_, type);
    const ResDownloadInfoX* pack = packs ? findRecord(*packs, &ResDownloadInfoX::id, id) : nullptr;
    return pack ? static_cast<int>(pack - packs->data()) : -1;
}

bool CResDown::GetResDownloadInfo(UINT type, int index, ResDownloadInfoX& pack) const {
    const Packs* packs = findValue(packs_, type);
    if (!packs || static_cast<size_t>(index) >= packs->size()) {
        return false;
    }
    pack = (*packs)[index];
    return true;
}

// Packs.

bool CResDown::SetResDownPanel(UINT type) {
    Packs packs;
    getResDownloadList(type, packs);
    if (packs.empty()) {
        return false;
    }
    currentType_ = type;
    int index = 0;
    for (const ResDownloadInfoX& pack : packs) {
        const std::string icon = pack.id + "_ICON";
        if (isSafe(pack) && stored::load(storeKey(icon)) != pack.iconUrl) {
            DownLoadURLToLocal(pack.iconUrl, formatText("%sIcon/ResDown/%s.png", kFolder, icon.c_str()), index,
                               std::to_string(type));
        }
        if (ExistResDownAppliedID(pack.id)) {
            ShowPanelAppliedGui(index);
        } else if (!stored::load(resourceListKey(pack)).empty()) {
            ShowPanelApplyBtn(index);
        } else {
            ShowPanelDownloadBtn(index);
        }
        ShowPanelFileSize(index, pack.sizeText);
        HidePanelDownloadInfo(index++);
    }
    return true;
}

bool CResDown::DownloadRes(UINT type, int index) {
    ResDownloadInfoX pack;
    if (!GetResDownloadInfo(type, index, pack) || !isSafe(pack)) {
        return false;
    }
    if (type == currentType_) {
        ShowPanelCancelBtn(index);
        ShowPanelDownloadPercent(index, 0);
        HidePanelFileSize(index);
    }
    // A stop may have come when there was no transfer to stop.
    const bool begun = findTransfer(pack.packageUrl) || findRecord(queue_, &ResDownloadCache::url, pack.packageUrl);
    if (IsPauseID(pack.id) && begun) {
        ResumeDownload(pack.packageUrl);
    } else {
        DownLoadURLToLocal(pack.packageUrl, folderOf(type, pack) + formatText("/temp%d.zip", index), index,
                           std::to_string(type));
    }
    return true;
}

bool CResDown::ApplyRes(UINT type, int index) {
    ResDownloadInfoX pack;
    if (!GetResDownloadInfo(type, index, pack)) {
        return true;
    }
    if (!isSafe(pack)) {
        return false;
    }
    if (hasGroup(pack)) {
        replaceInGroup(type, pack);
    }
    if (const std::string resourceList = stored::load(resourceListKey(pack)); !resourceList.empty()) {
        CBaseScene::LoadRes(resourceList.c_str());
    }
    ms_vAppliedIDs.insert(pack.id);
    SaveResDownApplied();
    return true;
}

void CResDown::replaceInGroup(UINT type, const ResDownloadInfoX& pack) {
    const std::string group = typeKey(type) + "_GROUP" + pack.group;
    ms_vGroupIDs.insert(group);
    SaveResDownGroup();

    const std::string previousFolder = stored::load(storeKey(group));
    const std::string previousId = lastStep(previousFolder);
    if (const int previous = GetResDownloadIndex(type, previousId); previous >= 0 && !previousFolder.empty()) {
        ms_vAppliedIDs.erase(previousId);
        removeSearchPath(previousFolder);
        if (type == currentType_) {
            ShowPanelApplyBtn(previous);
        }
    }
    stored::save(storeKey(group), folderOf(type, pack));
    addSearchPath(folderOf(type, pack));
}

void CResDown::SaveResDownGroup() {
    saveSet("GROUP", ms_vGroupIDs);
}

void CResDown::SaveResDownApplied() {
    saveSet("APPLIED", ms_vAppliedIDs);
}

void CResDown::SaveResDownDownload() {
    saveSet("DOWNLOAD", ms_vDownloadIDs);
}

// Transfers.

void CResDown::DownLoadURLToLocal(const std::string& url, const std::string& storageName, int tag,
                                  const std::string& userData) {
    ResDownloadCache request{url, storageName, userData, tag};
    if (transfers_.size() < kMaxTransfers) {
        start(request);
    } else {
        queue_.push_back(std::move(request));
    }
}

void CResDown::start(const ResDownloadCache& request) {
    DownLoadManager& manager = *transfers_.emplace_back(std::make_unique<DownLoadManager>());
    manager.SetDelegate(this);
    manager.SetTag(request.tag);
    manager.SetUserData(request.userData.c_str());
    manager.Start(request.url.c_str(), request.storageName.c_str());
}

void CResDown::finish(const DownLoadManager* manager) {
    std::erase_if(transfers_, [&](const auto& transfer) { return transfer.get() == manager; });
    if (!queue_.empty() && transfers_.size() < kMaxTransfers) {
        start(queue_.front());
        queue_.pop_front();
    }
}

DownLoadManager* CResDown::findTransfer(const std::string& url) const {
    const auto found = std::find_if(transfers_.begin(), transfers_.end(),
                                    [&](const auto& transfer) { return transfer->GetPackageUrl() == url; });
    return found == transfers_.end() ? nullptr : found->get();
}

void CResDown::CancelDownload(const std::string& url) {
    if (DownLoadManager* manager = findTransfer(url)) {
        manager->Cancel();
    }
}

void CResDown::ResumeDownload(const std::string& url) {
    if (DownLoadManager* manager = findTransfer(url)) {
        manager->Resume();
    }
}

bool CResDown::CheckSameType(const DownLoadManager* manager) const {
    return manager && *manager->GetUserData() &&
           static_cast<UINT>(leadingInteger(manager->GetUserData())) == currentType_;
}

bool CResDown::packOf(const DownLoadManager& manager, ResDownloadInfoX& pack) const {
    return fetches(manager, kArchive) && *manager.GetUserData() &&
           GetResDownloadInfo(leadingInteger(manager.GetUserData()), manager.GetTag(), pack);
}

void CResDown::unpause(const DownLoadManager& manager) {
    if (ResDownloadInfoX pack; packOf(manager, pack)) {
        pausedIds_.erase(pack.id);
    }
}

void CResDown::OnProgress(DownLoadManager* manager, int percent) {
    if (CheckSameType(manager) && fetches(*manager, kArchive)) {
        ShowPanelDownloadPercent(manager->GetTag(), percent);
    }
}

void CResDown::OnUncompress(DownLoadManager* manager) {
    unpause(*manager);
    if (CheckSameType(manager) && fetches(*manager, kArchive)) {
        ShowPanelDownloadUncompressText(manager->GetTag());
    }
}

void CResDown::OnError(DownLoadManager* manager, DownLoadManager::ErrorCode code) {
    const bool shown = CheckSameType(manager);
    const int index = manager->GetTag();
    if (code == DownLoadManager::kPaused) {
        if (shown) {
            HidePanelDownloadInfo(index);
            ShowPanelDownloadBtn(index);
        }
        return;
    }
    unpause(*manager);
    finish(manager);
    if (shown) {
        ShowPanelDownloadErrorText(index, errorText(code));
    }
}

void CResDown::OnSuccess(DownLoadManager* manager) {
    const std::string file = lastStep(manager->GetStorageName());
    if (file.ends_with(kPicture) && file.size() > kPicture.size()) {
        stored::save(storeKey(file.substr(0, file.size() - kPicture.size())), manager->GetPackageUrl());
    } else {
        onPackArrived(*manager);
    }
    finish(manager);
}

void CResDown::onPackArrived(const DownLoadManager& manager) {
    ResDownloadInfoX pack;
    if (!packOf(manager, pack)) {
        return;
    }
    const int index = manager.GetTag();
    ms_vDownloadIDs.insert(pack.id);
    SaveResDownDownload();
    stored::save(resourceListKey(pack), manager.GetZipXmlName());
    if (pack.autoApply != 0) {
        ApplyRes(leadingInteger(manager.GetUserData()), index);
    }
    if (!CheckSameType(&manager)) {
        return;
    }
    HidePanelDownloadInfo(index);
    ShowPanelFileSize(index, pack.sizeText);
    if (pack.autoApply != 0) {
        ShowPanelAppliedGui(index);
    } else {
        ShowPanelApplyBtn(index);
    }
}
