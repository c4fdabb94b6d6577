// A player's accounts on the shipped lobby: the guest account of a first launch, a login typed on the keyboard, a
// refused and a forgotten password, and a link that fails under the automatic login.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <tuple>

#include "app/lobby/ui_main.h"
#include "app/variants/login_ex.h"
#include "base/format.h"
#include "gui/config/controls/ui_edit_ctrl.h"
#include "lobby/accounts/login/login_keys.h"
#include "lobby/accounts/partner/third_account.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/net/lobby.h"
#include "lobby/services/hint.h"
#include "lobby/services/payment/sdk_manager.h"
#include "platform/model/game_data.h"
#include "platform/saved_password.h"
#include "platform/stored_values.h"
#include "support/app/lobby_app.h"
#include "support/common/log_capture.h"
#include "support/engine/text_fixtures.h"
#include "support/web/guest_args.h"
#include "support/web/scripted_web.h"

namespace {

// Given to the app as web.areaKey30 and used by the tests to check the signature and decipher the
// arguments of its requests, so both sides must hold the same value.
constexpr const char* kAreaKey = "0123456789abcdef0123456789abcdef";
constexpr const char* kReconnectQuestion = "与服务器的连接断开，请检查你的网络是否正常！是否重连？";

// Reply to the device check. On this status the app goes on to ask for an account, which makes two
// requests in a first launch.
constexpr const char* kNoGuestYet = R"({"code":0,"message":"","data":{"status":-2}})";
// Reply to the request for an account. Its pt_id and password are what the app then logs in with,
// so the tests look for g7105/Qz81xT.
constexpr const char* kGuest = R"({"code":0,"message":"ok","data":{"status":0,"pt_id":"g7105","userid":"u7105",
    "gameid":"30114","numid":"7105","nickname":"","password":"Qz81xT","openudid":"x","add_date":"2026-12-28"}})";

// Runs the lobby against a scripted web and a lobby server. A test sets up what the two will
// answer, calls start, works the widgets, serves until a state is reached, and then compares the
// logins received, the stored values and the log.
class AppAccounts : public testing::Test, public LobbyApp {
protected:
    explicit AppAccounts(bool tv = false) : LobbyApp(960, 640, tv) {
        server_wire::useSettings(formatText(R"("web.guestAccountUrl": "%s", "web.registrationUrl": "%s",
                                               "web.areaKey30": "%s")",
                                            web.root().c_str(), web.root().c_str(), kAreaKey));
        // The device check and the request for an account share one path, so the query decides:
        // a=check gets kNoGuestYet, and anything else gets kGuest.
        web.answerWith("/index.php", [](const WebRequest& request) {
            return WebReply{.body = request.query.find("a=check") != std::string::npos ? kNoGuestYet : kGuest};
        });
    }
    // The channel lasts with the model, and would lead every later start to a partner.
    void TearDown() override { data.SetSdkAndroidIDs(shippedChannel_); }

    // A start in the game's own area, as the last run stored it, with the guest account fetched after the device
    // check.
    bool start(int32_t quickType = 0) {
        // The area must match the key's name in the settings, web.areaKey30, and is the 30 that
        // the logins are expected to carry.
        storeLastRun("30");
        // With quickType 0 and no saved account the app asks the web for a guest. With 1 the tests
        // see no request, which leaves the lobby free for typing.
        return launchWith([this, quickType] {
            data.SetQuickRegistAccountType(quickType);
            // The phone binding's question after each login would need a service of its own.
            data.SetIsOpenBindMobilePhone(false);
        });
    }
    static bool loggedIn() {
        // Reads the state of the lobby's link rather than a widget, so it can be polled while
        // panels are still opening or closing.
        return CLobbyManager::shareLobbyManager()->GetLobby()->GetLoginState() == LoginState::kLoggedIn;
    }

    // Both casts are to references and throw std::bad_cast on another kind of screen, so call it
    // while the lobby is the current one.
    static CLoginEx& login() { return dynamic_cast<CLoginEx&>(dynamic_cast<uiMain&>(root()).login()); }
    // Taps one cap for each character, so 'm' becomes the widget keyboardm. The text goes to the
    // field whose button was tapped last, and the keyboard must be open.
    void type(const std::string& keys) {
        for (const char key : keys) {
            tapWidget("keyboard" + std::string(1, key));
        }
    }
    // The name's button opens the keyboard, and the password's button moves it to the other field
    // without closing it. The keyboard is still open on return, so a test can go on correcting the
    // password.
    void openPanelAndType(const std::string& name, const std::string& password) {
        tapWidget(LoginKey::kChangeUser);
        stepSeconds(1);
        tapWidget(LoginExKey::kNameButton);
        type(name);
        tapWidget(LoginExKey::kPasswordButton);
        type(password);
    }
    // The panel's horizontal place on the screen, from which the shake is measured.
    FLOAT panelX() {
        tagPoint at;
        static_cast<LCCFunc&>(root()).GetWorldPos(LoginKey::kPanel, at);
        return at.x;
    }
    // Does nothing unless the folder is set. A frame is drawn first, so that the picture shows the
    // state the test has just reached.
    void photograph(const std::string& moment) {
        if (const char* folder = std::getenv("VELMORA_SCREENSHOTS")) {
            stepAndDraw();
            saveScreenshot(formatText("%s/lobby-%s.png", folder, moment.c_str()));
        }
    }

    // Collects the log, in which the tests search for passwords and codes that must not appear
    // there.
    LogCapture log;
    ScriptedWeb web;
    // Read while the fixture is built, before a test can choose another channel, so TearDown has
    // the shipped value to put back.
    const std::string shippedChannel_ = data.GetSdkAndroidIDs();
};

