// The platform's payment API and the SMS payment provider of TV boxes, on loopback.
//
// Requests to "/v1/pay/" must carry the app key and a signature by the secret token; a bad one is refused with 403
// before any script sees it. Replies are scripted by path as on `ScriptedWeb`: first those queued with `answerOnce`,
// then the standing one or the answerer; a path without any gets 404. Pictures are served under "/pictures/".
#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "support/web/scripted_web.h"

class PaymentApi {
public:
    static constexpr const char* kProducts = "/v1/pay/products";
    static constexpr const char* kOrder = "/v1/pay/store/order";
    static constexpr const char* kRemoveOrder = "/v1/pay/store/remove_order";
    static constexpr const char* kOrderStatus = "/v1/pay/store/order_status";
    static constexpr const char* kSmsOrder = "/sdk/API/Order.aspx";
    static constexpr const char* kSmsCode = "/sdk/API/Checkyzm.aspx";

    // The token signs the requests; the app key is "<area id>-<game id>".
    // The web service listens on a free port, or on the one asked for (WebServer).
    PaymentApi(std::string token, std::string appKey, int port = 0);

    // The platform API's address, which ends in "/".
    std::string apiUrl() const { return web.root() + "/"; }
    const std::string& root() const { return web.root(); }
    // Serves a picture under that name, after the delay, and answers its address; a refused one answers 404.
    std::string servePicture(const std::string& name, std::chrono::milliseconds delay = {});
    void refusePicture(const std::string& name, std::chrono::milliseconds delay = {});

    void answer(const std::string& path, WebReply reply);
    void answer(const std::string& path, std::string json) { answer(path, WebReply{.body = std::move(json)}); }
    void answerOnce(const std::string& path, WebReply reply);
    // A signed request to the path is answered by the answerer, on the server's thread, in place of a standing reply.
    void answerWith(const std::string& path, ScriptedWeb::Answerer answerer);
    void answerOnce(const std::string& path, std::string json) { answerOnce(path, WebReply{.body = std::move(json)}); }
    // Requests are recorded as they arrive, refused ones too.
    std::vector<WebRequest> requestsTo(std::string_view path) const { return web.requestsTo(path); }
    size_t countTo(std::string_view path) const { return web.countTo(path); }
    size_t refusals() const { return refusals_; }

private:
    bool isSigned(const WebRequest& request) const;
    WebReply scripted(const std::string& path, const WebRequest& request);

    const std::string token_;
    const std::string appKey_;
    std::mutex mutex_;
    std::map<std::string, std::deque<WebReply>> queued_;
    std::map<std::string, WebReply> standing_;
    std::map<std::string, ScriptedWeb::Answerer> answerers_;
    std::atomic<size_t> refusals_ = 0;

public:
    // Last, so that its server stops before the scripts that its threads read go.
    ScriptedWeb web;
};
