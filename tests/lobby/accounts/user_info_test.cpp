#include "lobby/accounts/profile/user_info.h"

#include "account_module_test.h"
#include "platform/stored_values.h"

namespace {

class OwnProfile : public AccountModuleTest<CUserInfo> {
protected:
    void SetUp() override {
        open(elements("EditCtrl", "KW_EDIT_USER_INFO_NAME", R"(Size="200,40")") +
             labels("KW_GUI_SELF_WIN KW_GUI_SELF_GAME_COUNT KW_GUI_SELF_ID KW_GUI_SELF_NICKNAME KW_GUI_SELF_SCORE"));
    }
    void play(int32_t wins, int32_t losses, int32_t draws, int32_t escapes) {
        TPLAYERGAMEDATA game;
        game.areaid = 1;
        game.numid = 1000;
        game.wins = wins;
        game.losses = losses;
        game.draws = draws;
        game.escapes = escapes;
        data.SetSelfGameData(game);
    }
};

struct NameCase {
    const char* name;
    const char* reason;
};

TEST_F(OwnProfile, ANameIsCheckedByItsFirstCharacterThenByItsBytesInTheLobbysCharset) {
    for (const NameCase& row : {NameCase{"", "用户名不能为空"},
                                {"9号", "第一位不得为数字"},
                                {"#ab", "第一位不得为井号"},
                                {"*ab", "第一位不得为星号"},
                                {"_abc", "第一位不得为下划线"},
                                {"一二三四五", ""},
                                {"abcdefghij", ""},
                                {"一二三四五六", "不得超过5个中文或10个字符"},
                                // Outside the charset the name converts to nothing, which is no name to register.
                                {"梅\xF0\x9F\x98\x80", "不得超过5个中文或10个字符"}}) {
        bus.SetText("KW_EDIT_USER_INFO_NAME", row.name);
        std::string error;
        EXPECT_EQ(module->CheckNameError(error), *row.reason != 0) << row.name;
        EXPECT_EQ(error, row.reason) << row.name;
    }
}

TEST_F(OwnProfile, TheAmountsKeptFollowThePlayerType) {
    TPLAYERGAMEDATA game;
    game.score = 100;
    game.wealth = 2000;
    for (const auto& [type, score, second] : {std::tuple{1, "100", ""}, {2, "2000", ""}, {4, "2000", "100"}}) {
        stored::remove(stored::kCurrentScore);
        stored::remove(stored::kCurrentScoreII);
        data.SetPlayerType(type);
        module->SaveSelfMoney(game);
        EXPECT_EQ(stored::load(stored::kCurrentScore), score) << type;
        EXPECT_EQ(stored::load(stored::kCurrentScoreII), second) << type;
    }
    data.SetPlayerType(3);
    stored::remove(stored::kCurrentScore);
    module->SaveSelfMoney(game);
    EXPECT_EQ(stored::load(stored::kCurrentScore), "");
}

TEST_F(OwnProfile, TheWinRateCountsEveryGameAndNoGamesIsNone) {
    play(7, 2, 1, 0);
    module->ShowPlayerData(TRUE);
    EXPECT_EQ(text("KW_GUI_SELF_WIN"), "70.00%");
    EXPECT_EQ(text("KW_GUI_SELF_GAME_COUNT"), "胜:7 负:2 逃:0");
    EXPECT_EQ(text("KW_GUI_SELF_ID"), "1.1000");
    play(0, 0, 0, 0);
    module->ShowSelfWin(TRUE);
    EXPECT_EQ(text("KW_GUI_SELF_WIN"), "0.00%");
    EXPECT_TRUE(module->CheckCanGoUserInfoScene());

    TPLAYERGAMEDATA unknown;
    unknown.areaid = 1;
    data.SetSelfGameData(unknown);
    EXPECT_FALSE(module->CheckCanGoUserInfoScene());
    module->ShowSelfNickName(FALSE);
    EXPECT_FALSE(shown("KW_GUI_SELF_NICKNAME"));
    EXPECT_TRUE(shown("KW_GUI_SELF_SCORE"));
}

}  // namespace
