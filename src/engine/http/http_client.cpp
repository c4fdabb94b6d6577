#include "engine/http/http_client.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "engine/core/main_thread.h"
#include "engine/http/transfer.h"

namespace engine {
namespace {

constexpr size_t kMaxBodySize = 16 << 20;

std::atomic<size_t> inFlight = 0;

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

HttpResponse perform(const HttpRequest& request, std::chrono::milliseconds deadline, const std::atomic<bool>& stopped) {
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
    // Beside the low-speed rule of every transfer: a reply that trickles in just above it would never end.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(deadline.count()));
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

// The handlers wait on the GL thread, by the number of their request, and never leave it. A reply that is already
// posted finds the worker through a weak reference. A thread takes the first waiting request whose lane has none in
// flight, and posts its reply before the lane's next request can start, so a lane's replies keep their order.
class HttpClient::Worker : public std::enable_shared_from_this<Worker> {
public:
    explicit Worker(std::chrono::milliseconds deadline) : deadline_(deadline) {}

    void enqueue(HttpRequest request, ReplyHandler handler) {
        const uint64_t number = nextNumber_++;
        handlers_.emplace(number, std::move(handler));
        {
            const std::lock_guard lock(mutex_);
            ++inFlight;
            waiting_.push_back({number, std::move(request)});
            while (threads_.size() < kMostThreads && idle_ < startableLanes()) {
                threads_.emplace_back(&Worker::run, this);
                ++idle_;
            }
        }
        changed_.notify_all();
    }

    void stop() {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        changed_.notify_all();
        for (std::thread& thread : threads_) {
            thread.join();
        }
        const std::lock_guard lock(mutex_);
        inFlight -= waiting_.size();
        waiting_.clear();
    }

private:
    // As many slow servers as this hold back the lanes behind them, until the deadline ends one of their requests.
    static constexpr size_t kMostThreads = 8;

    struct Waiting {
        uint64_t number;
        HttpRequest request;
    };

    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            auto waiting = waiting_.end();
            changed_.wait(lock, [&] { return stopped_ || (waiting = firstStartable()) != waiting_.end(); });
            if (stopped_) {
                return;
            }
            const Waiting taken = std::move(*waiting);
            waiting_.erase(waiting);
            busyLanes_.insert(taken.request.lane);
            --idle_;
            lock.unlock();
            postToMainThread([weak = weak_from_this(), number = taken.number,
                              response = perform(taken.request, deadline_, stopped_)] {
                if (const std::shared_ptr<Worker> worker = weak.lock()) {
                    worker->deliver(number, response);
                }
            });
            // Only once the reply is posted: whoever sees nothing in flight finds it among the GL thread's tasks.
            --inFlight;
            lock.lock();
            busyLanes_.erase(taken.request.lane);
            ++idle_;
            changed_.notify_all();
        }
    }

    std::deque<Waiting>::iterator firstStartable() {
        return std::ranges::find_if(
            waiting_, [this](const Waiting& waiting) { return !busyLanes_.contains(waiting.request.lane); });
    }

    size_t startableLanes() const {
        std::set<std::string_view> lanes;
        for (const Waiting& waiting : waiting_) {
            if (!busyLanes_.contains(waiting.request.lane)) {
                lanes.insert(waiting.request.lane);
            }
        }
        return lanes.size();
    }

    void deliver(uint64_t number, const HttpResponse& response) {
        const auto found = handlers_.find(number);
        if (found == handlers_.end()) {
            return;
        }
        const ReplyHandler handler = std::move(found->second);
        handlers_.erase(found);
        if (handler) {
            handler(response);
        }
    }

    const std::chrono::milliseconds deadline_;
    // GL thread.
    std::unordered_map<uint64_t, ReplyHandler> handlers_;
    uint64_t nextNumber_ = 0;
    std::vector<std::thread> threads_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Waiting> waiting_;
    std::set<std::string> busyLanes_;
    // The threads that perform no request.
    size_t idle_ = 0;
    std::atomic<bool> stopped_ = false;
};

HttpClient::HttpClient(std::chrono::milliseconds deadline) : worker_(std::make_shared<Worker>(deadline)) {}

HttpClient::~HttpClient() {
    worker_->stop();
}

void HttpClient::send(HttpRequest request, ReplyHandler handler) {
    worker_->enqueue(std::move(request), std::move(handler));
}

size_t HttpClient::requestsInFlight() {
    return inFlight;
}

}  // namespace engine
