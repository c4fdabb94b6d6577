#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "base/files.h"
#include "engine/core/scheduler.h"
#include "engine/files/file_system.h"
#include "platform/download/download_manager.h"
#include "platform/http/http_manager.h"
#include "support/bridge/test_device.h"
#include "support/common/log_capture.h"
#include "support/platform/packing.h"
#include "support/web/web_server.h"

namespace {

using namespace std::chrono_literals;

std::optional<std::string> written(const std::string& name) {
    return readFile(engine::files::writableFolder() + name);
}

class DownloadThreadTest : public testing::Test, public DownLoadManagerLitener {
protected:
    DownloadThreadTest() {
        serveInHalves("/pack", zipped({{"art/", ""}, {"art/a.xml", "a"}, {"deep/er/b", picture}, {"list.xml", "l"}}));
        serve("/evil", zipped({{"good", "1"}, {"art/new", "1"}, {"../evil", "2"}}));
        serve("/absolute", zipped({{"good", "1"}, {"/absolute", "2"}}));
        serve("/plain", "text");
        // Of unknown size, and endless until the test lets it end.
        server.Get("/stream", [this](const httplib::Request& request, httplib::Response& response) {
            {
                const std::lock_guard lock(rangesMutex);
                ranges += request.get_header_value("Range") + ";";
            }
            response.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                ++streamed;
                streaming = true;
                std::this_thread::sleep_for(1ms);
                // A resumed download opens a second stream while the cancelled one may still write, and the
                // server's library builds each chunk in memory that the thread sanitizer sees the two share: one
                // chunk at a time.
                const std::lock_guard chunk(chunkMutex);
                const bool open = sink.write("x", 1);
                if (streamEnds) {
                    sink.done();
                }
                return open;
            });
        });
        server.start();
        manager->SetDelegate(this);
    }

    void serve(const char* path, const std::string& bytes) {
        server.Get(path, [bytes](const auto&, httplib::Response& response) { response.set_content(bytes, "a/b"); });
    }

    // The second half waits until the first has been reported, so that the two never arrive as one.
    void serveInHalves(const char* path, const std::string& bytes) {
        const auto provide = [this, bytes](size_t offset, size_t rest, httplib::DataSink& sink) {
            for (int patience = 10000; offset > 0 && !progressed && patience > 0; --patience) {
                std::this_thread::sleep_for(1ms);
            }
            return sink.write(bytes.data() + offset, offset == 0 ? rest / 2 : rest);
        };
        server.Get(path, [provide, size = bytes.size()](const auto&, httplib::Response& response) {
            response.set_content_provider(size, "a/b", provide);
        });
    }

    void OnProgress(DownLoadManager*, int percent) override {
        percents.push_back(percent);
        progressed = progressed || percent > 0;
    }
    void OnUncompress(DownLoadManager*) override { heard += "unpacking, "; }
    void OnError(DownLoadManager*, DownLoadManager::ErrorCode code) override { end("error " + std::to_string(code)); }
    void OnSuccess(DownLoadManager* finished) override {
        end(std::string("success ") + finished->GetZipXmlName() + (readFile(finished->GetStoragePath()) ? "kept" : ""));
        manager.reset();
    }

    void end(const std::string& how) {
        heard += how;
        ended = true;
    }

    std::string outcome() {
        heard.clear();
        for (ended = false; !ended; std::this_thread::sleep_for(1ms)) {
            engine::Scheduler::instance().update(0);
        }
        return heard;
    }

    std::string fetch(const char* path, const char* name) {
        manager->Start((server.root() + path).c_str(), name);
        return outcome();
    }

    void startStream() {
        manager->Start((server.root() + "/stream").c_str(), "stream");
        while (!streaming) {
            std::this_thread::sleep_for(1ms);
        }
    }

    const std::string picture = std::string(1 << 20, 'p');
    std::atomic<bool> progressed = false;
    std::atomic<bool> streaming = false;
    std::atomic<bool> streamEnds = false;
    std::atomic<int> streamed = 0;
    std::mutex rangesMutex;
    std::mutex chunkMutex;
    std::string ranges;  // the range header of each request for the stream
    TestDevice device;
    WebServer server;
    std::unique_ptr<DownLoadManager> manager = std::make_unique<DownLoadManager>();
    std::vector<int> percents;
    std::string heard;
    bool ended = false;
};

TEST_F(DownloadThreadTest, UnpacksAnArchiveAndRemovesIt) {
    EXPECT_EQ(fetch("/pack", "a/b/pack.zip"), "unpacking, success list.xml");
    EXPECT_EQ(written("a/b/art/a.xml"), "a");
    EXPECT_TRUE(written("a/b/deep/er/b") == picture);
    ASSERT_GT(percents.size(), 1U);
    EXPECT_EQ(std::adjacent_find(percents.begin(), percents.end(), std::greater_equal()), percents.end());
    EXPECT_EQ(percents.back(), 100);
}

TEST_F(DownloadThreadTest, ReportsEachFailureAndCanStartAgain) {
    EXPECT_EQ(fetch("/missing", "file"), "error 1");
    EXPECT_EQ(fetch("/plain", "../file"), "error 0");
    EXPECT_EQ(fetch("/plain", "text.zip"), "unpacking, error 3");
    // A refused archive leaves the folder as it was, also where its first entries were sound.
    ASSERT_TRUE(replaceFile(engine::files::writableFolder() + "good", "old"));
    EXPECT_EQ(fetch("/evil", "evil.zip"), "unpacking, error 3");
    EXPECT_EQ(fetch("/absolute", "absolute.zip"), "unpacking, error 3");
    EXPECT_EQ(written("good"), "old");
    EXPECT_FALSE(written("art/new") || written("../evil") || written("../file") || written("/absolute"));
    EXPECT_FALSE(written("file") || written("file.part"));
    EXPECT_EQ(fetch("/plain", "file"), "success kept");
    EXPECT_EQ(written("file"), "text");
}

