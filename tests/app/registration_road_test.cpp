// A new player registers an account by its own name, by touches on the shipped lobby, and logs in with it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/lobby/ui_main.h"
#include "app/table/ui_game.h"
#include "app/variants/hint_ex.h"
#include "app/variants/login_ex.h"
#include "base/files.h"
#include "base/format.h"
#include "client/screen/ui_framework.h"
#include "lobby/accounts/login/login_keys.h"
#include "lobby/accounts/register/register.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/net/lobby.h"
#include "lobby/services/site.h"
#include "platform/model/game_data.h"
#include "platform/saved_password.h"
#include "platform/stored_values.h"
#include "support/app/lobby_app.h"
#include "support/common/log_capture.h"
#include "support/engine/text_fixtures.h"
#include "support/web/guest_args.h"
#include "support/web/scripted_web.h"
#include "support/web/sms_signature.h"

namespace {

// The app and the test share this key: the constructor hands it to the settings as web.areaKey30,
// and the tests use it to check the signature of the bind request and to decipher its arguments.
// Both sides have to use the same value.
constexpr const char* kAreaKey = "0123456789abcdef0123456789abcdef";
constexpr int32_t kOnlineGroup = 1;

// Starts the lobby with its web services and game server scripted by the test. The constructor
// prepares the settings and the answers common to the registrations; a test then adds its own
// answers and calls start(), which launches the app. Settings have to be in place before that
// launch.
class AppRegistration : public testing::Test, public LobbyApp {
protected:
    // The body runs after the members are built, so web.root() can already be put into the
    // settings although web is declared last.
    AppRegistration() {
        server_wire::useSettings(formatText(R"("web.registrationUrl": "%s", "web.accountApiUrl": "%s",
                                               "web.areaKey30": "%s", "web.smsServiceUrl": "%s",
                                               "web.smsAppId": "app0000001", "web.smsMerchantName": "merchant-of-tiles",
                                               "web.smsSigningKey": "fifteen-chr-key")",
                                            web.root().c_str(), web.root().c_str(), kAreaKey, web.root().c_str()));
        // The picture goes through a file just to get its encoded bytes for the reply. A failed
        // read would leave an empty body rather than stop the test here.
        writePng(device().dataFolder().path() + "/code.png", 120, 40, {240, 230, 200, 255});
        const std::string picture = readFile(device().dataFolder().path() + "/code.png").value_or("");
        web.answer("/pic.png", WebReply{.body = picture, .contentType = "image/png"});
        // The reply names the picture's address, so showing a new code can cost two requests: one
        // for the code and one for /pic.png. The session key s-91 has to come back in the requests
        // that carry the typed code.
        web.answer("/user/validate-code.json",
                   formatText(R"({"status":0,"sessionKey":"s-91","imgSrc":"%s/pic.png"})", web.root().c_str()));
        web.answer("/user/existence/username", R"({"status":0,"existing":false})");
        web.answer("/user/register/checkcode-intime.json", R"({"return_code":0})");
        web.answer("/user/register/username.json", R"({"status":0,"username":"mahjong88","vaskId":88123})");
        web.answer("/account/u/nickname_exists", R"({"code":0})");
        web.answer("/account/u/bind", R"({"code":0})");
    }

    // The game list, the rooms and the stored last run are set before the launch, so the app finds
    // them as it comes up. The result is the launch's own; tests assert it before touching a
    // widget.
    bool start() {
        serveGameList(GameList{});
        server.world.rooms = {{7, {}}};
        server.world.dispatchedRooms = {7};
        storeLastRun("30");
        return launchWith([] {
            // This id is what the registration requests later carry as appId=R100.
            CGameData::shareGameData()->SetVQRegisterID("R100");
            CGameData::shareGameData()->SetQuickRegistAccountType(-1);
            CGameData::shareGameData()->SetIsOpenBindMobilePhone(false);
        });
    }
    // Does nothing unless the environment variable names a folder. With it set, a call also steps
    // and draws a frame, so no check may depend on the exact number of frames. The moment
    // "1-valid" is saved as register-1-valid.png in that folder.
    void photograph(const std::string& moment) {
        if (const char* folder = std::getenv("VELMORA_SCREENSHOTS")) {
            stepAndDraw();
            saveScreenshot(formatText("%s/register-%s.png", folder, moment.c_str()));
        }
    }
    // The cast to a reference throws when the root is not the table's, so callers test sceneId()
    // first, in the same condition, and let && stop the evaluation while the lobby is still shown.
    static uiFramework& table() { return *dynamic_cast<uiGame&>(root()).getFramework(0); }

