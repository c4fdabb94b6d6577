#include "platform/saved_password.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>

#include "engine/files/file_system.h"
#include "support/bridge/test_device.h"

namespace {

TEST(SavedPassword, DeciphersOnlyWhatThisInstallationEnciphered) {
    auto device = std::make_unique<TestDevice>();
    const std::string first = saved_password::protect("q8w2e6r4");
    const std::string second = saved_password::protect("q8w2e6r4");
    EXPECT_NE(first, second);
    EXPECT_EQ(first.find("q8w2e6r4"), std::string::npos);
    EXPECT_EQ(saved_password::reveal(first), "q8w2e6r4");
    EXPECT_EQ(saved_password::reveal(second), "q8w2e6r4");
    EXPECT_EQ(saved_password::protect(""), "");

    struct stat secret {};
    ASSERT_EQ(stat((engine::files::writableFolder() + "saved_accounts.key").c_str(), &secret), 0);
    EXPECT_EQ(secret.st_mode & 077, 0u);

    // A changed byte anywhere, a cut value, an old plain text: all read as empty.
    std::string altered = first;
    altered[5] = altered[5] == '0' ? '1' : '0';
    for (const std::string& damaged : {altered, first.substr(0, first.size() - 2), std::string("q8w2e6r4"),
                                       std::string("a") + std::string(56, 'z')}) {
        EXPECT_EQ(saved_password::reveal(damaged), "") << damaged;
    }

    device = std::make_unique<TestDevice>();
    EXPECT_EQ(saved_password::reveal(first), "");
}

}  // namespace
