/*
 * Checks the table data of the rules by setting fields on one CMahDataEx and reading back what its
 * queries derive from them. The fixture gives each test a new store with two wall rows of 32
 * positions, and a test replaces only the settings it depends on. The wall has two sides: a list
 * of undrawn tiles, taken from its front, and a ring of numbered positions on which two pointers
 * walk in opposite directions. Tile codes hold the suit in the high four bits and the rank in the
 * low four, so 17 is the 1 of suit 1.
 */
#include <gtest/gtest.h>

#include "support/mahjong/test_rules.h"

namespace {

class Store : public testing::Test {
protected:
    Store() {
        data.set_max_player(kSeatCount);
        data.set_wall_nums("32,32");
    }

    // Ends each wall row with a bar. A position without a tile shows as a dot.
    std::string picture() const {
        TileLists walls;
        data.get_wall_mahs(walls);
        std::string text;
        for (const TileList& wall : walls) {
            text += notation(wall) + "|";
        }
        return text;
    }

    CMahDataEx data;
};

TEST_F(Store, BuildsPatternsBySuit) {
    for (const uint8_t suit : {1, 4, 5, 6}) {
        data.add_chow_by_suit(suit);
    }
    // The order of the tiles does not matter: 312 removes 123, and the second call finds it gone.
    EXPECT_TRUE(data.delchow(tiles("312")));
    EXPECT_FALSE(data.delchow(tiles("123")));
    TileLists patterns;
    data.getchows(patterns);
    // Suit 1 has seven runs less the deleted one, the four winds allow four choices of three, the
    // dragons give one, and suit 6 adds none.
    ASSERT_EQ(patterns.size(), 6 + 4 + 1);
    EXPECT_EQ(patterns[5], tiles("789"));
    EXPECT_EQ(patterns[7], tiles("ESN"));

    data.add_kong_by_suit(Suit::kFlowers);
    data.add_kong_by_suit(8);
    // The list is replaced, not extended, so the eleven chows are not part of the count below.
    data.getkongs(patterns);
    EXPECT_EQ(patterns.size(), 13);
}

TEST_F(Store, BothEndsDrawTheFrontOfTheWallAndPassKnownPositions) {
    data.setwalls(TileList{17, 18, 19});
    data.setasc(5);
    data.addopen({5, tile('E')});
    // Position 5 is already known, so this pointer steps down to 4 for the draw and then rests on
    // 3.
    EXPECT_EQ(data.takeasc(), 17);
    EXPECT_EQ(data.get_just_took(), 17);
    EXPECT_EQ(data.get_just_index(), 4);
    EXPECT_EQ(data.getasc(), 3);

    data.setdesc(63);
    data.addinvld({63, tile('S')});
    // The other pointer walks upward. It passes the known position 63, wraps to 0 and rests on 1,
    // yet its tile also comes from the front of the list.
    EXPECT_EQ(data.takedesc(), 18);
    EXPECT_EQ(data.get_just_index(), 0);
    EXPECT_EQ(data.getdesc(), 1);
}

TEST_F(Store, DrawsStopAfterOneLapOfKnownPositions) {
    data.set_wall_nums("2");
    data.setopens(WallSlots{{0, 17}, {1, 18}});
    data.setwalls(tiles("34"));
    // Both positions are known, so a search for an unknown one must give up after a lap. The draws
    // still hand out 3 and 4; kNone comes once the list is empty.
    EXPECT_EQ(data.get_next_legal_desc(), 1);
    EXPECT_EQ(data.takeasc(), tile('3'));
    EXPECT_EQ(data.takedesc(), tile('4'));
    EXPECT_EQ(data.takeasc(), TileCode::kNone);
}

TEST_F(Store, StacksTheWall) {
    data.setwalls(tiles("12334"));
    // Requests are met from the tiles in the wall. Two 3s move to the front, E and the third 3 are
    // not there and are skipped, and 1, 2 and 4 keep their order.
    data.specify(tiles("3E33"));
    TileList wall;
    data.getwalls(wall);
    EXPECT_EQ(wall, tiles("33124"));
}

TEST_F(Store, PicturesTheWallWhateverPositionsItWasTold) {
    data.set_wall_nums("3,3");
    data.setwalls(tiles("12345"));
    data.addopen({3, tile('E')});
    // Undrawn tiles are laid upward from position 1: 1 and 2 fill positions 1 and 2, E holds 3,
    // then 3 and 4 follow, and 5 wraps to position 0.
    EXPECT_EQ(picture(), "512|E34|");
    data.takeasc();
    data.takedesc();
    // The two draws emptied positions 0 and 1, so the remaining 3, 4 and 5 now start at position 2
    // and again step over E.
    EXPECT_EQ(picture(), "..3|E45|");

    // None of these positions exists in a wall of six, and the fifty tiles are far more than it
    // can show. Both must leave the picture within its bounds.
    data.setinvlds(WallSlots{{-1, 17}, {6, 17}, {30000, 17}});
    data.setwalls(TileList(50, tile('9')));
    data.setdesc(99);
    EXPECT_EQ(picture(), "999|E99|");
    data.setasc(500);
    // With this pointer out of range no undrawn tile is placed, but the known E remains.
    EXPECT_EQ(picture(), "...|E..|");
}

TEST_F(Store, KeepsABoundedHistory) {
    for (uint8_t state = 1; state <= 31; ++state) {
        data.addstate(state);
    }
    EXPECT_EQ(data.getstate(0), 31);
    // Index 0 is the newest state. Thirty are kept, so 1 has dropped out and index 29 holds 2; an
    // index past the end gives 0.
    EXPECT_EQ(data.getstate(29), 2);
    EXPECT_EQ(data.getstate(30), 0);
    // A lower bound stops the growth, but does not shorten the list.
    data.set_max_state(5);
    data.addstate(32);
    EXPECT_EQ(data.getstate(29), 3);
}

TEST_F(Store, CreatesSeatRecordsOnlyWhereItShould) {
    TileList out = tiles("E");
    data.clearhands(1);
    EXPECT_EQ(data.counthands(1), 0);
    // A failed read leaves the caller's list as it was, which the E shows.
    EXPECT_FALSE(data.gethands(1, out));
    EXPECT_EQ(out, tiles("E"));
    EXPECT_FALSE(data.addhand(2, 17));
    EXPECT_FALSE(data.sethulmting(-1, true));
    EXPECT_FALSE(data.add_act_power(7, Power::kWin));
    EXPECT_TRUE(data.getgdd()->players.empty());
    EXPECT_TRUE(data.getgdd()->act_powers.empty());

    // This query does create the record of seat 1, so the read that failed before now succeeds.
    EXPECT_FALSE(data.is_hu_lmt(1, 17));
    EXPECT_TRUE(data.gethands(1, out));
    data.setplayeds(1, tiles("123"));
    // Discards are also indexed from the newest, and an index outside the list gives 0.
    EXPECT_EQ(data.getplayed(1, 0), tile('3'));
    EXPECT_EQ(data.getplayed(1, 3), 0);
    EXPECT_EQ(data.getplayed(1, -1), 0);

    data.setname(1, "Mei");
    // A reset empties the seat's tiles but keeps its name.
    data.resetplayer(1);
    std::string name;
    data.getname(1, name);
    EXPECT_EQ(name, "Mei");
    EXPECT_EQ(data.countplayeds(1), 0);
}

TEST_F(Store, OffersTheLastMovesTileToTheRightSeat) {
    data.sethands(0, tiles("1"));
    data.sethands(1, tiles("2"));
    data.set_who_play(0);
    data.set_just_seat(1);
    data.set_just_took(tile('E'));
    data.set_just_played(tile('S'));
    data.set_just_replaced(tile('F'));
    data.set_just_kong(tile('N'));
    const struct {
        uint8_t state;
        const char* seat0;
        const char* seat1;
        const char* winningTile;
    } kCases[] = {
        {GameState::kDrew, "1E", "2", "E"},          {GameState::kReplaced, "1", "2F", "F"},
        {GameState::kConcealedKong, "1", "2N", "N"}, {GameState::kPung, "1", "2", ""},
        {GameState::kDiscarded, "1S", "2", "S"},     {GameState::kDoubled, "1", "2", "S"},
    };
    TileList out;
    // The two seats differ in role: seat 0 is to play and seat 1 made the last move. A state
    // without a winning tile, such as kPung, must also empty the list left by the previous row.
    for (const auto& [state, seat0, seat1, winningTile] : kCases) {
        SCOPED_TRACE(int{state});
        data.addstate(state);
        data.get_hu_stands(0, out);
        EXPECT_EQ(out, tiles(seat0));
        data.get_hu_stands(1, out);
        EXPECT_EQ(out, tiles(seat1));
        // The winning tile is reported even where this seat may not add it to its hand, as after
        // kReplaced.
        data.get_hu_danfang(0, out);
        EXPECT_EQ(out, tiles(winningTile));
    }
    // After the end of the game the tile stored for the seat counts, no longer the last move.
    data.set_end_type(WinType::kDrawnHand);
    data.setdanfang(1, tile('9'));
    data.get_hu_stands(1, out);
    EXPECT_EQ(out, tiles("29"));
    data.get_hu_danfang(1, out);
    EXPECT_EQ(out, tiles("9"));
}

TEST_F(Store, DiscardLimitsCountCopies) {
    data.sethands(0, tiles("11"));
    data.setdanfang(0, tile('2'));
    data.clear_play_lmts(0);
    EXPECT_FALSE(data.is_update_play_lmt(0));
    data.set_play_lmts(0, tiles("12"));
    EXPECT_TRUE(data.is_update_play_lmt(0));
    // One of the two 1s stays free after the limit takes its copy. The only 2 is used up, and 3 is
    // not held at all.
    EXPECT_FALSE(data.is_play_lmt(0, tile('1')));
    EXPECT_TRUE(data.is_play_lmt(0, tile('2')));
    EXPECT_TRUE(data.is_play_lmt(0, tile('3')));
    // A limit that the hand cannot meet takes nothing away.
    data.add_play_lmt(0, tile('9'));
    EXPECT_FALSE(data.is_play_lmt(0, tile('2')));
}

TEST_F(Store, CountsKongsAndJokers) {
    data.setcombs(0, melds("1111 (2222) +3333 RRR"));
    data.add_invld_mkong(0, 1);
    EXPECT_EQ(data.countkong(0), 3);
    EXPECT_EQ(data.countmkong(0), 0);
    EXPECT_EQ(data.countckong(0), 1);

    data.setjokers(tiles("RG"));
    data.sethands(0, tiles("RG5"));
    data.setouts(0, tiles("G"));
    data.setplayeds(0, tiles("GG"));
    // The jokers are R and G. R occurs three times in the meld and once in the hand; index 2 is
    // past the last joker.
    EXPECT_EQ(data.get_player_joker_cnt(0, 0), 4);
    EXPECT_EQ(data.get_player_joker_cnt(0, 2), 0);
    // Four R, the G in the hand and the G among the outs make six. The two discarded G are counted
    // separately below.
    EXPECT_EQ(data.get_player_jokers_cnt(0), 6);
    EXPECT_EQ(data.get_played_jokers_cnt(0), 2);
}

TEST_F(Store, ThisGamesFieldsStartSetAndIgnoreOtherSeats) {
    EXPECT_EQ(data.play_idx[1], PlayIndex::kNone);
    EXPECT_EQ(data.mission_seat, 2);
    // Seat 2 lies outside this table, so the written 88 must not be readable afterwards, there or
    // at another seat.
    data.max_fan[2] = 88;
    data.cpg_idxs[-1].push_back({});
    EXPECT_EQ(data.max_fan[2] + data.max_fan[1] + data.max_score[0], 0);
    EXPECT_TRUE(data.cpg_idxs[-1].empty());
}

}  // namespace
