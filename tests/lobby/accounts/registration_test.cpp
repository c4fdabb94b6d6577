/*
 * Checks the registration panels: the personal one with its name, password, nickname and picture
 * code rules, the mobile phone one with its SMS code, and the entry button that opens them. The
 * rule tests call the check methods directly with a table of texts. The others build a small
 * scene, set up replies on a local web server and act through clicks or edit commands. Replies are
 * counted from the start of a test, so each awaitReplies number includes the earlier ones.
 */
#include "lobby/accounts/register/mobile_phone_regist.h"
#include "lobby/accounts/register/personalized_regist.h"

#include "base/files.h"
#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "gui/bindings/widgets/button.h"
#include "support/engine/stage.h"

#include "account_module_test.h"

namespace {

// The tests read the first character of message to learn whether the text should pass, so it has
// to be an empty string and not null.
struct RuleCase {
    std::string text;
    const char* message;  // empty when it passes
};

class PersonalRules : public AccountModuleTest<CPersonalizedRegist> {
protected:
    // The edit is needed because CheckRepeatPasswordError compares its argument with the text of
    // this widget.
    void SetUp() override { open(elements("EditCtrl", "KW_PR_EDIT_PASSWORD", R"(Size="80,30")")); }
};

TEST_F(PersonalRules, AccountNamesPasswordsAndNicknames) {
    std::string message;
    // Account names run from 4 to 16 characters. "1abc" has a fitting length and fails for its
    // first digit, "ab_cd" for the underscore, and the letters a to q make 17, one too many.
    for (const RuleCase& row : {RuleCase{"1abc", "第一位不得为数字"},
                                {"abc", "长度是4-16个数字或字母"},
                                {"ab_cd", "只能是数字或字母,不区分大小写"},
                                {"abcdefghijklmnopq", "长度是4-16个数字或字母"},
                                {"mahjong88", ""}}) {
        EXPECT_EQ(module->CheckAccountError(row.text, message), *row.message == 0) << row.text;
        // The same string serves every row, so "mahjong88" also shows that a passing check clears
        // the message left by the row before.
        EXPECT_EQ(message, row.message) << row.text;
    }
    // Digits alone or letters alone are too weak, while a mix passes even with repeats, as
    // "aaaaaa1b" does. "abc12" has 5 characters, one short of the least; "abc12_x" has 7 and fails
    // for the underscore.
    for (const RuleCase& row : {RuleCase{"aaaaaa1b", ""},
                                {"12345678", "密码强度太弱"},
                                {"abcdefgh", "密码强度太弱"},
                                {"qwzx1234", ""},
                                {"Qwzx1234", ""},
                                {"a1b2c3", ""},
                                {"k7m2x9q4", ""},
                                {"abc12", "长度必须是6-20个字符"},
                                {"abc12_x", "密码只能由数字或字母组成"}}) {
        EXPECT_EQ(module->CheckNewPasswordError(row.text, message), *row.message == 0) << row.text;
        EXPECT_EQ(message, row.message) << row.text;
    }
    // A Chinese character counts as two: "梅花" makes 4 and just passes, nine of them make 18 and
    // exceed 16. In the sixth row "梅" gives 2 and the four-byte character after it does not bring
    // the count up to 4. The last row tries a very long text, which must end in the ordinary
    // message.
    for (const RuleCase& row : {RuleCase{"abc", "不得少于2个中文或4个字符"},
                                {"梅花", ""},
                                {"一二三四五六七八九", "不得超过8个中文或16个字符"},
                                {"ab cd", "您的昵称包含非法字符"},
                                {"", "昵称不能为空"},
                                {"梅\xF0\x9F\x98\x80", "不得少于2个中文或4个字符"},
                                {std::string(10'000, 'a'), "不得超过8个中文或16个字符"}}) {
        EXPECT_EQ(module->CheckNickNameError(row.text, message), *row.message == 0) << row.text.substr(0, 30);
        EXPECT_EQ(message, row.message) << row.text;
    }
    bus.SetText("KW_PR_EDIT_PASSWORD", "k7m2x9q4");
    EXPECT_TRUE(module->CheckRepeatPasswordError("k7m2x9q4", message));
    EXPECT_FALSE(module->CheckRepeatPasswordError("k7m2x9q5", message));
    EXPECT_EQ(message, "两次密码输入不一致");
}

// One reply to the nickname's fill-up. The area decides how the body is read, and registered is
// what OnRespHttpResult should return for it.
struct FillUpReplyCase {
    int32_t area;
    const char* body;
    bool registered;
    const char* error;  // the nickname's reason line; empty when none shows
};

class PersonalNickname : public AccountModuleTest<CPersonalizedRegist> {
protected:
    void SetUp() override {
        open(panels("KW_PR_NICKNAME_ENABLE KW_PR_NICKNAME_ERROR_BACK") + labels("KW_PR_NICKNAME_ERROR"));
    }
};

// The other product's service writes the name only when it says "errno" 0; a refusal without its message is no
// success, and neither is a reply that does not parse.
TEST_F(PersonalNickname, TheFillUpSucceedsOnlyWhereTheServiceSaysSo) {
    // Area 10 answers in JSON, where "errno" may be the text "0" or the number 0. Area 1 answers
    // with a bare number: 12 succeeds, -8 means the name is taken, and 0, which would be a success
    // in the other form, is a refusal with the general text. Two rows are refused without showing
    // a reason line.
    for (const FillUpReplyCase& row : {FillUpReplyCase{10, R"({"errno":"0","errmsg":"ok"})", true, ""},
                                       {10, R"({"errno":0})", true, ""},
                                       {10, R"({"errno":"6","errmsg":"昵称已经存在"})", false, "昵称已经存在"},
                                       {10, R"({"errno":"3"})", false, ""},
                                       {10, "<html>", false, ""},
                                       {1, "12", true, ""},
                                       {1, "-8", false, "昵称已经存在"},
                                       {1, "0", false, "修改信息失败，请重试！"}}) {
        data.SetDefAreaID(row.area);
        // Hides the line that the row before may have left; otherwise the refusal with "errno" 3,
        // which brings no message, would find the earlier one still showing.
        module->ShowNickNameError(FALSE, 0, "");
        EXPECT_EQ(module->OnRespHttpResult(EREQ_PR_FILL_UP_NICKNAME, kHttpSucceeded, row.body), row.registered)
            << row.body;
        EXPECT_EQ(shown("KW_PR_NICKNAME_ERROR_BACK"), *row.error != 0) << row.body;
        if (*row.error != 0) {
            EXPECT_EQ(text("KW_PR_NICKNAME_ERROR"), row.error) << row.body;
        }
    }
}

class PersonalPicture : public AccountModuleTest<CPersonalizedRegist> {
protected:
    void SetUp() override {
        server_wire::useSettings(formatText(R"("web.registrationUrl": "%s")", web.root().c_str()));
        data.SetVQRegisterID("R100");
        // This answer stands for the whole test and names the same picture address each time, so
        // only the picture's size tells one code from the next.
        web.answer("/user/validate-code.json",
                   formatText(R"({"status":0,"sessionKey":"s-91","imgSrc":"%s/pic.png"})", web.root().c_str()));
        open(panels("KW_PR_PANCEL KW_PR_BACK_1 KW_PR_BACK_2 KW_PR_BACK_3") +
             elements("Gui", "KW_PR_PICCODE_PICTURE", R"(Size="160,52" Capture="0")") +
             elements("EditCtrl", "KW_PR_EDIT_PICCODE", R"(Size="80,30")"));
    }
    // Makes a plain picture and serves it for one request. The file is written over on each call,
    // which does no harm because its bytes are copied into the reply first.
    void servePicture(int width, int height) {
        const std::string file = device.dataFolder().path() + "/served.png";
        writePng(file, width, height, {240, 230, 200, 255});
        web.answerOnce("/pic.png", WebReply{.body = readFile(file).value_or(""), .contentType = "image/png"});
    }
    // The size of the picture that shows, or "none".
    std::string picture() {
        // Visibility is checked as well as the texture, since a hidden widget may still hold an
        // old one. %g writes whole sizes without decimals, as in "120x40".
        const auto* sprite = dynamic_cast<engine::Sprite*>(stage.widget("KW_PR_PICCODE_PICTURE")->GetNode());
        if (!shown("KW_PR_PICCODE_PICTURE") || !sprite || !sprite->texture()) {
            return "none";
        }
        const engine::Size size = sprite->texture()->size();
        return formatText("%gx%g", size.width, size.height);
    }
};

// Every code has the same file: each shows its own picture, and one whose picture did not come shows none, not the
// code before; the player then asks for another.
TEST_F(PersonalPicture, EachCodeShowsItsOwnPictureOrNone) {
    servePicture(120, 40);
    // Opening the panel asks for the first code by itself. A code adds one to the count of
    // replies, although it takes two web requests, one for the code and one for its picture.
    module->ShowPersionRegistPancel(TRUE);
    ASSERT_TRUE(awaitReplies(1));
    EXPECT_EQ(picture(), "120x40");

    // One byte over the limit of 1048576. The content type is that of a picture, and the log line
    // below shows that the size was the reason to refuse it.
    web.answerOnce("/pic.png", WebReply{.body = std::string(HttpManager::kLargestBlockingDownload + 1, 'p'),
                                        .contentType = "image/png"});
    click("KW_PR_BTN_PICCODE");
    ASSERT_TRUE(awaitReplies(2));
    EXPECT_EQ(picture(), "none");
    EXPECT_TRUE(log.contains("/pic.png is larger than 1048576 bytes")) << log.text();

    servePicture(100, 30);
    click("KW_PR_BTN_PICCODE");
    ASSERT_TRUE(awaitReplies(3));
    EXPECT_EQ(picture(), "100x30");
    // A second good picture follows straight on the first. As both come from one address, a
    // texture kept under its name would show 100x30 again.
    servePicture(90, 20);
    click("KW_PR_BTN_PICCODE");
    ASSERT_TRUE(awaitReplies(4));
    EXPECT_EQ(picture(), "90x20");
    EXPECT_EQ(web.countTo("/user/validate-code.json"), 4u);
}

class MobileRegistration : public AccountModuleTest<CMobilePhoneRegist> {
protected:
    void SetUp() override {
        server_wire::useSettings(formatText(R"("web.registrationUrl": "%s")", web.root().c_str()));
        data.SetVQRegisterID("R100");
        std::string fields;
        // Each infix gives one field its mark, its error line and its edit: "NUMBER" makes
        // KW_MR_NUMBER_ENABLE, KW_MR_NUMBER_ERROR_BACK, KW_MR_NUMBER_ERROR and KW_MR_EDIT_NUMBER.
        for (const char* infix : {"NUMBER", "PICCODE", "SMSCODE"}) {
            fields += panels(formatText("KW_MR_%s_ENABLE KW_MR_%s_ERROR_BACK", infix, infix)) +
                      labels(formatText("KW_MR_%s_ERROR", infix)) +
                      elements("EditCtrl", formatText("KW_MR_EDIT_%s", infix), R"(Size="80,30")");
        }
        open(fields + panels("KW_MR_PANCEL KW_MR_BACK_1 KW_MR_BACK_2 KW_MR_BACK_3") +
             elements("Button", "KW_MR_BTN_SMSCODE", R"(Res="Test.Frames" Size="40,40")"));
        // Opening the panel already brings one reply, so the first field that a test finishes is
        // reply number 2.
        module->ShowMobilePhoneRegistPancel(TRUE);
    }
    // Puts the text into the edit and then ends the edit, which starts the check. The command
    // carries no text, so the edit has to hold it beforehand.
    void finish(const std::string& infix, const std::string& text) {
        bus.SetText("KW_MR_EDIT_" + infix, text);
        module->OnUICommand("KW_MR_EDIT_" + infix, Command::kEditReturn, 0, 0);
    }
    bool smsButtonEnabled() { return dynamic_cast<uiButton&>(*stage.widget("KW_MR_BTN_SMSCODE")).IsEnabled(); }
};

TEST_F(MobileRegistration, TheNumberIsCheckedHereAndThenByTheService) {
    std::string message;
    // The second number has 10 digits. The third has 11 characters, so it gets past the length and
    // fails for its letter.
    for (const RuleCase& row : {RuleCase{"", "请输入手机号码"},
                                {"1391234567", "请输入11位手机号码"},
                                {"1391234567a", "号码中含有非法字符"},
                                {"13912345678", ""}}) {
        EXPECT_EQ(module->CheckMobilePhoneNumberError(row.text, message), *row.message == 0) << row.text;
        EXPECT_EQ(message, row.message);
    }
    web.answer("/user/existence/mobile", R"({"status":0,"existing":false})");
    finish("NUMBER", "13912345678");
    ASSERT_TRUE(awaitReplies(2));
    EXPECT_TRUE(shown("KW_MR_NUMBER_ENABLE"));
    // The error label serves for good news too: here it holds a hint beside the mark of a valid
    // field.
    EXPECT_EQ(text("KW_MR_NUMBER_ERROR"), "手机号也是您的账号");
}

TEST_F(MobileRegistration, TheSmsButtonWaitsForTheCodeAndComesBackAfterARefusal) {
    web.answer("/user/register/checkcode-intime.json", R"({"return_code":0})");
    web.answer("/user/register/confirm-needed-mobile.json", R"({"status":7,"message":"发送太频繁"})");
    web.answer("/user/register/confirm-needed-mobile/validation.json", R"({"status":-10285013})");
    run();
    EXPECT_FALSE(smsButtonEnabled());
    finish("PICCODE", "ab 3");
    ASSERT_TRUE(awaitReplies(2));
    run();
    EXPECT_TRUE(smsButtonEnabled());
    EXPECT_EQ(web.requestsTo("/user/register/checkcode-intime.json").at(0).field("checkCode"), "ab 3");

    module->OnUICommand("KW_MR_BTN_SMSCODE", Command::kButtonClick, 1, 0);
    // No frame runs between the press and this check: the button is disabled at once and not when
    // the reply comes, so a second press cannot send another message meanwhile.
    EXPECT_FALSE(smsButtonEnabled());
    ASSERT_TRUE(awaitReplies(3));
    EXPECT_TRUE(smsButtonEnabled());
    EXPECT_EQ(text("KW_MR_SMSCODE_ERROR"), "发送太频繁");

    // The same wrong code is entered twice and must be sent twice, giving replies 3 + 1 = 4 and 3
    // + 2 = 5.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        finish("SMSCODE", "246810");
        ASSERT_TRUE(awaitReplies(3 + attempt));
        EXPECT_EQ(text("KW_MR_SMSCODE_ERROR"), "验证码错误");
    }
    EXPECT_EQ(web.countTo("/user/register/confirm-needed-mobile/validation.json"), 2u);
}

}  // namespace

#include "lobby/accounts/register/register.h"

namespace {

class RegisterEntry : public AccountModuleTest<CRegister> {};

TEST_F(RegisterEntry, TheSwitchHidesTheButtonAndGivesBackTheLayoutsOwnValue) {
    // The layout itself says Render="T". A closed switch turns it to "F", an open one leaves the
    // layout's value, and the last turn shows that closing works again after an open one.
    for (const bool open : {false, true, false}) {
        data.SetIsOpenRegister(open);
        module.reset(new CRegister);
        // The loop's own variable is called open as well, so the fixture's method needs this-> to
        // be found.
        this->open(elements("Button", "KW_BTN_REGISTER", R"(Res="Test.Frames" Size="40,40" Render="T")") +
                   panels("KW_REGISTER_PANCEL"));
        std::string render;
        bus.GetSelfAttribute("KW_BTN_REGISTER", "Render", render);
        EXPECT_EQ(render, open ? "T" : "F");
    }
    // Without a network the panel stays closed, and says why.
    data.SetIsOpenRegister(true);
    device.setNetwork(false);
    click("KW_BTN_REGISTER");
    EXPECT_EQ(box(), "无法连接网络，请检查你的网络是否正常！");
    EXPECT_FALSE(shown("KW_REGISTER_PANCEL"));
}

}  // namespace
