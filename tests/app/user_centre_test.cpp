// The player's own page, scene 15: the profile with its level, a phone number typed on the keypad, and back.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "app/userinfo/scene_user_info.h"
#include "app/variants/hint_ex.h"
#include "app/variants/user_info_ex.h"
#include "base/format.h"
#include "bridge/sys_func.h"
#include "gui/config/controls/ui_edit_ctrl.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/net/lobby.h"
#include "lobby/services/hint.h"
#include "platform/model/game_data.h"
#include "platform/saved_password.h"
#include "platform/stored_values.h"
#include "support/app/lobby_app.h"
#include "support/common/log_capture.h"
#include "support/web/guest_args.h"
#include "support/web/scripted_web.h"

namespace {

// Runs the client against a scripted lobby and a scripted web service, and drives it through taps
// and stored values as a player would. The usual order in a test is logIn(), openCentre(), then
// taps and checks; the web's answers can be set or changed between the steps.
class AppUserCentre : public testing::Test, public LobbyApp {
protected:
    AppUserCentre() {
        // The address goes into the settings here, ahead of the launch in the test body. The
        // members are already constructed when this body runs, so web has its root by now.
        server_wire::useSettings(formatText(R"("web.activityServiceUrl": "%s")", web.root().c_str()));
        // These four counts make 553 games, from which the profile's win rate and experience are
        // checked below.
        server.world.player.wins = 300;
        server.world.player.losses = 200;
        server.world.player.draws = 50;
        server.world.player.escapes = 3;
        server.world.player.sex = '1';
    }

    void logIn() {
        ASSERT_TRUE(launchWith([] { CGameData::shareGameData()->SetQuickRegistAccountType(-1); }));
        CGameData::shareGameData()->SetPlayerType(2);
        // The game data are shared by the process. Emptying them first makes the wait for numid
        // 1000 below prove that this login has delivered, and not that an earlier test left its
        // player behind.
        CGameData::shareGameData()->SetSelfGameData({});
        // The binding stays closed here; the guest's tests open it, and there its panel comes up
        // with the page.
        CGameData::shareGameData()->SetIsOpenBindMobilePhone(false);
        useServer();
        ASSERT_TRUE(logInAsTester([] { return CGameData::shareGameData()->GetSelfGameData().numid == 1000; }));
        stepSeconds(1);
    }
    void openCentre() {
        ISceneFlow::goScene(SceneId::kLobby, SceneId::kUserInfo, 0);
        ASSERT_TRUE(runUntilScene(SceneId::kUserInfo));
    }
    // Types on the keypad and submits. The keypad is opened if it is not showing, and digits
    // entered earlier are kept, so an empty string submits the number that already stands in the
    // field.
    void keys(const std::string& digits) {
        if (!isShown("KW_NUMER_BACK")) {
            tapWidget("KW_BTN_TEL_IMPORT");
        }
        for (const char digit : digits) {
            tapWidget(std::string("KW_BTN_NUM_") + digit);
        }
        tapWidget("KW_BTN_SUBMIT");
    }
    // Title and text are joined by a slash, so that one comparison checks both; without a box the
    // result is empty.
    std::string lastBox() {
        return device().boxes().empty() ? "" : device().boxes().back().title + "/" + device().boxes().back().text;
    }
    // Does nothing unless the environment variable names a folder. The extra step is taken just in
    // that case, so a test must not count on it to move the game forward.
    void photograph(const std::string& moment) {
        if (const char* folder = std::getenv("VELMORA_SCREENSHOTS")) {
            stepAndDraw();
            saveScreenshot(formatText("%s/centre-%s.png", folder, moment.c_str()));
        }
    }