    LogCapture log;
    RecordingKeyboard keyboard;
    ScriptedWeb web;
};

// The numbers given to awaitWeb count requests since the test began: the picture code and its
// picture make 2, the name's check 3, the typed picture code 4, the registration 5, the nickname's
// check 6. The last wait, for 8, covers the bind and the new picture code asked for as the panel
// closes.
TEST_F(AppRegistration, APlayerRegistersByNameAndLogsInWithIt) {
    ASSERT_TRUE(start());
    tapWidget(RegisterKey::kButton);
    ASSERT_TRUE(awaitWeb(web, 2));
    EXPECT_TRUE(isShown("KW_PR_BACK_1"));
    EXPECT_EQ(web.requestsTo("/user/validate-code.json").at(0).query, "appId=R100&userIp=192.0.2.1&authenSource=3");

    typeInto("KW_PR_EDIT_ACCOUNT", "mahjong88");
    // Finishing the entry is enough to send the check; no button is tapped for it.
    ASSERT_TRUE(awaitWeb(web, 3));
    EXPECT_EQ(web.requestsTo("/user/existence/username").at(0).query, "username=mahjong88");
    EXPECT_TRUE(isShown("KW_PR_ACCOUNT_ENABLE"));
    typeInto("KW_PR_EDIT_PASSWORD", "12345678");
    EXPECT_EQ(textOf("KW_PR_PASSWORD_ERROR"), "密码强度太弱");
    EXPECT_FALSE(isEnabled("KW_PR_BTN_NEXT_STEP_1"));
    photograph("1-refused");
    typeInto("KW_PR_EDIT_PASSWORD", "k7m2x9q4");
    typeInto("KW_PR_EDIT_REPET_PASSWORD", "k7m2x9q4");
    step();
    EXPECT_TRUE(isEnabled("KW_PR_BTN_NEXT_STEP_1"));
    photograph("1-valid");
    tapWidget("KW_PR_BTN_NEXT_STEP_1");
    EXPECT_TRUE(isShown("KW_PR_BACK_2"));

    typeInto("KW_PR_EDIT_PICCODE", "ab3d");
    ASSERT_TRUE(awaitWeb(web, 4));
    photograph("2-code");
    tapWidget("KW_PR_BTN_NEXT_STEP_2");
    // Read before the reply is awaited, because the tip belongs to the time while the request is
    // out.
    EXPECT_EQ(textOf("KW_LOADING_TIP"), "正在努力注册账号中,请稍等");
    ASSERT_TRUE(awaitWeb(web, 5));
    // The whole query is compared, so the order of the parameters counts too. s-91 is the key from
    // the code's reply and ties the typed ab3d to the picture that was shown.
    EXPECT_EQ(web.requestsTo("/user/register/username.json").at(0).query,
              "appId=R100&userIp=192.0.2.1&userName=mahjong88&password=k7m2x9q4&sessionKey=s-91&validateCode=ab3d"
              "&authenSource=3");
    EXPECT_TRUE(isShown("KW_PR_BACK_3"));
    // The account exists by now, so the panel no longer offers a change between the two kinds of
    // registration.
    EXPECT_FALSE(isShown(RegisterKey::kMobileTab) || isShown(RegisterKey::kPersonalTab));

    typeInto("KW_PR_EDIT_NICKNAME", "小梅花");
    ASSERT_TRUE(awaitWeb(web, 6));
    photograph("3-nickname");
    tapWidget("KW_PR_BTN_NEXT_FINSH");
    ASSERT_TRUE(awaitWeb(web, 8));
    const WebRequest bind = web.requestsTo("/account/u/bind").at(0);
    EXPECT_EQ(bind.method, "POST");
    EXPECT_TRUE(guestSignatureHolds(bind, kAreaKey));
    // The arguments travel enciphered; the optional is asserted before it is dereferenced below.
    const std::optional<Json::Value> args = decipheredArgs(bind, kAreaKey);
    ASSERT_TRUE(args);
    // The fields are joined so that one comparison shows them all when it fails. The userid is the
    // chosen name, not the vaskId 88123 from the registration's reply.
    EXPECT_EQ((*args)["nickname"].asString() + " " + (*args)["password"].asString() + " " + (*args)["sex"].asString() +
                  " " + (*args)["userid"].asString(),
              "小梅花 k7m2x9q4 0 mahjong88");
    stepSeconds(1);
    EXPECT_FALSE(isShown(RegisterKey::kPanel));
    EXPECT_EQ(stored::load("KW_DATA_CUR_NAME"), "mahjong88");
    // The stored password is compared after reveal(), so the check does not depend on the form in
    // which it is kept.
    EXPECT_EQ(saved_password::reveal(stored::load("KW_DATA_SAVE_KEY_0_0")), "k7m2x9q4");
    EXPECT_TRUE(isShown(LoginKey::kPanel));
    // Registering stores the account and returns to the login panel, but sends no login by itself.
    EXPECT_TRUE(server.logins().empty());
    // Both secrets were part of request queries, so logging a full address would break these two
    // checks.
    EXPECT_FALSE(log.contains("k7m2x9q4"));
    EXPECT_FALSE(log.contains("ab3d"));
}

