/*
 * Exercises the file helpers against real temporary folders, and the settings parser with literal
 * JSON texts. The file tests write below a TempFolder and then list what is left there, so a stray
 * temporary file fails them just as wrong content does. One test forks writers and kills them, so
 * it needs POSIX process calls. The settings tests hand one JSON text at a time to
 * DeploymentSettings::parse and check two results together: whether settings come back, and what
 * the error text says or leaves out.
 */
#include "base/files.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "base/format.h"
#include "base/settings.h"
#include "support/common/paths.h"

namespace {

namespace fs = std::filesystem;

TEST(Files, OnlyNamesThatStayInsideTheirFolderAreSafe) {
    // Two dots matter only as a whole part of the path, so "a..b" passes, as do a leading "./" and
    // a closing slash.
    for (const char* name : {"a", "a/b.zip", "a..b", "./a", "folder/"}) {
        EXPECT_TRUE(isSafeRelativePath(name)) << name;
    }
    // "a/.." is refused although it leads no higher than the folder itself. The names with
    // backslashes are refused too; on Windows those are separators.
    for (const char* name : {"", "/etc/passwd", "..", "../x", "a/../../x", "a/..", "a\\..\\x", "\\x"}) {
        EXPECT_FALSE(isSafeRelativePath(name)) << name;
    }
    // The explicit length keeps the zero byte and the "x" in the view. A system call that takes a
    // C string would stop at the zero and see "..".
    EXPECT_FALSE(isSafeRelativePath(std::string_view("..\0x", 4)));
}

TEST(Files, AReplacementLeavesNothingBeside) {
    const TempFolder folder;
    const std::string path = folder.write("store", "old");
    ASSERT_TRUE(replaceFile(path, "new", FileAccess::kOwnerOnly));
    EXPECT_EQ(readFile(path), "new");
    // The permissions are compared whole, so a single bit for the group or for others fails the
    // test.
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    ASSERT_TRUE(makeFolders(folder.path() + "a/b"));
    // The target is a folder that holds "b", so the replacement can't take its place and has to
    // report failure.
    EXPECT_FALSE(replaceFile(folder.path() + "a", "a folder is in the way"));
    EXPECT_EQ(readFile(folder.path() + "a"), std::nullopt);
    // The two entries are "store" and "a". A temporary file left by the successful or the failed
    // replacement would make a third.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

// Lists files and folders at any depth, relative to the folder. Directory iteration has no fixed
// order, so the names are sorted before they are compared.
std::vector<std::string> namesBelow(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        names.push_back(fs::relative(entry.path(), folder).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A writer that is killed at any moment leaves the store whole, and at most temporary files, which the next start
// removes. Those of a living process, and names that only look alike, stay.
TEST(Files, TheTemporaryFilesOfAKilledWriterGoAtTheNextStart) {
    const TempFolder folder;
    const std::string store = folder.path() + "data/store";
    // The two contents have the same length, 65536 bytes, but differ at each position. A store
    // mixed from both, or cut short, therefore equals neither.
    const std::string first(1 << 16, 'a');
    const std::string second(1 << 16, 'b');
    // The store is whole before the first fork, so even a writer killed before its first
    // replacement leaves valid content.
    ASSERT_TRUE(makeFolders(folder.path() + "data") && replaceFile(store, first));
    for (int round = 0; round < 100; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // Only the child sees 0 and enters the loop, which it never leaves; it must not run on
        // into the parent's checks. The parent skips the loop.
        while (writer == 0) {
            replaceFile(store, first);
            replaceFile(store, second);
        }
        // The remainder is taken before the sum, so the waits lie between 200 and 3199
        // microseconds: round 7 gives 200 + 2779, round 8 gives 200 + 176. The kills thus fall at
        // varied points of a replacement.
        std::this_thread::sleep_for(std::chrono::microseconds(200 + round * 397 % 3000));
        kill(writer, SIGKILL);
        // Until it is waited for, a killed child keeps its process number as a zombie and could
        // still pass for a living process. Waiting also ensures that one writer at a time touches
        // the store.
        waitpid(writer, nullptr, 0);
    }
    // This name carries the number of the test's own process, which is running, so the clean-up
    // must leave it.
    const std::string living = formatText("data/store.%d-7.new", getpid());
    folder.write(living, "");
    folder.write("data/notes.new", "");
    folder.write("data/store.12-x.new", "");

    // Most kills come while a file is being written: it is the slow part.
    EXPECT_GT(removeStaleTemporaryFiles(folder.path()), 0);
    // The folder "data" is listed too. Where the living name sorts depends on the process number:
    // "store.100-7.new" comes before "store.12-x.new", but "store.200-7.new" after it. Hence the
    // sort.
    std::vector<std::string> kept{"data", "data/notes.new", "data/store", "data/store.12-x.new", living};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(namesBelow(folder.path()), kept);
    const std::optional<std::string> content = readFile(store);
    EXPECT_TRUE(content == first || content == second);
}

TEST(Settings, BinaryEntriesAreDecodedAndEmptyOnesAbsent) {
    std::string error;
    // Sixteen hexadecimal digits become eight bytes: 41 to 46 give "ABCDEF", 4a gives "J" and FF
    // the last byte. Digits of both cases may be mixed in this entry.
    const auto settings = DeploymentSettings::parse(R"({"link.desIv": "4142434445464aFF", "link.aesKey": ""})", error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->get(Setting::kDesIv), "ABCDEFJ\xFF");
    EXPECT_FALSE(settings->has(Setting::kAesKey));
}

TEST(Settings, AnErrorNamesTheEntryButNotItsValue) {
    // Each case pairs a refused JSON text with a part of its error. The web.npcKey1 value has the
    // right length, so only its upper-case letters are at fault.
    const std::pair<const char*, const char*> kCases[] = {
        {R"({"link.aesKey": "secret"})", R"("link.aesKey" must be 64 hexadecimal digits)"},
        {R"({"web.smsAppId": "secret"})", R"("web.smsAppId" must be 10 characters)"},
        {R"({"web.npcKey1": "0123456789ABCDEF0123456789ABCDEF"})",
         R"("web.npcKey1" must be 32 lower-case hexadecimal digits)"},
        {R"({"web.platformApiUrl": "https://secret"})", "web.platformApiUrl"},
        {R"({"partners.pushKey": 123})", R"("partners.pushKey" must be a text)"},
        {R"({"link.aeskey": "secret"})", R"(no setting "link.aeskey")"},
        {R"({"link.aesKey": secret})", "JSON"},
        // The error stays one line.
        {R"({"link\n.aesKey": "secret"})", R"(no setting "link\x0a.aesKey")"},
    };
    for (const auto& [json, expected] : kCases) {
        std::string error;
        EXPECT_FALSE(DeploymentSettings::parse(json, error)) << json;
        EXPECT_NE(error.find(expected), std::string::npos) << error;
        // This also covers the case that isn't valid JSON: the parser's message must not quote the
        // text around the fault.
        EXPECT_EQ(error.find("secret"), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

// One case a line: the file, and a word of the error, or empty where the file is taken.
TEST(Settings, AddressesMustBeWellFormedAndTextsUtf8) {
    const std::string longAddress = "https://a.test/" + std::string(1010, 'x');
    const std::pair<std::string, const char*> kCases[] = {
        {"\xEF\xBB\xBF"
         R"({"web.statisticsUrl": "http://a.test/s?x=/../"})",
         ""},
        {R"({"web.platformApiUrl": "https://[::1]:8443/api/", "web.rankUrl": "http://a-b.test/p%20q/x"})", ""},
        {R"({"web.statisticsUrl": "http://user@a.test:9/", "table.videoPassword": "密码/*"})", ""},
        {R"({"web.statisticsUrl": ")" + longAddress.substr(0, 1024) + R"("})", ""},
        {R"({"web.statisticsUrl": ")" + longAddress.substr(0, 1025) + R"("})", "at most 1024 bytes"},
        {R"({"web.statisticsUrl": "http://a.test/a\nHost: b"})", "without blanks"},
        {R"({"web.statisticsUrl": "http://a.test/a\u0000b"})", "without blanks"},
        {R"({"web.statisticsUrl": "http://a.test/a b"})", "without blanks"},
        {R"({"web.statisticsUrl": "http://a.test/网"})", "without blanks"},
        {R"({"web.statisticsUrl": "http://a.test/%zz"})", "without blanks"},
        {R"({"web.statisticsUrl": "http://a.test/a/../b"})", R"(without "." or "..")"},
        {R"({"web.statisticsUrl": "http://a.test/%2E%2e"})", R"(without "." or "..")"},
        {R"({"web.statisticsUrl": "http://a.test/./a"})", R"(without "." or "..")"},
        {R"({"web.statisticsUrl": "http:///a"})", "names a host"},
        {R"({"web.statisticsUrl": "http://user@/a"})", "names a host"},
        {R"({"web.statisticsUrl": "http://a.test:0/"})", "names a host"},
        {R"({"web.statisticsUrl": "http://a.test:65536/"})", "names a host"},
        {R"({"web.statisticsUrl": "http://a.test:/"})", "names a host"},
        {R"({"web.statisticsUrl": "http://a_b\\c/"})", "without blanks"},
        // A host is a name of labels of letters, digits and inner hyphens, or a numeric address.
        {R"({"web.statisticsUrl": "http://127.0.0.1:8080/", "web.rankUrl": "https://[2001:db8::8]/"})", ""},
        {R"({"web.statisticsUrl": "http://x-1.B2.test/", "web.rankUrl": "http://localhost/"})", ""},
        {R"({"web.statisticsUrl": "http://-/"})", "names a host"},
        {R"({"web.statisticsUrl": "http://.../"})", "names a host"},
        {R"({"web.statisticsUrl": "http://[:::::]/"})", "names a host"},
        {R"({"web.statisticsUrl": "http://[fe80::1%25lo]/"})", "names a host"},
        {R"({"web.statisticsUrl": "http://[::1/"})", "names a host"},
        {R"({"web.statisticsUrl": "http://a..test/"})", "names a host"},
        {R"({"web.statisticsUrl": "http://a.test./"})", "names a host"},
        {R"({"web.statisticsUrl": "http://-a.test/"})", "names a host"},
        {R"({"web.statisticsUrl": "http://a-.test/"})", "names a host"},
        {R"({"web.statisticsUrl": "http://a_b.test/"})", "names a host"},
        {R"({"web.statisticsUrl": "http://a~b.test/"})", "names a host"},
        {R"({"web.statisticsUrl": "http://256.1.1.1/"})", "names a host"},
        {R"({"web.statisticsUrl": "http://1.2.3/"})", "names a host"},
        {R"({"web.statisticsUrl": "http://)" + std::string(64, 'a') + R"(.test/"})", "names a host"},
        {R"({"web.smsAppId": "12345\u00006789"})", R"("web.smsAppId" must be a text without a zero byte)"},
        {R"({"table.videoPassword": "pass\u0000word"})", R"("table.videoPassword" must be a text without a zero)"},
        {R"({"web.statisticsUrl": "ftp://a.test/"})", "an http or https address"},
        {R"({"web.platformApiUrl": "https://a.test/api"})", R"(ends in "/")"},
        {R"({"web.smsAppId": "\udc00123456789"})", "valid UTF-8"},
        {"{\"web.smsAppId\": \"\xff"
         "123456789\"}",
         "valid UTF-8"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF{}", "not one JSON object"},
        {"{\"web.smsAppId\": \"app0000001\" // the test's\n}", "comment"},
        {"{/* the test's */}", "comment"},
        {"// the test's\n{}", "comment"},
    };
    for (const auto& [json, expected] : kCases) {
        std::string error;
        const std::optional<DeploymentSettings> settings = DeploymentSettings::parse(json, error);
        // Settings must be missing exactly where an error is expected. The JSON is cut to 80 bytes
        // to keep the long addresses out of the failure message.
        EXPECT_EQ(!settings, *expected != '\0') << json.substr(0, 80) << ": " << error;
        // An empty expected text is found in any string, so this line checks nothing for the
        // accepted files.
        EXPECT_NE(error.find(expected), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

}  // namespace