    LogCapture log;
    ScriptedWeb web;
};

// A ten-digit number is refused without a request, the completed one first fails at the service,
// and the same number then succeeds and is stored. It must still stand in the field when the page
// is opened again.
TEST_F(AppUserCentre, ShowsTheLevelTakesAPhoneNumberAndLeadsBack) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    EXPECT_EQ(textOf("KW_GUI_SELF_SCORE"), "50000");
    EXPECT_EQ(stored::load("KW_DATA_CUR_SCORE"), "50000");
    ASSERT_NO_FATAL_FAILURE(openCentre());
    photograph("profile");
    // The win rate is 300 of 553 games, 54.25%, so draws and escapes count as games although the
    // game count line leaves the draws out. The experience of 549 is shown against the 700 at
    // which level 3 ends.
    for (const auto& [key, text] : {std::pair{"KW_GUI_SELF_TITLE", "苦逼吊丝"},
                                    {"KW_GUI_SELF_LEVEL", "LV. 3"},
                                    {"KW_GUI_SELF_EXP", "549/700"},
                                    {"KW_GUI_SELF_WIN", "54.25%"},
                                    {"KW_GUI_SELF_GAME_COUNT", "胜:300 负:200 逃:3"},
                                    {"KW_GUI_SELF_ID", "1.1000"},
                                    {"KW_GUI_SELF_NICKNAME", "小明"}}) {
        EXPECT_EQ(textOf(key), text) << key;
    }
    // Despite its name, the key holds the experience, 549, and not the level, 3.
    EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_STORE_LIMT_LEVEL"), 549);
    EXPECT_EQ(widget("KW_GUI_SELF_SEX").GetAniFrameFocus(), 1);
    EXPECT_TRUE(isShown("KW_TEXT_SELF_SEX_M"));
    EXPECT_FALSE(isShown("KW_TEXT_SELF_SEX_W"));
    EXPECT_TRUE(isShown("KW_GUI_LEVEL_LOADING"));
    // The crop is the visible part of the level bar: 549/700, about 78% of its width. The half
    // unit of tolerance leaves room for rounding.
    tagSize crop;
    tagSize bar;
    static_cast<LCCFunc&>(root()).GetSize("KW_CROP_LEVEL", crop);
    static_cast<LCCFunc&>(root()).GetSize("KW_GUI_LEVEL_LOADING", bar);
    EXPECT_NEAR(crop.width, bar.width * 549 / 700, 0.5);

    keys("1391234567");
    EXPECT_EQ(lastBox(), "提示/电话号码是11位");
    EXPECT_EQ(web.requests().size(), 0u);
    // The refused digits are still there: deleting one of the ten leaves 139123456, and 78
    // completes the eleven.
    tapWidget("KW_BTN_TEL_IMPORT");
    tapWidget("KW_BTN_DELETE");
    keys("78");
    photograph("keypad");
    EXPECT_EQ(textOf("KW_EDIT_TEL_NUMBER"), "13912345678");
    // No answer is scripted for the path yet, so the request goes out but fails, and the phone
    // number must not be stored.
    ASSERT_TRUE(awaitWeb(web, 1));
    EXPECT_EQ(lastBox(), "异常/无法向服务器请求,请重试。");
    EXPECT_EQ(stored::load("KW_DATA_PHONE"), "");

    web.answer("/template_store/api/ds/add", "ok");
    keys("");
    ASSERT_TRUE(awaitWeb(web, 2));
    EXPECT_EQ(web.requestsTo("/template_store/api/ds/add").back().query, "mobile=13912345678&numid=1000");
    EXPECT_EQ(lastBox(), "成功/提交电话号码成功！");
    EXPECT_EQ(stored::load("KW_DATA_PHONE"), "13912345678");
    // A digit typed while a submission is under way is not what the service took.
    tapWidget("KW_BTN_TEL_IMPORT");
    tapWidget("KW_BTN_NUM_9");
    // The answer is handed straight to the page while the field holds the additional 9, so the
    // stored value must come from the number submitted and not from the field.
    dynamic_cast<uiUserInfo&>(root()).HttpRespSubmitTelNumber(kHttpSucceeded, "ok");
    EXPECT_EQ(stored::load("KW_DATA_PHONE"), "13912345678");
    tapWidget("KW_BTN_DELETE");

    // The profile's answers reach its module: a change of sex is told in the hint's box.
    auto& centre = dynamic_cast<uiUserInfo&>(root());
    centre.OnRespModifyUserInfo(0, "修改资料成功");
    step();
    EXPECT_TRUE(isShown("KW_MSGBOX_HINT"));
    EXPECT_EQ(textOf("KW_TEXT_HINT"), "修改资料成功");
    // Province and city are stored as one value, parted by a bar, under a key that ends in the
    // player's numid.
    centre.OnRespUserInfoEx(0, "", "1000", "浙江", "杭州");
    EXPECT_EQ(stored::load("KW_DATA_CUR_CITY_1000"), "浙江|杭州");
    answerBox(true);

    tapWidget("KW_BTN_USERINFO_BACK");
    ASSERT_TRUE(runUntilScene(SceneId::kLobby));
    ASSERT_NO_FATAL_FAILURE(openCentre());
    EXPECT_EQ(textOf("KW_EDIT_TEL_NUMBER"), "13912345678");
}

// Goes into the client's settings and is used again to decipher the nickname request, so both
// places must keep the same value.
constexpr const char* kGuestKey = "00112233445566778899aabbccddeeff";

