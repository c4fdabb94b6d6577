/*
 * Checks the text forms in which the table state is stored and passed on. A table of getter and
 * setter pairs drives the main tests: each record is written from a store with a short game in it,
 * compared with a fixed text, read into an empty store and written again. The fixture plays that
 * game in its constructor, so every expected text depends on its steps. Semicolons separate
 * fields, commas separate entries, dots separate the parts of a meld and apostrophes separate
 * tiles.
 */
#include <gtest/gtest.h>

#include "support/mahjong/test_rules.h"

namespace {

// One record of the state: how to get it and to set it, and what the played state below gives.
struct Record {
    std::function<void(const CMahData&, std::string&)> get;
    std::function<void(CMahData&, const std::string&)> set;
    const char* text;
};

// The entries are applied to the copy in this order, starting with the configuration that sets the
// wall's size. Hand and meld tiles appear as numeric codes; 114 is the covered face, which hides
// three tiles of a concealed kong even in the open form.
const Record kRecords[] = {
    {[](auto& d, auto& t) { d.get_mah_cfg(t); }, [](auto& d, auto& t) { d.set_mah_cfg(t); },
     "2,3;14;0;1;1;1;1;0;0;1;0;0;1"},
    {[](auto& d, auto& t) { d.get_chip_groups(t); }, [](auto& d, auto& t) { d.set_chip_groups(t); }, "4;3,5;1|7;6;0"},
    {[](auto& d, auto& t) { d.get_wall_data(WallText::kEverything, t); }, [](auto& d, auto& t) { d.set_wall_data(t); },
     "3;18'19;4;1;2;3;1;2'81;3'65"},
    {[](auto& d, auto& t) { d.get_player_data(1, t, SeatText::kOpen); }, [](auto& d, auto& t) { d.set_player_data(t); },
     "0;1;19'20'21.19.0.1,114'114'114'65..0.4;23'24;17"},
    {[](auto& d, auto& t) { d.getflowers(1, t); }, [](auto& d, auto& t) { d.setflowers(t); }, "1;97"},
    {[](auto& d, auto& t) { d.getplayeds(0, t); }, [](auto& d, auto& t) { d.setplayeds(t); }, "0;19'25"},
    {[](auto& d, auto& t) { d.getouts(0, t); }, [](auto& d, auto& t) { d.setouts(t); }, "0;25"},
    {[](auto& d, auto& t) { d.gettooks(1, t); }, [](auto& d, auto& t) { d.settooks(t); }, "1;17"},
    {[](auto& d, auto& t) { d.get_all_playeds(t); }, [](auto& d, auto& t) { d.set_all_playeds(t); }, "25"},
    {[](auto& d, auto& t) { d.get_turn_data(0, t); }, [](auto& d, auto& t) { d.set_turn_data(t); },
     "3;97,25,17,65,0,0,1"},
    {[](auto& d, auto& t) { d.get_pan_data(t); }, [](auto& d, auto& t) { d.set_pan_data(t); }, "5;2;3;0;66;1;4"},
    {[](auto& d, auto& t) { d.get_joker_data(t); }, [](auto& d, auto& t) { d.set_joker_data(t); }, "81;83"},
};

class StoreText : public testing::Test {
protected:
    StoreText() {
        setUpTable();
        // The game draws from the wall and so needs the table set up first.
        playALittle();
    }

    void setUpTable() {
        data.set_wall_nums("2,3");
        data.set_can_chow(false);
        data.set_can_pwait(true);
        data.setpan(5);
        data.setquan(2);
        data.setju(3);
        data.set_quan_feng(TileCode::kSouth);
        data.setbanker(1);
        data.set_lao_zhuang(4);
        // Added as 7 then 4, but the text lists group 4 first.
        data.addchips(7, {{6}, 0});
        data.addchips(4, {{3, 5}, 1});
        data.setwalls(tiles("123"));
        // These record where the wall was opened and do not move the drawing pointers, which is
        // why the wall text holds both pairs of numbers.
        data.set_first_asc(2);
        data.set_first_desc(3);
        data.set_first_seat(1);
        data.addopen({2, tile('R')});
        data.addinvld({3, tile('E')});
        data.set_joker_data({tiles("R"), tiles("B")});
    }

