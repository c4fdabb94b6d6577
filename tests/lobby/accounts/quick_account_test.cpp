/*
 * Runs the guest account module against a local web server that plays both the account check and
 * the registration service. ObtainQuickAccount asks /index.php first, and the status in that reply
 * decides whether the flow ends there or goes on to register a new guest. Replies and answers pile
 * up in the fixture's lists, so a test waits for a count of replies before it reads the answers,
 * the account or the box. The last test needs no server and checks the text of the arguments
 * alone.
 */
#include "lobby/accounts/guest/quick_account.h"

#include "lobby/accounts/guest/guest_service.h"

#include "base/format.h"
#include "support/web/guest_args.h"

#include "account_module_test.h"

namespace {

// Goes into the settings and also into the checks of signature and cipher text, so a request holds
// only if the module used this key.
constexpr const char* kAreaKey = "00112233445566778899aabbccddeeff";

class GuestAccount : public AccountModuleTest<CQuickAccount> {
protected:
    void SetUp() override {
        // Both services share one root, so the tests tell them apart by path.
        server_wire::useSettings(formatText(R"("web.guestAccountUrl": "%s", "web.registrationUrl": "%s",
                                               "web.areaKey1": "%s")",
                                            web.root().c_str(), web.root().c_str(), kAreaKey));
        data.SetDefAreaID(1);
        open("");
    }
    // The status goes in without quotes and arrives as a number, -2 and not "-2".
    void checkAnswers(const char* status) {
        web.answer("/index.php", formatText(R"({"code":0,"message":"","data":{"status":%s,"pt_id":"g1",
            "userid":"u1","numid":"11","password":"pw1"}})",
                                            status));
    }
};

TEST_F(GuestAccount, ACheckThatFindsNoGuestRegistersOne) {
    data.SetQuickRegistAccountType(2);
    data.SetVQRegisterID("R 1&");
    checkAnswers("-2");
    web.answer("/user/register/quick.json", R"({"status":0,"ptId":"g9","password":"Qz","vaskId":1234})");
    module->ObtainQuickAccount();
    ASSERT_TRUE(awaitReplies(2));
    // Two replies give two answers: the check reports no account, then the registration reports
    // one.
    EXPECT_EQ(answers, (std::vector<int>{CQuickAccount::kNoAccount, CQuickAccount::kAccount}));
    const std::vector<WebRequest> quick = web.requestsTo("/user/register/quick.json");
    ASSERT_EQ(quick.size(), 1u);
    // The register id goes encoded.
    EXPECT_EQ(quick[0].query, "appId=R+1%26&userIp=192.0.2.1");
    // The service sends vaskId as a JSON number, and the account keeps it as text with six
    // decimals: 1234 becomes "1234.000000".
    const TQUICKACCOUNTINFO account = module->GetQuickAccountInfo();
    EXPECT_EQ(account.passportId + " " + account.password + " " + account.numId, "g9 Qz 1234.000000");
    EXPECT_TRUE(data.GetIsQuickAccount("g9"));

    const WebRequest check = web.requestsTo("/index.php")[0];
    EXPECT_TRUE(guestSignatureHolds(check, kAreaKey));
    EXPECT_EQ((*decipheredArgs(check, kAreaKey))["areaid"].asString(), "1");
}

TEST_F(GuestAccount, AGuestTurnedRegularComesWithoutItsPassword) {
    data.SetQuickRegistAccountType(0);
    // The reply does hold "pw1"; with status -1 the module must drop it and keep it out of the log
    // too.
    checkAnswers("-1");
    module->ObtainQuickAccount();
    ASSERT_TRUE(awaitReplies(1));
    EXPECT_EQ(answers, (std::vector<int>{CQuickAccount::kRegularAccount}));
    EXPECT_EQ(module->GetQuickAccountInfo().passportId, "g1");
    EXPECT_EQ(module->GetQuickAccountInfo().password, "");
    EXPECT_FALSE(log.contains("pw1"));
}

struct RefusalCase {
    WebReply reply;
    const char* title;
    const char* text;
};

TEST_F(GuestAccount, EveryRefusalShowsOneBox) {
    data.SetQuickRegistAccountType(0);
    for (const RefusalCase& row : {RefusalCase{{.body = "", .status = 500}, "提醒", "申请快速账号出错"},
                                   {{.body = "not json"}, "异常", "无法解析快速注册或转正数据。"},
                                   {{.body = R"({"code":3,"message":"设备被封"})"}, "异常", "设备被封"}}) {
        // Both lists are emptied, or awaitReplies(1) would be met at once by the row before.
        replies.clear();
        answers.clear();
        web.answerOnce("/index.php", row.reply);
        module->ObtainQuickAccount();
        ASSERT_TRUE(awaitReplies(1));
        EXPECT_EQ(answers, (std::vector<int>{CQuickAccount::kNoAccount}));
        EXPECT_EQ(box(), row.text);
        EXPECT_EQ(text("KW_TITLE_HINT"), row.title);
        answerBox();
        run(2);
    }
}

TEST_F(GuestAccount, WithoutARegisterIdNothingIsAsked) {
    data.SetQuickRegistAccountType(1);
    data.SetVQRegisterID("");
    module->ObtainQuickAccount();
    run(10);
    EXPECT_TRUE(web.requests().empty());
    EXPECT_TRUE(replies.empty());
}

// The service deciphers and signs the very text its own clients write: one line, members in order, characters
// beyond ASCII escaped, a final newline.
TEST(GuestService, ArgumentsAreWrittenAsTheServicesClientsWriteThem) {
    // The nickname goes in first and comes out last, since members are written by name and not by
    // insertion. Text stays quoted and the number 1007 does not.
    Json::Value arguments(Json::objectValue);
    arguments["nickname"] = "小梅花";
    arguments["areaid"] = "30";
    arguments["fields"]["sex"] = "0";
    arguments["gameid"] = 1007;
    EXPECT_EQ(
        guest_service::writeArguments(arguments),
        "{\"areaid\":\"30\",\"fields\":{\"sex\":\"0\"},\"gameid\":1007,\"nickname\":\"\\u5c0f\\u6885\\u82b1\"}\n");
}

}  // namespace
