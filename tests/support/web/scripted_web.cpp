/*
 * Turns each GET or POST into a `WebRequest`, records it and sends back the reply that the script
 * holds for its path. The constructor routes all paths to one handler, which parses the request,
 * asks `replyTo` for the reply, waits out its delay and fills in the response. Because paths are
 * looked up per request, scripts may change while the server runs. One mutex guards the scripts
 * and the record.
 */
#include "support/web/scripted_web.h"

#include <thread>
#include <utility>

namespace {

void addFields(std::multimap<std::string, std::string>& fields, const std::string& encoded) {
    httplib::Params params;
    httplib::detail::parse_query_text(encoded, params);
    fields.insert(params.begin(), params.end());
}

}  // namespace

std::string WebRequest::field(const std::string& name) const {
    const auto found = fields.find(name);
    return found == fields.end() ? std::string() : found->second;
}

ScriptedWeb::ScriptedWeb(int port) : server_(port) {
    const auto handle = [this](const httplib::Request& raw, httplib::Response& response) {
        WebRequest request{.method = raw.method,
                           .path = raw.path,
                           .target = raw.target,
                           .body = raw.body,
                           .contentType = raw.get_header_value("Content-Type")};
        const size_t mark = raw.target.find('?');
        if (mark != std::string::npos) {
            request.query = raw.target.substr(mark + 1);
        }
        addFields(request.fields, request.query);
        // Matched by its beginning, since a charset may follow the type.
        if (request.contentType.starts_with("application/x-www-form-urlencoded")) {
            addFields(request.fields, request.body);
        }
        const WebReply reply = replyTo(request);
        // The request is already recorded here and no lock is held, so a test can see it while the
        // reply waits, and other requests are not blocked by the mutex.
        if (reply.delay.count() > 0) {
            std::this_thread::sleep_for(reply.delay);
        }
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    };
    server_.Get(".*", handle);
    server_.Post(".*", handle);
    server_.start();
}

ScriptedWeb::~ScriptedWeb() {
    // The handler uses the other members, so the server has to end before them: `server_` is
    // declared last, and its own destructor joins the listening thread first.
    server_.stop();
}

void ScriptedWeb::answer(const std::string& path, WebReply reply) {
    // The standing reply becomes an answerer that hands out a copy each time, so it does not run
    // out.
    answerWith(path, [reply = std::move(reply)](const WebRequest&) { return reply; });
}

void ScriptedWeb::answerOnce(const std::string& path, WebReply reply) {
    const std::lock_guard lock(mutex_);
    queued_[path].push_back(std::move(reply));
}

void ScriptedWeb::answerWith(const std::string& path, Answerer answerer) {
    const std::lock_guard lock(mutex_);
    standing_[path] = std::move(answerer);
}

// The record of requests to the path stays.
void ScriptedWeb::forget(const std::string& path) {
    const std::lock_guard lock(mutex_);
    queued_.erase(path);
    standing_.erase(path);
}

WebReply ScriptedWeb::replyTo(const WebRequest& request) {
    Answerer answerer;
    {
        const std::lock_guard lock(mutex_);
        // Recorded before the reply is picked, so an answerer already finds its own request in the
        // record.
        requests_.push_back(request);
        const auto queued = queued_.find(request.path);
        if (queued != queued_.end() && !queued->second.empty()) {
            WebReply reply = std::move(queued->second.front());
            queued->second.pop_front();
            return reply;
        }
        const auto standing = standing_.find(request.path);
        if (standing == standing_.end()) {
            return WebReply{.body = "no such page", .status = 404, .contentType = "text/plain"};
        }
        answerer = standing->second;
    }
    // Outside the lock, so that an answerer may look at what came before.
    return answerer(request);
}

std::vector<WebRequest> ScriptedWeb::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<WebRequest> ScriptedWeb::requestsTo(std::string_view path) const {
    const std::lock_guard lock(mutex_);
    std::vector<WebRequest> found;
    for (const WebRequest& request : requests_) {
        if (request.path == path) {
            found.push_back(request);
        }
    }
    return found;
}

void ScriptedWeb::clearRequests() {
    const std::lock_guard lock(mutex_);
    requests_.clear();
}

std::vector<WebRequest> ScriptedWeb::takeRequests() {
    const std::lock_guard lock(mutex_);
    return std::exchange(requests_, {});
}

// Polls every 2 ms and counts the requests held now, so those cleared or taken before no longer
// count.
bool ScriptedWeb::waitForRequests(size_t count, std::chrono::milliseconds limit) const {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        {
            const std::lock_guard lock(mutex_);
            if (requests_.size() >= count) {
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // One last look after the time is up; with a limit of zero it is the only one.
    const std::lock_guard lock(mutex_);
    return requests_.size() >= count;
}
