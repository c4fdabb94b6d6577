/*
 * Sets up the store, the rule object and the fan counter for tests without a judge. The store
 * first learns which suits form which melds, then the rule object receives the patterns that
 * follow from them. After that a test can arrange a win or split a hand.
 */
#include "support/mahjong/test_rules.h"

void TestRules::configure(CMahData& data, CMahRule& rule, Tiles set) {
    data.set_max_player(kSeatCount);
    rule.set_max_player(kSeatCount);
    data.set_wall_nums("32,32");
    data.add_sep_type(SplitType::kSetsAndPair);
    data.add_sep_type(SplitType::kSevenPairs);
    // Relies on the suits being numbered in a row. This game skips bamboos and dots; only number
    // suits get chows, and flowers join the full set without any meld patterns.
    for (uint8_t suit = Suit::kCharacters; suit <= Suit::kDragons; ++suit) {
        if (set == Tiles::kThisGame && (suit == Suit::kBamboos || suit == Suit::kDots)) {
            continue;
        }
        rule.add_by_suit(suit);
        data.add_pung_by_suit(suit);
        data.add_kong_by_suit(suit);
        if (isNumberSuit(suit)) {
            data.add_chow_by_suit(suit);
        }
    }
    if (set == Tiles::kFullSet) {
        rule.add_by_suit(Suit::kFlowers);
    }
}

TestRules::TestRules(Tiles set) {
    configure(data(), rule(), set);

    // As a judge does when a hand starts.
    TileLists patterns;
    data().getchows(patterns);
    rule().addchows(patterns);
    data().getpungs(patterns);
    rule().addpungs(patterns);
    // One list of kongs serves all three ways to declare one.
    data().getkongs(patterns);
    rule().addmkongs(patterns);
    rule().addckongs(patterns);
    rule().addtkongs(patterns);
}

void TestRules::arrangeWin(Seat seat, std::string_view declared, std::string_view hand, WinningTile win) {
    // With two seats the opponent is the source of every claimed meld and of a winning discard.
    const Seat other = seat == 0 ? 1 : 0;
    data().setcombs(seat, melds(declared, other));
    data().sethands(seat, tiles(hand));
    fan().hu_mah[seat] = win.tile;
    // Both cases leave the winning tile out of the hand. A drawn one lies beside it and the turn
    // is the winner's; a discard is the opponent's last play, and any drawn tile is cleared.
    if (win.drawn) {
        data().setdanfang(seat, win.tile);
        data().set_just_took(win.tile);
        data().set_who_play(seat);
        data().addstate(GameState::kDrew);
    } else {
        data().cleardanfang(seat);
        data().set_just_played(win.tile);
        data().set_just_seat(other);
        data().set_who_play(other);
        data().addstate(GameState::kDiscarded);
    }
}

SplitList TestRules::split(int16_t type, std::string_view hand, const TJOKERDATA& jokerData) const {
    SplitList splits;
    rule().sep_hu_stands(type, tiles(hand), jokerData, splits);
    return splits;
}
