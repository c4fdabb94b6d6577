/*
 * Exercises CGameData, the model that holds the server list, interface switches, match
 * descriptions and match ranking. Tests feed it as the game would, through game extensions, match
 * list entries and player updates, and then read the result back. Device answers and stored values
 * come from the TestDevice, so a test can change the version the device reports or restart it
 * between writing and reading.
 */
#include <gtest/gtest.h>

#include "base/clock.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"
#include "support/bridge/test_device.h"

namespace {

using Ids = CGameData::Ids;
using Texts = CGameData::Texts;

// The device is declared before the data, so it exists when CGameData is constructed and outlives
// it.
class Model : public testing::Test {
protected:
    void setExtension(const char* key, const char* value) {
        TGAMEDATA game;
        game.extensions[key] = value;
        data.SetGameData(game);
    }

    // One CGameData serves several cases of a test, so the ranking and players of the previous
    // room are cleared before the new type and rules are set.
    void enterMatch(int16_t roomType, const std::string& rules = "") {
        data.ClearMatchRank();
        data.ClearMatchPlayerInfos();
        data.GetRoomInfo().type = roomType;
        TMATCHLIST entry;
        entry.firstExtension = rules;
        data.ParseMatchList(entry);
    }

    // Returns whether the update was taken, which is false in rooms that keep no ranking. A rank
    // of 0 takes the player out of the ranking.
    bool push(int32_t numid, int64_t score, int16_t firstCounter = 0, int32_t rank = 1) {
        TMATCHPLAYERINFO player;
        player.numid = numid;
        player.score = score;
        player.counters[0] = firstCounter;
        player.rank = rank;
        return data.UpDataMatchRank(player);
    }

    // "rank:player(score)" from the top.
    std::string ranking(int32_t limit = CGameData::kAllRanks) const {
        std::vector<TMATCHPLAYERINFO> players;
        data.GetMatchRank(players, limit);
        std::string text;
        for (const TMATCHPLAYERINFO& player : players) {
            // The lookup by player has to agree with the rank in the list, so each call to ranking
            // checks both ways of reading it.
            EXPECT_EQ(data.GetMatchPlayerRank(0, player.numid), player.rank);
            text += std::to_string(player.rank) + ":" + std::to_string(player.numid) + "(" +
                    std::to_string(player.score) + ") ";
        }
        return text;
    }

    TestDevice device;
    CGameData data;
};

TEST_F(Model, ShufflesEveryServerButTheFirst) {
    ManualClock clock;
    const std::vector<TSRSDATA> servers = {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}};
    bool shuffled = false;
    for (int run = 0; run < 20; ++run, clock.advanceMilliseconds(7)) {
        std::vector<TSRSDATA> list;
        data.SetSRSDatas(servers);
        ASSERT_TRUE(data.GetSRSDatas(list));
        EXPECT_EQ(list[0], servers[0]);
        EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), servers.begin(), servers.end()));
        // One changed order in twenty runs is enough: of the six orders of the last three servers,
        // one is the given order, so a single run may rightly look unshuffled.
        shuffled = shuffled || list != servers;
    }
    EXPECT_TRUE(shuffled);
    data.SetSRSDatas({servers[0]});
    TSRSDATA server;
    EXPECT_TRUE(data.GetSRSData(0, server));
    EXPECT_FALSE(data.GetSRSData(1, server) || data.GetSRSData(-1, server));
}

TEST_F(Model, CodesTheSystemVersionAndTheUser) {
    // The parts of the version are digits after a leading 1: 4.4.2 gives 10000 + 400 + 40 + 2. A
    // missing part counts as 0, so 2.3 gives 10230, and text without numbers leaves 10000.
    for (const auto& [text, code] : {std::pair{"4.4.2", 10442}, {"4.0.4", 10404}, {"2.3", 10230}, {"x", 10000}}) {
        device.answerWith("GetInfoFormJava", std::string(text));
        EXPECT_EQ(data.GetOSVersion(), code) << text;
    }
    // The first number fills the upper 32 bits and the second the lower. A second number of -1
    // gives -1 for the whole, where a plain sum would give 0xFFFFFFFF.
    EXPECT_EQ(CGameData::GetUserID(1, 5), 0x100000005);
    EXPECT_EQ(CGameData::GetUserID(1, -1), -1);
}