// The guest of a first launch, saved with its password, in the platform's own area.
class AppGuestCentre : public AppUserCentre {
protected:
    AppGuestCentre() {
        const char* root = web.root().c_str();
        // The placeholders are filled by position: five service addresses, which are one and the
        // same scripted web, and then the two keys. A setting added in between needs its argument
        // at the same place.
        server_wire::useSettings(formatText(
            R"("web.activityServiceUrl": "%s", "web.smsServiceUrl": "%s", "web.smsAppId": "app0000001",
               "web.smsMerchantName": "merchant-of-tiles", "web.smsSigningKey": "fifteen-chr-key",
               "web.guestAccountUrl": "%s", "web.accountApiUrl": "%s", "web.platformApiUrl": "%s/",
               "web.areaKey1": "%s", "web.accountKey1": "%s")",
            root, root, root, root, root, kGuestKey, kGuestKey));
        // Area and numid together form the end of the stored binding key, 1_7105, checked after
        // the binding.
        server.world.player.areaId = 1;
        server.world.player.numId = 7105;
        server.world.player.account = "g7105";
        server.world.player.platformId = "g7105";
        web.answer("/msc/info/querybindLoginPhoneStatus", R"({"data":{"return_code":0}})");
        // The session key must come back with the code's validation, which the test checks.
        web.answer("/msc/info/sendCode", R"({"data":{"return_code":0,"smsSessionKey":"k-9"}})");
        web.answer("/msc/info/validCode", R"({"data":{"return_code":0}})");
        web.answer("/msc/info/bindLoginPhone", R"({"data":{"return_code":0}})");
        web.answer("/msc/user/newModifyPwd", R"({"return_code":0,"data":{"ptId":"g7105"}})");
        web.answer("/index.php", R"({"code":0})");
        web.answer("/v1/account/nickname_check", R"({"code":0,"message":""})");
        web.answer("/account/u/set_info", R"({"code":0,"message":"ok","data":{"numid":7105}})");
    }

    // Writes the saved account before the launch, so that the client starts with it and logs in
    // without a tap in the test.
    void launchAsGuest() {
        storeLastRun("1");
        for (const auto& [key, value] : {std::pair{"KW_DATA_SAVE_COUNT_0", "1"},
                                         {"KW_DATA_SAVE_NAME_0_0", "g7105"},
                                         {"KW_DATA_CUR_NAME", "g7105"},
                                         {"KW_DATA_CUR_TYPE", "0"},
                                         {"IS_QUICK_ACCOUNT_g7105", "TRUE"}}) {
            stored::save(key, value);
        }
        // The password is saved in its protected form; the client has to reveal it to fill the old
        // password's field later.
        stored::save("KW_DATA_SAVE_KEY_0_0", saved_password::protect("Qz81xT"));
        ASSERT_TRUE(launchWith([] {
            CGameData& data = *CGameData::shareGameData();
            data.SetQuickRegistAccountType(-1);
            data.SetIsOpenBindMobilePhone(true);
            data.SetIsOpenChangeNickName(true);
            data.SetHttpSecretToken("tok9");
        }));
        // Being logged in is not enough: the page opens the binding at once, so the answer about
        // the bound phone must have arrived before the page is entered.
        ASSERT_TRUE(serveUntil([] {
            return CLobbyManager::shareLobbyManager()->GetLobby()->GetLoginState() == LoginState::kLoggedIn &&
                   CGameData::shareGameData()->GetReqBindMobilePhoneReturn();
        }));
    }
    // The game's dialog hint, which comes with the panel that the field is on, lies above that panel and leaves its
    // heading in sight.
    void expectHintAbovePanelOf(const char* field) {
        // Both rectangles are taken in scaled world coordinates, where y grows downwards: the hint
        // lies above when its bottom is not below the panel's top. The panel is the field's direct
        // parent.
        tagRect hint;
        widget(DialogKey::kDialog).GetWorldRectInScale(hint);
        tagRect panel;
        widget(field).GetParent()->GetWorldRectInScale(panel);
        EXPECT_LE(hint.bottom, panel.top) << "the hint " << hint.top << "-" << hint.bottom << ", the panel of " << field
                                          << " " << panel.top << "-" << panel.bottom;
    }
    // Serves the lobby and the web until the game's dialog hint shows the text.
    bool hints(const std::string& text) {
        // Visibility is asked along with the text, so a text left in a hidden dialog does not
        // pass.
        return serveUntil([&] { return isShown(DialogKey::kDialog) && textOf(DialogKey::kText) == text; },
                          {.pause = std::chrono::milliseconds(1)});
    }
};

