// Hands against the robot, through real touches.
#include "client/logic/playing.h"
#include "client/tiles/comb_mah_list_ui.h"
#include "platform/stored_values.h"

namespace {

using OfflinePlay = PlayedTable;

constexpr Seat kOwnSeat = 0;
constexpr int kFaded = 150;
constexpr int kOpaque = 255;

// What both sides know of a hand: the own standing tiles in order, everybody's discards, and the melds without the
// faces of the opponent's concealed kongs.
std::string commonKnowledge(const CMahData& data) {
    // Sorted because only the set of tiles has to agree, not the order in which each side keeps
    // them.
    TileList standing;
    data.getstands(kOwnSeat, standing);
    std::ranges::sort(standing);
    std::string text = notation(standing);
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        MeldList laid;
        TileList discards;
        data.getcombs(seat, laid);
        data.getouts(seat, discards);
        for (TCOMB& meld : laid) {
            if (seat != kOwnSeat && meld.kind == MeldKind::kConcealedKong) {
                std::ranges::fill(meld.held, TileCode::kHidden);
            }
        }
        text += " | " + notation(laid) + " | " + notation(discards);
    }
    return text;
}

// The own score as the next opening of the table will read it.
int64_t storedScore() {
    const std::string record = stored::load("RobotsInfo_1000");
    // The score stands between the first two '#': in "a#250#b" it starts at 2 and is 3 characters
    // long. Without any '#', find returns npos, adding 1 wraps to 0, and reading begins at the
    // start of the record.
    const size_t start = record.find('#') + 1;
    return std::stoll(record.substr(start, record.find('#', start) - start));
}

std::string sorted(TileList tiles) {
    std::ranges::sort(tiles);
    return notation(tiles);
}

// The own standing tiles and the one row of both seats' discards, as the screen shows them and as the table has them.
std::string shownHandAndDiscards(const PlayerMahUI& own, const OutMahUI& row) {
    return sorted(CCMahLogic::MAHCS_MAHS(own.GetStandMahs())) + " | " + sorted(CCMahLogic::MAHCS_MAHS(row.GetMahs()));
}

// Joins the discards of both seats before sorting, because the screen shows them in one shared
// row; the text can then be compared directly with that of shownHandAndDiscards.
std::string heldHandAndDiscards(const CMahData& data) {
    TileList standing;
    TileList discards;
    data.getstands(kOwnSeat, standing);
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        TileList seatDiscards;
        data.getouts(seat, seatDiscards);
        discards.append(seatDiscards);
    }
    return sorted(standing) + " | " + sorted(discards);
}

// Descends through visible containers and counts the tiles that have a face or a back. A tile with
// code 0 is blank and counts as none, and a hidden widget is left out with everything inside it.
int countShownTiles(const GUI& parent) {
    int count = 0;
    for (GUI* child = parent.GetNextChild(nullptr); child; child = parent.GetNextChild(child)) {
        if (!child->IsVisible()) {
            continue;
        }
        const auto* shown = dynamic_cast<const MahUI*>(child);
        count += shown ? static_cast<int>(shown->GetMah().mah != 0) : countShownTiles(*child);
    }
    return count;
}

// Gathers the different numbers of children that tiles have, hidden tiles included. The set keeps
// one entry as long as all tiles are built alike.
void collectTileChildCounts(const GUI& parent, std::set<int>& counts) {
    for (GUI* child = parent.GetNextChild(nullptr); child; child = parent.GetNextChild(child)) {
        if (dynamic_cast<MahUI*>(child)) {
            counts.insert(child->GetChildTotal());
        } else {
            collectTileChildCounts(*child, counts);
        }
    }
}

