/*
 * Runs a download on a thread and brings its news back to the listener through the scheduler.
 * Start or Resume launches a Run, which fetches, unpacks an archive and posts messages to the
 * Helper; each update of the Helper passes one to deliver. A run ends with exactly one finished or
 * error message, and deliver joins the thread on it. A joinable thread therefore means a run whose
 * outcome has not been delivered, even if its work is done.
 */
#include "platform/download/download_manager.h"

#include <cstdio>
#include <deque>
#include <mutex>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/core/scheduler.h"
#include "engine/files/file_system.h"
#include "platform/download/fetch_file.h"
#include "platform/http/http_manager.h"

namespace {

bool isArchive(const std::string& storageName) {
    // Matches anywhere in the name and by exact case: "a.zip.tmp" counts as an archive, "a.ZIP"
    // does not.
    return storageName.find(".zip") != std::string::npos;
}

}  // namespace

struct DownLoadManager::Message {
    enum Kind { kFinished, kUnpacking, kProgress, kError };

    Kind kind;
    int number = 0;  // the percent, or the error code
    // Filled only by a finished archive, and empty if that has no fitting entry.
    std::string zipXmlName = {};
};

// The list of messages between the download thread and the frames.
class DownLoadManager::Helper final : public engine::Updatable {
public:
    explicit Helper(DownLoadManager& manager) : manager_(manager) { engine::Scheduler::instance().schedule(this); }

    void post(Message message) {
        const std::lock_guard lock(mutex_);
        messages_.push_back(std::move(message));
    }

    // The delivery may destroy this object.
    void update(float /*seconds*/) override {
        // The lock is already released when deliver runs. The listener may destroy the manager
        // there, and the destructor waits for a thread that may need the lock to post.
        if (const std::optional<Message> message = take()) {
            manager_.deliver(*message);
        }
    }

private:
    std::optional<Message> take() {
        const std::lock_guard lock(mutex_);
        if (messages_.empty()) {
            return std::nullopt;
        }
        Message first = std::move(messages_.front());
        messages_.pop_front();
        return first;
    }

    DownLoadManager& manager_;
    std::mutex mutex_;
    std::deque<Message> messages_;
};

// The work of one download thread. It has its own copy of the address and the path, which the owner may change.
class DownLoadManager::Run {
public:
    // Runs on the thread of the caller, before the new thread exists, so the manager's texts can
    // be read without a lock.
    Run(DownLoadManager& manager, int lastPercent, bool resume)
        : manager_(manager),
          url_(manager.url_),
          path_(manager.storagePath_),
          unpacks_(isArchive(manager.storageName_)),
          lastPercent_(lastPercent),
          resume_(resume) {}

    // The outcome is posted last, and the thread does not touch the manager afterwards.
    void operator()() { manager_.helper_->post(perform()); }

private:
    Message perform() {
        switch (fetchFile(
            url_, path_, [this](int percent) { return proceed(percent); }, resume_)) {
            case FetchResult::kCannotCreateFile:
                return {Message::kError, kCreateFile};
            case FetchResult::kFailed:
            case FetchResult::kTimedOut:
            case FetchResult::kTooLarge:
                return {Message::kError, kNetwork};
            case FetchResult::kStopped:
                // Also the result when the destructor breaks off the fetch, but then nobody is
                // told.
                return {Message::kError, kPaused};
            case FetchResult::kFetched:
                break;
        }
        if (!unpacks_) {
            return {Message::kFinished};
        }
        manager_.helper_->post({Message::kUnpacking});
        // Only the destructor can stop the unpacking. A Cancel during it has no effect on this
        // run.
        const std::optional<std::string> xmlName = unpackArchive(path_, manager_.abandoned_);
        return xmlName ? Message{Message::kFinished, 0, *xmlName} : Message{Message::kError, kUncompress};
    }