TEST_F(AppGuestCentre, AGuestBindsAPhoneAndKeepsTheAccountWithItsOwnPasswordAndName) {
    ASSERT_NO_FATAL_FAILURE(launchAsGuest());
    ASSERT_NO_FATAL_FAILURE(openCentre());
    // Not bound: the binding opens by itself, and a guest's ends with the next step.
    EXPECT_TRUE(isShown("KW_GUI_BIND_MOBILE"));
    EXPECT_TRUE(isShown("KW_BTN_BIND_NEXT_STEP"));
    ASSERT_TRUE(hints("绑定手机以确保账号安全"));
    expectHintAbovePanelOf("KW_EDIT_BIND_NAME");
    // Each request is counted before the step that sends it: it may have come before the step has returned.
    size_t sent = web.requests().size();
    // The complete number sends a request by itself, without a tap.
    typeInto("KW_EDIT_BIND_NAME", "13912345678");
    ASSERT_TRUE(awaitWeb(web, sent + 1));
    EXPECT_EQ(textOf("KW_BIND_ERROR_NAME"), "绑定后即可使用手机号登入");
    sent = web.requests().size();
    tapWidget("KW_BTN_BIND_SMSCODE");
    ASSERT_TRUE(awaitWeb(web, sent + 1));
    ASSERT_EQ(web.countTo("/msc/info/sendCode"), 1u);
    // Five digits bring the error text; the six digits below are sent for validation without a
    // button.
    typeInto("KW_EDIT_BIND_SMSCODE", "12345");
    EXPECT_EQ(textOf("KW_BIND_ERROR_SMSCODE"), "请输入6位验证码");
    sent = web.requests().size();
    typeInto("KW_EDIT_BIND_SMSCODE", "135790");
    ASSERT_TRUE(awaitWeb(web, sent + 1));
    EXPECT_EQ(web.requestsTo("/msc/info/validCode").at(0).field("smsSessionKey"), "k-9");
    photograph("guest-binding");
    tapWidget("KW_BTN_BIND_NEXT_STEP");
    EXPECT_EQ(textOf("KW_LOADING_TIP"), "正在为你绑定手机中,请稍等。。。。");
    ASSERT_TRUE(hints("您已成功绑定手机"));
    EXPECT_EQ(stored::load("IS_BINDED_MOBILE_PHONE_1_7105"), "TRUE");
    EXPECT_TRUE(isShown("KW_HAD_BIND_MOBILEPHONE_SIGN"));

    // The guest's password comes next: the old one is there, masked, and cannot be touched.
    EXPECT_TRUE(isShown("KW_GUI_CHANGE_PASSWORD"));
    expectHintAbovePanelOf("KW_EDIT_OLD_PASSWORD");
    // The field is masked on the screen, yet its text reads back in clear, which is how the saved
    // password can be compared.
    const auto& old = dynamic_cast<uiEditCtrl&>(widget("KW_EDIT_OLD_PASSWORD"));
    EXPECT_TRUE(old.HasEncryption());
    EXPECT_FALSE(old.IsCapture());
    EXPECT_EQ(textOf("KW_EDIT_OLD_PASSWORD"), "Qz81xT");
    typeInto("KW_EDIT_NEW_PASSWORD", "h5t8");
    typeInto("KW_EDIT_REPEAT_PASSWORD", "h5t8");
    step();
    photograph("guest-password");
    tapWidget("KW_BTN_CHANGE_PASSWORD_FINSH");
    ASSERT_TRUE(hints("修改密码成功"));
    const WebRequest change = web.requestsTo("/msc/user/newModifyPwd").at(0);
    EXPECT_EQ(change.field("username") + " " + change.field("oldPwd") + " " + change.field("newPwd"),
              "g7105 Qz81xT h5t8");
    // The password change has two requests: the one to the platform above, then this one, which
    // reports the modification.
    ASSERT_TRUE(serveUntil([&] { return web.countTo("/index.php") == 1; }));
    EXPECT_EQ(web.requestsTo("/index.php").at(0).query, "c=newreg&a=modify&datatype=json");
    stepSeconds(1);
    // With a password of its own the account is no longer marked as a quick one, and the saved
    // slot must hold the new password, or the next login would use the old.
    EXPECT_EQ(stored::load("IS_QUICK_ACCOUNT_g7105"), "");
    EXPECT_EQ(saved_password::reveal(stored::load("KW_DATA_SAVE_KEY_0_0")), "h5t8");
    EXPECT_FALSE(isShown("KW_GUI_CHANGE_NICKNAME"));
    photograph("guest-bound");

    tapWidget("KW_BTN_CHANGE_NICKNAME");
    EXPECT_TRUE(isShown("KW_GUI_CHANGE_NICKNAME"));
    // One Chinese character is below the minimum of two. It must not reach the service either: the
    // count of checks is exactly one after the valid name.
    typeInto("KW_EDIT_CHANGE_NICKNAME", "梅");
    EXPECT_EQ(textOf("KW_ERROR_CHANGE_NICKNAME"), "不得少于2个中文或4个字符");
    tapWidget("KW_EDIT_CHANGE_NICKNAME");
    static_cast<LCCFunc&>(root()).ClearText("KW_EDIT_CHANGE_NICKNAME");
    typeInto("KW_EDIT_CHANGE_NICKNAME", "梅花鹿");
    ASSERT_TRUE(serveUntil([&] { return web.countTo("/v1/account/nickname_check") == 1; }));
    ASSERT_TRUE(awaitWeb(web, web.requests().size()));
    // Cleared before the tap, not after the hint: the renewed login may come while the hint is
    // awaited, and clearing later would lose it.
    server.forgetRequests();
    tapWidget("KW_BTN_CHANGE_NICKNAME_FINSH");
    ASSERT_TRUE(hints("修改昵称成功"));
    // The nickname travels enciphered, so it can be compared just after deciphering; the assertion
    // below guards against an empty result.
    const std::optional<Json::Value> args = decipheredArgs(web.requestsTo("/account/u/set_info").at(0), kGuestKey);
    ASSERT_TRUE(args);
    EXPECT_EQ((*args)["fields"]["nickname"].asString(), "梅花鹿");
    // The renewed login carries the new password.
    ASSERT_TRUE(serveUntil([&] { return !server.logins().empty(); }));
    EXPECT_EQ(server.logins().back().account + "/" + server.logins().back().password, "g7105/h5t8");
    // Neither password nor the SMS code may appear in the captured log, whatever step handled
    // them.
    EXPECT_FALSE(log.contains("h5t8") || log.contains("Qz81xT") || log.contains("135790"));
}

