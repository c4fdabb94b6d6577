/*
 * Drives an online table that sits in a lobby room, from two kinds of match to removal for an
 * unfitting score. The fixture fills the shared CGameData model with groups, one room and the
 * current group; a test then opens the table, calls its lobby callbacks or feeds it table
 * messages, and lets time pass. Results are read from widgets, from the model and stored values,
 * and from takeRequests, which hands over the requests gathered since it was last called. The
 * model must be filled before the table opens.
 */
#include <gtest/gtest.h>

#include "gui/bindings/widgets/commands.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"
#include "support/client/table_stage.h"

namespace {

class TableInRoom : public testing::Test, public TableStage {
protected:
    static constexpr int32_t kRoom = 40;
    static constexpr int32_t kMatch = 12;

    TableInRoom() {
        TGAMEDATA game;
        game.groups = {
            {.groupId = 1,
             .roomAppIds = {kRoom},
             .rules = {{"minscore", "1000"},
                       {"maxscore", "9000"},
                       {"suitableminscore", "100"},
                       {"suitablemaxscore", "200"}}},
            {.groupId = 2, .roomAppIds = {41}, .rules = {{"suitableminscore", "200"}, {"suitablemaxscore", "NaN"}}},
        };
        game.rooms = {{.roomAppId = kRoom,
                       .name = "月赛",
                       .kind = TROOMDATA::kMatchRoom,
                       .extensions = {{"matchid", "12"}, {"roomshowtype", "1"}}}};
        model.SetGameData(game);
        model.SetRoomInfo({.roomAppId = kRoom});
        model.SetCurrentGroupID(1);
    }

    // Makes a test fail as well when unknownKeys has gathered anything by its end.
    void TearDown() override { EXPECT_EQ(unknownKeys, std::set<std::string>{}); }

    // Room type and match record go into the model before the table opens. The match number equals
    // the room's "matchid" extension, 12, which ties the two together.
    void openMatch(int16_t roomType) {
        model.SetRoomInfo({.roomAppId = kRoom, .type = roomType});
        model.SetMatchInfo(kMatch, {.matchid = kMatch, .modeKind = 2});
        openOnline();
    }

    void setOwnState(tagPlayerState state) {
        feed(msgPlayerDataEx{.brandId = brandIdOf(kSelf), .numberId = numberIdOf(kSelf), .playState = state});
    }

    // The score must be stored before the push, because the choice of box depends on it. The half
    // second gives a box time to appear.
    void removeFromRoomWith(const std::string& score) {
        stored::save(stored::kCurrentScore, score);
        table().OnPushPlayerLeaveEx("");
        stepSeconds(0.5);
    }

    // By the box's second button.
    void decline(const std::string& box) {
        table().SendNotifyMessage(Command::kBoxCancel, box == "StoreMessageBox" ? 2000 : 2001, 0, "", 0, box);
    }

