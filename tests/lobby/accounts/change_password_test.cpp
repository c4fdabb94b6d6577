/*
 * Takes a guest account through a password change: the fields are checked as they are finished,
 * the SMS service is asked to change the password, and on success the saved account and guest mark
 * may follow. The two tests differ in whether the account was saved with its password, which
 * decides what the panel fills in and what is stored afterwards. Both services share the scripted
 * web's root and are told apart by path.
 */
#include "lobby/accounts/profile/change_password.h"

#include "base/format.h"
#include "lobby/accounts/login/login.h"
#include "platform/saved_password.h"

#include "account_module_test.h"

namespace {

constexpr const char* kAreaKey = "0123456789abcdef0123456789abcdef";

class PasswordChange : public AccountModuleTest<CChangePassword> {
protected:
    void SetUp() override {
        server_wire::useSettings(formatText(R"("web.smsServiceUrl": "%s", "web.smsAppId": "app0000001",
                                               "web.smsMerchantName": "merchant-of-tiles",
                                               "web.smsSigningKey": "fifteen-chr-key", "web.guestAccountUrl": "%s",
                                               "web.areaKey1": "%s")",
                                            web.root().c_str(), web.root().c_str(), kAreaKey));
        data.SetIsOpenChangePassword(true);
        data.SetDefAreaID(1);
        TLOBBYPLAYERDATA self;
        self.areaid = 1;
        self.plus.passportAccount = "g7105";
        data.SetSelfData(self);
        // Marks the account as a guest's; the tests look at whether this mark survives the change.
        data.SetIsQuickAccount("g7105");
        std::string fields;
        // The three fields have the same parts and differ only in the infix, which finish() also
        // uses to build the edit's key.
        for (const char* infix : {"OLD", "NEW", "REPEAT"}) {
            fields += panels(formatText("KW_%s_PASSWORD_ENABLE KW_%s_PASSWORD_ERROR_BACK", infix, infix)) +
                      labels(formatText("KW_%s_PASSWORD_ERROR", infix)) +
                      elements("EditCtrl", formatText("KW_EDIT_%s_PASSWORD", infix), R"(Size="80,30" Encrypt="1")");
        }
        open(fields + panels("KW_GUI_CHANGE_PASSWORD KW_BTN_CHANGE_PASSWORD_CANCEL"));
    }
    // Saves through the login module itself, so the stored record has the form the password module
    // will meet. With remember FALSE the password is left out.
    void saveAccount(BOOL remember) {
        CLogin saver;
        saver.Reset();
        saver.SaveUserAccount("g7105", "Qz81xT", remember, FALSE, 0);
    }
    void finish(const char* field, const char* text) {
        const std::string edit = formatText("KW_EDIT_%s_PASSWORD", field);
        bus.SetText(edit, text);
        // Finishing a field with Return is what runs its check, so setting the text alone would
        // show no error.
        module->OnUICommand(edit, Command::kEditReturn, 0, 0);
    }
};

TEST_F(PasswordChange, AGuestKeepsItsAccountWithAPasswordOfItsOwn) {
    saveAccount(TRUE);
    web.answer("/msc/user/newModifyPwd", R"({"return_code":0,"data":{"ptId":"g7105"}})");
    web.answer("/index.php", R"({"code":0})");
    module->OnUICommand("KW_BTN_CHANGE_PASSWORD", Command::kButtonClick, 1, 0);
    EXPECT_TRUE(shown("KW_GUI_CHANGE_PASSWORD"));
    // The old password was filled in from the saved account, not typed.
    EXPECT_EQ(text("KW_EDIT_OLD_PASSWORD"), "Qz81xT");
    // Three characters, one short of the minimum of four.
    finish("NEW", "h5t");
    EXPECT_EQ(text("KW_NEW_PASSWORD_ERROR"), "长度必须是4-20个字符");
    // The repeat is finished while the new password is still h5t, so the two differ; correcting
    // the new one must leave no error on the repeat.
    finish("REPEAT", "h5t8");
    finish("NEW", "h5t8");
    EXPECT_FALSE(shown("KW_REPEAT_PASSWORD_ERROR_BACK"));
    module->OnUICommand("KW_BTN_CHANGE_PASSWORD_FINSH", Command::kButtonClick, 1, 0);
    // One reply is from the password service, the other from the guest account site.
    ASSERT_TRUE(awaitReplies(2));
    const WebRequest change = web.requestsTo("/msc/user/newModifyPwd").at(0);
    EXPECT_EQ(change.field("username") + " " + change.field("oldPwd") + " " + change.field("newPwd"),
              "g7105 Qz81xT h5t8");
    EXPECT_EQ(web.requestsTo("/index.php").at(0).query, "c=newreg&a=modify&datatype=json");
    EXPECT_FALSE(data.GetIsQuickAccount("g7105"));
    // The stored value is not plain text, so it is revealed before being compared with the new
    // password.
    EXPECT_EQ(saved_password::reveal(stored::load("KW_DATA_SAVE_KEY_0_0")), "h5t8");
    EXPECT_FALSE(shown("KW_GUI_CHANGE_PASSWORD"));
    EXPECT_FALSE(log.contains("h5t8") || log.contains("Qz81xT"));
}

TEST_F(PasswordChange, AnAccountSavedWithoutItsPasswordStaysSoAndARefusalIsShown) {
    saveAccount(FALSE);
    web.answerOnce("/msc/user/newModifyPwd", R"({"return_code":5,"data":{"message":"原密码不对"}})");
    web.answerOnce("/msc/user/newModifyPwd", R"({"return_code":0,"data":{}})");
    module->ShowChangePasswordPancel(TRUE, FALSE, TRUE);
    std::string message;
    // With no password saved there is nothing to compare with, so any old password passes here and
    // the service decides.
    EXPECT_TRUE(module->CheckOldPasswordError("whatever", message));
    for (int attempt = 0; attempt < 2; ++attempt) {
        finish("OLD", "old1");
        finish("NEW", "new1");
        finish("REPEAT", "new1");
        module->OnUICommand("KW_BTN_CHANGE_PASSWORD_FINSH", Command::kButtonClick, 1, 0);
        // Replies add up over both attempts, so the count to wait for grows with them.
        ASSERT_TRUE(awaitReplies(attempt + 1));
    }
    // The refusal with code 5 is answered 0, the success 1.
    EXPECT_EQ(answers, (std::vector<int>{0, 1}));
    EXPECT_EQ(text("KW_REPEAT_PASSWORD_ERROR"), "原密码不对");
    // Even after the successful change, the new password is not stored for an account saved
    // without one.
    EXPECT_EQ(stored::load("KW_DATA_SAVE_KEY_0_0"), "");
    // Unlike in the test above, the reply names no ptId, and the guest mark stays.
    EXPECT_TRUE(data.GetIsQuickAccount("g7105"));
}

}  // namespace
