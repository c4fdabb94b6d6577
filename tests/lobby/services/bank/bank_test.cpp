/*
 * Drives the bank panel through its widgets while a test server stands at the other end of a real
 * login. Requests travel over the link and are read back at the server, but the replies are handed
 * to the panel directly, so each test chooses its balances and result codes. The wallet and bank
 * sides each have an edit, a slider and step buttons that must agree on one amount. The lobby
 * manager is shared between tests, so the fixture logs it in and resets it afterwards.
 */
#include "lobby/services/bank/bank.h"

#include <cstring>

#include "../module_test.h"
#include "gui/bindings/widgets/button.h"
#include "lobby/manager/lobby_manager.h"
#include "support/lobby/lobby_server.h"

namespace {

// Builds one side's slider and the cropped strip that shows its share. The side's name completes
// the keys, so "WALLET" yields KW_SCROLLBAR_WALLET.
std::string bar(const std::string& side) {
    return R"(<GUI Type="ScrollBar" Key="KW_SCROLLBAR_)" + side + R"(" Size="200,20"/>
              <GUI Type="Crop" Key="KW_CROP_SET_)" +
           side + R"(" Size="200,20">)" +
           elements("Gui", "KW_GUI_SET_" + side, R"(Res="Test.Frames" Size="200,20" Render="0" Capture="0")") +
           "</GUI>";
}

class Bank : public ModuleTest<CBank>, public CLobbyListener30 {
protected:
    void SetUp() override {
        // The wallet must keep 1000, and a step button moves 1000. The amounts expected in the
        // tests follow from these two values.
        data.SetBankMinimumNumber(1000);
        data.SetBankFineTuneNumber(1000);
        open(labels("KW_WALLET_NUM KW_BANK_NUM") + panels("KW_BANK_BACK") + bar("WALLET") + bar("BANK") +
             elements("EditCtrl", "KW_EDIT_WALLET_NUM KW_EDIT_BANK_NUM", R"(Size="200,30")") +
             elements("Button",
                      "KW_BTN_DEPOSIT KW_BTN_TAKEOUT KW_BTN_WALLET_UP KW_BTN_WALLET_DOWN KW_BTN_BANK_UP "
                      "KW_BTN_BANK_DOWN",
                      R"(Res="Test.Frames" Size="40,40")"));
        // Positions run to 100, so a position reads as a percentage of what can be moved.
        for (const char* slider : {"KW_SCROLLBAR_WALLET", "KW_SCROLLBAR_BANK"}) {
            bus.SetScrollBarRange(slider, 100, 0, 1);
        }
        server_wire::useSettings();
        data.SetSRSDatas({{LobbyServer::kHost, server.port()}});
        // The fixture takes the listener's place before the login starts and passes link states on
        // to the manager, which needs them to carry the login through.
        lobby.SetLobbyListener30(this);
        manager.Login("tester", "password", 1, LOGIN_BY_USER_ID, "");
        ASSERT_TRUE(server.serveUntil([&] { return lobby.GetLoginState() == LoginState::kLoggedIn; }));
    }
    ~Bank() override {
        // The link ends and the listener is detached before the fixture goes, because the shared
        // lobby outlives it.
        lobby.CancelLinkSRS();
        lobby.SetLobbyListener30(nullptr);
        manager.Reset();
    }

