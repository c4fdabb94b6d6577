/*
 * Checks the tile list container, the operations on lists of tiles and melds, and their text
 * forms. The operations treat a list as a multiset: copies count, and the order of the tiles does
 * not decide a match. The text tests feed in broken entries as well as good ones, to fix what a
 * reader skips, empties or leaves alone.
 */
#include <gtest/gtest.h>

#include "mahjong/tiles/mah_base_func.h"
#include "support/mahjong/notation.h"

namespace {

using Lists = CMahBaseFunc;

TEST(TileList, KeepsItsTilesAcrossTheMoveToTheHeap) {
    // Lengths 16 and 17 lie on either side of the move to the heap, and 200 is far beyond it.
    for (const size_t length : {0, 3, 16, 17, 200}) {
        std::vector<Tile> expected(length);
        for (size_t i = 0; i < length; ++i) {
            expected[i] = static_cast<Tile>(i);
        }
        const TileList source(expected.begin(), expected.end());
        // The assignment has to replace both a short and a long former content.
        for (TileList target : {TileList(2, 1), TileList(40, 1)}) {
            target = source;
            TileList moved(30, 2);
            moved = std::move(target);
            EXPECT_TRUE(std::ranges::equal(moved, expected));

            // The list is its own source here, so growing it must not lose the tiles still to be
            // copied. Dropping the first half must leave the original sequence.
            moved.append(moved);
            moved.erase(moved.begin(), moved.begin() + length);
            moved.insert(moved.begin(), 7);
            EXPECT_EQ(moved.front(), 7);
            moved.erase(moved.begin());
            EXPECT_EQ(moved, source);
        }
    }
}

TEST(Records, MeldsCompareRepresentedTilesByLengthOnly) {
    const TCOMB meld = melds("123").front();
    TCOMB other = meld;
    other.represented = tiles("789");
    // Equal length is enough for the represented tiles, but the held tiles must also agree in
    // order.
    EXPECT_EQ(meld, other);
    other.represented = tiles("12");
    EXPECT_NE(meld, other);
    other = meld;
    other.held = tiles("321");
    EXPECT_NE(meld, other);
}

TEST(ListOperations, TreatListsAsMultisets) {
    const struct {
        bool (*operation)(const TileList&, const TileList&, TileList&);
        const char* result;
    } kCases[] = {
        {Lists::unionmahs, "1213"}, {Lists::intermahs, "1"}, {Lists::subtrmahs, "12"}, {Lists::findmahs, "11"}};
    for (const auto& [operation, result] : kCases) {
        TileList list = tiles("112");
        // Input and output are the same list, so a result must not be written before the input is
        // read. Union drops the shared 1 from 112 and appends 13, giving 1213; findmahs keeps both
        // copies of 1.
        operation(list, tiles("13"), list);
        EXPECT_EQ(list, tiles(result));
    }
    EXPECT_TRUE(Lists::is_sub_mahs(tiles("112"), tiles("21")));
    EXPECT_FALSE(Lists::is_sub_mahs(tiles("112"), tiles("22")));
    // An empty list does not count as contained.
    EXPECT_FALSE(Lists::is_sub_mahs(tiles("112"), {}));
    EXPECT_FALSE(Lists::is_sub_combs(melds("123 EEE"), melds("EEE EEE")));
}

TEST(ListOperations, RemoveAllOrNothingUnlessForced) {
    TileList list = tiles("112");
    EXPECT_FALSE(Lists::delmahs(list, tiles("13")));
    // Even the forced form refuses to remove four tiles from three.
    EXPECT_FALSE(Lists::del_mahs_forc(list, tiles("1111")));
    EXPECT_EQ(list, tiles("112"));
    // E is missing, so another tile goes in its place: two requested, two removed, one 1 left.
    EXPECT_TRUE(Lists::del_mahs_forc(list, tiles("E1")));
    EXPECT_EQ(list, tiles("1"));
}

TEST(TextForms, MeldsSurviveAndBadOnesComeBackEmpty) {
    MeldList read;
    Lists::s_combs("17.2.2,17'17'17.17.2.2", read);
    // The first entry has three parts instead of four and becomes an empty meld, so the second
    // keeps its index.
    EXPECT_EQ(read, (MeldList{TCOMB{}, melds("111", 2).front()}));
    std::string text;
    Lists::combs_s(read, text);
    EXPECT_EQ(text, "..-1.0,17'17'17.17.2.2");
}

TEST(TextForms, HiddenHandsTravelAsLengths) {
    std::string text;
    Lists::pmahs_s(1, 1, {}, tiles("123"), tiles("E"), text);
    EXPECT_EQ(text, "1;1;;3;1");
    Seat seat = 0;
    MeldList declared;
    TileList hand;
    TileList drawn;
    Lists::s_pmahs(text, seat, declared, hand, drawn);
    EXPECT_EQ(seat, 1);
    // Only the lengths 3 and 1 were sent, so covered tiles stand in for the faces.
    EXPECT_EQ(hand, tiles("???"));
    EXPECT_EQ(drawn, tiles("?"));
}

TEST(TextForms, FansAndJokersSkipWhatIsIncomplete) {
    std::string text;
    FanCounts fans;
    // The 9 has no count and is dropped without affecting its neighbours.
    Lists::s_fancnts("3'1,9,27'2", fans);
    Lists::fancnts_s(fans, text);
    EXPECT_EQ(text, "3'1,27'2");

    TJOKERDATA jokerData;
    Lists::s_jokerdata("17,18;33", jokerData);
    // Without a semicolon the text is incomplete, and the values read before remain.
    Lists::s_jokerdata("19", jokerData);
    Lists::jokerdata_s(jokerData, text);
    EXPECT_EQ(text, "17,18;33");
}

}  // namespace
