// Asynchronous HTTP: worker threads perform the requests, and each reply arrives on the GL thread.
//
// Requests of one lane are performed one after another, in the order sent, and their replies come in that order.
// Requests of different lanes run side by side, so that a server that answers slowly holds back only its own lane.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { kGet, kPost };

struct HttpRequest {
    HttpMethod method = HttpMethod::kGet;
    std::string url;
    std::vector<std::string> headers;  // "Name: value"
    std::string body;
    std::string tag;   // Comes back with the reply.
    std::string lane;  // Whose requests must keep their order.
};

struct HttpResponse {
    std::string tag;
    int status = 0;  // 0 when no server answered.
    std::string body;
    std::string error;  // Empty exactly when the whole reply came, with a status of 2xx.

    bool succeeded() const { return error.empty(); }
};

class HttpClient {
public:
    using ReplyHandler = std::function<void(const HttpResponse&)>;

    // A request whose whole reply has not come when the deadline has passed since it started fails as a time-out.
    explicit HttpClient(std::chrono::milliseconds deadline);
    // Breaks off the requests in flight. No handler is called afterwards, so a handler may refer to the client's owner.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The handler is called once, between frames, and may destroy the client. GL thread only.
    void send(HttpRequest request, ReplyHandler handler);

    // Any thread. The requests of all clients that wait or are being performed. A reply counts no longer once it has
    // been posted to the GL thread, where it reaches its handler between frames; a client that is destroyed takes its
    // requests out.
    static size_t requestsInFlight();

private:
    class Worker;
    std::shared_ptr<Worker> worker_;
};

}  // namespace engine