TEST_F(AppRegistration, AForgottenPasswordIsSetAnewByTheNumbersSmsCode) {
    // Knows a single account: the key value is "3," followed by the number. 13912345678 gives code
    // 0, while 13700000001 falls to the negative code, which the panel shows as an account that
    // does not exist.
    web.answerWith("/authen/AccountCenter/queryVaskId", [](const WebRequest& request) {
        return WebReply{.body = request.field("keyValue") == "3,13912345678" ? R"({"return_code":0})"
                                                                             : R"({"return_code":-10378601})"};
    });
    // This reply and the next hold their return code inside "data"; the reset's reply has it at
    // the top level. The session key k-5 must return with both later steps.
    web.answer("/msc/info/sendCode", R"({"data":{"return_code":0,"smsSessionKey":"k-5"}})");
    web.answer("/msc/info/validCode", R"({"data":{"return_code":0}})");
    web.answer("/msc/info/resetPasswordByCheckCode", R"({"return_code":0})");
    ASSERT_TRUE(start());
    tapWidget(LoginKey::kChangeUser);
    stepSeconds(1);
    tapWidget("KW_BTN_RETRIEVE_PASSWORD");
    EXPECT_TRUE(isShown("KW_RPWD_BACK_1"));
    EXPECT_FALSE(isEnabled("KW_RPWD_BTN_SMSCODE"));

    typeInto("KW_RPWD_EDIT_NUM", "13700000001");
    ASSERT_TRUE(awaitWeb(web, 1));
    EXPECT_EQ(textOf("KW_RPWD_NUM_ERR"), "账号不存在");
    EXPECT_FALSE(isEnabled("KW_RPWD_BTN_SMSCODE"));
    typeInto("KW_RPWD_EDIT_NUM", "13912345678");
    ASSERT_TRUE(awaitWeb(web, 2));
    EXPECT_TRUE(isEnabled("KW_RPWD_BTN_SMSCODE"));
    tapWidget("KW_RPWD_BTN_SMSCODE");
    ASSERT_TRUE(awaitWeb(web, 3));
    const WebRequest sms = web.requestsTo("/msc/info/sendCode").at(0);
    EXPECT_EQ(sms.field("businessId") + " " + sms.field("mobile"), "-303 13912345678");
    // The number is still valid, yet the button goes off again once a code has been sent.
    EXPECT_FALSE(isEnabled("KW_RPWD_BTN_SMSCODE"));
    typeInto("KW_RPWD_EDIT_SMSCODE", "246810");
    ASSERT_TRUE(awaitWeb(web, 4));
    EXPECT_EQ(web.requestsTo("/msc/info/validCode").at(0).field("smsSessionKey"), "k-5");
    photograph("retrieval-1");
    tapWidget("KW_RPWD_BTN_NEXT_STEP");
    EXPECT_TRUE(isShown("KW_RPWD_BACK_2"));

    // Three characters, one below the shortest length allowed; ab12 below has exactly four and
    // passes.
    typeInto("KW_RPWD_EDIT_NEW_PWD", "ab1");
    EXPECT_EQ(textOf("KW_RPWD_NEW_PWD_ERR"), "长度必须是4-20个字符");
    typeInto("KW_RPWD_EDIT_NEW_PWD", "ab12");
    typeInto("KW_RPWD_EDIT_REPET_PWD", "ab12");
    step();
    photograph("retrieval-2");
    tapWidget("KW_RPWD_BTN_FINSH");
    EXPECT_EQ(textOf("KW_LOADING_TIP"), "正在找回密码中, 请稍等");
    ASSERT_TRUE(awaitWeb(web, 5));
    const WebRequest reset = web.requestsTo("/msc/info/resetPasswordByCheckCode").at(0);
    EXPECT_EQ(reset.field("loginAccount") + " " + reset.field("newPassword") + " " + reset.field("smsSessionKey"),
              "13912345678 ab12 k-5");
    // Holds for all five requests because this test never opens the registration panel, whose
    // requests carry appId=R100 and no merchant name.
    for (const WebRequest& request : web.requests()) {
        EXPECT_TRUE(smsSignatureHolds(request, "fifteen-chr-key")) << request.path;
        EXPECT_EQ(request.field("appId") + " " + request.field("merchant_name"), "app0000001 merchant-of-tiles");
    }
    stepSeconds(1);
    EXPECT_FALSE(isShown("KW_RP_PANCEL"));
    EXPECT_EQ(stored::load("KW_DATA_CUR_NAME"), "13912345678");
    EXPECT_EQ(saved_password::reveal(stored::load("KW_DATA_SAVE_KEY_0_0")), "ab12");
    EXPECT_TRUE(isShown(LoginKey::kPanel));
    EXPECT_FALSE(log.contains("246810") || log.contains("ab12"));
}

