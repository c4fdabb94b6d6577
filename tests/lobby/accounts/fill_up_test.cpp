/*
 * Covers the panel on which a player fills in a missing name and sex, from the local name rules to
 * the reply. The default area selects the service: 30 goes to the product registration, 1 to the
 * family service, and they differ in request, signature and reply format. Both addresses are the
 * scripted web's root, so the path shows which was asked. SetUp ends by opening the panel for area
 * 30, and tests for area 1 switch afterwards.
 */
#include "lobby/accounts/fill_up/fill_up.h"

#include "base/format.h"
#include "support/web/guest_args.h"

#include "account_module_test.h"

namespace {

constexpr const char* kFamilySalt = "sixteen-chr-salt";
constexpr const char* kProductSalt = "fifteen-chrsalt";

class FillUp : public AccountModuleTest<CFillUp> {
protected:
    void SetUp() override {
        server_wire::useSettings(formatText(
            R"("web.familyNicknameUrl": "%s", "web.familyNicknameSalt": "%s", "web.productRegistrationUrl": "%s",
               "web.productRegistrationSalt": "%s")",
            web.root().c_str(), kFamilySalt, web.root().c_str(), kProductSalt));
        TLOBBYPLAYERDATA player;
        player.plus.passportAccount = "g7105";
        player.plus.passportNumber = "7105";
        // Opens the panel with the woman's button checked, and is sent as sex=0 unless a test
        // checks the other.
        player.plus.sex = '0';
        data.SetSelfData(player);
        data.SetDefAreaID(30);
        open(panels(FillUpKey::kPanel) + labels(FillUpKey::kPassport) +
             elements("EditCtrl", FillUpKey::kName, R"(Size="200,40")") +
             R"(<GUI Type="Gui" Size="300,40"><GUI Type="PushButton" Key="KW_PUSHBTN_FILL_UP_MAN" Res="Test.Frames"
                 Radio="1" Size="40,40"/><GUI Type="PushButton" Key="KW_PUSHBTN_FILL_UP_WOMAN" Res="Test.Frames"
                 Radio="1" Size="40,40" Offset="60,0"/></GUI>)");
        // This call opens the panel and fills in the account name, so the player data and controls
        // must be in place first.
        module->DealWithOnRespPlayerDataNeedFillUp(2, "", player);
    }
    void commit(const std::string& name) {
        bus.SetText(FillUpKey::kName, name);
        click(FillUpKey::kCommit);
    }
};

struct NameCase {
    const char* name;
    const char* reason;
};

TEST_F(FillUp, RefusedNamesSendNothing) {
    EXPECT_TRUE(shown(FillUpKey::kPanel));
    EXPECT_EQ(text(FillUpKey::kPassport), "g7105");
    EXPECT_TRUE(bus.GetCheck(FillUpKey::kWoman));
    EXPECT_FALSE(bus.GetCheck(FillUpKey::kMan));
    // Six Chinese characters count as 12, over the limit of 10. The last name has only two
    // characters, but one lies outside the lobby's charset, and it gets the same length message.
    for (const NameCase& row : {NameCase{"9号", "第一位不得为数字"},
                                {"#a", "第一位不得为井号"},
                                {"*a", "第一位不得为星号"},
                                {"_a", "第一位不得为下划线"},
                                {"梅花梅花梅花", "不得超过5个中文或10个字符"},
                                {"梅\xF0\x9F\x98\x80", "不得超过5个中文或10个字符"}}) {
        commit(row.name);
        EXPECT_EQ(box(), row.reason) << row.name;
        EXPECT_EQ(text("KW_TITLE_HINT"), "");
        // Closes this row's box so that the next row reads its own.
        answerBox();
        run(2);
    }
    // An empty name opens no box; the focus just moves to the name field.
    commit("");
    EXPECT_TRUE(bus.IsFocus(FillUpKey::kName));
    // Gives a wrongly sent request time to show up before the list is checked.
    run(5);
    EXPECT_TRUE(web.requests().empty());
}

TEST_F(FillUp, TheOtherProductsServiceSignsTheNameAsTyped) {
    web.answer("/registerv2/newipadreg.ashx", R"({"errno":"0","errmsg":"补填成功"})");
    commit("阿梅");
    EXPECT_EQ(text("KW_LOADING_TIP"), "正在补填,请稍后");
    ASSERT_TRUE(awaitReplies(1));
    EXPECT_EQ(answers, (std::vector<int>{CFillUp::kFilledUp}));
    const WebRequest sent = web.requestsTo("/registerv2/newipadreg.ashx").at(0);
    // The query carries the name percent-encoded, but the signature covers it as typed, with the
    // pairs joined without separators, sex before username, and the salt at the end.
    EXPECT_EQ(sent.query, "ptid=g7105&ptnumid=7105&username=%E9%98%BF%E6%A2%85&sex=0&signature=" +
                              md5Hex(std::string("ptid=g7105ptnumid=7105sex=0username=阿梅") + kProductSalt));
    EXPECT_EQ(box(), "补填成功");
    EXPECT_FALSE(shown(FillUpKey::kPanel));
}

struct ReplyCase {
    int32_t area;
    const char* reply;
    int answer;
    const char* shown;
};

// Area 30 answers in JSON and area 1 with a bare number. A page that is not JSON counts as
// answered with an empty text, an unlisted code such as -99 gets the general message, and 123
// means success. Only success hides the panel.
TEST_F(FillUp, EachAreaReadsItsOwnReply) {
    for (const ReplyCase& row :
         {ReplyCase{30, R"({"errno":"3","errmsg":"名字已占用"})", CFillUp::kAnswered, "名字已占用"},
          {30, "<html>", CFillUp::kAnswered, ""},
          {1, "-8", CFillUp::kAnswered, "用户名已经存在，请更换用户名！"},
          {1, "-99", CFillUp::kAnswered, "补填失败，请重试！"},
          {1, "123", CFillUp::kFilledUp, "补填成功！"}}) {
        data.SetDefAreaID(row.area);
        // Reopens the panel for each row, since a success would have hidden it.
        module->ShowFillUpPanel(TRUE);
        EXPECT_EQ(module->OnRespFillUpInfo(kHttpSucceeded, row.reply), row.answer) << row.reply;
        EXPECT_EQ(box(), row.shown) << row.reply;
        EXPECT_EQ(shown(FillUpKey::kPanel), row.answer != CFillUp::kFilledUp);
        answerBox();
        run(2);
    }
    EXPECT_EQ(module->OnRespFillUpInfo(kHttpFailed, "down"), CFillUp::kAnswered);
    // All earlier boxes were answered, so the one left is from the failed request.
    EXPECT_EQ(device.boxes().size(), 1u);
}

TEST_F(FillUp, TheFamilyServiceGetsTheNumberAndEncodedTexts) {
    data.SetDefAreaID(1);
    web.answer("/srvcenter/nick_reg2.php", "5");
    // Replaces the woman's choice from SetUp, which is why the query ends in sex=1.
    bus.SetCheck(FillUpKey::kMan, TRUE);
    commit("阿梅");
    ASSERT_TRUE(awaitReplies(1));
    const WebRequest sent = web.requestsTo("/srvcenter/nick_reg2.php").at(0);
    const std::string name = "%E9%98%BF%E6%A2%85";
    // Here the signature covers the encoded name, after number and account and before the salt;
    // sex is sent but not signed.
    EXPECT_EQ(sent.query,
              "zrid=7105&zrpt=g7105&name=" + name + "&vkey=" + md5Hex("7105g7105" + name + kFamilySalt) + "&sex=1");
}

}  // namespace