TEST_F(OfflinePlay, TheDiceAndTheDealAreAcknowledgedBeforeTheTableTiresOfWaiting) {
    openOffline();
    startHand();

    // An acknowledgement that comes in time is answered with the next step, and nothing of the same step follows it.
    Texts course;
    for (const TablePacket& packet : packets) {
        // The body is tested for being empty before its first byte is read.
        const bool isOpening =
            !packet.body.empty() && packet.body[0] >= GameStep::kThrowChip1 && packet.body[0] <= GameStep::kTakeFirst;
        if (packet.id == TableMsg::kEndWait || (packet.id == TableMsg::kGameStep && isOpening)) {
            course.push_back((packet.sent ? "done " : "step ") + toSpacedHex(packet.body));
        }
    }
    EXPECT_EQ(course, (Texts{"step 04", "done 04 00", "step 05", "done 05 00", "step 06", "done 06 00"}));

    // The own seat deals and holds 14 tiles, the opponent 13 unseen ones. Of 64 tiles that leaves
    // 64 - 27 = 37 for the wall, whose shown tiles are spread over two widgets.
    EXPECT_EQ(ownTiles().GetStandMahCount(), 14U);
    EXPECT_EQ(letters(opponentTiles().GetStandMahs()), std::string(13, '?'));
    TileList wall;
    logic().getmd()->getwalls(wall);
    EXPECT_EQ(wall.size(), 37U);
    EXPECT_EQ(countShownTiles(*widget("KW_WALL_MAH_0")) + countShownTiles(*widget("KW_WALL_MAH_1")), 37);
    // Widgets are numbered by place, not by seat: the own seat 0 has the widgets ending in 1.
    EXPECT_EQ(shownAmong("KW_BANKER_", {"0", "1"}), Texts{"1"});
}

TEST_F(OfflinePlay, TwoTapsDiscardATile) {
    openOffline();
    startHand({.hands = {"1133557799ESWN"}});
    ASSERT_TRUE(awaitPower(Power::kDiscard));
    const MahUI& south = *ownTile(tile('S'));

    tapWidget(south);
    stepSeconds(0.3);
    const auto isOwnRise = [](const SentCommand& each) {
        return each.caption == "KW_PLAYER_MAH_1" && each.cmd == Command::kTileChosen && each.wparam == 1;
    };
    // The first tap only raises the tile and reports it once; nothing is sent until the second
    // tap.
    EXPECT_EQ(std::ranges::count_if(commands, isOwnRise), 1);
    EXPECT_EQ(sentBodies(TableMsg::kPlay), Texts{});

    tapWidget(south);
    EXPECT_EQ(sentBodies(TableMsg::kPlay), Texts{"00 42"});
    EXPECT_TRUE(isShown("KW_OUT_MAH_1"));
    EXPECT_EQ(letters(discardRow().GetMahs()), "S");
    EXPECT_EQ(letters(ownTiles().GetStandMahs()), "1133557799EWN");
}

TEST_F(OfflinePlay, AChowIsChosenFromThreeAndTheClaimedDiscardFades) {
    openOffline();
    // The opponent deals and lets its odd 4 go. With 2, 3, 5 and 6 in hand, that 4 completes 234,
    // 345 or 456, hence three candidates, of which index 1 is 345.
    startHand({.banker = 1, .hands = {"2356EESSWWNRG", "11177788999BB4"}});
    ASSERT_TRUE(awaitPower(Power::kChow));
    EXPECT_EQ(received(TableMsg::kPlay).back().as<msgPlay>().tile, tile('4'));
    // The other seat hears of its own powers too.
    const auto grants = received(TableMsg::kPower);
    const auto isOwn = [](const TablePacket& grant) { return grant.as<msgPower>().seat == kOwnSeat; };
    // Searched from the back, so that the latest grant to the own seat is the one found.
    const auto ownGrant = std::find_if(grants.rbegin(), grants.rend(), isOwn);
    ASSERT_NE(ownGrant, grants.rend());
    EXPECT_EQ(ownGrant->as<msgPower>().power, Power::kPass | Power::kChow);
    EXPECT_EQ(shownActions(), (Texts{"CANCEL", "CHOW"}));

    tapWidget("KW_ACT_BTN_CHOW");
    step();
    const auto& choices = widget<CombMahListUI>("KW_COMB_LIST")->candidates();
    ASSERT_EQ(choices.size(), 3U);
    EXPECT_EQ(shownActions(), Texts{});
    tapWidget(*choices[1]);
    ASSERT_EQ(sent(TableMsg::kAction).size(), 1U);
    EXPECT_EQ(notation(sent(TableMsg::kAction)[0].as<msgAction>().meld.held.to<TileList>()), "345");
    EXPECT_FALSE(isShown("KW_COMB_LIST"));

    ASSERT_TRUE(awaitPower(Power::kDiscard));
    tapTwice(*ownTile(tile('N')));
    // The claimed 4 stays in the row as its first tile and is only faded; the N follows it at full
    // strength.
    ASSERT_EQ(letters(discardRow().GetMahs()), "4N");
    EXPECT_EQ(discardRow().tileAt(0)->GetAlpha(), kFaded);
    EXPECT_EQ(discardRow().tileAt(1)->GetAlpha(), kOpaque);
}