    void openWith(int64_t purse, int64_t bank) {
        module->ShowBank(TRUE);
        module->OnRespSR(0, purse, bank, 0);
    }
    void enter(const std::string& edit, const std::string& text) {
        // Setting the text alone does not clamp it; the return command that follows does.
        bus.SetText(edit, text);
        module->OnUICommand(edit, Command::kEditReturn, 0, 0);
    }
    void slide(const std::string& slider, int position) {
        module->OnUICommand(slider, Command::kHorizontalScroll, position, 0);
    }
    // "type amount" of each transfer the server was asked for.
    std::vector<std::string> transfers() {
        server.serve();
        std::vector<std::string> sent;
        for (const auto& request : server.requests(LobbyMsg::kAskBankTransfer)) {
            int32_t amount = 0;
            // The request holds one byte of type and then four of amount, which are copied out
            // because they are not aligned. The server keeps its requests, so later calls list the
            // earlier transfers too.
            std::memcpy(&amount, request.body.data() + 1, sizeof amount);
            sent.push_back(std::to_string(request.body[0]) + " " + std::to_string(amount));
        }
        return sent;
    }
    std::string side(const std::string& name) {
        return text("KW_EDIT_" + name + "_NUM") + "@" + std::to_string(bus.GetScrollBarPos("KW_SCROLLBAR_" + name));
    }
    bool enabled(const std::string& key) { return stage.widget<uiButton>(key)->IsEnabled(); }
    bool capturing(const std::string& key) { return stage.widget(key)->IsCapture(); }

    void OnRespLinkStates(const CLobby30* link, int16_t state) override { manager.OnRespLinkStates(link, state); }

    LobbyServer server;
    CLobbyManager& manager = *CLobbyManager::shareLobbyManager();
    CLobby30& lobby = *manager.GetLobby();
};

TEST_F(Bank, OpeningStandsUpAsksTheBalanceAndDisablesAnEmptySide) {
    openWith(5000, 0);
    EXPECT_TRUE(server.serveUntil([&] { return !server.requests(LobbyMsg::kAskBankBalance).empty(); }));
    EXPECT_FALSE(server.requests(LobbyMsg::kAskSeatAction).empty());
    EXPECT_TRUE(shown("KW_BANK_BACK"));
    EXPECT_EQ(text("KW_WALLET_NUM") + "|" + text("KW_BANK_NUM"), "5000|0");
    for (const char* key : {"KW_BTN_TAKEOUT", "KW_BTN_BANK_UP", "KW_BTN_BANK_DOWN"}) {
        EXPECT_FALSE(enabled(key)) << key;
    }
    EXPECT_FALSE(capturing("KW_EDIT_BANK_NUM"));
    EXPECT_FALSE(capturing("KW_SCROLLBAR_BANK"));
    EXPECT_TRUE(enabled("KW_BTN_DEPOSIT"));
}

TEST_F(Bank, AnAmountIsClampedAndShownAsAShare) {
    openWith(5000, 0);
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"9000", "4000@100"}, {"3960", "3960@100"}, {"3860", "3860@97"}, {"12ab", "0@0"}, {"", "0@0"}};
    for (const auto& amount : cases) {
        enter("KW_EDIT_WALLET_NUM", amount.typed);
        EXPECT_EQ(side("WALLET"), amount.shown) << amount.typed;
    }
    slide("KW_SCROLLBAR_WALLET", 50);
    EXPECT_EQ(side("WALLET"), "2000@50");
    EXPECT_TRUE(shown("KW_GUI_SET_WALLET"));
    tagSize crop;
    bus.GetSize("KW_CROP_SET_WALLET", crop);
    EXPECT_FLOAT_EQ(crop.width, 100);
    click("KW_BTN_WALLET_UP");
    EXPECT_EQ(side("WALLET"), "3000@75");
    // Position 99 counts as the end, so the whole 4000 is offered and not 3960.
    slide("KW_SCROLLBAR_WALLET", 99);
    EXPECT_EQ(side("WALLET"), "4000@100");
}