    void playALittle() {
        data.setplayeds(0, tiles("39"));
        data.addout(0, tile('9'));
        data.add_all_played(tile('9'));
        data.set_just_played(tile('9'));
        data.setcombs(1, melds("345 (EEEE)"));
        data.set_just_kong(tile('E'));
        data.addflower(1, tile('F'));
        data.set_just_replaced(tile('F'));
        data.sethands(1, tiles("78"));
        // Takes the 1 at position 0, so the pointer wraps to 4, the last of five positions. The
        // next line reads the tile just taken and has to follow this draw.
        data.setdanfang(1, data.takeasc());
        data.addtook(1, data.get_just_took());
        data.set_who_play(1);
        data.addstate(GameState::kDrew);
    }

    CMahData data;
    CMahData copy;
    std::string text;
};

TEST_F(StoreText, ANewStoreHasTheDefaultConfiguration) {
    copy.get_mah_cfg(text);
    EXPECT_EQ(text, ";14;1;1;1;1;1;0;0;0;0;0;1");
    // The empty flag and the x both come back as 1.
    copy.set_mah_cfg("200,100;17;;0;0;0;0;x;0;0;0;0;0");
    copy.get_mah_cfg(text);
    EXPECT_EQ(text, "200,100;17;1;0;0;0;0;1;0;0;0;0;0");
    // The total is kept in eight bits: 200 + 100 = 300, and 300 - 256 = 44.
    EXPECT_EQ(copy.get_wall_all(), 44);
}

TEST_F(StoreText, APlayedStateSurvives) {
    for (const Record& record : kRecords) {
        record.get(data, text);
        EXPECT_EQ(text, record.text);
        record.set(copy, text);
    }
    // Reads the copy only after all records are set, so a setter that damages an earlier record is
    // noticed.
    for (const Record& record : kRecords) {
        record.get(copy, text);
        EXPECT_EQ(text, record.text);
    }
    copy.get_wall_mahs(0, text);
    // Position 0 was drawn and shows 0. The tiles 18 and 19 fill positions 1 and 4 around the two
    // known ones.
    EXPECT_EQ(text, "0'18;81'65'19");
}

TEST_F(StoreText, TheStateListComesBackReversed) {
    // The second part has too few numbers, so the call fails, but the states before the semicolon
    // are already stored. Each one is put in front of the last, which reverses them.
    EXPECT_FALSE(copy.set_turn_data("3,2,5;1,2"));
    copy.getstates(text);
    EXPECT_EQ(text, "5,2,3");
}

TEST_F(StoreText, HiddenFormsShowNoConcealedFace) {
    data.get_player_data(1, text, SeatText::kHidden);
    // The leading 1 marks the hidden form. All four tiles of the concealed kong are covered, and
    // the hand and the drawn tile shrink to the counts 2 and 1.
    EXPECT_EQ(text, "1;1;19'20'21.19.0.1,114'114'114'114..0.4;2;1");
    copy.set_player_data(text);
    TileList standing;
    copy.getstands(1, standing);
    // The reader turns those counts into two covered tiles plus one.
    EXPECT_EQ(standing, tiles("???"));

    data.get_turn_data(1, text);
    // The replacement, drawn and kong tiles are covered; the discard 25 was seen by everyone and
    // stays.
    EXPECT_EQ(text, "3;114,25,114,114,0,0,1");
    data.get_wall_data(WallText::kCount, text);
    EXPECT_EQ(text, "0;2");
    // Reading a bare count replaces the wall with that many covered tiles, drops the known
    // positions and puts the pointers back at their start.
    data.set_wall_data(text);
    data.get_wall_data(WallText::kEverything, text);
    EXPECT_EQ(text, "3;114'114;0;1;0;1;1;;");
}

TEST_F(StoreText, IncompleteTextsChangeNothing) {
    // Twelve fields where the configuration has thirteen. The texts below likewise lack a part,
    // and the loop at the end proves that none was applied halfway.
    data.set_mah_cfg("9;9;0;0;0;0;0;0;0;0;0;0");
    data.set_player_data("0;1;;");
    EXPECT_FALSE(data.addchips("4;1"));
    EXPECT_FALSE(data.set_wall_data("1;5;0;1"));
    EXPECT_FALSE(data.set_wall_data("4;5"));
    EXPECT_FALSE(data.setflowers("1"));
    EXPECT_FALSE(data.set_turn_data("1,2"));
    EXPECT_FALSE(data.set_pan_data("1;1;1"));
    EXPECT_FALSE(data.get_player_data(5, text, SeatText::kOpen));
    for (const Record& record : kRecords) {
        record.get(data, text);
        EXPECT_EQ(text, record.text);
    }
}

}  // namespace