TEST_F(DownloadThreadTest, OnlyResumeTakesBackACancel) {
    startStream();
    manager->Start("ignored", "ignored");
    manager->Cancel();
    EXPECT_EQ(outcome(), "error 2");
    EXPECT_EQ(fetch("/stream", "stream"), "error 2");
    streamEnds = true;
    manager->Resume();
    EXPECT_EQ(outcome(), "success kept");
    EXPECT_TRUE(percents.empty());
}

// What the stopped run received stays beside the file, and the resumed run asks only for the rest.
TEST_F(DownloadThreadTest, AResumeAsksForTheRestOfWhatWasStopped) {
    startStream();
    while (streamed < 50) {
        std::this_thread::sleep_for(1ms);
    }
    manager->Cancel();
    EXPECT_EQ(outcome(), "error 2");
    const size_t received = written("stream.part").value_or("").size();
    ASSERT_GT(received, 0U);
    EXPECT_FALSE(written("stream"));
    streamEnds = true;
    manager->Resume();
    EXPECT_EQ(outcome(), "success kept");
    const std::lock_guard lock(rangesMutex);
    // The stream cannot serve a range, so the resumed run may start afresh after asking.
    EXPECT_TRUE(ranges.starts_with(";bytes=" + std::to_string(received) + "-;")) << ranges;
}

TEST_F(DownloadThreadTest, CanBeDestroyedMidTransfer) {
    startStream();
    manager.reset();
    engine::Scheduler::instance().update(0);
    EXPECT_EQ(heard, "");
}

TEST_F(DownloadThreadTest, TheBlockingDownloadHasEndedWhenItReturns) {
    HttpManagerEx().DownLoadURLToLocal(server.root() + "/plain", "code.png");
    EXPECT_EQ(written("code.png"), "text");
}

// The GL thread waits for the blocking download, so a slow or a huge reply leaves no picture, not even the one before,
// within the deadline, and says why; the next one comes as ever.
TEST_F(DownloadThreadTest, TheBlockingDownloadKeepsToItsDeadlineAndToThePicturesSize) {
    const std::string largest(HttpManager::kLargestBlockingDownload, 'p');
    serve("/largest", largest);
    serve("/larger", largest + "p");
    // Of unknown size, so that only what comes shows it too large: four times the bound.
    server.Get("/unannounced", [](const auto&, httplib::Response& response) {
        response.set_chunked_content_provider("a/b", [](size_t offset, httplib::DataSink& sink) {
            const bool open = sink.write(std::string(64 * 1024, 'p').data(), 64 * 1024);
            if (offset >= 4 * HttpManager::kLargestBlockingDownload) {
                sink.done();
            }
            return open;
        });
    });
    // About 2.5 KB a second, above the low-speed rule, for a minute at most.
    server.Get("/slow", [](const auto&, httplib::Response& response) {
        const auto until = std::chrono::steady_clock::now() + 60s;
        response.set_chunked_content_provider("a/b", [until](size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(100ms);
            const bool open = sink.write(std::string(256, 'p').data(), 256);
            if (std::chrono::steady_clock::now() > until) {
                sink.done();
            }
            return open;
        });
    });
    const LogCapture log;
    HttpManagerEx http;

    http.DownLoadURLToLocal(server.root() + "/plain", "code.png");
    const auto start = std::chrono::steady_clock::now();
    http.DownLoadURLToLocal(server.root() + "/slow?session=s-91", "code.png");
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, HttpManager::kBlockingDownloadDeadline - 100ms);
    // Far short of the minute the server would trickle for, with room for a busy machine.
    EXPECT_LT(waited, HttpManager::kBlockingDownloadDeadline + 20s);
    EXPECT_FALSE(written("code.png"));
    EXPECT_FALSE(written("code.png.part"));
    EXPECT_TRUE(log.contains("/slow did not come within 5 s")) << log.text();
    EXPECT_FALSE(log.contains("s-91"));

    for (const char* path : {"/larger", "/unannounced"}) {
        http.DownLoadURLToLocal(server.root() + "/plain", "code.png");
        http.DownLoadURLToLocal(server.root() + path, "code.png");
        EXPECT_FALSE(written("code.png")) << path;
        EXPECT_FALSE(written("code.png.part")) << path;
        EXPECT_TRUE(log.contains(std::string(path) + " is larger than 1048576 bytes")) << log.text();
    }
    http.DownLoadURLToLocal(server.root() + "/largest", "code.png");
    EXPECT_TRUE(written("code.png") == largest);
}

// A server names the address of a picture: the log shows it without its query, and cut short.
TEST_F(DownloadThreadTest, AFailedAddressIsLoggedShort) {
    const std::string address = server.root() + "/" + std::string(2 * kLoggedTextBytes, 'x');
    const LogCapture log;
    HttpManagerEx().DownLoadURLToLocal(address + "?session=s-91", "code.png");
    EXPECT_FALSE(written("code.png"));
    EXPECT_TRUE(log.contains("the transfer of " + address.substr(0, kLoggedTextBytes) + " failed")) << log.text();
    EXPECT_FALSE(log.contains("s-91"));
}

}  // namespace
