/*
 * Feeds CMatch the server's answers and pushes by calling its handlers directly, then reads the
 * outcome back from panel visibility, animation frames and label texts. The fixture first builds
 * the widgets on a small screen; each test then puts a room, and if need be a match, into the
 * shared game data before it calls the module. Countdowns follow the stage's clock, which the
 * tests move on by hand, so the expected digits are the time given less the second that runAfter
 * adds.
 */
#include "lobby/services/match.h"

#include "base/charset.h"
#include "gui/bindings/widgets/widget_tools.h"
#include "module_test.h"

namespace {

class MatchPanels : public ModuleTest<CMatch> {
protected:
    static constexpr const char* kRest = "KW_MATCH_CXMATCH_REST_TIME_";
    static constexpr const char* kEnd = "KE_MATCH_MATCH_END_TIME_";
    static constexpr const char* kPrizeGiving = "KW_MATCH_PRIZE_GIVING_TIME_";

    MatchPanels() {
        std::string digits;
        for (int index = 0; index < 8; ++index) {
            for (const char* prefix : {kRest, kEnd, kPrizeGiving}) {
                digits += panels(prefix + std::to_string(index));
            }
        }
        open(digits +
             panels("KW_MATCH_BTN_CONTINUE KW_MATCH_WAIT_START_PANCEL KW_MATCH_MATCH_RESULT_LOST_PANCEL "
                    "MatchPlayerRank_0 MatchPlayerRank_1 MatchPlayerRank_2 KW_MATCH_PRIZE_POOL KW_MATCH_RANK_SIGN") +
             labels("KW_MATCH_MATCH_RESULT_MSG MatchPlayerName_0 MatchPlayerSource_0 MatchPlayerSource_1") +
             R"(<GUI Type="Number" Key="KW_MATCH_PRIZE_POOL_AWARD" Res="Test.Frames" Size="0,0"/>
                <GUI Type="Gui" Key="KW_MATCH_RANK_PANEL" Offset="0,100" Size="200,80"/>)");
        data.GetSelfData().numid = 7;
    }

    // The three records belong together: the room's "matchid" extension leads from app id 9 to
    // match 4, whose end time is the 50000 that the server times in the tests count towards.
    void enterPeriodicMatch() {
        data.SetGameData({.rooms = {{.roomAppId = 9, .extensions = {{"matchid", "4"}}}}});
        data.SetRoomInfo({.roomAppId = 9, .type = TROOMINFO::kPeriodicMatch});
        data.SetMatchInfo(4, {.matchid = 4, .modeKind = 2, .rankRule = 1, .matchEndTime = 50000});
    }

