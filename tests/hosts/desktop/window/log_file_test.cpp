#include "desktop/window/log_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "desktop/window/installation.h"
#include "support/common/paths.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

std::string contentOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> linesOf(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream text(contentOf(path));
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    return lines;
}

class CappedLog : public testing::Test {
protected:
    std::string path() const { return folder_.path() + "game.log"; }
    std::string earlier() const { return folder_.path() + "game.previous.log"; }

    TempFolder folder_;
};

// Far more than the cap is written: the file and the one earlier file each stay within it, in whole lines, and
// between them hold the last lines in order. What the last run wrote is the earlier file until the first is full.
TEST_F(CappedLog, KeepsWithinItsCapWithOneEarlierFile) {
    constexpr size_t kCap = 4096;
    folder_.write("game.log", "the last run\n");
    LogFile log(path(), earlier(), kCap);
    EXPECT_EQ(contentOf(earlier()), "the last run\n");
    EXPECT_EQ(fs::file_size(path()), 0U);

    constexpr int kLines = 20000;
    for (int line = 0; line < kLines; ++line) {
        log.write(formatText("line %d of the flood\n", line));
        ASSERT_LE(fs::file_size(path()), kCap) << line;
    }
    EXPECT_LE(fs::file_size(earlier()), kCap);
    EXPECT_GT(fs::file_size(earlier()), kCap - 30);

    std::vector<std::string> lines = linesOf(earlier());
    const std::vector<std::string> current = linesOf(path());
    lines.insert(lines.end(), current.begin(), current.end());
    ASSERT_FALSE(lines.empty());
    const int first = kLines - static_cast<int>(lines.size());
    for (size_t at = 0; at < lines.size(); ++at) {
        ASSERT_EQ(lines[at], formatText("line %d of the flood", first + static_cast<int>(at)));
    }
}

// The earlier file's name is taken by a folder: the log starts again from empty each time it is full, within its
// cap, and says why in the first file that started again.
TEST_F(CappedLog, StaysWithinItsCapWhenItCannotKeepAnEarlierFile) {
    constexpr size_t kCap = 1024;
    folder_.write("game.previous.log/kept", "not a log");
    LogFile log(path(), earlier(), kCap);
    int restarts = 0;
    int told = 0;
    size_t size = 0;
    for (int line = 0; line < 1000; ++line) {
        log.write(formatText("line %d\n", line));
        const size_t grown = fs::file_size(path());
        ASSERT_LE(grown, kCap) << line;
        if (grown < size) {
            ++restarts;
            told += contentOf(path()).find("cannot keep the earlier file " + earlier()) != std::string::npos ? 1 : 0;
        }
        size = grown;
    }
    EXPECT_GT(restarts, 5);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(contentOf(path()).ends_with("line 998\nline 999\n"));
    EXPECT_EQ(contentOf(earlier() + "/kept"), "not a log");
}

// The game's own log, as it starts: a flood of chat texts from a server, each line of its own kind, goes on far past
// the cap, and the folder never holds more than the file and the one before, each within the cap.
TEST(GameLog, AFloodOfChatKeepsTheLogWithinItsCap) {
    const TempFolder data;
    const Options options{.dataFolder = data.path(), .assetsFolder = assetsFolder()};
    ManualClock clock;
    {
        const Installation installation(options);
        std::vector<std::string> texts;
        for (int text = 0; text < 1100; ++text) {
            texts.push_back(std::string(200, static_cast<char>('a' + text % 26)) +
                            std::string(240, static_cast<char>('a' + text / 26)));
        }
        for (int second = 0; second < 90; ++second) {
            for (const std::string& text : texts) {
                WriteLog(0, "[%u]Recv << Protocol::V10::ChatMsg m_channel=0 areaid=1 numid=2 msg=%s", GetTickCount(),
                         text.c_str());
            }
            clock.advanceSeconds(1);
            ASSERT_LE(fs::file_size(data.path() + "velmora.log"), LogFile::kCapBytes) << second;
        }
        EXPECT_LE(fs::file_size(data.path() + "velmora.previous.log"), LogFile::kCapBytes);
        EXPECT_GT(fs::file_size(data.path() + "velmora.previous.log"), LogFile::kCapBytes - 1000);
    }
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(data.path())) {
        names.insert(entry.path().filename());
    }
    EXPECT_EQ(names, (std::set<std::string>{"files", "lock", "velmora.log", "velmora.previous.log"}));
}

// The socket's reader, the web worker and the game all write: each line stays whole, and the two files within the
// cap.
TEST(CappedLogThreads, LinesOfSeveralThreadsStayWholeWithinTheCap) {
    constexpr size_t kCap = 2048;
    const TempFolder folder;
    LogFile log(folder.path() + "game.log", folder.path() + "game.previous.log", kCap);
    const LogSink previous = setLogSink([&log](std::string_view line) { log.write(LogFile::stamped(line)); });
    const auto write = [](char letter) {
        for (int line = 0; line < 900; ++line) {
            WriteLog(0, "thread %c line %d", letter, line);
        }
    };
    std::vector<std::thread> threads;
    for (const char letter : {'a', 'b', 'c'}) {
        threads.emplace_back(write, letter);
    }
    write('d');
    for (std::thread& thread : threads) {
        thread.join();
    }
    WriteLog(0, "all have written");
    setLogSink(previous);
    EXPECT_TRUE(contentOf(folder.path() + "game.log").ends_with(" all have written\n"));

    std::vector<int> lastOf(4, -1);
    for (const char* name : {"game.previous.log", "game.log"}) {
        ASSERT_LE(fs::file_size(folder.path() + name), kCap);
        for (const std::string& line : linesOf(folder.path() + name)) {
            if (line.ends_with(" all have written")) {
                continue;
            }
            char letter = 0;
            int number = -1;
            ASSERT_EQ(std::sscanf(line.c_str(), "%*2d:%*2d:%*2d thread %c line %d", &letter, &number), 2) << line;
            ASSERT_EQ(line.substr(9), formatText("thread %c line %d", letter, number));
            // Each thread's lines keep their order.
            ASSERT_GT(number, lastOf[letter - 'a']) << line;
            lastOf[letter - 'a'] = number;
        }
    }
}

}  // namespace
}  // namespace desktop
