// The banker's rotation, the shuffle, the dice and the deal.
#include <numeric>

#include "base/random.h"
#include "mahjong/rule/mah_rule.h"
#include "mahjong/store/mah_data.h"
#include "mahjong/tiles/text_fields.h"
#include "table/judge/s_mah_judge.h"
#include "table/table_random.h"

namespace {

// Prepares a hand, from shuffling the wall to the banker's first draw. startgame shuffles and
// settles who is banker, and the later steps build on each other through the shared data. chip
// stores the dice throws, initfirst breaks the wall by the first two, and initopens counts on from
// that break to the opened tile. initjokers makes that tile the joker, and init_instd_chows looks
// at the jokers. takefirst then deals the hands and gives the banker the turn.
constexpr int kShuffleSwaps = 1000;
constexpr int kTilesPerStack = 2;

std::vector<int32_t> wallSizes(const CMahData& data) {
    std::string text;
    data.get_wall_nums(text);
    return splitNumbers(text, Separator::kItem);
}

}  // namespace

void CSMahJudge::resetju() {
    MahJudge::resetju();
    if (check()) {
        // A count of 0 makes the next initpan treat its hand as the first and draw a new banker.
        data().setpan(0);
    }
}

void CSMahJudge::resetpan() {
    MahJudge::resetpan();
    if (check()) {
        data().setresult("");
    }
}

void CSMahJudge::startgame() {
    resetpan();
    mixmah();
    initpan();
    initgroups();
}

Seat CSMahJudge::randomSeat() const {
    // The lower bound of 1 avoids a division by zero when no player count is set.
    return static_cast<Seat>(tableRandom().next() % std::max<int>(get_max_player(), 1));
}

void CSMahJudge::seatFirstBanker(Seat banker) {
    data().setbanker(banker);
    data().set_first_banker(banker);
}

// Moves the banker on, or counts one more hand for him if he stays. Returns true only when a move
// lands on the first banker again, which with a rotating banker means that the round is complete.
bool CSMahJudge::moveBanker() {
    if (!changebanker()) {
        data().set_lao_zhuang(data().get_lao_zhuang() + 1);
        return false;
    }
    const bool rotating = data().get_banker_type() == BankerType::kRotating;
    // Without rotation the banker's place goes to the winner of the last hand.
    data().setbanker(rotating ? nextseat(data().getbanker()) : data().get_hu_seat(1));
    data().set_lao_zhuang(1);
    return data().getbanker() == data().get_first_banker();
}

void CSMahJudge::beginRound(Tile wind) {
    data().setquan(data().getquan() + 1);
    data().set_quan_feng(wind);
}

void CSMahJudge::initpan() {
    if (!check()) {
        return;
    }
    const bool rotating = data().get_banker_type() == BankerType::kRotating;
    data().setpan(data().getpan() + 1);
    // Later hands take the other branch, where moveBanker must stay the left operand: it has to
    // run for both banker types, and behind the test of rotating it would be skipped when the
    // banker does not rotate.
    if (data().getpan() == 1) {
        seatFirstBanker(randomSeat());
        data().set_lao_zhuang(1);
        if (rotating) {
            beginRound(TileCode::kEast);
        }
    } else if (moveBanker() && rotating) {
        resetquan();
        beginRound(next_quan_feng(data().get_quan_feng()));
        // East coming up again means that the winds have gone full circle, so a new ju starts with
        // a fresh first banker. setpan(1) must follow resetju, which sets the count to 0.
        if (data().get_quan_feng() == TileCode::kEast) {
            resetju();
            data().setju(data().getju() + 1);
            data().setpan(1);
            seatFirstBanker(randomSeat());
        }
    }
    MahJudge::initpan();
}

void CSMahJudge::mixmah() {
    if (!check()) {
        return;
    }
    data().clearwalls();
    TileList tiles;
    rule().get_all_mahs(tiles);
    const std::vector<int32_t> sizes = wallSizes(data());
    const uint32_t total = std::accumulate(sizes.begin(), sizes.end(), 0U);
    // The count is kept in a byte, so a wall may hold at most 255 tiles.
    data().set_wall_all(static_cast<uint8_t>(total));
    // The configured wall sizes must add up to the tiles the rule supplies. Otherwise the wall
    // stays empty, as it was cleared above, and no tiles can be dealt.
    if (total == 0 || total != tiles.size()) {
        return;
    }
    RandomStream& random = tableRandom();
    const Modulus place(total);
    // Held apart from the list: a tile written through the list could otherwise be its own address.
    Tile* const wall = tiles.data();
    for (int swap = 0; swap < kShuffleSwaps; ++swap) {
        const auto [first, second] = random.nextTwo();
        std::swap(wall[place.of(static_cast<uint32_t>(first))], wall[place.of(static_cast<uint32_t>(second))]);
    }
    data().setwalls(tiles);
}

TCHIPGROUP CSMahJudge::throwDice() {
    // The remainder runs from 0 to one less than the faces, so adding 1 gives a value from 1 to
    // kDieFaces.
    const auto roll = [] { return static_cast<uint8_t>(tableRandom().next() % kDieFaces + 1); };
    return {.dice = {roll(), roll()}};
}

int CSMahJudge::sumOf(const TCHIPGROUP& thrown) {
    return std::accumulate(thrown.dice.begin(), thrown.dice.end(), 0);
}