TEST_F(AppAccounts, AFirstLaunchGetsAGuestAccountAndKeepsIt) {
    ASSERT_TRUE(start());
    // Waiting for the login alone is not enough, since the checks below read the account from the
    // stored values as well.
    ASSERT_TRUE(serveUntil([this] { return loggedIn() && stored::load("KW_DATA_LIST_NAME_0_0") == "g7105"; }));

    const std::vector<WebRequest> asked = web.requestsTo("/index.php");
    // One request checks the device and the second fetches the account, in that order.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].method + " " + asked[0].query, "POST c=newreg&a=check&datatype=json");
    EXPECT_EQ(asked[1].query, "c=newreg&a=get_account&datatype=json");
    for (const WebRequest& request : asked) {
        // Both requests must be signed and enciphered with the area's key, and both must name the
        // device by the same 32 characters in openudid and imei.
        EXPECT_TRUE(guestSignatureHolds(request, kAreaKey));
        EXPECT_EQ(request.field("appid"), "30");
        const std::optional<Json::Value> args = decipheredArgs(request, kAreaKey);
        ASSERT_TRUE(args);
        EXPECT_EQ((*args)["areaid"].asString(), "30");
        EXPECT_EQ((*args)["os"].asString(), "android");
        EXPECT_EQ((*args)["openudid"], (*args)["imei"]);
        EXPECT_EQ((*args)["openudid"].asString().size(), 32u);
    }
    // The first element spells out std::pair and so fixes the type of the list; the braced ones
    // after it are converted to it.
    for (const auto& [key, value] : {std::pair{"IS_QUICK_ACCOUNT_g7105", "TRUE"},
                                     {"KW_DATA_CUR_TYPE", "0"},
                                     {"KW_DATA_CUR_NAME", "g7105"},
                                     {"KW_DATA_SAVE_COUNT_0", "1"},
                                     {"KW_DATA_SAVE_NAME_0_0", "g7105"},
                                     {"KW_DATA_LIST_INDEX_0", "1"}}) {
        EXPECT_EQ(stored::load(key), value) << key;
    }
    const std::vector<LobbyServer::Login> logins = server.logins();
    ASSERT_EQ(logins.size(), 1u);
    // The guest logs in by platform id, with the pt_id and password of the web's reply.
    EXPECT_EQ(logins[0].userType, LOGIN_BY_PLATFORM_ID);
    EXPECT_EQ(logins[0].areaId, 30u);
    EXPECT_EQ(logins[0].account + "/" + logins[0].password, "g7105/Qz81xT");
    EXPECT_EQ(textOf("KW_LOADING_TIP"), "正在登录，请稍候");
    EXPECT_FALSE(isShown(HintKey::kLoadingPanel) || isShown(HintKey::kLoadingBack));

    // The next start logs in with the saved account, and asks for no guest.
    CLobbyManager::shareLobbyManager()->CancelLinkSRS();
    // The earlier logins and requests are dropped before the second start, so the counts below
    // belong to that start alone.
    server.forgetRequests();
    web.clearRequests();
    ASSERT_TRUE(start());
    ASSERT_TRUE(serveUntil([this] { return server.logins().size() == 1; }));
    EXPECT_EQ(server.logins()[0].account + "/" + server.logins()[0].password, "g7105/Qz81xT");
    EXPECT_EQ(web.countTo("/index.php"), 0u);

    // The password may stand neither in the log nor in plain text in the stored key.
    EXPECT_EQ(log.text().find("Qz81xT"), std::string::npos);
    EXPECT_EQ(stored::load("KW_DATA_SAVE_KEY_0_0").find("Qz81xT"), std::string::npos);
}

