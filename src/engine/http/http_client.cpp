#include "engine/http/http_client.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/main_thread.h"
#include "engine/http/transfer.h"

namespace engine {
namespace {

constexpr size_t kMaxBodySize = 16 << 20;

using HeaderList = std::unique_ptr<curl_slist, void (*)(curl_slist*)>;

size_t collectBody(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxBodySize) {
        return 0;
    }
    body.append(bytes, count);
    return count;
}

int abortWhenStopped(void* stopped, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(stopped)->load() ? 1 : 0;
}

// False for a header with a line break, which would start another header or a second request.
bool listHeaders(const HttpRequest& request, HeaderList& list) {
    for (const std::string& header : request.headers) {
        if (header.find_first_of("\r\n") != header.npos) {
            return false;
        }
        list.reset(curl_slist_append(list.release(), header.c_str()));
    }
    return true;
}

HttpResponse perform(const HttpRequest& request, const std::atomic<bool>& stopped) {
    HttpResponse response{.tag = request.tag};
    HeaderList headers(nullptr, curl_slist_free_all);
    const Transfer transfer = makeTransfer(request.url);
    CURL* const handle = transfer.get();
    if (!handle || !listHeaders(request, headers)) {
        response.error = "The request cannot be made";
        return response;
    }
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, abortWhenStopped);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &stopped);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    if (request.method == HttpMethod::kPost) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    }

    const CURLcode result = performTransfer(transfer, request.url);
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (result != CURLE_OK) {
        response.error = curl_easy_strerror(result);
    } else if (status < 200 || status >= 300) {
        response.error = "HTTP status " + std::to_string(status);
    }
    return response;
}

}  // namespace

// Replies come in the order of the requests, so the handlers wait in a queue of their own and never leave the GL
// thread. A reply that is already posted finds the worker through a weak reference.
class HttpClient::Worker : public std::enable_shared_from_this<Worker> {
public:
    void enqueue(HttpRequest request, ReplyHandler handler) {
        handlers_.push_back(std::move(handler));
        {
            const std::lock_guard lock(mutex_);
            requests_.push_back(std::move(request));
        }
        changed_.notify_one();
        if (!thread_.joinable()) {
            thread_ = std::thread(&Worker::run, this);
        }
    }

    void stop() {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        changed_.notify_one();
        if (thread_.joinable()) {
            thread_.join();
        }
    }

private:
    void run() {
        while (const std::optional<HttpRequest> request = takeRequest()) {
            postToMainThread([weak = weak_from_this(), response = perform(*request, stopped_)] {
                if (const std::shared_ptr<Worker> worker = weak.lock()) {
                    worker->deliver(response);
                }
            });
        }
    }

    std::optional<HttpRequest> takeRequest() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stopped_ || !requests_.empty(); });
        if (stopped_) {
            return std::nullopt;
        }
        HttpRequest request = std::move(requests_.front());
        requests_.pop_front();
        return request;
    }

    void deliver(const HttpResponse& response) {
        const ReplyHandler handler = std::move(handlers_.front());
        handlers_.pop_front();
        if (handler) {
            handler(response);
        }
    }

    std::deque<ReplyHandler> handlers_;
    std::thread thread_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<HttpRequest> requests_;
    std::atomic<bool> stopped_ = false;
};

HttpClient::HttpClient() : worker_(std::make_shared<Worker>()) {}

HttpClient::~HttpClient() {
    worker_->stop();
}

void HttpClient::send(HttpRequest request, ReplyHandler handler) {
    worker_->enqueue(std::move(request), std::move(handler));
}

}  // namespace engine