TEST_F(Model, AppliesOnlyTheFirstHidingRuleThatFits) {
    const struct {
        const char* version;
        const char* channel;
        bool store;
        bool prop;
    } kCases[] = {
        {"1.0.3", "15", false, true}, {"1.0.2", "25", false, true}, {"1.0.3", "20", true, false},
        {"1.0.4", "15", true, false}, {"1.0.5", "15", true, true},
    };
    // A rule lists versions, channels or channel ranges, and switches, parted by #. Version 1.0.3
    // in channel 15 fits both full rules, but the prop switch stays on because the first has no
    // value for it and the second is not reached. In channel 20 the first does not fit, so the
    // second turns props off.
    for (const auto& row : kCases) {
        device.answerWith("GetInfoFormJava", std::string(row.version));
        data.SetGameChannelType(row.channel);
        // Both switches are opened again for each row, since the previous row's rule may have
        // closed them.
        data.SetIsOpenStore(true);
        data.SetIsOpenProp(true);
        setExtension("hidegui",
                     "[short#rule][1.0.2'1.0.3#10-19'25#IS_OPEN_STORE:F'IS_OPEN_PROP:'OTHER:F]"
                     "[1.0.3'1.0.4#0-999#IS_OPEN_PROP:F]");
        EXPECT_EQ(std::pair(data.GetIsOpenStore(), data.GetisOpenProp()), std::pair(row.store, row.prop))
            << row.version << " in " << row.channel;
    }
    EXPECT_EQ(stored::load("IS_OPEN_STORE"), "F");
    EXPECT_EQ(stored::load("OTHER"), "");
}

TEST_F(Model, ExpandsUpdateChannelsWithinBounds) {
    Texts channels = {"kept"};
    EXPECT_FALSE(data.GetAutoUpdateChannel(channels));
    // Covers a range, an empty item, which is skipped, a word, which is kept as it is, and a range
    // that ends at the largest int32, where counting one past the end would overflow.
    setExtension("updateChannel", "3-5,,all,2147483647-2147483647");
    EXPECT_TRUE(data.GetAutoUpdateChannel(channels));
    EXPECT_EQ(channels, (Texts{"kept", "3", "4", "5", "all", "2147483647"}));
    setExtension("updateChannel", "0-2147483647,0-2147483647");
    data.GetAutoUpdateChannel(channels);
    // The limit counts what the list already held: with six entries there, 999994 more are added.
    EXPECT_EQ(channels.size(), 1'000'000U);
}

TEST_F(Model, KeepsFlagsForEachPlayerAndScene) {
    data.GetSelfData().numid = 7;
    data.SetLastEnterRoomAppID(12);
    data.SetIsYuYueMatch(3, 100);
    data.SetDefGuiRender("uiMain", "KW_BTN_STORE", "T");
    // The first value stays: a second set for the same widget does not replace it, and T is read
    // back below.
    data.SetDefGuiRender("uiMain", "KW_BTN_STORE", "F");
    device.restart();
    EXPECT_EQ(data.GetLastEnterRoomAppID(), 12);
    EXPECT_EQ(stored::load("MATCH0_7_3_100"), "TRUE");
    EXPECT_EQ(data.GetDefGuiRender("uiMain", "KW_BTN_STORE"), "T");

    // Nothing was set for player 8 or in scene 2, so these reads show the fallbacks: -1, false and
    // F.
    data.GetSelfData().numid = 8;
    data.SetCurSceneID(2);
    EXPECT_EQ(data.GetLastEnterRoomAppID(), -1);
    EXPECT_FALSE(data.GetIsYuYueMatch(3, 100));
    EXPECT_EQ(data.GetDefGuiRender("uiMain", "KW_BTN_STORE"), "F");
}