TEST_F(AppAccounts, APlayerLogsInByTheKeyboard) {
    // The shipped way to a guest needs a register id, which the shipped data lack: nothing is asked.
    ASSERT_TRUE(start(1));
    // No request, no box and no open panel: the lobby waits for the player.
    EXPECT_EQ(web.requests().size(), 0u);
    EXPECT_EQ(boxText(), "");
    EXPECT_FALSE(isShown(LoginKey::kBackdrop));

    tapWidget(LoginKey::kChangeUser);
    stepSeconds(1);
    EXPECT_TRUE(isShown(LoginKey::kPanel));
    photograph("login");
    tapWidget(LoginExKey::kNameButton);
    EXPECT_TRUE(isShown(LoginExKey::kKeyboard));
    type("mei_2024");
    EXPECT_EQ(textOf(LoginExKey::kNameText), "mei_2024");
    photograph("keyboard");

    // Without a password the panel shakes, and nothing is sent.
    const FLOAT home = panelX();
    // The name is typed but the password is still empty, which the panel must refuse by itself.
    tapWidget(LoginKey::kLogin);
    // Where it turns, and where it comes to rest.
    std::vector<int> visited;
    for (int frame = 0; frame < 12; ++frame) {
        step();
        // Keeps a frame only when the panel is 12 to either side, and drops repeats: offsets of
        // -12, -12, 5, 12 leave -12, 12. The rounding hides fractions of a unit.
        if (const int offset = static_cast<int>(std::lround(panelX() - home));
            std::abs(offset) == 12 && (visited.empty() || visited.back() != offset)) {
            visited.push_back(offset);
        }
    }
    // The place after the last frame is added whatever it is, so the final 0 proves that the panel
    // came back to where it started.
    visited.push_back(static_cast<int>(std::lround(panelX() - home)));
    EXPECT_EQ(visited, (std::vector<int>{-12, 12, -12, 12, 0}));
    EXPECT_TRUE(server.logins().empty());

    tapWidget(LoginExKey::kPasswordButton);
    type("q8w2e6r5");
    // Takes away the 5, and the 4 typed next makes q8w2e6r4, the password that the server must
    // receive.
    tapWidget(LoginExKey::kBackspace);
    type("4");
    EXPECT_EQ(textOf(LoginExKey::kPasswordText), "q8w2e6r4");
    // The keyboard's own line and the panel's field must both hide the password, though textOf
    // still returns the typed characters.
    EXPECT_TRUE(dynamic_cast<uiEditCtrl&>(widget(LoginExKey::kPasswordText)).HasEncryption());
    EXPECT_TRUE(dynamic_cast<uiEditCtrl&>(widget(LoginKey::kPasswordEdit)).HasEncryption());
    tapWidget(LoginExKey::kDone);
    EXPECT_FALSE(isShown(LoginExKey::kKeyboard));

    tapWidget(LoginKey::kLogin);
    ASSERT_TRUE(serveUntil([this] { return loggedIn(); }));
    // A further second lets the work after the login finish, and would bring a second login to
    // light in the count below.
    serveSeconds(1);
    ASSERT_EQ(server.logins().size(), 1u);
    const LobbyServer::Login sent = server.logins()[0];
    EXPECT_EQ(sent.account + "/" + sent.password, "mei_2024/q8w2e6r4");
    EXPECT_EQ(sent.areaId, 30u);
    EXPECT_EQ(sent.userType, LOGIN_BY_PLATFORM_ID);
    EXPECT_FALSE(isShown(LoginKey::kBackdrop));
    EXPECT_FALSE(isShown(HintKey::kLoadingBack));
    EXPECT_EQ(stored::load("KW_DATA_CUR_NAME"), "mei_2024");
    EXPECT_EQ(log.text().find("q8w2e6r4"), std::string::npos);
}