TEST_F(Bank, ATransferMovesTheEditsAmountAndReportsTheResult) {
    openWith(5000, 0);
    slide("KW_SCROLLBAR_WALLET", 50);
    click("KW_BTN_DEPOSIT");
    EXPECT_TRUE(shown("KW_LOADING_BACK"));
    EXPECT_EQ(transfers(), std::vector<std::string>{"2 2000"});
    // A result of 0 brings the new balances, and both edits return to nothing.
    module->OnRespHZ(0, 3000, 2000);
    EXPECT_EQ(text("KW_WALLET_NUM") + "|" + text("KW_BANK_NUM"), "3000|2000");
    EXPECT_EQ(side("WALLET") + " " + side("BANK"), "0@0 0@0");
    EXPECT_EQ(box(), "划账成功");
    for (const char* key : {"KW_BTN_TAKEOUT", "KW_BTN_BANK_UP", "KW_BTN_DEPOSIT", "KW_BTN_WALLET_DOWN"}) {
        EXPECT_TRUE(enabled(key)) << key;
    }
    answerBox();

    click("KW_BTN_BANK_UP");
    // The bank side keeps no minimum: 1000 is half of the full 2000.
    EXPECT_EQ(side("BANK"), "1000@50");
    click("KW_BTN_TAKEOUT");
    EXPECT_EQ(transfers(), (std::vector<std::string>{"2 2000", "1 1000"}));
    module->OnRespHZ(13, 3000, 2000);
    EXPECT_EQ(box(), "银行密码错误.");
    EXPECT_FALSE(shown("KW_LOADING_BACK"));
    answerBox();

    click("KW_BTN_TAKEOUT");
    // This result opens no box by itself. The panel goes on waiting until its time runs out, and
    // then reports that.
    module->OnRespHZ(6, 0, 0);
    EXPECT_EQ(box(), "");
    runAfter(11);
    EXPECT_EQ(box(), "操作超时啦, 客官请稍等再试~");
}

TEST_F(Bank, OnlyAWholeAmountThatFitsTheRequestIsSent) {
    openWith(5000, 0);
    for (const char* typed : {"12ab", "-500", "99999999999"}) {
        // Set without the return command, so the text reaches the button unclamped. The last
        // amount does not fit the request's 32 bits.
        bus.SetText("KW_EDIT_WALLET_NUM", typed);
        click("KW_BTN_DEPOSIT");
        EXPECT_EQ(box(), "转帐金额不符合要求.") << typed;
        answerBox();
    }
    EXPECT_TRUE(transfers().empty());
}

TEST_F(Bank, LargeBalancesStayWhole) {
    openWith(3000001000, 5000000000);
    EXPECT_EQ(text("KW_WALLET_NUM") + "|" + text("KW_BANK_NUM"), "3000001000|5000000000");
    EXPECT_TRUE(enabled("KW_BTN_TAKEOUT") && enabled("KW_BTN_DEPOSIT"));
    slide("KW_SCROLLBAR_WALLET", 50);
    // Half of 3000001000 - 1000, which already needs more than 32 signed bits before it is halved.
    EXPECT_EQ(side("WALLET"), "1500000000@50");
    slide("KW_SCROLLBAR_BANK", 100);
    // The whole 5000000000 was asked for, but the amount stops at the largest the request holds,
    // and the slider falls back to that share, 42.9% rounded to 43.
    EXPECT_EQ(side("BANK"), "2147483647@43");
    click("KW_BTN_TAKEOUT");
    EXPECT_EQ(transfers(), std::vector<std::string>{"1 2147483647"});
}

TEST_F(Bank, ANegativeBalanceOffersNothing) {
    // The purse lies below the 1000 it must keep and the bank is below zero, so neither side has
    // an amount to give.
    openWith(500, -100);
    slide("KW_SCROLLBAR_BANK", 50);
    click("KW_BTN_WALLET_UP");
    EXPECT_EQ(side("BANK") + " " + side("WALLET"), "0@0 0@0");
    EXPECT_FALSE(enabled("KW_BTN_TAKEOUT"));
}

TEST_F(Bank, ClosingHidesThePanel) {
    openWith(5000, 0);
    module->ShowBank(FALSE);
    EXPECT_FALSE(shown("KW_BANK_BACK"));
}

}  // namespace
