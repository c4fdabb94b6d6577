/*
 * Drives the login module through a small scene of two edits, a few panels and a label. A test
 * either sends a request with send() or hands a reply straight to OnRespPlayerData, then reads the
 * message box, the shown widgets, the stored values or the log. The module keeps the request it
 * sent, and both the saving after a success and the second sending after a fill-up depend on it.
 */
#include "lobby/accounts/fill_up/fill_up.h"
#include "lobby/accounts/login/login.h"
#include "lobby/accounts/login/login_keys.h"

#include "account_module_test.h"

namespace {

class LoginRequest : public AccountModuleTest<CLogin> {
protected:
    void SetUp() override {
        data.SetDefAreaID(30);
        open(elements("EditCtrl", "KW_EDIT_USERNAME KW_EDIT_PASSWORD", R"(Size="200,40")") +
             panels("KW_BTN_LOADING_CANCEL KW_GUI_FILL_UP_BACK") + labels("KW_TEXT_FILL_UP_PT_ID"));
        module->Reset();
    }
    void send() {
        TLOGINPLAYERDATA request;
        ASSERT_TRUE(module->GetObtainLoginUserInfo(0, "mei", "pw", request));
        ASSERT_TRUE(module->ObtainToLogin(request));
    }
};

struct RefusalCase {
    int code;
    const char* expected;
};

TEST_F(LoginRequest, EachRefusalIsToldByItsCode) {
    // The server's text is the same in each row, but only code 1 shows it. Codes 48 and 66 have
    // texts of their own, 117 and 19 share the general one, and the code follows in brackets.
    for (const RefusalCase& row : {RefusalCase{48, "您输入的密码不正确，请重新输入!(48)"},
                                   {117, "登录失败!(117)"},
                                   {19, "登录失败!(19)"},
                                   {1, "服务器的话(1)"},
                                   {66, "区号错误!(66)"}}) {
        module->OnRespPlayerData(row.code, "服务器的话", {});
        EXPECT_EQ(box(), row.expected);
        EXPECT_EQ(text("KW_TITLE_HINT"), "登录失败");
        answerBox();
        run(2);
    }
}

TEST_F(LoginRequest, TheCancelButtonComesOnlyWithoutAReplyByEightSeconds) {
    send();
    // The reply comes at 3 seconds, so at 3 + 6 = 9 the button is still hidden. The second request
    // gets none: hidden at 7, shown at 7 + 2 = 9.
    runAfter(3);
    module->OnRespPlayerData(48, "", {});
    runAfter(6);
    EXPECT_FALSE(shown("KW_BTN_LOADING_CANCEL"));

    send();
    runAfter(7);
    EXPECT_FALSE(shown("KW_BTN_LOADING_CANCEL"));
    runAfter(2);
    EXPECT_TRUE(shown("KW_BTN_LOADING_CANCEL"));
    EXPECT_TRUE(shown("KW_LOADING_BACK"));
}

TEST_F(LoginRequest, AnIncompleteRequestSendsNothing) {
    TLOGINPLAYERDATA request;
    EXPECT_FALSE(module->GetObtainLoginUserInfo(7, "mei", "pw", request));
    // Each row spoils one field of an otherwise good request: no name, no password, area 0, and -1
    // in the last field.
    for (const TLOGINPLAYERDATA& incomplete :
         {TLOGINPLAYERDATA{"", "pw", 30, 0}, {"mei", "", 30, 0}, {"mei", "pw", 0, 0}, {"mei", "pw", 30, -1}}) {
        EXPECT_FALSE(module->ObtainToLogin(incomplete));
    }
    EXPECT_FALSE(shown("KW_LOADING_BACK"));
    EXPECT_EQ(module->GetUserLoginType(0), LOGIN_BY_PLATFORM_ID);
    EXPECT_EQ(module->GetUserLoginType(1), LOGIN_BY_USER_ID);
}

TEST_F(LoginRequest, ANameToFillUpOpensThePanelAndNoBox) {
    TLOBBYPLAYERDATA player;
    player.plus.passportAccount = "g7105";
    player.plus.sex = '1';
    data.SetSelfData(player);
    module->OnRespPlayerData(2, "", player);
    EXPECT_EQ(box(), "");
    EXPECT_TRUE(shown(FillUpKey::kPanel));
    EXPECT_EQ(text(FillUpKey::kPassport), "g7105");
}

TEST_F(LoginRequest, ASuccessSavesTheAccountAndItsListName) {
    send();
    // The reply carries an empty player, so the saved "mei" can come only from the request that
    // send() made.
    module->OnRespPlayerData(0, "", {});
    EXPECT_EQ(stored::load("KW_DATA_CUR_NAME"), "mei");
    EXPECT_EQ(stored::load("KW_DATA_CUR_TYPE"), "0");
    EXPECT_EQ(stored::load("KW_DATA_LIST_NAME_0_0"), "mei");
    EXPECT_NE(stored::load("KW_DATA_SAVE_KEY_0_0"), "");
    EXPECT_FALSE(shown("KW_LOADING_BACK"));
    EXPECT_FALSE(log.contains("pw"));
}

}  // namespace

namespace {

TEST_F(LoginRequest, AFilledUpNameSendsTheKeptRequestAgain) {
    send();
    module->OnRespPlayerData(2, "", {});
    EXPECT_FALSE(shown("KW_LOADING_BACK"));
    // The edits are empty, as after an automatic login: the request that was answered is sent once more.
    EXPECT_EQ(module->OnRespHttpResult(EREQ_FILL_UP_INFO, kHttpSucceeded, R"({"errno":"0","errmsg":"补填成功"})"), 1);
    EXPECT_TRUE(shown("KW_LOADING_BACK"));
    EXPECT_EQ(module->GetLoginPlayerData().name, "mei");
    // A refusal returns 1 as well, so the return value does not tell whether the fill-up
    // succeeded.
    EXPECT_EQ(module->OnRespHttpResult(EREQ_FILL_UP_INFO, kHttpSucceeded, R"({"errno":"4","errmsg":"no"})"), 1);
}

}  // namespace
