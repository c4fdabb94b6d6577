#include "desktop/services/key_value_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "base/files.h"
#include "support/common/log_capture.h"
#include "support/common/paths.h"

namespace desktop {
namespace {

class KeyValueStoreTest : public testing::Test {
protected:
    TempFolder folder;
    const std::string path = folder.path() + "test.store";
    LogCapture log;
};

TEST_F(KeyValueStoreTest, KeepsAnyBytesInAnOwnerOnlyFile) {
    const std::string awkward("3:a\n\0\xD6\xD0", 7);
    {
        KeyValueStore store(path);
        store.set(awkward, awkward);
        store.set("gone", "soon");
        store.remove("gone");
    }
    const KeyValueStore store(path);
    EXPECT_FALSE(store.wasDamaged());
    EXPECT_EQ(store.get(awkward), awkward);
    EXPECT_EQ(store.get("gone"), "");
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600U);
}

TEST_F(KeyValueStoreTest, SetsEachDamagedFileAside) {
    KeyValueStore(path).set("name", "player");
    const std::string whole = *readFile(path);
    std::string flipped = whole;
    flipped[flipped.size() - 2] ^= 1;
    const std::pair<std::string, const char*> kCases[] = {
        {whole.substr(0, whole.size() - 3), ".damaged"}, {flipped, ".damaged-2"}, {"", ".damaged-3"}};
    for (const auto& [content, suffix] : kCases) {
        folder.write("test.store", content);
        KeyValueStore store(path);
        EXPECT_TRUE(store.wasDamaged());
        EXPECT_EQ(store.get("name"), "");
        store.set("name", "new");
        EXPECT_EQ(readFile(path + suffix), content);
        EXPECT_TRUE(log.contains(path + suffix));
    }
}

TEST_F(KeyValueStoreTest, SurvivesAKillInMidWrite) {
    constexpr size_t kLength = 1 << 20;
    KeyValueStore(path).set("value", std::string(kLength, 'a'));
    for (int round = 1; round <= 8; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            KeyValueStore store(path);
            for (char letter = 'b';; letter ^= 1) {
                store.set("value", std::string(kLength, letter));
            }
        }
        usleep(round * 5000);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        EXPECT_EQ(KeyValueStore(path).get("value").size(), kLength);
    }
}

}  // namespace
}  // namespace desktop