TEST_F(OfflinePlay, TenHandsInTrustStayInStepWithTheTable) {
    openOffline();
    std::set<int> tileChildCounts;
    int compared = 0;
    // Runs for each packet received but compares only at a discard. By then the client must have
    // applied that discard, or the two sides would differ by one tile.
    onReceived = [&](const TablePacket& packet) {
        if (packet.id != TableMsg::kPlay) {
            return;
        }
        ++compared;
        EXPECT_EQ(commonKnowledge(*logic().getmd()), commonKnowledge(*offlineLogic().GetLpData()));
        EXPECT_EQ(shownHandAndDiscards(ownTiles(), discardRow()), heldHandAndDiscards(*offlineLogic().GetLpData()));
        collectTileChildCounts(table(), tileChildCounts);
    };

    for (int hand = 0; hand < 10; ++hand) {
        SCOPED_TRACE(hand);
        // received() searches this list, so it has to hold the current hand alone for the counts
        // below to be right.
        packets.clear();
        const int64_t before = table().selfPlayer()->getPlayTypeScore();
        const int64_t storedBefore = storedScore();
        startHand({.banker = static_cast<Seat>(hand % kSeatCount)});
        // Every new hand must begin with the opponent's tiles in their usual look again, whatever
        // the last result left on the table.
        EXPECT_EQ(opponentTiles().GetStandMahGatherID(), kPlaceLooks[Place::kTop].hand);
        tapWidget("KW_BTN_TRUST");
        EXPECT_TRUE(isShown("KW_TRUST_PANEL"));
        ASSERT_TRUE(runUntil([&] { return !received(TableMsg::kEnding).empty(); }, 600));

        ASSERT_EQ(received(TableMsg::kResult).size(), 1U);
        // The change is signed, so the same sum holds for a win, a loss and a draw, both for the
        // score in memory and for the stored one.
        const int64_t change = received(TableMsg::kResult)[0].as<msgResult>().changes[kOwnSeat];
        EXPECT_EQ(table().selfPlayer()->getPlayTypeScore(), before + change);
        EXPECT_EQ(storedScore(), storedBefore + change);
        stepSeconds(2);
    }
    // Guards against a run in which the callback hardly compared anything and the test passed for
    // that reason.
    EXPECT_GT(compared, 30);
    // If redrawing added children to a tile, a second number would turn up in the set.
    EXPECT_EQ(tileChildCounts.size(), 1U);

    const int64_t score = table().selfPlayer()->getPlayTypeScore();
    close();
    // The reopened table has to read the score back from storage.
    EXPECT_EQ(openOffline().selfPlayer()->getPlayTypeScore(), score);
}

TEST_F(OfflinePlay, MalformedHandsLeaveTheTableRunning) {
    openOffline();
    startHand({.hands = {"1133557799ESWN"}});
    ASSERT_TRUE(awaitPower(Power::kDiscard));

    // The body announces 0d, thirteen tiles, but only two codes follow, and the next message
    // claims a hand of 255. Neither may change the own 14 tiles or let the opponent's row grow
    // beyond 22.
    feed(TableMsg::kPlayerMah, fromSpacedHex("00 00 0d 11 12"));
    feed(msgPlayerBack{.seat = 1, .handCount = 255});
    feed(msgRelinkEnter{});
    step();
    EXPECT_EQ(ownTiles().GetStandMahCount(), 14U);
    EXPECT_LE(opponentTiles().GetHandMahCount(), 22U);

    tapWidget("KW_BTN_TRUST");
    // Reaching a result shows that the hand can still be played out after the broken messages.
    EXPECT_TRUE(runUntil([&] { return !received(TableMsg::kResult).empty(); }, 600));
}

}  // namespace