    CGameData& model = *CGameData::shareGameData();
};

TEST_F(TableInRoom, AContinuousMatchStartsByItselfAndOffersToContinue) {
    openMatch(TROOMINFO::kContinuousMatch);
    EXPECT_FALSE(sent(TableMsg::kPlayerStart).empty());
    EXPECT_TRUE(isShown("KW_MATCH_WAIT_START_PANCEL"));
    feed(msgPlayerStart{.brandId = brandIdOf(kSelf), .numberId = numberIdOf(kSelf)});
    EXPECT_FALSE(isShown("KW_MATCH_WAIT_START_PANCEL"));
    table().OnRespMMAwardPoolState(0, 8800);
    EXPECT_EQ(numberOf("KW_MATCH_PRIZE_POOL_AWARD"), "8800");
    stepSeconds(1.5);
    EXPECT_EQ(takeRequests(), "CalibrationMatchSvrTime ReqCheckTime(1,0)");

    feed(msgStarted{});
    // In a continuous match the start button must stay hidden even though this message asks for
    // it; the player goes on by the continue button instead.
    feed(msgShowBtn{msgShowBtn::kStartButton});
    feed(msgEnding{});
    EXPECT_FALSE(isShown("KW_BTN_START_GAME"));
    EXPECT_EQ(takeRequests(), "ReqCheckTime(2,0)");
    // Repeats the 2 and 0 of the request just made, so the table takes it as the answer and shows
    // the rest time.
    table().OnRespCheckTime(2, 0, 30);
    stepSeconds(1.1);
    EXPECT_TRUE(isShown("KW_MATCH_CXMATCH_REST_TIME_PANCEL"));

    tapWidget("KW_MATCH_BTN_CONTINUE");
    EXPECT_EQ(takeRequests(), "ChangeSeat");
    EXPECT_FALSE(isShown("KW_MATCH_BTN_CONTINUE"));
    EXPECT_TRUE(isShown("KW_MATCH_WAIT_START_PANCEL"));

    // An answer with rank 0 makes the table leave the room unasked.
    table().OnRespMMPlayerMatchInfo({.areaid = 7, .numid = 501, .rank = 0});
    EXPECT_EQ(takeRequests(), "ExitRoom(-1)");
}

TEST_F(TableInRoom, APeriodicMatchShowsWhoStillPlaysOnlyAfterTheOwnHand) {
    openMatch(TROOMINFO::kPeriodicMatch);
    setOwnState(tagPlayerState::kPlaying);
    // The hint comes during the own hand and is kept back, not dropped: the panel below shows its
    // 6 once the hand has ended. The message names no second number, so the text reads "6/0".
    table().OnPushMatchHint({.kind = TMATCHHINTINFO::kUnfinishedPlayers, .msg = "unend=6;"});
    EXPECT_FALSE(isShown("KW_MATCH_WAIT_END_PANCEL"));

    setOwnState(tagPlayerState::kSeated);
    feed(msgEnding{});
    EXPECT_TRUE(isShown("KW_MATCH_WAIT_END_PANCEL"));
    EXPECT_EQ(textOf("KW_MATCH_WAIT_END_COUNT"), "6/0");

    table().OnPushMatchHint({.kind = TMATCHHINTINFO::kResult, .resultType = 2});
    EXPECT_FALSE(isShown("KW_MATCH_WAIT_END_PANCEL"));
    EXPECT_TRUE(isShown("KW_MATCH_MATCH_RESULT_LOST_PANCEL"));
}

TEST_F(TableInRoom, ASignUpIsOnlyMentionedToAPlayerInAHand) {
    openOnline();
    setOwnState(tagPlayerState::kPlaying);
    // The message carries only the match number. The name 月赛 in the texts comes from the model's
    // room whose "matchid" is 12.
    table().BroadMatchStateInfo({.matchid = kMatch});
    EXPECT_EQ(textOf("KW_TEXT_DIALOG_HINT"), "您预约的月赛比赛已经开始报名,比赛即将开始,请赶快去报名参加.");
    // A box might open only on the next step, so without this one the check for its absence would
    // prove little.
    step();
    EXPECT_FALSE(isShown("KW_MSGBOX_HINT"));

    setOwnState(tagPlayerState::kSeated);
    table().BroadMatchStateInfo({.matchid = kMatch});
    step();
    EXPECT_EQ(textOf("KW_TEXT_HINT"), "月赛比赛已经开始报名,是否前往报名？");
}

TEST_F(TableInRoom, AGroupSuitsFromItsLowestScoreToJustBelowItsHighest) {
    openOnline();
    const struct {
        int64_t wealth;
        int32_t current;
        // JudgeRoomRule looks at the current group 1 alone, GetGroupIDByGroupRule at both groups.
        // With 199 both give 1; with 200, the excluded upper end of group 1, the first gives -1
        // and the second 2. The "NaN" maximum of group 2 sets no limit, so 2000000000 still suits
        // it.
        int32_t any;
    } kCases[] = {{99, -1, -1}, {100, 1, 1}, {199, 1, 1}, {200, -1, 2}, {2000000000, -1, 2}};
    for (const auto& each : kCases) {
        model.GetSelfGameData().wealth = each.wealth;
        EXPECT_EQ(table().JudgeRoomRule(), each.current) << each.wealth;
        EXPECT_EQ(table().GetGroupIDByGroupRule(), each.any) << each.wealth;
    }
}

TEST_F(TableInRoom, RemovalFromTheRoomOpensTheBoxThatFitsTheScore) {
    model.SetIsOpenStore(true);
    openOnline();
    // The limits are those of group 1, 1000 to 9000, both without the "suitable" prefix. 1000
    // itself still fits and opens no box, 9001 is too much and 999 too little.
    removeFromRoomWith("1000");
    EXPECT_EQ(model.GetHadLeaveRoom(), kRoom);
    EXPECT_TRUE(isShown("KW_BTN_START_GAME"));
    EXPECT_FALSE(isShown("StoreMessageBox") || isShown("QuickStartMessageBox"));

    removeFromRoomWith("9001");
    EXPECT_TRUE(isShown("QuickStartMessageBox"));
    decline("QuickStartMessageBox");
    EXPECT_EQ(takeRequests(), "goScene(11,1,0)");

    removeFromRoomWith("999");
    EXPECT_TRUE(isShown("StoreMessageBox"));
    // The hint is accepted but not shown at once. It waits in the model until the next table
    // opens, which shows it and clears it, so it appears once.
    EXPECT_TRUE(table().ParseChatMsgToHint("MLSH|补助已发放"));
    EXPECT_EQ(textOf("KW_TEXT_DIALOG_HINT"), "");
    openOnline();
    EXPECT_EQ(textOf("KW_TEXT_DIALOG_HINT"), "补助已发放");
    EXPECT_EQ(model.GetMinimumLivingStandardHintMsg(), "");
}

TEST_F(TableInRoom, TheLobbysFiguresReplaceTheOwnScore) {
    openOnline();
    // A first argument of 1 leaves the shown score alone; only the calls with 0 below change it.
    table().OnRespPlayerGameData(1, 0, {.score = 11, .wealth = 22});
    EXPECT_EQ(numberOf("KW_PLAYER_SCORE_1"), "5000");
    // Player type 1 shows the score, types 2 and 4 the wealth. The same figure is stored as the
    // current score.
    for (const auto& [type, shown] : {std::pair{1, "11"}, {2, "22"}, {4, "22"}}) {
        model.SetPlayerType(type);
        table().OnRespPlayerGameData(0, 0, {.score = 11, .wealth = 22});
        EXPECT_EQ(numberOf("KW_PLAYER_SCORE_1"), shown);
        EXPECT_EQ(stored::load(stored::kCurrentScore), shown);
    }
}

}  // namespace