TEST_F(Model, BuildsAMatchFromItsThreeTexts) {
    TMATCHLIST entry;
    entry.matchid = 5;
    entry.subid = 10000;
    entry.firstExtension = "games=2;mincnt=1;bmsr=50;maxcnt=;leavetimes=1=2";
    entry.secondExtension = "games=4;matchdelay=600";
    entry.thirdExtension = "games=3;mincnt=8";
    data.ParseMatchList(entry);
    TMATCHINFO match;
    ASSERT_TRUE(data.GetMatchInfo(5, match));
    // Where texts disagree, the second wins over the third and the third over the first: games is
    // 4 and mincnt 8. The empty maxcnt gives 400, and leavetimes with two equals signs gives 0.
    // The fee stays 0 until the entry has the entry fee kind.
    EXPECT_EQ((Ids{match.games, match.minPlayers, match.maxPlayers, match.leaveTimes, match.entryFee}),
              (Ids{4, 8, 400, 0, 0}));
    EXPECT_EQ(match.matchStartTime, 11024);
    // The end is the start plus the matchdelay: 11024 + 600.
    EXPECT_EQ(match.matchEndTime, 11624);

    entry.feeKind = TMATCHINFO::kEntryFeeKind;
    data.ParseMatchList(entry);
    data.GetMatchInfo(5, match);
    EXPECT_EQ(match.entryFee, 50);
}

TEST_F(Model, RanksByTheRuleOfTheRoom) {
    const struct {
        int16_t roomType;
        const char* rules;
        const char* ranking;
    } kCases[] = {
        {TROOMINFO::kContinuousMatch, "rankrule=1", "1:3(300) 1:2(300) 1:1(300) 2:4(200) "},
        {TROOMINFO::kPeriodicMatch, "rankrule=1", "1:2(300) 1:1(300) 3:3(300) 4:4(200) "},
        {TROOMINFO::kPeriodicMatch, "rankrule=2", "1:3(300) 2:2(300) 2:1(300) 4:4(200) "},
        {TROOMINFO::kPeriodicMatch, "rankrule=0", ""},
        {0, "rankrule=1", ""},
    };
    for (const auto& row : kCases) {
        enterMatch(row.roomType, row.rules);
        push(4, 200, 9);
        push(1, 300, 5);
        push(3, 300, 2);
        EXPECT_EQ(push(2, 300, 5), *row.ranking != '\0');
        EXPECT_EQ(ranking(), row.ranking);
    }
}

TEST_F(Model, MovesRemovesAndRescalesRankedPlayers) {
    enterMatch(TROOMINFO::kContinuousMatch);
    push(1, 100);
    push(2, 200);
    push(3, -3);
    push(1, 201);
    EXPECT_EQ(ranking(), "1:1(201) 2:2(200) 3:3(-3) ");
    EXPECT_EQ(ranking(2), "1:1(201) 2:2(200) ");
    // A limit of 0 still gives the first player.
    EXPECT_EQ(ranking(0), "1:1(201) ");

    // The value works as a percentage with the fraction cut towards zero: 201 and 200 both become
    // 100, and -3 becomes -1. Players 1 and 2 now tie, so the ranks are worked out anew.
    data.GetMMMatchInfo().lastValues[1] = 50;
    data.ResetMatchPlayerSource();
    EXPECT_EQ(ranking(), "1:2(100) 1:1(100) 2:3(-1) ");
    // Rank 0 removes player 2 although the score of 999 would lead.
    push(2, 999, 0, 0);
    EXPECT_EQ(ranking(), "1:1(100) 2:3(-1) ");
    EXPECT_EQ(data.GetTotalMatchPlayerCount(), 2);
}

}  // namespace