    // Called during the transfer; false makes libcurl abort it, which ends the run as kStopped.
    bool proceed(int percent) {
        if (manager_.paused_ || manager_.abandoned_) {
            return false;
        }
        // Only a higher percent is posted, which keeps the list short although one message leaves
        // it per frame. In a resumed run, which begins at 0, the values 3, 3, 5, 4 post 3 and 5.
        if (percent > lastPercent_) {
            lastPercent_ = percent;
            manager_.helper_->post({Message::kProgress, percent});
        }
        return true;
    }

    DownLoadManager& manager_;
    std::string url_;
    std::string path_;
    bool unpacks_;
    int lastPercent_;
    bool resume_;
};

DownLoadManager::DownLoadManager() : helper_(std::make_unique<Helper>(*this)) {}

DownLoadManager::~DownLoadManager() {
    // Set before the join, or the wait would last for the whole download. The join must end before
    // the members go, since the thread still uses the helper and the flags.
    abandoned_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
}

void DownLoadManager::Start(const char* url, const char* storageName) {
    WriteLog(0, "DownLoadManager::Start !!!~~");
    if (thread_.joinable()) {
        return;
    }
    SetPackageUrl(url);
    SetStorageName(storageName);
    // With an empty address no run starts and the listener hears nothing, though the name is set
    // and its folders are made.
    if (!url_.empty()) {
        startRun(kUnknownPercent, false);
    }
}

void DownLoadManager::Resume() {
    if (!thread_.joinable()) {
        // Must come before the run starts, or the first progress call could see the old pause and
        // stop it again.
        setPause(false);
        startRun(0, true);
    }
}

void DownLoadManager::startRun(int lastPercent, bool resume) {
    // libcurl's global set-up has to be done before a download thread uses the library.
    HttpManager::initGlobalCurlOnce();
    thread_ = std::thread(Run(*this, lastPercent, resume));
}

void DownLoadManager::deliver(const Message& message) {
    if (message.kind == Message::kFinished || message.kind == Message::kError) {
        // The wait is short, as the thread has nothing left to do after this message. Joining
        // before the listener is called lets it use Start or Resume from OnSuccess or OnError.
        thread_.join();
    }
    if (message.kind == Message::kFinished) {
        if (zipXmlName_.empty()) {
            zipXmlName_ = message.zipXmlName;
        }
        deleteLocalZip();
    }
    if (!listener_) {
        return;
    }
    // Every case returns straight from the listener, because the manager may be gone by then.
    // Nothing that uses a member may follow these calls.
    switch (message.kind) {
        case Message::kFinished:
            return listener_->OnSuccess(this);
        case Message::kUnpacking:
            return listener_->OnUncompress(this);
        case Message::kProgress:
            return listener_->OnProgress(this, message.number);
        case Message::kError:
            return listener_->OnError(this, static_cast<ErrorCode>(message.number));
    }
}

void DownLoadManager::SetPackageUrl(const char* url) {
    url_ = textOrEmpty(url);
}

// A refused name leaves an empty path, which cannot be created.
void DownLoadManager::SetStorageName(const char* name) {
    storageName_ = textOrEmpty(name);
    if (!isSafeRelativePath(storageName_)) {
        storagePath_.clear();
        return;
    }
    storagePath_ = engine::files::writableFolder() + storageName_;
    // Everything up to the last slash is the folder: "maps/a.zip" makes "maps/" in the writable
    // folder. A failure here is not reported at once; the run then cannot open its file and ends
    // in kCreateFile.
    createDirectory(storagePath_.substr(0, storagePath_.rfind('/') + 1).c_str());
}

void DownLoadManager::SetUserData(const char* text) {
    // Null keeps the former text.
    if (text) {
        userData_ = text;
    }
}

bool DownLoadManager::createDirectory(const char* path) {
    return makeFolders(path);
}

void DownLoadManager::deleteLocalZip() {
    // A file that is no archive is the download itself and stays.
    if (isArchive(storageName_)) {
        std::remove(storagePath_.c_str());
    }
}
