// The gateway to the platform's web services: plain and signed requests, and the four requests of a start.
// Replies arrive between frames. So does the failure of a request that the deployment settings do not allow.
#pragma once

#include <chrono>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/settings.h"
#include "base/types.h"
#include "bridge/msg_box_invoke.h"
#include "engine/http/http_client.h"
#include "platform/http/request_kinds.h"

class ISceneListener {
public:
    virtual ~ISceneListener() = default;
    virtual void OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) = 0;
};

class HttpManager : public MsgBoxListern {
public:
    using Parameters = std::map<std::string, std::string>;

    static HttpManager* sharedHttpManager();
    // The caller owns the result.
    static HttpManager* CreateHttpManager();
    ~HttpManager() override;

    static void initGlobalCurlOnce();

    // The current screen, which hears every reply. Not owned.
    void SetListener(ISceneListener* listener) { listener_ = listener; }
    ISceneListener* GetListener() const { return listener_; }

    // Requests.

    // The parameters, when given, come back with the reply as the answered request's.
    void RequestGet(HTTPREQTYPES kind, const std::string& url, Parameters sentWith = {});
    void RequestPost(HTTPREQTYPES kind, const std::string& url, const std::string& body, Parameters sentWith = {});
    // The signed platform API.
    virtual void HttpRequestPost(HTTPREQTYPES kind, const std::string& path, const Parameters& parameters);
    virtual void HttpRequestGet(HTTPREQTYPES kind, const std::string& path, const Parameters& parameters);
    // The SMS and password service. The path ends in "?".
    virtual void HttpRequestByShangHai(HTTPREQTYPES kind, const std::string& baseUrl, const std::string& path,
                                       Parameters parameters);
    // Blocks its caller, the GL thread, until the transfer has ended, and so is bounded: it gives up after
    // `kBlockingDownloadDeadline`, or on a file larger than `kLargestBlockingDownload`, and says which in the log. A
    // failure leaves no file in the writable folder, not even one from before.
    void DownLoadURLToLocal(const std::string& url, const std::string& fileName);
    // The picture codes are all that come this way.
    static constexpr std::chrono::seconds kBlockingDownloadDeadline{5};
    static constexpr size_t kLargestBlockingDownload = 1024 * 1024;

    // Replies.

    // The request that a reply answers: its kind, and the parameters that a signed request was sent with.
    struct AnsweredRequest {
        HTTPREQTYPES kind = 0;
        Parameters parameters;
    };
    void onHttpRequestCompleted(const engine::HttpResponse& response, const AnsweredRequest& answered);
    virtual void OnHttpResult(HTTPREQTYPES kind, LONG status, const char* text);
    void OnMessageBoxNotify(int notifyId, int buttonIndex) override;
    // While a reply is handed to the listener, the request that it answers, so that a feature with several requests of
    // one kind under way knows which of them this is. Outside a reply, and for a failure that no request came to, a
    // request of kind 0 without parameters.
    const AnsweredRequest& Answered() const { return answered_; }
    // Makes a request the answered one while it lives, as the manager does around each reply; for a listener that
    // hands a reply on after its own call has returned.
    class Answering {
    public:
        Answering(HttpManager& manager, AnsweredRequest request);
        ~Answering();
        Answering(const Answering&) = delete;
        Answering& operator=(const Answering&) = delete;

    private:
        HttpManager& manager_;
        AnsweredRequest previous_;
    };

    // For the features that build their own requests: when a setting is missing, the request of that kind fails with
    // a line in the log that names it, and false comes back.
    bool requireSettings(HTTPREQTYPES kind, std::initializer_list<Setting> settings);

    // For the features that sign requests of their own. Without its settings the token is empty; without a key, the
    // encoding is the text's Base64.

    virtual std::string SecretKeyEncode(std::string_view text, std::string_view key);
    virtual std::string Token();
    virtual std::string GetSecretKey();
    // Swaps the case of every letter, which makes a digest upper case.
    virtual std::string ToUpperCase(std::string text);

    // The start-up requests. Each tells whether it was sent.

    virtual BOOL ObtainLogOpenApp();
    virtual void ParseLogOpenApp(const char* text, LONG status);
    virtual BOOL ObtainGameInfo();
    virtual void ParseGameInfo(const char* text, LONG status);
    virtual BOOL ObtainNewGameInfo();
    virtual void ParseNewGameInfo(const char* text, LONG status);
    virtual BOOL ObtainLogAppVersion();
    virtual void ParseLogAppVersion(const char* text, LONG status);

private:
    static constexpr int kVersionBox = 1;

    void send(HTTPREQTYPES kind, engine::HttpRequest request, Parameters sentWith);
    void failLater(HTTPREQTYPES kind, const std::string& reason);
    BOOL requestStatistics(HTTPREQTYPES kind, const std::string& query, const std::string& signedValues);
    void offerUpdate(int updateType, const std::string& version, const std::string& content);
    std::string signedApiUrl(const char* method, const std::string& path, const Parameters& parameters);

    // The longest a web request may take, whatever the server does: the longest wait for a reply that a screen shows,
    // the store's busy hint, which gives up after 30 s. A request that outlasts the screen's patience would hold back
    // the requests of its kind behind it, and the player's retry among them.
    static constexpr std::chrono::seconds kRequestDeadline{30};

    ISceneListener* listener_ = nullptr;
    AnsweredRequest answered_;
    engine::HttpClient client_{kRequestDeadline};
    // Failures that wait for the next frame observe this.
    std::shared_ptr<HttpManager*> self_ = std::make_shared<HttpManager*>(this);
};

// This game's manager.
class HttpManagerEx : public HttpManager {
public:
    // The game has no task rewards to ask for, and takes nothing from a reply but its failure.
    BOOL ObtainTaskReward() { return TRUE; }
    void ParseTaskReward(const char* text, LONG status);
};

// Whether the text has the form "1.2.3.4:5".
bool check_ip_port(std::string_view text);