void CSMahJudge::chip(int32_t diceThrow) {
    if (!check()) {
        return;
    }
    TCHIPGROUP thrown = throwDice();
    // Stays in force for other throws, and for a second throw when no first one is stored.
    thrown.seat = data().get_will_chip_seat();
    TCHIPGROUP first;
    if (diceThrow == DiceThrow::kFirst) {
        thrown.seat = data().getbanker();
    } else if (diceThrow == DiceThrow::kSecond && data().getchips(DiceThrow::kFirst, first)) {
        // Counted round the table, the first thrower being number one.
        thrown.seat = first.seat;
        // Starting at 1 makes the first thrower count himself, so a sum of 5 moves on four seats.
        for (int count = 1; count < sumOf(first); ++count) {
            thrown.seat = nextseat(thrown.seat);
        }
    }
    data().addchips(diceThrow, thrown);
}

bool CSMahJudge::breakWall(Seat wall, int stacks) {
    const std::vector<int32_t> sizes = wallSizes(data());
    // One size for each player and a valid seat keep the sum below within the list.
    if (std::ssize(sizes) != get_max_player() || !checkseat(wall)) {
        return false;
    }
    const int ring = data().get_wall_all();
    // Starts at the last slot of the chosen wall and goes back two slots a stack. With two walls
    // of 32, wall 0 and 10 stacks give 31 - 20 = 11, and 18 stacks give -5, which wraps to 59.
    // Just one lap is added, so the count must not go back further than that.
    int start = std::accumulate(sizes.begin(), sizes.begin() + wall + 1, 0) - 1 - kTilesPerStack * stacks;
    if (start < 0) {
        start += ring;
    }
    // The slot next to the start, wrapping at the end of the ring: 11 gives 12, and 63 of 64 gives
    // 0.
    const int back = start + 1 < ring ? start + 1 : start + 1 - ring;
    data().setasc(start);
    data().setdesc(back);
    data().set_first_asc(start);
    data().set_first_desc(back);
    data().set_first_seat(data().getbanker());
    return true;
}

void CSMahJudge::initfirst() {
    TCHIPGROUP first;
    TCHIPGROUP second;
    if (check() && data().getchips(DiceThrow::kFirst, first) && data().getchips(DiceThrow::kSecond, second)) {
        // Both throws together give the number of stacks, counted in the second thrower's wall.
        breakWall(second.seat, sumOf(first) + sumOf(second));
    }
}

void CSMahJudge::initopens() {
    TCHIPGROUP thrown;
    if (!check() || !data().getchips(DiceThrow::kOpenedSlot, thrown)) {
        return;
    }
    // Counts stacks from the back of the break. With the back at 12 and a sum of 7 this is slot
    // 25; from 60 in a ring of 64 it is 73, which wraps to 9.
    int slot = data().getdesc() + kTilesPerStack * sumOf(thrown) - 1;
    if (slot >= data().get_wall_all()) {
        slot -= data().get_wall_all();
    }
    TileList wall;
    data().getwalls(wall);
    const auto opened = std::find_if(wall.begin(), wall.end(), [this](Tile tile) { return !rule().ishua(tile); });
    if (opened != wall.end()) {
        // The dice decide only the slot that is recorded. The tile is the first in the wall that
        // ishua does not claim, and if there is none, nothing is opened.
        data().specify(*opened);
        data().addopen({static_cast<int16_t>(slot), data().popwall()});
    }
}

void CSMahJudge::initjokers() {
    if (!check()) {
        return;
    }
    // Clears first so that jokers of the previous hand do not pile up.
    data().clear_joker_data();
    WallSlots opened;
    data().getopens(opened);
    if (data().get_have_joker() && !opened.empty()) {
        data().addjoker(opened.front().tile);
    }
    if (data().get_have_instd()) {
        data().addinstd(TileCode::kWhite);
    }
}

void CSMahJudge::init_instd_chows() {
    MahJudge::init_instd_chows();
    if (!check() || !data().get_have_instd() || !data().get_zi_chow()) {
        return;
    }
    const TJOKERDATA wild = jokerData();
    const auto isDragon = [](Tile joker) { return suitOf(joker) == Suit::kDragons; };
    if (!wild.instds.empty() && std::any_of(wild.jokers.begin(), wild.jokers.end(), isDragon)) {
        rule().addchow(chowFrom(TileCode::kRed));
    }
}

void CSMahJudge::dealUpTo(Seat seat, int handSize) {
    // Also stops when the wall runs out, so a hand may end up shorter than asked for.
    while (data().counthands(seat) < handSize && data().countwalls() > 0) {
        data().addhand(seat, data().takeasc());
    }
}

void CSMahJudge::takefirst() {
    if (!check()) {
        return;
    }
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        TileList specified;
        data().getspecfs(seat, specified);
        data().specify(specified);
        // Gives every seat its specified tiles before the ordinary deal, which could otherwise
        // hand them to someone else.
        dealUpTo(seat, data().counthands(seat) + static_cast<int>(specified.size()));
    }

    // One tile sits the deal out, so that a tile specified for the banker's draw is dealt to nobody. Without such a
    // wish it is the wall's first, which thus becomes its last.
    const Seat banker = data().getbanker();
    TileList specifiedDraw;
    data().get_specf_danfang(banker, specifiedDraw);
    data().specify(specifiedDraw);
    const Tile heldAside = data().popwall();
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        // Fills up to one less than the first count: with 14, everyone holds 13 and the banker's
        // separate draw makes his fourteenth. Tiles from the first pass count towards this.
        dealUpTo(seat, data().get_first_count() - 1);
    }
    // kNone means that the wall was already empty, and then the banker draws nothing.
    if (heldAside != TileCode::kNone) {
        data().pushwall(heldAside);
        // The wish is stated again because the tile it names has just been put back at the far
        // end.
        data().specify(specifiedDraw);
        data().setdanfang(banker, data().takeasc());
    }

    data().set_who_play(banker);
    data().addstate(GameState::kDrew);
    // Comes last, once the hands, the turn and the state are in place.
    make_act_power();
}