TEST_F(AppAccounts, TheKeyboardsWordCapsTypeTheirTextsIntoTheEditedFieldOnly) {
    ASSERT_TRUE(start(1));
    tapWidget(LoginKey::kChangeUser);
    stepSeconds(1);
    tapWidget(LoginExKey::kNameButton);
    // A backspace on nothing leaves nothing.
    tapWidget(LoginExKey::kBackspace);
    EXPECT_EQ(textOf(LoginExKey::kNameText), "");
    // Some caps type more or other than their name says: keyboardcom gives .com and
    // keyboardshuzidian gives a dot. The five caps together make the eight characters m\.com.@ in
    // the name.
    for (const char* cap : {"keyboardm", "keyboard\\", "keyboardcom", "keyboardshuzidian", "keyboard@"}) {
        tapWidget(cap);
    }
    EXPECT_EQ(textOf(LoginExKey::kNameText), "m\\.com.@");
    tapWidget(LoginExKey::kPasswordButton);
    type("7");
    // The first backspace removes the 7 and the second finds the field empty. The x that follows
    // must then stand alone, and the name must be unchanged.
    tapWidget(LoginExKey::kBackspace);
    tapWidget(LoginExKey::kBackspace);
    type("x");
    EXPECT_EQ(textOf(LoginExKey::kPasswordText), "x");
    EXPECT_EQ(textOf(LoginExKey::kNameText), "m\\.com.@");
    EXPECT_EQ(login().typedName(), "m\\.com.@");
}

