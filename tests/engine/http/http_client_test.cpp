#include "engine/http/http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <optional>

#include "engine/core/main_thread.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class HttpClientThreadTest : public testing::Test {
protected:
    HttpClientThreadTest() {
        setenv("no_proxy", "*", 1);
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("X-Word") + request.body, "text/plain");
        });
        server.Get("/hello",
                   [](const auto&, httplib::Response& response) { response.set_content("你好", "text/plain"); });
        server.Get("/moved", [](const auto&, httplib::Response& response) { response.set_redirect("/hello"); });
        server.Get("/escape",
                   [](const auto&, httplib::Response& response) { response.set_redirect("file:///dev/null"); });
        server.Get("/slow", [this](const auto&, auto&) {
            slowArrived.set_value();
            slowReleased.get_future().wait();
        });
        root = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }
    ~HttpClientThreadTest() override {
        slowReleased.set_value();
        server.stop();
        serving.join();
        discardMainThreadTasks();
    }

    void send(HttpRequest request) {
        client->send(std::move(request), [this, caller = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            replies.push_back(response);
        });
    }

    HttpResponse fetch(HttpRequest request) {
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
    std::optional<HttpClient> client{std::in_place};
    std::vector<HttpResponse> replies;
};

TEST_F(HttpClientThreadTest, GetsAndPosts) {
    const HttpResponse got = fetch({.url = root + "/moved", .tag = "17"});
    EXPECT_TRUE(got.succeeded()) << got.error;
    EXPECT_EQ(got.tag + got.body, "17你好");

    const std::string body("a\0b", 3);
    EXPECT_EQ(fetch({.method = HttpMethod::kPost, .url = root + "/echo", .headers = {"X-Word: w"}, .body = body}).body,
              "w" + body);
}

TEST_F(HttpClientThreadTest, FailuresComeBackWithAReason) {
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

TEST_F(HttpClientThreadTest, ShuttingDownDropsRepliesThatAreDoneInFlightOrWaiting) {
    for (const char* path : {"/hello", "/slow", "/hello"}) {
        send({.url = root + path});
    }
    slowArrived.get_future().wait();
    client.reset();
    runMainThreadTasks();
    EXPECT_TRUE(replies.empty());
}

}  // namespace
}  // namespace engine
