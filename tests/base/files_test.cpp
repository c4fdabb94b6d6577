#include "base/files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/settings.h"
#include "support/common/paths.h"

namespace {

namespace fs = std::filesystem;

TEST(Files, OnlyNamesThatStayInsideTheirFolderAreSafe) {
    for (const char* name : {"a", "a/b.zip", "a..b", "./a", "folder/"}) {
        EXPECT_TRUE(isSafeRelativePath(name)) << name;
    }
    for (const char* name : {"", "/etc/passwd", "..", "../x", "a/../../x", "a/..", "a\\..\\x", "\\x"}) {
        EXPECT_FALSE(isSafeRelativePath(name)) << name;
    }
    EXPECT_FALSE(isSafeRelativePath(std::string_view("..\0x", 4)));
}

TEST(Files, AReplacementLeavesNothingBeside) {
    const TempFolder folder;
    const std::string path = folder.write("store", "old");
    ASSERT_TRUE(replaceFile(path, "new", FileAccess::kOwnerOnly));
    EXPECT_EQ(readFile(path), "new");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    ASSERT_TRUE(makeFolders(folder.path() + "a/b"));
    EXPECT_FALSE(replaceFile(folder.path() + "a", "a folder is in the way"));
    EXPECT_EQ(readFile(folder.path() + "a"), std::nullopt);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

TEST(Settings, BinaryEntriesAreDecodedAndEmptyOnesAbsent) {
    std::string error;
    const auto settings = DeploymentSettings::parse(R"({"link.desIv": "4142434445464aFF", "link.aesKey": ""})", error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->get(Setting::kDesIv), "ABCDEFJ\xFF");
    EXPECT_FALSE(settings->has(Setting::kAesKey));
}

TEST(Settings, AnErrorNamesTheEntryButNotItsValue) {
    const std::pair<const char*, const char*> kCases[] = {
        {R"({"link.aesKey": "secret"})", R"("link.aesKey" must be 64 hexadecimal digits)"},
        {R"({"web.smsAppId": "secret"})", R"("web.smsAppId" must be 10 characters)"},
        {R"({"web.platformApiUrl": "https://secret"})", "web.platformApiUrl"},
        {R"({"partners.pushKey": 123})", R"("partners.pushKey" must be a text)"},
        {R"({"link.aeskey": "secret"})", R"(no setting "link.aeskey")"},
        {R"({"link.aesKey": secret})", "JSON"},
    };
    for (const auto& [json, expected] : kCases) {
        std::string error;
        EXPECT_FALSE(DeploymentSettings::parse(json, error)) << json;
        EXPECT_NE(error.find(expected), std::string::npos) << error;
        EXPECT_EQ(error.find("secret"), std::string::npos) << error;
    }
}

}  // namespace
