#include "lobby/accounts/profile/change_nickname.h"

#include "base/format.h"
#include "support/web/guest_args.h"

#include "account_module_test.h"

namespace {

constexpr const char* kAccountKey = "fedcba9876543210fedcba9876543210";

class NicknameChange : public AccountModuleTest<CChangeNickName> {
protected:
    void SetUp() override {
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

TEST_F(NicknameChange, NamesAreMeasuredInTheLobbysCharset) {
    std::string error;
    for (const auto& [name, reason] : {std::pair{"ab", "不得少于2个中文或4个字符"},
                                       {"abc", "不得少于2个中文或4个字符"},
                                       {"abcd", ""},
                                       {"梅", "不得少于2个中文或4个字符"},
                                       {"一二三四五六七八", ""},
                                       {"一二三四五六七八九", "不得超过8个中文或16个字符"},
                                       {"ab cd", "您的昵称包含非法字符"},
                                       {"", "用户名不能为空"}}) {
        error.clear();
        EXPECT_EQ(module->CheckNickNameError(name, error), *reason == 0) << name;
        EXPECT_EQ(error, reason) << name;
    }
}

TEST_F(NicknameChange, TheChangeIsSignedWithTheAccountApisKeyUnderTheSession) {
    web.answer("/account/u/set_info", R"({"code":0,"message":"ok","data":{"numid":7105}})");
    bus.SetText("KW_EDIT_CHANGE_NICKNAME", "梅花鹿");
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
    EXPECT_EQ((*args)["fields"]["sex"].asString(), "");
    EXPECT_EQ(box(), "");
    EXPECT_TRUE(log.contains("CUI:修改昵称成功"));
}

}  // namespace