TEST_F(AppAccounts, ARefusedPasswordIsToldAndAForgottenOneStaysForgotten) {
    // The server knows this one password, and the attempt below ends in 0 instead of 4.
    server.world.passwords = {{"mei_2024", "q8w2e6r4"}};
    ASSERT_TRUE(start(1));
    openPanelAndType("mei_2024", "q8w2e6r0");
    tapWidget(LoginKey::kLogin);
    ASSERT_TRUE(serveUntil([] { return !boxText().empty(); }));
    EXPECT_EQ(textOf("KW_TITLE_HINT"), "登录失败");
    EXPECT_EQ(boxText(), "您输入的密码不正确，请重新输入!(48)");
    // Time enough to see that the panel stays open for another try and that no button to cancel a
    // loading turns up.
    serveSeconds(9);
    EXPECT_TRUE(isShown(LoginKey::kPanel));
    EXPECT_FALSE(isShown(LoginKey::kLoadingCancel));
    // A refused name must not become the current account.
    EXPECT_EQ(stored::load("KW_DATA_CUR_NAME"), "");
    answerBox(true);

    // The right password is remembered,
    for (int key = 0; key < 2; ++key) {
        tapWidget(LoginExKey::kBackspace);
    }
    // The two backspaces cut q8w2e6r0 down to q8w2e6, and these two characters complete the right
    // password.
    type("r4");
    tapWidget(LoginExKey::kDone);
    tapWidget(LoginKey::kLogin);
    ASSERT_TRUE(serveUntil([this] { return loggedIn(); }));
    EXPECT_NE(stored::load("KW_DATA_SAVE_KEY_0_0"), "");

    // and forgotten when the player says so.
    tapWidget(LoginKey::kChangeUser);
    stepSeconds(1);
    EXPECT_TRUE(isShown(LoginKey::kPanel));
    EXPECT_TRUE(isShown(LoginKey::kSaveKey));
    // The panel shows one of two buttons for the choice, and a tap on the one swaps in the other.
    // A login made in this state empties the stored password but keeps the name.
    tapWidget(LoginKey::kSaveKey);
    EXPECT_TRUE(isShown(LoginKey::kUnsaveKey));
    tapWidget(LoginKey::kLogin);
    ASSERT_TRUE(serveUntil([this] { return loggedIn(); }));
    EXPECT_EQ(stored::load("KW_DATA_SAVE_KEY_0_0"), "");
    EXPECT_EQ(stored::load("KW_DATA_SAVE_NAME_0_0"), "mei_2024");

    CLobbyManager::shareLobbyManager()->CancelLinkSRS();
    server.forgetRequests();
    // The guest way is open again, yet a stored name without a password must lead neither to a
    // login nor to a request for a guest.
    ASSERT_TRUE(start(0));
    serveSeconds(2);
    EXPECT_TRUE(server.logins().empty());
    EXPECT_EQ(web.countTo("/index.php"), 0u);
    EXPECT_EQ(boxText(), "");
}

TEST_F(AppAccounts, ALinkThatFailsUnderTheAutomaticLoginAsksOnce) {
    ASSERT_TRUE(start(1));
    // Saved through the running lobby, so that the next start finds an account and tries to log in
    // by itself.
    login().SaveUserAccount("g7105", "Qz81xT", TRUE, FALSE, UserType::kPlatform);
    CLobbyManager::shareLobbyManager()->CancelLinkSRS();
    server.refuseLinks();
    // The first start made calls of its own; without this they would be counted among the four
    // attempts to connect.
    device().forgetCalls();
    ASSERT_TRUE(start());
    EXPECT_EQ(device().callsOf("Connect").size(), 4u);
    EXPECT_EQ(boxText(), kReconnectQuestion);
    EXPECT_FALSE(isShown(HintKey::kLoadingBack));
    // Runs well past the failure, to show that no message about a timeout is logged and that a box
    // is still there to read.
    stepSeconds(16);
    EXPECT_FALSE(isShown(LoginKey::kLoadingCancel));
    EXPECT_NE(textOf("KW_TITLE_HINT") + boxText(), "");
    EXPECT_FALSE(log.contains("操作超时啦"));
    EXPECT_EQ(web.countTo("/index.php"), 0u);
}

