// A web service on loopback that answers from a script and records every request it was sent.
//
// Replies are found by path (the part before "?"): first the replies queued for it with `answerOnce`, one each,
// in order, then its standing reply from `answer` or `answerWith`. A path without any gets 404. Requests are
// recorded as they arrive, from the server's threads; read them from the test's thread.
#pragma once

#include "support/web/web_server.h"

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct WebRequest {
    std::string method;
    std::string path;    // decoded
    std::string target;  // the path and query as sent
    std::string query;   // as sent, without "?"
    std::string body;    // as sent
    std::string contentType;
    // The query's and, for a form, the body's fields, decoded.
    std::multimap<std::string, std::string> fields;

    // The first value of a field, or empty.
    std::string field(const std::string& name) const;
    bool hasField(const std::string& name) const { return fields.count(name) != 0; }
};

struct WebReply {
    std::string body;
    int status = 200;
    std::string contentType = "application/json";
    // Held back before it is sent, for time-outs and slow links.
    std::chrono::milliseconds delay{0};
};

class ScriptedWeb {
public:
    using Answerer = std::function<WebReply(const WebRequest&)>;

    // On a free port, or on the one asked for (WebServer).
    explicit ScriptedWeb(int port = 0);
    ~ScriptedWeb();

    // Without a "/" at its end, such as "http://127.0.0.1:41234".
    const std::string& root() const { return server_.root(); }

    void answer(const std::string& path, WebReply reply);
    void answer(const std::string& path, std::string body) { answer(path, WebReply{.body = std::move(body)}); }
    void answerOnce(const std::string& path, WebReply reply);
    void answerOnce(const std::string& path, std::string body) { answerOnce(path, WebReply{.body = std::move(body)}); }
    void answerWith(const std::string& path, Answerer answerer);
    // Forgets every reply for the path.
    void forget(const std::string& path);

    std::vector<WebRequest> requests() const;
    std::vector<WebRequest> requestsTo(std::string_view path) const;
    size_t countTo(std::string_view path) const { return requestsTo(path).size(); }
    void clearRequests();
    // The requests that came in since the last take or clear, forgotten in the same step: none is lost or told twice.
    std::vector<WebRequest> takeRequests();
    // Waits until at least `count` requests have come in all, or the time is up; answers whether they have.
    bool waitForRequests(size_t count, std::chrono::milliseconds limit = std::chrono::seconds(5)) const;

private:
    WebReply replyTo(const WebRequest& request);

    mutable std::mutex mutex_;
    std::map<std::string, std::deque<WebReply>, std::less<>> queued_;
    std::map<std::string, Answerer, std::less<>> standing_;
    std::vector<WebRequest> requests_;
    WebServer server_;
};
