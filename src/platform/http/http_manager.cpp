// Sending requests and handing out their replies.
#include "platform/http/http_manager.h"

#include <curl/curl.h>

#include <cstdio>
#include <mutex>
#include <utility>

#include "base/files.h"
#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/core/main_thread.h"
#include "engine/files/file_system.h"
#include "engine/http/transfer.h"
#include "platform/download/fetch_file.h"

HttpManager* HttpManager::sharedHttpManager() {
    static HttpManager* const shared = CreateHttpManager();
    return shared;
}

HttpManager* HttpManager::CreateHttpManager() {
    return new HttpManagerEx();
}

HttpManager::~HttpManager() {
    MsgBoxInvoke::ReleaseListener(this);
}

void HttpManager::initGlobalCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { WriteLog(0, "curl_global_init success %d", curl_global_init(CURL_GLOBAL_ALL)); });
}

void HttpManager::RequestGet(HTTPREQTYPES kind, const std::string& url, Parameters sentWith) {
    engine::HttpRequest request;
    request.url = url;
    send(kind, std::move(request), std::move(sentWith));
}

void HttpManager::RequestPost(HTTPREQTYPES kind, const std::string& url, const std::string& body, Parameters sentWith) {
    engine::HttpRequest request;
    request.method = engine::HttpMethod::kPost;
    request.url = url;
    request.headers = {"Content-Type: application/x-www-form-urlencoded; charset=utf-8",
                       formatText("Content-Length:%zu", body.size())};
    request.body = body;
    send(kind, std::move(request), std::move(sentWith));
}

void HttpManager::send(HTTPREQTYPES kind, engine::HttpRequest request, Parameters sentWith) {
    // What is left of an address whose base the deployment does not give.
    if (request.url.empty() || request.url.starts_with('/') || request.url.starts_with('?')) {
        failLater(kind, "the deployment names no server for it");
        return;
    }
    initGlobalCurlOnce();
    request.tag = std::to_string(kind);
    // The requests of one kind keep their order, and so do the start-up requests, two of which write the same server
    // entry; a slow service holds back no other kind.
    request.lane = kind >= EREQ_LOG_OPEN_APP && kind <= EREQ_LOG_APP_VERSION ? "start-up" : request.tag;
    // The reply's own request travels with its handler: another request of the kind may have been sent since.
    client_.send(std::move(request),
                 [this, answered = AnsweredRequest{kind, std::move(sentWith)}](const engine::HttpResponse& reply) {
                     onHttpRequestCompleted(reply, answered);
                 });
}

bool HttpManager::requireSettings(HTTPREQTYPES kind, std::initializer_list<Setting> settings) {
    for (const Setting setting : settings) {
        if (!deploymentSettings().has(setting)) {
            failLater(kind, formatText("the setting \"%s\" is missing", DeploymentSettings::nameOf(setting)));
            return false;
        }
    }
    return true;
}

void HttpManager::failLater(HTTPREQTYPES kind, const std::string& reason) {
    WriteLog(0, "Web request %d is not sent: %s", kind, reason.c_str());
    engine::postToMainThread([observed = std::weak_ptr(self_), kind, reason] {
        if (const auto self = observed.lock()) {
            (*self)->OnHttpResult(kind, kHttpFailed, reason.c_str());
        }
    });
}

HttpManager::Answering::Answering(HttpManager& manager, AnsweredRequest request)
    : manager_(manager), previous_(std::exchange(manager.answered_, std::move(request))) {}

HttpManager::Answering::~Answering() {
    manager_.answered_ = std::move(previous_);
}

void HttpManager::onHttpRequestCompleted(const engine::HttpResponse& response, const AnsweredRequest& answered) {
    if (response.tag.empty()) {
        return;
    }
    const Answering answering(*this, answered);
    if (response.succeeded()) {
        OnHttpResult(leadingInteger(response.tag), kHttpSucceeded, response.body.c_str());
    } else {
        OnHttpResult(leadingInteger(response.tag), kHttpFailed, response.error.c_str());
    }
}

void HttpManager::OnHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    if (listener_) {
        listener_->OnRespHttpResult(kind, status, text);
    }
    switch (kind) {
        case EREQ_LOG_OPEN_APP:
            return ParseLogOpenApp(text, status);
        case EREQ_GAME_INFO:
            return ParseGameInfo(text, status);
        case EREQ_NEW_GAME_INFO:
            return ParseNewGameInfo(text, status);
        case EREQ_LOG_APP_VERSION:
            return ParseLogAppVersion(text, status);
        default:
            return;
    }
}

void HttpManager::DownLoadURLToLocal(const std::string& url, const std::string& fileName) {
    if (!isSafeRelativePath(fileName)) {
        return;
    }
    initGlobalCurlOnce();
    const std::string path = engine::files::writableFolder() + fileName;
    const FetchResult result =
        fetchFile(url, path, [](int /*percent*/) { return true; }, false,
                  {.deadline = kBlockingDownloadDeadline, .largestFile = kLargestBlockingDownload});
    if (result == FetchResult::kFetched) {
        return;
    }
    // What an earlier transfer left would be taken for this one's.
    std::remove(path.c_str());
    const std::string address = engine::loggedAddress(url);
    if (result == FetchResult::kTimedOut) {
        WriteLog(0, "HTTP: %s did not come within %lld s, and is dropped", address.c_str(),
                 static_cast<long long>(kBlockingDownloadDeadline.count()));
    } else if (result == FetchResult::kTooLarge) {
        WriteLog(0, "HTTP: %s is larger than %zu bytes, and is dropped", address.c_str(), kLargestBlockingDownload);
    }
}

void HttpManagerEx::ParseTaskReward(const char* /*text*/, LONG status) {
    if (status != kHttpSucceeded) {
        MsgBoxInvoke::SysMessageBox("异常", "无法向服务器请求,请重试。");
    }
}
