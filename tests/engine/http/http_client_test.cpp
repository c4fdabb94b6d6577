/*
 * Checks the HTTP client against a real server on the loopback address. The server runs on a
 * thread of its own, the client sends without blocking the test, and replies wait as main-thread
 * tasks until the test runs them, so nothing arrives in replies unless a test pumps. Promises and
 * atomics let a test hold a reply back, or know that a request has reached the server, before it
 * goes on. The tests cover failures, deadlines, lanes, shutting down and the count of requests in
 * flight.
 */
#include "engine/http/http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <curl/curl.h>

#include <atomic>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/main_thread.h"
#include "support/engine/stage.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class HttpClientThreadTest : public testing::Test {
protected:
    HttpClientThreadTest() {
        // Keeps a proxy set in the environment from getting between curl and the local server.
        setenv("no_proxy", "*", 1);
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("X-Word") + request.body, "text/plain");
        });
        server.Get("/hello",
                   [](const auto&, httplib::Response& response) { response.set_content("你好", "text/plain"); });
        server.Get("/moved", [](const auto&, httplib::Response& response) { response.set_redirect("/hello"); });
        server.Get("/escape",
                   [](const auto&, httplib::Response& response) { response.set_redirect("file:///dev/null"); });
        // May be asked once in a test: a second set_value or get_future on the same promise
        // throws.
        server.Get("/slow", [this](const auto&, auto&) {
            slowArrived.set_value();
            slowReleased.get_future().wait();
        });
        // About 2 KB a second, above the low-speed limit of a transfer, until the test ends.
        server.Get("/trickle", [this](const auto&, httplib::Response& response) {
            ++trickles;
            response.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(30ms);
                return !trickleStopped && sink.write(std::string(64, 'x').data(), 64);
            });
        });
        // The port is bound before the thread starts, so root is complete before any test sends.
        root = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }
    ~HttpClientThreadTest() override {
        // The handlers have to be let go first, since joining the server's thread would wait for
        // one that is still blocked or trickling. Replies nobody took are thrown away because
        // their callbacks point to this fixture.
        releaseSlow();
        trickleStopped = true;
        server.stop();
        serving.join();
        discardMainThreadTasks();
    }

    void send(HttpRequest request) {
        // Remembers the sending thread, so each reply also checks that it is delivered there and
        // not on a thread of the client.
        client->send(std::move(request), [this, caller = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            replies.push_back(response);
        });
    }

    void releaseSlow() {
        // Tests and the destructor both come here, and a promise can be set just once.
        if (!std::exchange(slowIsReleased, true)) {
            slowReleased.set_value();
        }
    }

    // Delivers replies until the condition holds, or fails after a time that only a fault takes.
    bool runUntil(const std::function<bool()>& done) {
        for (const auto giveUp = std::chrono::steady_clock::now() + 20s; !done();) {
            if (std::chrono::steady_clock::now() > giveUp) {
                return false;
            }
            std::this_thread::sleep_for(1ms);
            runMainThreadTasks();
        }
        return true;
    }

    std::vector<std::string> tagsHeard() const {
        std::vector<std::string> tags;
        for (const HttpResponse& reply : replies) {
            tags.push_back(reply.tag);
        }
        return tags;
    }

    HttpResponse fetch(HttpRequest request) {
        // Drops earlier replies, so that the one returned belongs to this request. It expects no
        // other request to be out.
        replies.clear();
        send(std::move(request));
        while (replies.empty()) {
            std::this_thread::sleep_for(1ms);
            runMainThreadTasks();
        }
        return replies.front();
    }

    httplib::Server server;
    std::thread serving;
    std::string root;
    std::promise<void> slowArrived;
    std::promise<void> slowReleased;
    bool slowIsReleased = false;
    // Changed by the server's threads and read by the test's, hence atomic, like the flag below.
    std::atomic<int> trickles = 0;
    std::atomic<bool> trickleStopped = false;
    // An optional, so that a test can put in a client with another deadline or destroy it early.
    // The 30 seconds are longer than runUntil waits.
    std::optional<HttpClient> client{std::in_place, std::chrono::seconds(30)};
    std::vector<HttpResponse> replies;
};

TEST_F(HttpClientThreadTest, GetsAndPosts) {
    const HttpResponse got = fetch({.url = root + "/moved", .tag = "17"});
    EXPECT_TRUE(got.succeeded()) << got.error;
    EXPECT_EQ(got.tag + got.body, "17你好");

    // The length is given because of the zero byte, and the echo must return what follows it too.
    const std::string body("a\0b", 3);
    EXPECT_EQ(fetch({.method = HttpMethod::kPost, .url = root + "/echo", .headers = {"X-Word: w"}, .body = body}).body,
              "w" + body);
}