TEST_F(AppAccounts, ACardCheckInterruptsTheLoginTwiceAndIsAnsweredEachTime) {
    ASSERT_TRUE(start(1));
    login().SaveUserAccount("mei_2024", "q8w2e6r4", TRUE, FALSE, UserType::kPlatform);
    CLobbyManager::shareLobbyManager()->CancelLinkSRS();
    // Each check holds its two ids, which must come back with the answer, and the three positions
    // on the card that are asked for.
    server.world.cardChecks = {{41, 42, "B3|F1|H7"}, {43, 44, "A2|C4|E6"}};
    ASSERT_TRUE(start(1));
    for (const auto& [positions, answers, expected] :
         {std::tuple{std::array{"B3", "F1", "H7"}, std::array{"12", "34", "56"}, "B3:12|F1:34|H7:56"},
          std::tuple{std::array{"A2", "C4", "E6"}, std::array{"65", "43", "21"}, "A2:65|C4:43|E6:21"}}) {
        // The first position is compared too, since the panel being shown does not tell which
        // check it belongs to: B3 is the first and A2 the second.
        ASSERT_TRUE(serveUntil([&] { return isShown("KW_ECARD") && textOf("KW_ECARD_TEXT0") == positions[0]; }));
        EXPECT_FALSE(isShown(HintKey::kLoadingBack));
        EXPECT_FALSE(isShown(LoginKey::kBackdrop));
        for (int n = 0; n < 3; ++n) {
            EXPECT_EQ(textOf("KW_ECARD_TEXT" + std::to_string(n)), positions[n]);
            // The fields must be empty in each round, so that the answers to the first check are
            // not sent for the second.
            EXPECT_EQ(textOf("KW_ECARD_PASSWORD" + std::to_string(n)), "");
            static_cast<LCCFunc&>(root()).SetText("KW_ECARD_PASSWORD" + std::to_string(n), answers[n]);
        }
        photograph("card");
        // Counted before the tap, so that the wait ends on the answer to this round: from 0 to 1,
        // then from 1 to 2.
        const size_t before = server.world.cardAnswers.size();
        tapWidget("KW_BTN_ECARD_LOGIN");
        EXPECT_FALSE(isShown("KW_GUI_MIKA_BACK"));
        ASSERT_TRUE(serveUntil([&] { return server.world.cardAnswers.size() == before + 1; }));
        // The panel joins each position to its answer with a colon and the pairs with bars, so B3
        // and 12 become B3:12.
        EXPECT_EQ(server.world.cardAnswers.back().answer, expected);
    }
    EXPECT_EQ(server.world.cardAnswers[0].askId, 41);
    EXPECT_EQ(server.world.cardAnswers[0].subAskId, 42);
    EXPECT_EQ(server.world.cardAnswers[1].askId, 43);
    ASSERT_TRUE(serveUntil([] { return loggedIn(); }));
    EXPECT_FALSE(log.contains("B3:12"));
}

TEST_F(AppAccounts, AGuestWithoutAGameNameFillsItUpAndLogsInAgain) {
    constexpr const char* kSalt = "fifteen-chrsalt";
    // Set before the start, with the guest's address and key repeated beside the address and salt
    // of the service that takes the name.
    server_wire::useSettings(formatText(R"("web.guestAccountUrl": "%s", "web.areaKey30": "%s",
                                           "web.productRegistrationUrl": "%s", "web.productRegistrationSalt": "%s")",
                                        web.root().c_str(), kAreaKey, web.root().c_str(), kSalt));
    // Written where the web's reply is made and read where the server decides on a login; being
    // atomic, it holds if the two run on different threads.
    std::atomic<bool> filledUp = false;
    server.world.needsFillUp = [&filledUp] { return !filledUp; };
    server.world.player.account = "g7105";
    server.world.player.platformId = "g7105";
    server.world.player.numId = 7105;
    // The panel must take this over as its choice, and the same 0 must come back in the request.
    server.world.player.sex = '0';
    web.answerWith("/registerv2/newipadreg.ashx", [&filledUp](const WebRequest&) {
        filledUp = true;
        return WebReply{.body = R"({"errno":"0","errmsg":"补填成功"})"};
    });
    RecordingKeyboard keyboard;
    ASSERT_TRUE(start());
    ASSERT_TRUE(serveUntil([] { return isShown("KW_GUI_FILL_UP_BACK"); }));
    EXPECT_EQ(boxText(), "");
    EXPECT_EQ(textOf("KW_TEXT_FILL_UP_PT_ID"), "g7105");
    EXPECT_TRUE(static_cast<LCCFunc&>(root()).GetCheck("KW_PUSHBTN_FILL_UP_WOMAN"));
    photograph("fill-up");

    // A name that begins with a digit is refused with a box, which has to be answered before the
    // field can be used again.
    typeInto("KW_TEXT_FILL_UP_USER_ID", "9号");
    tapWidget("KW_BTN_FILL_UP_COMMIT");
    serveUntil([] { return !boxText().empty(); });
    EXPECT_EQ(boxText(), "第一位不得为数字");
    answerBox(true);
    tapWidget("KW_TEXT_FILL_UP_USER_ID");
    // The refused text is cleared, so that the new name is submitted by itself.
    static_cast<LCCFunc&>(root()).ClearText("KW_TEXT_FILL_UP_USER_ID");
    typeInto("KW_TEXT_FILL_UP_USER_ID", "阿梅");
    tapWidget("KW_BTN_FILL_UP_COMMIT");
    ASSERT_TRUE(serveUntil([] { return loggedIn(); }));
    // The first request already carries the good name, which shows that the refused one was not
    // sent.
    const WebRequest sent = web.requestsTo("/registerv2/newipadreg.ashx").at(0);
    // The signature covers the parameters in the order of their names, joined without separators,
    // with the name unescaped and the salt at the end. The query has another order and the name as
    // escaped UTF-8.
    EXPECT_EQ(sent.query, "ptid=g7105&ptnumid=7105&username=%E9%98%BF%E6%A2%85&sex=0&signature=" +
                              md5Hex(std::string("ptid=g7105ptnumid=7105sex=0username=阿梅") + kSalt));
    const std::vector<LobbyServer::Login> logins = server.logins();
    // The first login is the one that was told to fill up the name; the second follows by itself
    // with the same guest account.
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_EQ(logins[1].account + "/" + logins[1].password, "g7105/Qz81xT");
    EXPECT_EQ(logins[1].areaId, 30u);
    EXPECT_FALSE(isShown("KW_GUI_FILL_UP_BACK"));
}

