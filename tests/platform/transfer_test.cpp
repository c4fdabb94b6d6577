// Downloads and web requests on slow, cut and redirected links, over https from a loopback authority.
#include <gtest/gtest.h>

#include "base/files.h"
#include "engine/core/main_thread.h"
#include "engine/http/http_client.h"
#include "engine/http/transfer.h"
#include "platform/download/fetch_file.h"
#include "support/common/log_capture.h"
#include "support/web/secure_web_server.h"
#include "support/web/web_server.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kAlwaysGoOn = [](int /*percent*/) { return true; };

// The bytes repeat after 251, a prime, and so out of step with blocks sized in powers of two. A
// block that was lost, doubled or written at the wrong place therefore shows in a comparison.
std::string patterned(size_t size) {
    std::string bytes(size, '\0');
    for (size_t at = 0; at < size; ++at) {
        bytes[at] = static_cast<char>(at * 7 % 251);
    }
    return bytes;
}

// Two loopback servers, one https and one plain, with a redirect from the secure one to each. The
// redirect handlers ask for the address when a request arrives, which is after start has run.
class TransferThreadTest : public testing::Test {
protected:
    TransferThreadTest() {
        engine::setTrustedCertificates(secure.authorityFile());
        secure.Get("/file", [](const auto&, httplib::Response& response) { response.set_content("secure", "a/b"); });
        secure.Get("/up", [this](const auto&, httplib::Response& response) {
            response.set_redirect(secure.root() + "/file");
        });
        secure.Get("/down",
                   [this](const auto&, httplib::Response& response) { response.set_redirect(plain.root() + "/file"); });
        plain.Get("/file", [](const auto&, httplib::Response& response) { response.set_content("plain", "a/b"); });
    }
    // The certificate setting and the task queue belong to the process, so both are reset for the
    // next test.
    ~TransferThreadTest() override {
        engine::setTrustedCertificates("");
        engine::discardMainThreadTasks();
    }

    // Kept out of the constructor so that a test can add its own routes before the servers run.
    void start() {
        secure.start();
        plain.start();
    }

    FetchResult fetch(const std::string& url, bool resume = false) {
        return fetchFile(url, target, kAlwaysGoOn, resume);
    }

    // The reply is delivered by a main thread task, so the loop has to run those tasks while it
    // waits. The callback writes to a local variable, which is why this must not return before the
    // reply is there. A failed request also ends the wait and reads as error.
    std::string request(const std::string& url) {
        std::optional<engine::HttpResponse> reply;
        engine::HttpClient client(std::chrono::seconds(30));
        client.send({.url = url}, [&](const engine::HttpResponse& response) { reply = response; });
        while (!reply) {
            std::this_thread::sleep_for(1ms);
            engine::runMainThreadTasks();
        }
        return reply->error.empty() ? reply->body : "error";
    }

    LogCapture log;
    TempFolder folder;
    // Built from the folder, which therefore has to be declared before it.
    const std::string target = folder.path() + "file";
    SecureWebServer secure;
    WebServer plain;
};

TEST_F(TransferThreadTest, AnHttpsTransferFollowsRedirectsOnlyToHttps) {
    start();
    EXPECT_EQ(fetch(secure.root() + "/up"), FetchResult::kFetched);
    EXPECT_EQ(readFile(target), "secure");
    EXPECT_EQ(request(secure.root() + "/up"), "secure");
    // Plain http stays allowed where it is asked for.
    EXPECT_EQ(request(plain.root() + "/file"), "plain");
    // Checked before the refused redirect below, which writes this very message.
    EXPECT_FALSE(log.contains("not https"));

    // Without the earlier file, the check after the fetch shows that a refused redirect leaves
    // nothing behind.
    std::remove(target.c_str());
    EXPECT_EQ(fetch(secure.root() + "/down"), FetchResult::kFailed);
    EXPECT_FALSE(readFile(target));
    EXPECT_EQ(request(secure.root() + "/down"), "error");
    EXPECT_TRUE(
        log.contains("HTTP: " + secure.root() + "/down redirected to an address that is not https, which is refused"));
}

// Longer than a minute in all, which once was the limit of any transfer.
TEST_F(TransferThreadTest, ASlowDownloadFinishes) {
    // 2 MiB at 20 KiB a second takes 103 pieces, the last of 8192 bytes, and so at least 103
    // seconds.
    constexpr size_t kSize = 2 << 20;
    constexpr size_t kPerSecond = 20 << 10;
    const std::string bytes = patterned(kSize);
    secure.Get("/slow", [&](const auto&, httplib::Response& response) {
        response.set_content_provider(kSize, "a/b", [&](size_t offset, size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(1s);
            return sink.write(bytes.data() + offset, std::min(kPerSecond, kSize - offset));
        });
    });
    start();
    EXPECT_EQ(fetch(secure.root() + "/slow"), FetchResult::kFetched);
    EXPECT_TRUE(readFile(target) == bytes);
}

// The first transfer breaks off at half. What it received is kept aside, never under the file's name, and the next
// asks only for the rest.
TEST_F(TransferThreadTest, ACutDownloadResumesFromWhatItHas) {
    const std::string bytes = patterned(1 << 20);
    // Written by the handler on a server thread. The exchange gives true once, so the first
    // request is cut and later ones get the whole content.
    std::atomic<bool> cut = true;
    std::string ranges;
    std::mutex rangesMutex;
    secure.Get("/pack", [&](const httplib::Request& request, httplib::Response& response) {
        {
            const std::lock_guard lock(rangesMutex);
            ranges += request.get_header_value("Range") + ";";
        }
        if (!cut.exchange(false)) {
            // The server library itself narrows this to the part named in the Range header.
            response.set_content(bytes, "a/b");
            return;
        }
        // The reply announces the full length but sends half; the next call, at a later offset,
        // returns false and breaks the connection.
        response.set_content_provider(bytes.size(), "a/b", [&](size_t offset, size_t, httplib::DataSink& sink) {
            return offset == 0 && sink.write(bytes.data(), bytes.size() / 2);
        });
    });
    start();
    // An older file in place shows that a failed download leaves it untouched.
    ASSERT_TRUE(replaceFile(target, "the old file"));
    EXPECT_EQ(fetch(secure.root() + "/pack"), FetchResult::kFailed);
    EXPECT_EQ(readFile(target), "the old file");
    EXPECT_EQ(readFile(partialFileOf(target))->size(), bytes.size() / 2);

    EXPECT_EQ(fetch(secure.root() + "/pack", true), FetchResult::kFetched);
    EXPECT_TRUE(readFile(target) == bytes);
    EXPECT_FALSE(readFile(partialFileOf(target)));
    // The first request has no Range header, which leaves the empty entry before the first
    // semicolon. The second starts at 524288, half of 1048576.
    EXPECT_EQ(ranges, ";bytes=524288-;");
}

// A partial file that the server cannot continue is fetched again whole.
TEST_F(TransferThreadTest, AResumeThatTheServerRefusesStartsAfresh) {
    plain.Get("/whole", [](const auto&, httplib::Response& response) {
        response.set_chunked_content_provider("a/b", [](size_t, httplib::DataSink& sink) {
            sink.write("whole", 5);
            sink.done();
            return true;
        });
    });
    start();
    // Longer than the served text, so bytes left over from it would show in the result.
    ASSERT_TRUE(replaceFile(partialFileOf(target), "something else entirely"));
    EXPECT_EQ(fetch(plain.root() + "/whole", true), FetchResult::kFetched);
    EXPECT_EQ(readFile(target), "whole");
}

}  // namespace
