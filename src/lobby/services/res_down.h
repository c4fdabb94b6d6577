// Downloadable resource packs, in one list for each resource type. A pack is fetched as a zip archive, unpacked under
// "Resources/Downloads/", and applied by putting its folder first on the search path and loading its resource list.
//
// A screen that offers packs fills the lists and the type keys, and overrides the panel operations.
#pragma once

#include <set>

#include "lobby/services/hint.h"
#include "platform/download/download_manager.h"

struct ResDownloadInfoX {
    static constexpr const char* kNoGroup = "0";

    std::string id;
    std::string group = kNoGroup;  // only one pack of a group is applied at a time
    std::string sizeText;
    std::string firstText;
    std::string secondText;
    double price = 0;
    std::string iconUrl;
    std::string packageUrl;
    int32_t autoApply = 1;
};

class CResDown : public HintedModule, public DownLoadManagerLitener {
public:
    using Packs = std::vector<ResDownloadInfoX>;

    // The wparam of a click on the panel, whose lparam is the pack's index.
    enum Action : WORD { kDownload = 1, kApply = 2, kStop = 3 };
    // The results of the two replies.
    static constexpr int kFailed = 0;
    static constexpr int kSucceeded = 1;
    static constexpr size_t kMaxTransfers = 6;

    static void ReleaseResDown(CResDown* module);

    virtual bool OnUpdate(float dt);
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual void OnRespResDownLoadList(int result);
    // The answer to the order of a priced pack.
    virtual void OnRespResDownload(int result, const std::string& id);

    // The lists.

    void addResDownloadList(UINT type, const ResDownloadInfoX& pack) { packs_[type].push_back(pack); }
    void getResDownloadList(UINT type, Packs& packs) const;
    void getResDownloadKeyList(std::vector<UINT>& types) const;
    // -1 when there is none.
    int GetResDownloadIndex(UINT type, const std::string& id) const;
    bool GetResDownloadInfo(UINT type, int index, ResDownloadInfoX& pack) const;
    void clrResDownloadList() { packs_.clear(); }

    // Packs. One whose id or group would lead out of its folder is refused.

    // False for a type without packs.
    bool SetResDownPanel(UINT type);
    bool DownloadRes(UINT type, int index);
    bool ApplyRes(UINT type, int index);
    static bool ExistResDownAppliedID(const std::string& id) { return ms_vAppliedIDs.contains(id); }
    bool IsPauseID(const std::string& id) const { return pausedIds_.contains(id); }
    static void SaveResDownGroup();
    static void SaveResDownApplied();
    static void SaveResDownDownload();

    // Transfers. Each carries its pack's index as its tag, and the type in decimal as its user data.

    void DownLoadURLToLocal(const std::string& url, const std::string& storageName, int tag,
                            const std::string& userData = {});
    void CancelDownload(const std::string& url);
    void ResumeDownload(const std::string& url);
    bool CheckSameType(const DownLoadManager* manager) const;
    void OnError(DownLoadManager* manager, DownLoadManager::ErrorCode code) override;
    void OnProgress(DownLoadManager* manager, int percent) override;
    void OnUncompress(DownLoadManager* manager) override;
    void OnSuccess(DownLoadManager* manager) override;

    // The panel. The index is a pack's place in the list of the type that is shown.

    void ShowPayBackHint(BOOL show, Text text);
    virtual void ShowPanelFileSize(int /*index*/, const std::string& /*size*/) {}
    virtual void HidePanelFileSize(int /*index*/) {}
    virtual void ShowPanelDownloadPercent(int /*index*/, int /*percent*/) {}
    virtual void HidePanelDownloadInfo(int /*index*/) {}
    virtual void ShowPanelDownloadUncompressText(int /*index*/) {}
    virtual void ShowPanelDownloadErrorText(int /*index*/, const std::string& /*text*/) {}
    virtual void ShowPanelAppliedGui(int /*index*/) {}
    virtual void ShowPanelApplyBtn(int /*index*/) {}
    virtual void ShowPanelCancelBtn(int /*index*/) {}
    virtual void ShowPanelDownloadBtn(int /*index*/) {}
    // With as many decimals as make three digits.
    static void _calFileSizeString(std::string& text, double size);

    // Indexed by type.
    static inline std::vector<std::string> ms_vResTypeKey;
    static inline std::set<std::string> ms_vGroupIDs;
    static inline std::set<std::string> ms_vAppliedIDs;
    static inline std::set<std::string> ms_vDownloadIDs;

private:
    struct ResDownloadCache {
        std::string url;
        std::string storageName;
        std::string userData;
        int tag = 0;
    };

    void onPanelAction(WORD action, int index);
    void replaceInGroup(UINT type, const ResDownloadInfoX& pack);
    void onPackArrived(const DownLoadManager& manager);

    // False unless the transfer is the archive of a listed pack.
    bool packOf(const DownLoadManager& manager, ResDownloadInfoX& pack) const;
    void unpause(const DownLoadManager& manager);
    DownLoadManager* findTransfer(const std::string& url) const;
    void start(const ResDownloadCache& request);
    void finish(const DownLoadManager* manager);

    std::deque<ResDownloadCache> queue_;
    std::vector<std::unique_ptr<DownLoadManager>> transfers_;  // running or stopped
    std::map<UINT, Packs> packs_;
    std::set<std::string> pausedIds_;
    UINT currentType_ = 0;
};
