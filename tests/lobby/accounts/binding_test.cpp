/*
 * Drives the phone-binding module against scripted replies of the SMS service. One test asks
 * whether the account is already bound and follows the answer into the stored flag; the other
 * types numbers, reads the hint each reply produces, and then checks SMS codes without the web.
 * The player's area and number, set before the panel opens, name the stored flag.
 */
#include "lobby/accounts/binding/binding_mobile_phone.h"

#include "base/format.h"

#include "account_module_test.h"

namespace {

class MobileBinding : public AccountModuleTest<CBindingMobilePhone> {
protected:
    void SetUp() override {
        server_wire::useSettings(formatText(R"("web.smsServiceUrl": "%s", "web.smsAppId": "app0000001",
                                               "web.smsMerchantName": "merchant-of-tiles",
                                               "web.smsSigningKey": "fifteen-chr-key")",
                                            web.root().c_str()));
        data.SetIsOpenBindMobilePhone(true);
        TLOBBYPLAYERDATA self;
        // Area 1 and number 7105 become the ending of IS_BINDED_MOBILE_PHONE_1_7105, so changing
        // either here means changing the keys the tests load.
        self.areaid = 1;
        self.numid = 7105;
        self.plus.passportAccount = "g7105";
        self.plus.passportNumber = "7105";
        data.SetSelfData(self);
        open(panels("KW_GUI_BIND_MOBILE KW_BIND_MOBILEPHONE_SIGN KW_BIND_NAME_ENABLE KW_BIND_ERROR_NAME_BACK") +
             labels("KW_BIND_ERROR_NAME KW_BIND_ERROR_SMSCODE") +
             elements("EditCtrl", "KW_EDIT_BIND_NAME KW_EDIT_BIND_SMSCODE", R"(Size="80,30")"));
    }
};

TEST_F(MobileBinding, AnAccountTheServiceKnowsAsBoundIsStoredSo) {
    web.answer("/msc/info/querybindLoginPhoneStatus", R"({"data":{"return_code":3,"return_message":"已绑定"}})");
    EXPECT_TRUE(module->HttpObtainIsBindingMobilePhone(""));
    ASSERT_TRUE(awaitReplies(1));
    EXPECT_EQ(stored::load("IS_BINDED_MOBILE_PHONE_1_7105"), "TRUE");
    EXPECT_TRUE(data.GetReqBindMobilePhoneReturn());
    const WebRequest query = web.requests().at(0);
    EXPECT_EQ(query.field("vaskId"), "7105");
    // The field is sent even though the number passed in was empty.
    EXPECT_TRUE(query.hasField("mobile"));
}

TEST_F(MobileBinding, AFreeNumberMayBeBoundAndABoundOneIsTold) {
    // The two replies are used in turn, one for each number entered in the loop below.
    web.answerOnce("/msc/info/querybindLoginPhoneStatus", R"({"data":{"return_code":0}})");
    web.answerOnce("/msc/info/querybindLoginPhoneStatus", R"({"data":{"return_code":-10519113,"return_message":"x"}})");
    module->ShowBindingMobilePhonePanel(TRUE, 0, TRUE);
    for (const char* expected : {"绑定后即可使用手机号登入", "该手机已绑定，请使用其他号码"}) {
        bus.SetText("KW_EDIT_BIND_NAME", "13912345678");
        module->OnUICommand("KW_EDIT_BIND_NAME", Command::kEditReturn, 0, 0);
        // Counts from the replies already heard, so each pass waits for exactly one more.
        ASSERT_TRUE(awaitReplies(replies.size() + 1));
        EXPECT_EQ(text("KW_BIND_ERROR_NAME"), expected);
    }
    // A reply about a typed number, even one that is bound elsewhere, must not mark this account
    // as bound.
    EXPECT_EQ(stored::load("IS_BINDED_MOBILE_PHONE_1_7105"), "");

    std::string message;
    // An empty reason means the code is accepted, and the accepted last row also shows that the
    // message left by the row before is cleared. 12345a has six characters, so it gets past the
    // length check and fails on its letter.
    for (const auto& [code, reason] : {std::pair{"12345", "请输入6位验证码"},
                                       {"", "请输入验证码"},
                                       {"12345a", "验证码中含有非法字符"},
                                       {"1357902", ""}}) {
        EXPECT_EQ(module->CheckSMSCodeError(code, message), *reason == 0) << code;
        EXPECT_EQ(message, reason);
    }
}

}  // namespace