TEST_F(HttpClientThreadTest, FailuresComeBackWithAReason) {
    // A status of 0 means that no HTTP answer came. The redirect to a file is not followed, so its
    // own 302 stays. A header with a line break inside would add a second header and fails before
    // the server can answer 200.
    const std::pair<HttpRequest, int> kCases[] = {
        {{.url = root + "/missing"}, 404},
        {{.url = "http://127.0.0.1:1/"}, 0},
        {{.url = "file:///dev/null"}, 0},
        {{.url = root + "/escape"}, 302},
        {{.url = root + "/hello", .headers = {"A: b\r\nC: d"}}, 0},
        {{.url = ""}, 0},
    };
    for (const auto& [request, status] : kCases) {
        const HttpResponse response = fetch(request);
        EXPECT_FALSE(response.succeeded()) << request.url;
        EXPECT_EQ(response.status, status) << request.url;
    }
}

TEST_F(HttpClientThreadTest, ARequestThatOutlastsItsDeadlineFailsAsATimeOut) {
    client.emplace(300ms);
    // Some 64 bytes every 30 ms keep the transfer above the low-speed limit, so the deadline for
    // the whole request is what ends it.
    send({.url = root + "/trickle", .tag = "slow"});
    ASSERT_TRUE(runUntil([&] { return !replies.empty(); }));
    EXPECT_EQ(replies[0].tag, "slow");
    EXPECT_EQ(replies[0].error, curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));
}

// A lane's requests wait for each other, and no other's: a reply that trickles, and one that the server holds, let
// the requests of a third lane through.
TEST_F(HttpClientThreadTest, ASlowServerHoldsBackOnlyItsOwnLane) {
    send({.url = root + "/trickle", .tag = "props", .lane = "props"});
    // Goes on only when the server is already answering the first lane, so that the lane is really
    // busy. The wait on slowArrived does the same for the second.
    ASSERT_TRUE(runUntil([&] { return trickles > 0; }));
    send({.url = root + "/slow", .tag = "held", .lane = "sign-in"});
    send({.url = root + "/hello", .tag = "behind it", .lane = "sign-in"});
    ASSERT_EQ(slowArrived.get_future().wait_for(20s), std::future_status::ready);
    send({.url = root + "/hello", .tag = "rank", .lane = "rank"});
    ASSERT_TRUE(runUntil([&] { return !replies.empty(); }));
    releaseSlow();
    ASSERT_TRUE(runUntil([&] { return replies.size() == 3; }));
    // The reply "rank" came while both other lanes were stuck, and "behind it" had to wait for
    // "held". The trickling one is still not done and so does not appear.
    EXPECT_EQ(tagsHeard(), (std::vector<std::string>{"rank", "held", "behind it"}));
}

TEST_F(HttpClientThreadTest, ShuttingDownDropsRepliesThatAreDoneInFlightOrWaiting) {
    for (const char* path : {"/hello", "/slow", "/hello"}) {
        send({.url = root + path});
    }
    // All three share a lane, so when /slow arrives, the first reply is done but not delivered,
    // and the third request still waits.
    slowArrived.get_future().wait();
    // Must return although the server has not let go of /slow.
    client.reset();
    runMainThreadTasks();
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(HttpClient::requestsInFlight(), 0U);
}

// A request counts, over all clients, until its reply has been posted or its client has gone, waiting in its lane
// or not. A reply may be heard a moment before it counts no longer, since it is posted first.
TEST_F(HttpClientThreadTest, CountsTheRequestsInFlight) {
    const auto unheard = [](const HttpResponse&) { ADD_FAILURE() << "heard after its client went"; };
    std::optional<HttpClient> other{std::in_place, 30s};
    other->send({.url = root + "/slow", .lane = "held"}, unheard);
    other->send({.url = root + "/hello", .lane = "held"}, unheard);
    ASSERT_EQ(slowArrived.get_future().wait_for(20s), std::future_status::ready);
    // One request is held by the server and the other waits behind it, and both count.
    EXPECT_EQ(HttpClient::requestsInFlight(), 2U);
    send({.url = root + "/hello"});
    // Waits for both conditions, because the count may drop slightly after the reply is heard. The
    // two requests of the other client remain.
    ASSERT_TRUE(runUntil([&] { return !replies.empty() && HttpClient::requestsInFlight() == 2; }));
    other.reset();
    EXPECT_EQ(HttpClient::requestsInFlight(), 0U);
    // Nothing of the destroyed client may be left among the tasks, or unheard would report it.
    runMainThreadTasks();
}

// A stage takes the replies that are out, and all that they lead to: the requests that their handlers send, and the
// tasks that these post, as the game does with the failure of a request that it cannot send.
TEST_F(HttpClientThreadTest, AStageTakesTheRepliesAndAllThatTheyLeadTo) {
    Stage stage;
    std::vector<std::string> heard;
    client->send({.url = root + "/hello"}, [&](const HttpResponse&) {
        heard.emplace_back("reply");
        client->send({.url = root + "/hello"}, [&](const HttpResponse&) {
            heard.emplace_back("its request's reply");
            postToMainThread([&] { heard.emplace_back("the failure that this posts"); });
        });
    });
    // One call has to go on through all three steps: the reply, the request sent by its handler,
    // and the task posted by the second handler.
    ASSERT_TRUE(stage.takeWebReplies());
    EXPECT_EQ(heard, (std::vector<std::string>{"reply", "its request's reply", "the failure that this posts"}));
    EXPECT_EQ(HttpClient::requestsInFlight(), 0U);
}

}  // namespace
}  // namespace engine
