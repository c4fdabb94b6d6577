// Fetches one file into the writable folder on a thread of its own. A zip archive is unpacked where it lands, and then
// removed. The listener hears one message a frame, on the GL thread, and may destroy the manager from any of them.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

class DownLoadManagerLitener;

class DownLoadManager {
public:
    enum ErrorCode { kCreateFile = 0, kNetwork = 1, kPaused = 2, kUncompress = 3 };

    DownLoadManager();
    // Breaks off a run and waits for its thread. Nothing more is heard of it.
    virtual ~DownLoadManager();

    // Both are ignored until the listener hears how the last run ended.
    // A name that leads out of the writable folder ends in kCreateFile.
    virtual void Start(const char* url, const char* storageName);
    // Fetches the rest of what the last run received, or the whole file when the server cannot give the rest. Only
    // this takes back a Cancel.
    virtual void Resume();
    virtual void Cancel() { setPause(true); }
    bool isPause() const { return paused_; }
    void setPause(bool paused) { paused_ = paused; }

    // Not owned.
    void SetDelegate(DownLoadManagerLitener* listener) { listener_ = listener; }
    void SetPackageUrl(const char* url);
    const char* GetPackageUrl() const { return url_.c_str(); }
    // Makes the folders of the name.
    void SetStorageName(const char* name);
    const char* GetStorageName() const { return storageName_.c_str(); }
    const char* GetStoragePath() const { return storagePath_.c_str(); }
    // The first ".xml" entry at the top of the archive, once it is unpacked.
    const char* GetZipXmlName() const { return zipXmlName_.c_str(); }
    void SetTag(int tag) { tag_ = tag; }
    int GetTag() const { return tag_; }
    void SetUserData(const char* text);
    const char* GetUserData() const { return userData_.c_str(); }

    static bool createDirectory(const char* path);
    void deleteLocalZip();

private:
    class Helper;
    class Run;
    struct Message;

    void startRun(int lastPercent, bool resume);
    void deliver(const Message& message);

    std::string storageName_;
    std::string storagePath_;
    std::string url_;
    std::string zipXmlName_;
    std::string userData_;
    int tag_ = 0;
    DownLoadManagerLitener* listener_ = nullptr;

    // All that the thread shares with its manager.
    std::unique_ptr<Helper> helper_;
    std::atomic<bool> paused_ = false;
    std::atomic<bool> abandoned_ = false;

    // Joinable from the start of a run until its outcome is delivered.
    std::thread thread_;
};

class DownLoadManagerLitener {
public:
    virtual ~DownLoadManagerLitener() = default;
    virtual void OnError(DownLoadManager* /*manager*/, DownLoadManager::ErrorCode /*code*/) {}
    virtual void OnProgress(DownLoadManager* /*manager*/, int /*percent*/) {}
    virtual void OnUncompress(DownLoadManager* /*manager*/) {}
    virtual void OnSuccess(DownLoadManager* /*manager*/) {}
};