// Unlike the registration by name, the account is made as soon as the SMS code is typed: that
// request carries the password, and its reply names the account. The tap on the second step's
// button then just moves on to the nickname.
TEST_F(AppRegistration, APlayerRegistersByMobileNumberAndLogsInWithIt) {
    web.answer("/user/existence/mobile", R"({"status":0,"existing":false})");
    web.answer("/user/register/confirm-needed-mobile.json", R"({"status":0,"requestId":"q-7"})");
    web.answer("/user/register/confirm-needed-mobile/validation.json",
               R"({"status":0,"username":"13912345678","vaskId":88124})");
    ASSERT_TRUE(start());
    // The second amount is the money of this kind of player.
    CGameData::shareGameData()->SetPlayerType(2);
    tapWidget(RegisterKey::kButton);
    ASSERT_TRUE(awaitWeb(web, 2));
    // Forgets the requests of the name form, which opens first, so the counts below start with the
    // mobile form's own picture code.
    web.clearRequests();
    tapWidget(RegisterKey::kMobileTab);
    ASSERT_TRUE(awaitWeb(web, 1));
    EXPECT_TRUE(isShown("KW_MR_BACK_1"));
    EXPECT_FALSE(isShown("KW_PR_BACK_1"));

    typeInto("KW_MR_EDIT_NUMBER", "13912345678");
    ASSERT_TRUE(awaitWeb(web, 2));
    // The error label also carries this notice when the number is free.
    EXPECT_EQ(textOf("KW_MR_NUMBER_ERROR"), "手机号也是您的账号");
    EXPECT_TRUE(isShown("KW_MR_NUMBER_ENABLE"));
    typeInto("KW_MR_EDIT_PASSWORD", "k7m2x9q4");
    typeInto("KW_MR_EDIT_REPET_PASSWORD", "k7m2x9q4");
    step();
    photograph("mobile-1");
    tapWidget("KW_MR_BTN_NEXT_STEP_1");
    EXPECT_TRUE(isShown("KW_MR_BACK_2"));
    // The SMS can be asked for only after the picture code has been accepted, which the next lines
    // bring about.
    EXPECT_FALSE(isEnabled("KW_MR_BTN_SMSCODE"));

    typeInto("KW_MR_EDIT_PICCODE", "ab3d");
    ASSERT_TRUE(awaitWeb(web, 3));
    EXPECT_TRUE(isEnabled("KW_MR_BTN_SMSCODE"));
    tapWidget("KW_MR_BTN_SMSCODE");
    ASSERT_TRUE(awaitWeb(web, 4));
    EXPECT_EQ(web.requestsTo("/user/register/confirm-needed-mobile.json").at(0).query,
              "appId=R100&userIp=192.0.2.1&mobile=13912345678&sessionKey=s-91&validateCode=ab3d");
    typeInto("KW_MR_EDIT_SMSCODE", "246810");
    ASSERT_TRUE(awaitWeb(web, 5));
    // q-7 is the requestId from the reply to the SMS request; it links the typed SMS code to that
    // request.
    EXPECT_EQ(web.requestsTo("/user/register/confirm-needed-mobile/validation.json").at(0).query,
              "appId=R100&userIp=192.0.2.1&password=k7m2x9q4&preRequestId=q-7&validateCode=246810");
    photograph("mobile-2");
    tapWidget("KW_MR_BTN_NEXT_STEP_2");
    EXPECT_TRUE(isShown("KW_MR_BACK_3"));
    EXPECT_FALSE(isShown(RegisterKey::kMobileTab) || isShown(RegisterKey::kPersonalTab));

    typeInto("KW_MR_EDIT_NICKNAME", "小梅花");
    ASSERT_TRUE(awaitWeb(web, 6));
    photograph("mobile-3");
    tapWidget("KW_MR_BTN_NEXT_STEP_3");
    ASSERT_TRUE(awaitWeb(web, 8));
    EXPECT_EQ(textOf(DialogKey::kText), "手机注册成功!");
    std::vector<std::string> paths;
    for (const WebRequest& request : web.requests()) {
        // The picture's own fetches are left out, so the list below compares the service calls and
        // their order alone.
        if (request.path != "/pic.png") {
            paths.push_back(request.path);
        }
    }
    // The picture code is asked again as the panel closes.
    EXPECT_EQ(paths,
              (std::vector<std::string>{
                  "/user/validate-code.json", "/user/existence/mobile", "/user/register/checkcode-intime.json",
                  "/user/register/confirm-needed-mobile.json", "/user/register/confirm-needed-mobile/validation.json",
                  "/account/u/nickname_exists", "/account/u/bind", "/user/validate-code.json"}));
    const std::optional<Json::Value> args = decipheredArgs(web.requestsTo("/account/u/bind").at(0), kAreaKey);
    ASSERT_TRUE(args);
    EXPECT_EQ((*args)["userid"].asString() + " " + (*args)["password"].asString(), "13912345678 k7m2x9q4");
    stepSeconds(1);
    EXPECT_FALSE(isShown(RegisterKey::kPanel));
    EXPECT_EQ(stored::load("KW_DATA_CUR_NAME"), "13912345678");
    EXPECT_EQ(saved_password::reveal(stored::load("KW_DATA_SAVE_KEY_0_0")), "k7m2x9q4");
    EXPECT_TRUE(isShown(LoginKey::kPanel));
    EXPECT_TRUE(server.logins().empty());

    // Typed on the keyboard, the new account logs in and shows its money.
    tapWidget(LoginExKey::kNameButton);
    // Each key of the on-screen keyboard is a widget named by its character, so '1' taps
    // "keyboard1".
    for (const char key : std::string("13912345678")) {
        tapWidget("keyboard" + std::string(1, key));
    }
    tapWidget(LoginExKey::kPasswordButton);
    for (const char key : std::string("k7m2x9q4")) {
        tapWidget("keyboard" + std::string(1, key));
    }
    tapWidget(LoginExKey::kDone);
    tapWidget(LoginKey::kLogin);
    ASSERT_TRUE(serveUntil(
        [] { return CLobbyManager::shareLobbyManager()->GetLobby()->GetLoginState() == LoginState::kLoggedIn; }));
    ASSERT_EQ(server.logins().size(), 1u);
    EXPECT_EQ(server.logins()[0].account + "/" + server.logins()[0].password, "13912345678/k7m2x9q4");
    // The money can arrive after the login state has changed, so it is waited for rather than read
    // at once.
    EXPECT_TRUE(serveUntil([] { return textOf("KW_GUI_SELF_SCORE") == "50000"; }));
    EXPECT_EQ(stored::load("KW_DATA_CUR_SCORE"), "50000");

    // The online group leads to a hand, played to its result, and back.
    ASSERT_TRUE(serveUntil([] { return CGameData::shareGameData()->GetRoomOnlineCount(70) > 0; }));
    stepSeconds(1);
    tapWidget(dynamic_cast<uiMain&>(root()).site().GetGroupUIKeyword(kOnlineGroup, "KW_GROUP_ITEM"));
    ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kOnlineTable && table().selfPlayer(); }));
    stepSeconds(1);
    tapWidget("KW_BTN_START_GAME");
    ASSERT_TRUE(serveUntil([] { return table().isGameStarted(); }));
    // After this tap the test makes no move of its own; the hand runs to its end while the server
    // is being served.
    tapWidget("KW_BTN_TRUST");
    ASSERT_TRUE(serveUntil([] { return !table().isGameStarted(); }));
    stepSeconds(2);
    key(engine::Key::kBack);
    // The Back key may or may not bring up the question, so it is confirmed only when shown.
    if (isShown("MessageClose")) {
        tapWidget("MessageClose_OK");
    }
    ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kLobby; }));
    EXPECT_FALSE(log.contains("k7m2x9q4") || log.contains("246810") || log.contains("ab3d"));
}