// One row: the games put in, the experience expected, and level, title and the next level's
// experience joined in one text.
struct LevelCase {
    int32_t wins;
    int32_t losses;
    int32_t experience;
    const char* level;
};

// The expected values fit seven tenths of the games plus wins times wins over games, each part cut
// to a whole number: 3 wins and 4 losses give 4 + 1 = 5, and 10 wins give 7 + 10 = 17.
TEST(UserCentreLevel, ExperienceGrowsWithTheGamesAndMoreWithTheWins) {
    CUserInfoEx profile;
    // The edges are here: no games must not divide by zero, 46341 is the first number whose square
    // exceeds 32 bits signed, two thousand million wins stop at the largest int32_t, and negative
    // wins count as nothing.
    for (const LevelCase& row : {LevelCase{10, 0, 17, "1 职业乞丐 100"},
                                 {3, 4, 5, "1 职业乞丐 100"},
                                 {0, 0, 0, "1 职业乞丐 100"},
                                 {46341, 0, 78779, "15 麻将之王 100000"},
                                 {2000000000, 0, 2147483647, "20 麻将神 1000000"},
                                 {-5, 0, 0, "1 职业乞丐 100"}}) {
        TPLAYERGAMEDATA standing;
        standing.wins = row.wins;
        standing.losses = row.losses;
        CGameData::shareGameData()->SetSelfGameData(standing);
        // Starts at -1, so that an expected 0 cannot come from a variable left untouched.
        int32_t experience = -1;
        profile.GetPlayerExp(experience);
        EXPECT_EQ(experience, row.experience) << row.wins;
        int32_t level = 0;
        int32_t next = 0;
        std::string title;
        profile.GetLevelTitleByExp(experience, level, title, next);
        EXPECT_EQ(formatText("%d %s %d", level, title.c_str(), next), row.level) << row.wins;
    }
    int32_t level = 0;
    int32_t next = 0;
    std::string title;
    // One point below the last threshold is still level 19; the threshold itself belongs to level
    // 20.
    profile.GetLevelTitleByExp(349999, level, title, next);
    EXPECT_EQ(level, 19);
    profile.GetLevelTitleByExp(350000, level, title, next);
    // Checks two results in one number: 20 * 10000000 + 1000000 = 201000000, so level 20 still
    // names 1000000 as its next mark.
    EXPECT_EQ(level * 10000000 + next, 201000000);
}

}  // namespace