TEST_F(AppAccounts, APartnerChannelLogsInWithThePartnersAccount) {
    server.world.player.secondName = "g7105";
    // Used in place of start, since the partner's channel has to be set, and set ahead of
    // InitSDKData.
    const auto startOnChannel = [this] {
        return launchWith([this] {
            data.SetQuickRegistAccountType(0);
            data.SetIsOpenBindMobilePhone(false);
            data.SetSdkAndroidIDs(std::to_string(SdkType::kXinyou));
            CThirdSDKManager::ShareThirdSDKManager()->InitSDKData();
        });
    };
    storeLastRun("30");
    ASSERT_TRUE(startOnChannel());
    // The app must have asked the device for the partner's login before the test can answer it by
    // its index.
    ASSERT_TRUE(runUntil([this] { return !device().partnerLogins().empty(); }));
    EXPECT_EQ(device().partnerLogins()[0].className, "IAPXinyouTV");
    device().answerPartnerLogin(0, {{"authorizationCode", "ac-77"}});
    ASSERT_TRUE(serveUntil([] { return loggedIn(); }));

    const std::vector<WebRequest> asked = web.requestsTo("/index.php");
    // One request, not two: with a partner's code the app asks for the account at once, without
    // the device check.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].method + " " + asked[0].query, "POST c=newreg&a=get_account&datatype=json");
    const std::optional<Json::Value> args = decipheredArgs(asked[0], kAreaKey);
    ASSERT_TRUE(args);
    EXPECT_EQ((*args)["other"]["type"].asString() + " " + (*args)["other"]["authorizationCode"].asString(),
              "xinyou ac-77");
    const std::vector<LobbyServer::Login> logins = server.logins();
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].account + "/" + logins[0].password, "g7105/Qz81xT");
    EXPECT_EQ(logins[0].areaId, 30u);
    // A partner's account logs in by user id, where the guest's went by platform id.
    EXPECT_EQ(logins[0].userType, LOGIN_BY_USER_ID);
    // The account may be stored a little after the login. If it does not come, the next line
    // reports it.
    serveUntil([] { return !stored::load("KW_DATA_SAVE_NAME_0_0").empty(); });
    EXPECT_EQ(stored::load("KW_DATA_SAVE_NAME_0_0"), "g7105");
    // What is stored is not the password itself; reveal turns it back for the comparison.
    EXPECT_EQ(saved_password::reveal(stored::load("KW_DATA_SAVE_KEY_0_0")), "Qz81xT");
    EXPECT_TRUE(log.contains("authorizationCode"));
    // The log may name the field authorizationCode, but neither its value nor the password.
    EXPECT_FALSE(log.contains("ac-77") || log.contains("Qz81xT"));

    // The partner's login comes first at every start; cancelled, it leaves the player on the lobby, asking nothing.
    CLobbyManager::shareLobbyManager()->CancelLinkSRS();
    server.forgetRequests();
    web.clearRequests();
    ASSERT_TRUE(startOnChannel());
    ASSERT_TRUE(runUntil([this] { return !device().partnerLogins().empty(); }));
    // The result 2 is the partner's cancel, as the logged message at the end confirms. The two
    // seconds after it show that no login or request follows.
    device().answerPartnerLogin(2);
    serveSeconds(2);
    EXPECT_TRUE(server.logins().empty());
    EXPECT_TRUE(web.requests().empty());
    EXPECT_EQ(boxText(), "");
    EXPECT_TRUE(log.contains("CQA:新游sdk取消登录"));
}