// Each closing asks for a new picture code, and a tap reports several phases: one tap must ask once, or two
// replies race to set the session's code.
TEST_F(AppRegistration, OneTapThatClosesThePanelAsksForOnePictureCode) {
    ASSERT_TRUE(start());
    for (const char* closer : {RegisterKey::kClose, RegisterKey::kBackdrop}) {
        // Counted before the tap's frame, which may outlast the request.
        size_t sent = web.requests().size();
        tapWidget(RegisterKey::kButton);
        ASSERT_TRUE(awaitWeb(web, sent + 1));
        ASSERT_TRUE(isShown(RegisterKey::kPanel));
        // Taken once the panel is open, so the request made by opening it is not counted against
        // the closing tap.
        const size_t before = web.countTo("/user/validate-code.json");
        sent = web.requests().size();
        // Compares addresses, not text, which works because the loop's list holds the same
        // constants.
        if (closer == RegisterKey::kClose) {
            tapWidget(closer);
        } else {
            // The dimmer, beside the dialog.
            tap(4, 4);
            step();
        }
        // The new code and its picture. A second code that the tap asked for would be out with them, and awaited too.
        ASSERT_TRUE(awaitWeb(web, sent + 2));
        EXPECT_EQ(web.countTo("/user/validate-code.json"), before + 1) << closer;
        EXPECT_FALSE(isShown(RegisterKey::kPanel)) << closer;
    }
}

}  // namespace
