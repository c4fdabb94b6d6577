/*
 * Checks what the login module keeps in the store between runs: the short list of names, the saved
 * accounts with their sealed passwords, and the checked login type. The tests call the module's
 * methods and then read the stored keys directly, which end in the user type and the slot, as in
 * KW_DATA_SAVE_NAME_0_1. Reset loads the accounts again, so whatever a test puts in the store by
 * hand has to be there before it is called.
 */
#include "base/files.h"
#include "bridge/java_methods.h"
#include "engine/files/file_system.h"
#include "lobby/accounts/login/login.h"
#include "lobby/accounts/login/login_keys.h"
#include "platform/saved_password.h"

#include "account_module_test.h"

namespace {

class SavedAccounts : public AccountModuleTest<CLogin> {
protected:
    void SetUp() override {
        data.SetDefAreaID(30);
        open(elements("EditCtrl", "KW_EDIT_USERNAME KW_EDIT_PASSWORD", R"(Size="200,40")"));
        module->Reset();
    }
    // Joins the three slots and the index into one text, so a single comparison covers the whole
    // ring.
    std::string listNames(USERTYPE type) {
        std::string names;
        for (int slot = 0; slot < 3; ++slot) {
            names += stored::load("KW_DATA_LIST_NAME_" + std::to_string(type) + "_" + std::to_string(slot)) + ",";
        }
        return names + stored::load("KW_DATA_LIST_INDEX_" + std::to_string(type));
    }
};

TEST_F(SavedAccounts, ListNamesAreARingOfThreeAndCloseUpWhenOneIsDeleted) {
    // Three names fill slots 0 to 2, and the fourth wraps round to slot 0 and replaces "ann". The
    // index then stands at 1, one past the slot just written.
    for (const char* name : {"ann", "bo", "cy", "dee"}) {
        module->SaveListName(name, 1);
    }
    EXPECT_EQ(listNames(1), "dee,bo,cy,1");
    EXPECT_EQ(module->FindListName("cy", 1), 2);
    EXPECT_EQ(module->FindListName("ann", 1), -1);
    // An empty name and a save without a type are both ignored, and neither moves the index.
    module->SaveListName("", 1);
    module->SaveListName("eve", UserType::kNone);
    EXPECT_EQ(listNames(1), "dee,bo,cy,1");

    // Deletes slot 0 of type 1: "bo" and "cy" move down one slot, the last becomes empty and the
    // index goes from 1 to 0.
    module->DeleteListName(1, 0);
    EXPECT_EQ(listNames(1), "bo,cy,,0");
}

TEST_F(SavedAccounts, AnAccountIsSavedOnceAndOnlyItsPasswordChanges) {
    module->SaveUserAccount("mei", "first", TRUE, FALSE, 0);
    module->SaveUserAccount("mei", "second", TRUE, FALSE, 0);
    EXPECT_EQ(stored::load("KW_DATA_SAVE_COUNT_0"), "1");
    EXPECT_EQ(saved_password::reveal(stored::load("KW_DATA_SAVE_KEY_0_0")), "second");
    std::string password;
    ASSERT_TRUE(module->GetUserPassword(0, "mei", password));
    EXPECT_EQ(password, "second");
    EXPECT_TRUE(module->CanAutoLogin());

    // Not remembered, the password is gone, not kept from before; the account still logs in by itself, with none.
    module->SaveUserAccount("mei", "third", FALSE, FALSE, 0);
    EXPECT_EQ(stored::load("KW_DATA_SAVE_KEY_0_0"), "");
    EXPECT_EQ(stored::load("KW_DATA_SAVE_NAME_0_0"), "mei");
    // The two calls differ here: CanAutoLogin stays true for the saved name, while AutoToLogin,
    // lacking a password, returns false and shows no loading panel.
    EXPECT_TRUE(module->CanAutoLogin());
    EXPECT_FALSE(module->AutoToLogin());
    EXPECT_FALSE(shown("KW_LOADING_BACK"));

    EXPECT_EQ(module->SaveUserAccountToLocalAccounts("", "x", 0, TRUE), 0);
    EXPECT_EQ(module->SaveUserAccountToLocalAccounts("kai", "", 0, TRUE), 0);
    EXPECT_EQ(stored::load("KW_DATA_SAVE_COUNT_0"), "1");
}

TEST_F(SavedAccounts, APasswordChangeKeepsWhatWasRemembered) {
    module->SaveUserAccount("mei", "old1", TRUE, FALSE, 0);
    // "kai" is saved without remembering the password, so the later change must leave its key
    // empty and not start keeping one.
    module->SaveUserAccount("kai", "old2", FALSE, FALSE, 0);
    module->ChangeSavedPassword(0, "mei", "new1");
    module->ChangeSavedPassword(0, "kai", "new2");
    EXPECT_EQ(saved_password::reveal(stored::load("KW_DATA_SAVE_KEY_0_0")), "new1");
    EXPECT_EQ(stored::load("KW_DATA_SAVE_KEY_0_1"), "");
}

// Sealed as the earlier form was, with a key of the device id and the folder's secret alone (here the bytes 0 to 31),
// and the nonce 0 to 11.
TEST_F(SavedAccounts, APasswordOfTheEarlierFormIsSealedAnewWhenTheAccountsAreLoaded) {
    constexpr const char* kEarlierForm = "a000102030405060708090a0b224bba9aa87b9f4abf839ea9df6e6128a2b214733999ba36";
    // The device id and the secret file both go into the key, so they must be in place before
    // Reset tries to decipher.
    device.answerWith(java::kGetInfo.name, java::String("5a17c0de5a17c0de5a17c0de5a17c0de"));
    std::string secret;
    for (char byte = 0; byte < 32; ++byte) {
        secret += byte;
    }
    ASSERT_TRUE(replaceFile(engine::files::writableFolder() + "saved_accounts.key", secret));
    stored::save("KW_DATA_SAVE_COUNT_0", "2");
    stored::save("KW_DATA_SAVE_NAME_0_0", "mei");
    stored::save("KW_DATA_SAVE_KEY_0_0", kEarlierForm);
    // One that does not decipher here is left as it is.
    stored::save("KW_DATA_SAVE_NAME_0_1", "kai");
    stored::save("KW_DATA_SAVE_KEY_0_1", std::string("a") + std::string(56, '0'));

    module->Reset();
    const std::string sealed = stored::load("KW_DATA_SAVE_KEY_0_0");
    // The first letter tells the forms apart: "a" is the earlier one, "b" the one written now.
    EXPECT_TRUE(sealed.starts_with('b')) << sealed;
    EXPECT_EQ(stored::load("KW_DATA_SAVE_KEY_0_1"), std::string("a") + std::string(56, '0'));
    std::string password;
    ASSERT_TRUE(module->GetUserPassword(0, "mei", password));
    EXPECT_EQ(password, "q8w2e6r4");
    // A second load finds the new form and leaves it untouched; sealing it again would be seen as
    // a changed text.
    module->Reset();
    EXPECT_EQ(stored::load("KW_DATA_SAVE_KEY_0_0"), sealed);

    device.restart();
    EXPECT_EQ(saved_password::reveal(stored::load("KW_DATA_SAVE_KEY_0_0")), "q8w2e6r4");
    // The new form is bound to the machine: after a restart it still opens, but under another
    // machine id it reveals an empty password.
    device.setMachineId("0123456789abcdef0123456789abcdef");
    device.restart();
    EXPECT_EQ(saved_password::reveal(stored::load("KW_DATA_SAVE_KEY_0_0")), "");
}

struct CheckedTypeCase {
    int32_t areaId;
    const char* stored;
    USERTYPE expected;
};

TEST_F(SavedAccounts, TheCheckedTypeFollowsTheStoreThenTheDefaultArea) {
    data.SetExtraAreaInfos({{.index = 101, .areaId = 55, .areaKey = "EXTRA", .hintText = "hint"}});
    module->Reset();
    // An empty stored type counts as none, and the default area decides: 10 gives 2, 1 gives 1, 31
    // and 100 give 0, and 55 gives 101 through the extra area set above. In the last row the
    // stored "1" wins over the 2 that area 10 would give.
    for (const CheckedTypeCase& row :
         {CheckedTypeCase{10, "", 2}, {1, "", 1}, {31, "", 0}, {100, "", 0}, {55, "", 101}, {10, "1", 1}}) {
        data.SetDefAreaID(row.areaId);
        stored::remove("KW_DATA_CUR_TYPE");
        stored::save("KW_DATA_CUR_TYPE", row.stored);
        USERTYPE type = UserType::kNone;
        module->GetCheckedTypeFromLocal(type);
        EXPECT_EQ(type, row.expected) << row.areaId << " " << row.stored;
    }

    TAREAINFO area;
    data.SetDefAreaID(30);
    module->Reset();
    ASSERT_TRUE(module->GetAreaInfo(0, area));
    EXPECT_EQ(area.areaId, 30);
    EXPECT_EQ(area.buttonKey, "KW_BTN_VASK");
    EXPECT_FALSE(module->GetAreaInfo(7, area));
    ASSERT_TRUE(module->GetAreaInfo(101, area));
    EXPECT_EQ(area.logoKey, "KW_GUI_EXTRA_LOGO");
    // The extra area stands after types 1 and 2 and before type 0, which comes last.
    EXPECT_EQ(module->GetUserTypes(), (std::vector<USERTYPE>{1, 2, 101, 0}));

    // A checked type of the own areas saves under the platform's.
    stored::save("KW_DATA_CUR_TYPE", "1");
    module->SaveUserAccount("mei", "pw", TRUE, TRUE, UserType::kNone);
    EXPECT_EQ(stored::load("KW_DATA_SAVE_NAME_0_0"), "mei");
    EXPECT_EQ(stored::load("KW_DATA_CUR_TYPE"), "0");
}

}  // namespace
