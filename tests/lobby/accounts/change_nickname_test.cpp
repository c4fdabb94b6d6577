/*
 * Checks the nickname rules locally, then follows one accepted name to the account service.
 * Sending starts when a temporary session arrives: the module takes the name from the edit field,
 * enciphers the arguments and signs the request with the area's key. The test deciphers them with
 * the same key to see what was really sent.
 */
#include "lobby/accounts/profile/change_nickname.h"

#include "base/format.h"
#include "support/web/guest_args.h"

#include "account_module_test.h"

namespace {

constexpr const char* kAccountKey = "fedcba9876543210fedcba9876543210";

class NicknameChange : public AccountModuleTest<CChangeNickName> {
protected:
    void SetUp() override {
        // The setting's ending, 30, matches the default area set below, while the player's own
        // area is 1.
        server_wire::useSettings(
            formatText(R"("web.accountApiUrl": "%s", "web.accountKey30": "%s")", web.root().c_str(), kAccountKey));
        data.SetIsOpenChangeNickName(true);
        data.SetDefAreaID(30);
        TLOBBYPLAYERDATA self;
        self.areaid = 1;
        self.numid = 7105;
        data.SetSelfData(self);
        open(elements("EditCtrl", "KW_EDIT_CHANGE_NICKNAME", R"(Size="80,30")") +
             panels("KW_GUI_CHANGE_NICKNAME KW_CHANGE_NICKNAME_ENABLE KW_ERROR_CHANGE_NICKNAME_BACK") +
             labels("KW_ERROR_CHANGE_NICKNAME"));
    }
};

std::string repeated(const std::string& text, size_t times) {
    std::string whole;
    for (size_t count = 0; count < times; ++count) {
        whole += text;
    }
    return whole;
}

// A Chinese character counts as two and the range is 4 to 16: eight of them make 16 and pass, nine
// make 18 and fail. Counting UTF-8 bytes would be wrong, since eight already take 24. Names that
// convert to nothing still need the fitting reason, so two emoji are too short and nine too long.
TEST_F(NicknameChange, NamesAreMeasuredInTheLobbysCharset) {
    constexpr const char* kTooShort = "不得少于2个中文或4个字符";
    constexpr const char* kTooLong = "不得超过8个中文或16个字符";
    const struct {
        std::string name;
        const char* reason;
    } kCases[] = {
        {"ab", kTooShort},
        {"abc", kTooShort},
        {"abcd", ""},
        {"梅", kTooShort},
        {"一二三四五六七八", ""},
        {"一二三四五六七八九", kTooLong},
        {std::string(17, 'a'), kTooLong},
        // Beyond what the conversion to the lobby's charset holds, and so converted to nothing.
        {repeated("梅", 10'000), kTooLong},
        {std::string(10'000, 'a'), kTooLong},
        // Outside the lobby's charset, and so converted to nothing.
        {repeated("\xF0\x9F\x98\x80", 2), kTooShort},
        {repeated("\xF0\x9F\x98\x80", 9), kTooLong},
        {"ab cd", "您的昵称包含非法字符"},
        {"", "用户名不能为空"},
    };
    for (const auto& [name, reason] : kCases) {
        // Some names run to thousands of bytes, so the trace shows the first 30 and the full size.
        SCOPED_TRACE(name.substr(0, 30) + " (" + std::to_string(name.size()) + " bytes)");
        std::string error;
        // An empty reason marks a name that must be accepted, and then the error must stay empty
        // too.
        EXPECT_EQ(module->CheckNickNameError(name, error), *reason == 0);
        EXPECT_EQ(error, reason);
    }
}

TEST_F(NicknameChange, TheChangeIsSignedWithTheAccountApisKeyUnderTheSession) {
    web.answer("/account/u/set_info", R"({"code":0,"message":"ok","data":{"numid":7105}})");
    bus.SetText("KW_EDIT_CHANGE_NICKNAME", "梅花鹿");
    // No button is pressed: the session's arrival sends the request, so the name has to be in the
    // field before this call.
    module->OnRespTempSession(true, 10, "s-1");
    ASSERT_TRUE(awaitReplies(1));
    const WebRequest sent = web.requestsTo("/account/u/set_info").at(0);
    EXPECT_EQ(sent.field("appid"), "1");
    EXPECT_TRUE(guestSignatureHolds(sent, kAccountKey));
    const std::optional<Json::Value> args = decipheredArgs(sent, kAccountKey);
    ASSERT_TRUE(args);
    EXPECT_EQ((*args)["numid"].asInt(), 7105);
    EXPECT_EQ((*args)["session"].asString(), "s-1");
    EXPECT_EQ((*args)["fields"]["nickname"].asString(), "梅花鹿");
    // JsonCpp also reads a missing member as an empty string, so this holds whether the field is
    // blank or left out.
    EXPECT_EQ((*args)["fields"]["sex"].asString(), "");
    // Success opens no box; it is seen only in the log.
    EXPECT_EQ(box(), "");
    EXPECT_TRUE(log.contains("CUI:修改昵称成功"));
}

}  // namespace