    // Joins frame numbers, not characters: a panel at frame 10 adds two digits, so the result can
    // be longer than count.
    std::string digitsOf(const char* prefix, int count) {
        std::string digits;
        for (int index = 0; index < count; ++index) {
            digits += std::to_string(frame(prefix + std::to_string(index)));
        }
        return digits;
    }
};

TEST_F(MatchPanels, TheRestTimeRunsOutAfterAContinuousGame) {
    EXPECT_FALSE(module->OnEnter());
    data.SetRoomInfo({.type = TROOMINFO::kContinuousMatch});
    module->OnGameEnd();
    EXPECT_TRUE(shown(MatchKey::kContinueButton));
    module->OnRespCheckTime(2, 0, 76);
    runAfter(1);
    run(30);
    // 76 seconds less the one that passed are 75, shown as 01:15.
    EXPECT_EQ(digitsOf(kRest, 4), "0115");
    EXPECT_TRUE(shown(kRest + std::string("4")));

    module->OnRespCheckTime(2, 0, 1);
    // With one second left, the update at zero still answers true; the one after it answers false.
    for (const bool running : {true, false}) {
        stage.clock().advanceSeconds(1);
        EXPECT_EQ(module->OnUpdate(0), running);
    }
}

TEST_F(MatchPanels, TheContinuousMatchShowsItsPoolAndCountsDownToThePrizes) {
    data.SetRoomInfo({.type = TROOMINFO::kContinuousMatch});
    module->OnRespMMAwardPoolState(0, (int64_t{1} << 32) + 5);
    EXPECT_TRUE(shown("KW_MATCH_PRIZE_POOL"));
    std::string pool;
    for (const GUI* digit : childrenOf(*stage.widget("KW_MATCH_PRIZE_POOL_AWARD"))) {
        pool += digit->IsRender() ? std::to_string(digit->GetAniFrameFocus()) : "";
    }
    // The amount is 2^32 + 5, and only its lower 32 bits reach the digits.
    EXPECT_EQ(pool, "5");

    // A hundred hours give a tens digit of ten.
    module->OnRespCheckTime(1, 0, 100 * 3600 + 59 * 60 + 9);
    runAfter(1);
    // 100:59:09 less a second is 100:59:08, so six panels stand at 10, 0, 5, 9, 0 and 8 and give
    // seven characters.
    EXPECT_EQ(digitsOf(kPrizeGiving, 6), "1005908");
    EXPECT_TRUE(shown(kPrizeGiving + std::string("7")));
}

TEST_F(MatchPanels, TheTitleFoldsAndUnfoldsTheRanks) {
    data.SetRoomInfo({.type = TROOMINFO::kContinuousMatch});
    const auto panelTop = [this] {
        tagPoint place;
        bus.GetStartPos("KW_MATCH_RANK_PANEL", place);
        return place.y;
    };
    // The panel starts at 100 and is 80 high, so it unfolds to 180 and folds back to 100. If the
    // click during the move counted, it would turn the panel round.
    for (const auto [top, sign] : {std::pair{180, 1}, std::pair{100, 0}}) {
        click(MatchKey::kRankTitle);
        click(MatchKey::kRankTitle);  // while it moves
        run(30);
        EXPECT_NEAR(panelTop(), top, 0.1);
        EXPECT_EQ(frame("KW_MATCH_RANK_SIGN"), sign);
    }
}

TEST_F(MatchPanels, APeriodicMatchShowsItsEndAndItsRanks) {
    enterPeriodicMatch();
    module->OnRespSvrTime(50000 - (12 * 3600 + 34 * 60 + 57));
    runAfter(1);
    EXPECT_EQ(digitsOf(kEnd, 6), "123456");

    for (const TMATCHPLAYERINFO& player :
         {TMATCHPLAYERINFO{.numid = 7, .score = 10, .rank = 2, .nickname = "乙", .matchid = 4},
          TMATCHPLAYERINFO{.numid = 8, .score = 5000000000, .rank = 1, .nickname = "甲", .matchid = 4}}) {
        data.UpDataMatchRank(player);
    }
    EXPECT_TRUE(module->OnEnter());
    // Rank 1 was added last yet takes the first row, and its score doesn't fit into 32 bits.
    EXPECT_EQ(text("MatchPlayerName_0") + text("MatchPlayerSource_0"), "甲5000000000");
    EXPECT_EQ(frame("MatchPlayerRank_1"), 1);
    EXPECT_FALSE(shown("MatchPlayerRank_2"));
}

TEST_F(MatchPanels, OffersEndOnceThePlayerWaitsForTheOthers) {
    enterPeriodicMatch();
    const TMATCHPLAYERINFO offer{.numid = 7, .text = "startbtn=1;"};
    // The fixture's player is number 7, so an offer for number 8 is turned down.
    EXPECT_FALSE(module->OnPushMatchPlayerInfo(4, 0, {.numid = 8, .text = offer.text}));
    EXPECT_TRUE(module->OnPushMatchPlayerInfo(4, 0, offer));
    EXPECT_EQ(module->OnPushMatchHint({.kind = 2}), 0);
    EXPECT_TRUE(shown(MatchKey::kContinueButton));

    // Six unfinished games withdraw the offer, block the next one and are what OnGameEnd answers
    // until the result arrives.
    EXPECT_EQ(module->OnPushMatchHint({.kind = 2, .msg = "unend=6;"}), 6);
    EXPECT_FALSE(module->OnPushMatchPlayerInfo(4, 0, offer));
    EXPECT_FALSE(shown(MatchKey::kContinueButton));
    EXPECT_EQ(module->OnGameEnd(), 6);

    module->OnPushMatchHint(
        {.kind = 3, .resultType = 1, .msg = utf8ToGb2312("MATCHNAME='周赛';RANK='第1名';PRIZE1=话'费;")});
    // The apostrophe inside the PRIZE1 value is dropped from the message.
    EXPECT_EQ(text("KW_MATCH_MATCH_RESULT_MSG"), "恭喜你在周赛中获得第1名,奖励话费.");
    EXPECT_TRUE(shown("KW_MATCH_MATCH_RESULT_LOST_PANCEL"));
    EXPECT_EQ(module->OnGameEnd(), 0);
}

}  // namespace
