/*
 * Runs the HTTP manager against a local web server that checks signatures on its own and echoes
 * what it received. The fixture points the deployment settings at that server and listens for
 * replies, which reach the listener only while the main thread's tasks are run, so a test sends a
 * request and then pumps those tasks until something is heard. Settings and game data are shared
 * by the whole process, so the fixture fills them before a test and clears the settings
 * afterwards. Other tests hand reply texts straight to the parsers and look at stored values,
 * message boxes and the log.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>

#include "base/clock.h"
#include "base/format.h"
#include "engine/core/main_thread.h"
#include "platform/http/http_manager.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"
#include "support/bridge/test_device.h"
#include "support/common/log_capture.h"
#include "support/web/web_server.h"

namespace {

// This text and the key below go both into the settings the client reads and into the server's
// checks, so the two sides agree only if the client really uses its settings.
const std::string kSigningText(27, 's');
const std::string kSmsKey(15, 'k');

// The server's side of a signature shares no code with the client's.
std::string digestOf(const std::string& text, bool upperCase = false) {
    // An MD5 digest has 16 bytes, which become 32 hexadecimal digits.
    unsigned char digest[16];
    EVP_Digest(text.data(), text.size(), digest, nullptr, EVP_md5(), nullptr);
    std::string digits;
    for (const unsigned char byte : digest) {
        // Two digits for each byte keep a leading zero: 10 becomes "0a" or "0A", not "a".
        digits += formatText(upperCase ? "%02X" : "%02x", byte);
    }
    return digits;
}

// The API signs its values as they are on the wire.
bool isSignedForApi(const httplib::Request& request) {
    // The parameters of a GET follow the signature in the address. Where no & comes after it, as
    // with a POST, they are taken from the body, which is empty for a GET without parameters.
    const size_t firstParameter = request.target.find('&', request.target.find("_signature"));
    std::string pairs = firstParameter == std::string::npos ? request.body : request.target.substr(firstParameter);
    // Turns "&m=1&a=2" into "m1a2". An & or = inside a value is still percent-encoded at this
    // point, so only the separators go.
    std::erase_if(pairs, [](char letter) { return letter == '&' || letter == '='; });
    // The size of the literal counts its closing zero, hence the - 1: "/api/v1/shop/list" leaves
    // "/shop/list".
    const std::string path = request.path.substr(std::size("/api/v1") - 1);
    // The key joins the area id 30 and the game id 77 set by the fixture. For the example above,
    // the digest is taken of "v1&/shop/list&GET&tokenm1a2", in capitals.
    return request.get_param_value("app_key") == "30-77" &&
           request.get_param_value("_signature") ==
               digestOf("v1&" + path + "&" + request.method + "&token" + pairs, true);
}

// Unlike the API's check, this one works on decoded values. The parameters come ordered by name,
// not as sent, and are joined without a separator before the key is added. The appId must be the
// configured one even when the caller passes its own.
bool isSignedForSms(const httplib::Request& request) {
    std::string pairs;
    for (const auto& [key, value] : request.params) {
        pairs += key == "signature" ? "" : key + "=" + value;
    }
    return request.get_param_value("appId") == "0123456789" && request.get_param_value("clientIp") == "192.0.2.1" &&
           request.get_param_value("signature") == digestOf(pairs + kSmsKey);
}

// Only the values are digested, in the fixed order of the list, so a change of order on either
// side breaks the signature. A parameter that was not sent counts as empty text.
bool isSignedForStatistics(const httplib::Request& request) {
    const std::vector kOpened = {"gameid",     "imei",       "mac",       "channel", "m",
                                 "clienttype", "appversion", "osversion", "os",      "nettype"};
    const std::vector kVersion = {"gameid", "areaid", "imei", "channel", "os", "appversion"};
    std::string values;
    for (const char* key : request.get_param_value("req") == "L.I.1" ? kOpened : kVersion) {
        values += request.get_param_value(key);
    }
    return request.get_param_value("sign") == digestOf(values + kSigningText);
}

class WebRequests : public testing::Test, public ISceneListener {
protected:
    WebRequests() {
        // The reply shows two things at once: whether the signature held, and what m was after
        // decoding.
        const auto answerWith = [](bool (*isSigned)(const httplib::Request&)) {
            return [isSigned](const httplib::Request& request, httplib::Response& response) {
                response.set_content((isSigned(request) ? "signed " : "forged ") + request.get_param_value("m"), "a/b");
            };
        };
        server.Get("/api/v1/.*", answerWith(isSignedForApi));
        server.Post("/api/v1/.*", answerWith(isSignedForApi));
        server.Get("/sms/send", answerWith(isSignedForSms));
        server.Get("/stats", answerWith(isSignedForStatistics));
        server.Get("/Chess/gipai_login.asp", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_param_value("m") + request.get_param_value("gametype"), "a/b");
        });
        // A service that trickles its reply until the request is broken off.
        server.Get("/trickle", [this](const auto&, httplib::Response& response) {
            ++trickles;
            response.set_chunked_content_provider("a/b", [](size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                // The write fails once the client has gone, and that result ends the stream.
                return sink.write("props", 5);
            });
        });
        server.Get("/hello", [](const auto&, httplib::Response& response) { response.set_content("hi", "a/b"); });
        server.start();

        const char* root = server.root().c_str();
        std::string error;
        // Settings that do not parse make value() throw, so no test runs on half a setup.
        setDeploymentSettings(
            DeploymentSettings::parse(formatText(R"({
            "web.platformApiUrl": "%s/api/", "web.statisticsUrl": "%s/stats", "web.gameInfoUrl": "%s",
            "web.statisticsSigningText": "%s", "web.smsSigningKey": "%s",
            "web.smsAppId": "0123456789", "web.smsMerchantName": "merchant of tests", "web.tokenMask": "8",
            "web.tokenAlphabet": "0123456789abcdefghijklmnopqrstuvwxyz", "web.tokenFixedText": "fourteen-chars"})",
                                                 root, root, root, kSigningText.c_str(), kSmsKey.c_str()),
                                      error)
                .value());
        data.Reset();
        // These three values enter the API's signature, and isSignedForApi repeats them literally:
        // change them in both places.
        data.SetDefAreaID(30);
        data.SetGameID(77);
        data.SetHttpSecretToken("token");
        http.SetListener(this);
    }
    ~WebRequests() override { setDeploymentSettings({}); }

    // The answered request is read inside the callback because it is empty again once the callback
    // is over. A failure is noted without its text.
    void OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) override {
        heard = std::to_string(kind) + (status == kHttpSucceeded ? std::string(" ") + text : " failed");
        std::string request = std::to_string(http.Answered().kind);
        for (const auto& [key, value] : http.Answered().parameters) {
            request += " " + key + "=" + value;
        }
        // The list keeps each reply, while heard holds just the latest, so a test with several
        // requests under way has to look here.
        answered.push_back(request);
    }

    // Clears the last reply first, so that an old one cannot pass for the new, then runs main
    // thread tasks until the listener is called.
    std::string reply() {
        for (heard.clear(); heard.empty(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
            engine::runMainThreadTasks();
        }
        return heard;
    }

    TestDevice device;
    // Members are destroyed from the last to the first: the manager goes before the server it
    // talks to, and this counter outlives the server whose handler raises it.
    std::atomic<int> trickles = 0;
    WebServer server;
    CGameData& data = *CGameData::shareGameData();
    HttpManagerEx http;
    std::string heard;
    // The request that each reply answered, as "kind key=value...".
    std::vector<std::string> answered;
};

using WebRequestsThreadTest = WebRequests;

TEST_F(WebRequestsThreadTest, BothSignedStylesPassTheServersCheck) {
    // The blank, the Chinese characters and the signs & = ~ each test the encoding: a wrong one
    // would spoil the signature or come back changed. The appId is there to try to displace the
    // configured one in the SMS request.
    const HttpManager::Parameters parameters = {{"m", "麻 将&=~"}, {"appId", "the caller's"}};
    http.HttpRequestGet(13, "/shop/list", parameters);
    EXPECT_EQ(reply(), "13 signed 麻 将&=~");
    http.HttpRequestGet(13, "/shop/list", {});
    EXPECT_EQ(reply(), "13 signed ");
    http.HttpRequestPost(14, "/shop/buy", parameters);
    EXPECT_EQ(reply(), "14 signed 麻 将&=~");
    http.HttpRequestByShangHai(50, server.root(), "/sms/send?", parameters);
    EXPECT_EQ(reply(), "50 signed 麻 将&=~");
    // No handler serves this address, so the request is reported as failed.
    http.RequestGet(5, server.root() + "/missing");
    EXPECT_EQ(reply(), "5 failed");
}

// Two requests of one kind may be under way at once: each reply is handed out with the parameters of its own request.
TEST_F(WebRequestsThreadTest, EachReplyComesWithItsOwnRequest) {
    // Counts all replies since the fixture was built, so the second call asks for 3 and not for 1.
    const auto answeredUpTo = [this](size_t count) {
        while (answered.size() < count) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine::runMainThreadTasks();
        }
    };
    // One kind's requests go one after another; the other kind's comes once they are answered, so that the test's
    // server never serves two at once: its library's own threads then race on nothing the thread sanitizer cannot see.
    http.HttpRequestGet(16, "/shop/status", {{"m", "first"}, {"orderid", "R-88"}});
    http.HttpRequestPost(16, "/shop/status", {{"m", "second"}, {"orderid", "R-89"}});
    answeredUpTo(2);
    http.RequestGet(5, server.root() + "/hello");
    answeredUpTo(3);
    // Sorting takes the order of arrival out of the comparison. The entries are texts, so "16"
    // comes before "5".
    std::sort(answered.begin(), answered.end());
    EXPECT_EQ(answered, (std::vector<std::string>{"16 m=first orderid=R-88", "16 m=second orderid=R-89", "5"}));
    // Outside the callback no request counts as answered.
    EXPECT_EQ(http.Answered().kind, 0);
    EXPECT_TRUE(http.Answered().parameters.empty());
}

TEST_F(WebRequestsThreadTest, StartUpRequestsCarryAnyDeviceName) {
    // The name holds a blank, an & and a +, which would split or alter the parameter if sent as
    // they are.
    device.answerWith("GetDeviceName", std::string("手机 A&B+"));
    data.SetGameType("5");
    ASSERT_TRUE(http.ObtainLogOpenApp());
    EXPECT_EQ(reply(), "1 signed 手机 A&B+");
    ASSERT_TRUE(http.ObtainGameInfo());
    // The server echoes m followed by the game type, which was set as 5 and arrives as 1005.
    EXPECT_EQ(reply(), "2 手机 A&B+1005");
    ASSERT_TRUE(http.ObtainNewGameInfo());
    EXPECT_EQ(reply(), "3 signed ");
    ASSERT_TRUE(http.ObtainLogAppVersion());
    EXPECT_EQ(reply(), "4 signed ");
    device.setNetwork(false);
    // Without a network the request is turned down at once.
    EXPECT_FALSE(http.ObtainLogOpenApp());
}

TEST_F(WebRequestsThreadTest, ASlowServiceHoldsBackTheRequestsOfNoOtherKind) {
    constexpr HTTPREQTYPES kPropList = 66;
    http.RequestGet(kPropList, server.root() + "/trickle");
    // Waits until the slow request has reached the server, so that it is truly under way when the
    // other kind is sent.
    while (trickles == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    http.RequestGet(EREQ_VELMORA_REQ_SIGNIN, server.root() + "/hello");
    EXPECT_EQ(reply(), formatText("%d hi", EREQ_VELMORA_REQ_SIGNIN));
}

TEST_F(WebRequests, AMissingSettingFailsTheRequestAndIsNamed) {
    const LogCapture log;
    setDeploymentSettings({});
    http.HttpRequestGet(13, "/shop/list", {});
    // The failure is not reported from within the call. It waits for the main thread's tasks, like
    // a real reply, so a caller need not expect its listener to be called while it is still
    // sending.
    EXPECT_EQ(heard, "");
    EXPECT_EQ(reply(), "13 failed");
    EXPECT_TRUE(log.contains("web.platformApiUrl"));
}

TEST_F(WebRequests, MalformedRepliesChangeNothing) {
    const std::string nested(5000, '[');
    // Covers empty text, text that is not JSON, JSON that is no object, deep nesting, fields of
    // the wrong type, and 1e99, which no integer type can hold. Each goes to all four parsers.
    for (const char* text : {"", "<html>", "[1]", "7", R"({"code": "x"})", nested.c_str(),
                             R"({"data": [], "msg": {}, "is_update": 1, "update": 3})",
                             R"({"data": {"ip": "a", "port": 1, "keyword": []}, "is_update": 1e99})"}) {
        for (const HTTPREQTYPES kind : {EREQ_LOG_OPEN_APP, EREQ_GAME_INFO, EREQ_NEW_GAME_INFO, EREQ_LOG_APP_VERSION}) {
            EXPECT_NO_THROW(http.OnHttpResult(kind, kHttpSucceeded, text)) << text;
        }
    }
    // Neither a stored value nor a message box may come of a reply that could not be understood.
    EXPECT_TRUE(device.callsOf("SaveStringData").empty());
    EXPECT_TRUE(device.boxes().empty());
}

TEST_F(WebRequests, GameInformationNamesTheNextServer) {
    data.SetSRSDatas({{"first", "1"}});
    // The address has no port, so no server is taken from this reply: the count below is 2, the
    // first server and the one from the next line.
    http.ParseGameInfo("1.2.3.4|a|b|9", kHttpSucceeded);
    // The empty field between the two bars is skipped, which leaves 3.1 as the fourth field, where
    // the version is read.
    http.ParseGameInfo("1.2.3.4:5||a|b|3.1", kHttpSucceeded);
    EXPECT_EQ(data.GetVersion() + " " + stored::load("SRS_DATA_IP_0") + " " + stored::load("SRS_DATA_PORT_0"),
              "3.1 1.2.3.4 5");
    EXPECT_EQ(data.GetSRSDataCnt(), 2);
    http.ParseGameInfo("1.2.3.4:5|a|b|3.2|news|link|c|word", kHttpSucceeded);
    EXPECT_EQ(data.GetUpdateContent() + data.GetDownURL() + data.GetGameKeyword(), "newslinkword");

    // The port arrives as a number and is stored as text. An area id of 0 is not stored, hence the
    // gap in "6//2".
    http.ParseNewGameInfo(R"({"code": 0, "data": {"ip": "b", "port": 6, "area_id": 0, "area_type_id": 2}})", 0);
    EXPECT_EQ(stored::load("SRS_DATA_PORT_0") + "/" + stored::load("AREA_ID") + "/" + stored::load("AREA_TYPE_ID"),
              "6//2");
}

TEST_F(WebRequests, AnOptionalUpdateIsOfferedOnceADay) {
    ManualClock clock;
    // Returns the number of boxes shown so far, so an unchanged result means that nothing was
    // offered.
    const auto announce = [this](int type) {
        const char* form =
            R"({"is_update": 1, "update": {"v": "2", "utype": %d, "content": "新", "url": "https://u"}})";
        http.ParseLogAppVersion(formatText(form, type).c_str(), kHttpSucceeded);
        return device.boxes().size();
    };
    EXPECT_EQ(announce(1), 1U);
    EXPECT_EQ(announce(1), 1U);
    // Type 2 is offered although type 1 has already been shown that day.
    EXPECT_EQ(announce(2), 2U);
    // 25 hours is more than a full day, so the optional offer is due again.
    clock.advanceSeconds(25 * 3600);
    EXPECT_EQ(announce(1), 3U);
    EXPECT_EQ(device.boxes()[0].text, "v2更新内容 新");
    device.pressButton(1);
    device.pressButton(0);
    // The address is looked for only after the main thread's tasks have run. The two presses
    // together open it exactly once.
    engine::runMainThreadTasks();
    EXPECT_EQ(device.openedAddresses(), std::vector<std::string>{"https://u"});
}

TEST_F(WebRequests, MakesTokensAndScramblesTexts) {
    // Day 12 of the calendar.
    const ManualClock clock(1000000);
    device.answerWith("GetInfoFormJava", std::string("device-id"));
    // The day, 12, is written as three hexadecimal digits, 00C. With the first 29 digits of the
    // digest the token has 32 characters, as many as a whole MD5 digest.
    EXPECT_EQ(http.Token(), "00C" + digestOf("fourteen-charsdevice100", true).substr(0, 29));
    device.answerWith("GetInfoFormJava", std::string());
    EXPECT_EQ(http.Token(), "00C" + digestOf("fourteen-chars10000009", true).substr(0, 29));
    // The case is swapped, not raised: a becomes A, B becomes b, and the digit stays.
    EXPECT_EQ(http.ToUpperCase("aB1"), "Ab1");
    // The key's bytes are added in turn, starting over when they run out, and a sum keeps its low
    // eight bits: 62 + FF gives 61, 60 + 02 gives 62, 64 + FF gives 63. That is "abc", whose
    // Base64 form is YWJj.
    EXPECT_EQ(http.SecretKeyEncode("\x62\x60\x64", "\xFF\x02"), "YWJj");
    EXPECT_EQ(http.SecretKeyEncode("abc", ""), "YWJj");
}

}  // namespace
