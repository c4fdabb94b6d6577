// Offers a newer package of the app when the game list names one for this channel, downloads it, and hands it to the
// system's installer, which checks its signature. A finished download survives a restart.
#pragma once

#include "lobby/services/hint.h"
#include "platform/download/download_manager.h"

class CLobby30;

class CAutoUpdate : public HintedModule, public DownLoadManagerLitener {
public:
    // The update modes that lead to an offer.
    static constexpr int32_t kForced = 1;
    static constexpr int32_t kOptional = 2;

    // The notify ids of its boxes.
    static constexpr int32_t kForcedOfferBox = 2002;
    static constexpr int32_t kOptionalOfferBox = 2003;
    static constexpr int32_t kInstallBox = 2004;

    static CAutoUpdate* CreateAutoUpdate();
    static void ReleaseAutoUpdate(CAutoUpdate* module);

    virtual bool OnUpdate(float dt);
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual void OnCmdMessageBoxOK(Key key, UINT command, CommandParam notifyId, CommandParam lparam);
    // A reply that leads to no offer deletes the package of an earlier one.
    virtual void OnRespFile(int flag, const std::string& name, const uint8_t* bytes, int length);
    virtual void OnRespLinkStates(const CLobby30* /*lobby*/, int16_t /*linkState*/) {}

    // The offer.

    // When true, it keeps the update's settings for StartDownload.
    virtual bool JudgeNeedUpdate(const std::string& fileName);
    // When false, the outputs stay as they were.
    virtual bool CheckAPKURL(std::string& url, std::string& name, int32_t& mode);
    virtual void ShowUpdateHint(int32_t mode);
    // Also stores the package's name.
    virtual void ShowHintMessageBox(int32_t mode);

    // The package. A failed download is not shown; the next offer repeats it.

    virtual void StartDownload();
    virtual void ShowDownLoadScroll(int percent);
    void OnProgress(DownLoadManager* manager, int percent) override;
    void OnSuccess(DownLoadManager* manager) override;
    virtual bool JudgeNeedDeleteOldApk();
    virtual void DeleteApk();

private:
    std::string fileName() const { return apkName_ + ".apk"; }
    static void install();

    std::unique_ptr<DownLoadManager> download_;
    std::string apkUrl_;
    std::string apkName_;
    int32_t mode_ = 0;
};