// The same fixture with the lobby built for a television, where widgets are reached and pressed by
// the remote instead of tapped.
class AppAccountsOnTv : public AppAccounts {
protected:
    AppAccountsOnTv() : AppAccounts(true) {}

    // A failed ASSERT leaves this helper but not the test that called it, so the callers wrap it
    // in ASSERT_NO_FATAL_FAILURE.
    void pressAll(const std::string& keys) {
        for (const char key : keys) {
            ASSERT_TRUE(pressByRemote("keyboard" + std::string(1, key))) << key;
        }
    }
};

TEST_F(AppAccountsOnTv, APlayerLogsInByTheRemoteAlone) {
    ASSERT_TRUE(start(1));
    EXPECT_EQ(web.requests().size(), 0u);
    ASSERT_TRUE(pressByRemote(LoginKey::kChangeUser));
    stepSeconds(1);
    EXPECT_TRUE(isShown(LoginKey::kPanel));
    ASSERT_TRUE(pressByRemote(LoginExKey::kNameButton));
    EXPECT_TRUE(isShown(LoginExKey::kKeyboard));
    ASSERT_NO_FATAL_FAILURE(pressAll("mei_2024"));
    EXPECT_EQ(textOf(LoginExKey::kNameText), "mei_2024");
    // The remote stays on the keyboard until it is put away.
    ASSERT_TRUE(pressByRemote(LoginExKey::kDone));
    ASSERT_TRUE(pressByRemote(LoginExKey::kPasswordButton));
    ASSERT_NO_FATAL_FAILURE(pressAll("q8w2e6r5"));
    // The same correction as in the test by touch, so both ways must end in the same password.
    ASSERT_TRUE(pressByRemote(LoginExKey::kBackspace));
    ASSERT_NO_FATAL_FAILURE(pressAll("4"));
    EXPECT_EQ(textOf(LoginExKey::kPasswordText), "q8w2e6r4");
    ASSERT_TRUE(pressByRemote(LoginExKey::kDone));
    EXPECT_FALSE(isShown(LoginExKey::kKeyboard));
    ASSERT_TRUE(pressByRemote(LoginKey::kLogin));
    ASSERT_TRUE(serveUntil([] { return loggedIn(); }));
    ASSERT_EQ(server.logins().size(), 1u);
    EXPECT_EQ(server.logins()[0].account + "/" + server.logins()[0].password, "mei_2024/q8w2e6r4");
    EXPECT_EQ(server.logins()[0].areaId, 30u);
    // The name can be stored after the login is reported, so it is waited for here and compared
    // below.
    serveUntil([] { return !stored::load("KW_DATA_CUR_NAME").empty(); });
    EXPECT_FALSE(isShown(LoginKey::kBackdrop));
    EXPECT_EQ(stored::load("KW_DATA_CUR_NAME"), "mei_2024");
}

}  // namespace
