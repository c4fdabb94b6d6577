/*
 * Checks that a saved password can be read back just where it was saved. saved_password::protect
 * turns it into text fit for the stored values, and reveal gives the password, or an empty string
 * when the text is damaged or belongs to another installation or machine. The tests swap devices,
 * copy data folders and change the machine id to move a value out of its place.
 */
#include "platform/saved_password.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>

#include "bridge/java_methods.h"
#include "bridge/sys_func.h"
#include "engine/files/file_system.h"
#include "support/bridge/test_device.h"

namespace {

constexpr const char* kSavedKey = "KW_DATA_SAVE_KEY_0_0";

// A value that cannot be opened reads as empty here, so a test expecting that must check
// separately that something is stored.
std::string savedPassword() {
    std::string stored;
    SysFunc::LoadStringData(kSavedKey, stored);
    return saved_password::reveal(stored);
}

TEST(SavedPassword, DeciphersOnlyWhatThisInstallationEnciphered) {
    auto device = std::make_unique<TestDevice>();
    const std::string first = saved_password::protect("q8w2e6r4");
    const std::string second = saved_password::protect("q8w2e6r4");
    // The same password gives a different text each time, so equal passwords cannot be told from
    // their stored forms.
    EXPECT_NE(first, second);
    EXPECT_EQ(first.find("q8w2e6r4"), std::string::npos);
    EXPECT_EQ(saved_password::reveal(first), "q8w2e6r4");
    EXPECT_EQ(saved_password::reveal(second), "q8w2e6r4");
    EXPECT_EQ(saved_password::protect(""), "");

    struct stat secret {};
    ASSERT_EQ(stat((engine::files::writableFolder() + "saved_accounts.key").c_str(), &secret), 0);
    // The mask covers the permission bits of group and others; the key file must be open to its
    // owner alone.
    EXPECT_EQ(secret.st_mode & 077, 0u);

    // A changed byte anywhere, a cut value, an old plain text: all read as empty.
    std::string altered = first;
    // The new character always differs from the old one and is still a digit, so the change is not
    // caught merely as a bad character.
    altered[5] = altered[5] == '0' ? '1' : '0';
    for (const std::string& damaged : {altered, first.substr(0, first.size() - 2), std::string("q8w2e6r4"),
                                       std::string("a") + std::string(56, 'z')}) {
        EXPECT_EQ(saved_password::reveal(damaged), "") << damaged;
    }

    device = std::make_unique<TestDevice>();
    EXPECT_EQ(saved_password::reveal(first), "");
}

TEST(SavedPassword, ACopiedDataFolderKeepsThePasswordOnlyOnTheMachineThatSavedIt) {
    const TempFolder copy;
    {
        const TestDevice device;
        SysFunc::SaveStringData(kSavedKey, saved_password::protect("q8w2e6r4").c_str());
        std::filesystem::copy(device.dataFolder().path(), copy.path(), std::filesystem::copy_options::recursive);
    }
    TestDevice device;
    std::filesystem::copy(copy.path(), device.dataFolder().path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // The restart makes the device start from the copied files.
    device.restart();
    EXPECT_EQ(savedPassword(), "q8w2e6r4");

    device.setMachineId("0123456789abcdef0123456789abcdef");
    device.restart();
    EXPECT_EQ(savedPassword(), "");
    std::string stored;
    // The value is still stored, so the empty password above comes from reveal refusing it and not
    // from a lost entry.
    EXPECT_TRUE(SysFunc::LoadStringData(kSavedKey, stored));
}

TEST(SavedPassword, APasswordSavedInTheEarlierFormIsReadAndItsNextSaveBindsIt) {
    // Sealed as the earlier form was, with a key of the device id and the folder's secret alone (here the bytes 0 to
    // 31), and the nonce 0 to 11.
    constexpr const char* kEarlierForm = "a000102030405060708090a0b224bba9aa87b9f4abf839ea9df6e6128a2b214733999ba36";
    TestDevice device;
    // The device id and the key file must be exactly those the value was sealed with, or it would
    // not open.
    device.answerWith(java::kGetInfo.name, java::String("5a17c0de5a17c0de5a17c0de5a17c0de"));
    std::string secret;
    for (char byte = 0; byte < 32; ++byte) {
        secret += byte;
    }
    device.dataFolder().write("files/saved_accounts.key", secret);
    EXPECT_EQ(saved_password::reveal(kEarlierForm), "q8w2e6r4");

    // Saving again is what ties the password to the machine: it still reads here, and no longer
    // after the machine id changes.
    SysFunc::SaveStringData(kSavedKey, saved_password::protect(saved_password::reveal(kEarlierForm)).c_str());
    EXPECT_EQ(savedPassword(), "q8w2e6r4");
    device.setMachineId("0123456789abcdef0123456789abcdef");
    device.restart();
    EXPECT_EQ(savedPassword(), "");
}

}  // namespace
