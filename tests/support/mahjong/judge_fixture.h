// A judge at a two-seat table where every claim, declaration and way to win is switched on.
#pragma once

#include <gtest/gtest.h>

#include "mahjong/judge/mah_judge.h"
#include "support/mahjong/test_rules.h"

// The Judge type supplies the store and the rule object, and the fixture only configures what it
// finds there. A test calls deal() first and then reads the judge's state through the helpers.
template <typename Judge, TestRules::Tiles kTiles = TestRules::Tiles::kThisGame>
class JudgeFixture : public testing::Test {
protected:
    JudgeFixture() {
        judge.oncreate();
        TestRules::configure(data(), *judge.getmr(), kTiles);
        // Each entry is a setter that takes a bool, so a further switch needs just one more
        // pointer in this list.
        for (const auto allow :
             {&CMahData::set_can_chow, &CMahData::set_can_pung, &CMahData::set_can_mkong, &CMahData::set_can_ckong,
              &CMahData::set_can_tkong, &CMahData::set_can_twait, &CMahData::set_can_cwait, &CMahData::set_can_pwait,
              &CMahData::set_ckong_after, &CMahData::set_can_discard, &CMahData::set_can_rob_tkong}) {
            (data().*allow)(true);
        }
        data().set_first_count(kFullHandSize);
        data().set_banker_type(BankerType::kWinner);
        data().set_drawn_cnt(0);
        // Comes last, when the tile set, the meld patterns and the switches are all in place.
        judge.initgroups();
    }

    // The cast is unchecked: Judge must be a type whose store really is a CMahDataEx.
    CMahDataEx& data() { return static_cast<CMahDataEx&>(*judge.getmd()); }

    // Seat 0 then draws; some tiles remain in the wall.
    void deal(std::string_view hand0, char drawn, std::string_view hand1) {
        // Without this, a tile drawn in an earlier deal of the same test would still lie beside
        // the hand.
        for (const Seat seat : {0, 1}) {
            data().cleardanfang(seat);
        }
        data().sethands(0, tiles(hand0));
        data().sethands(1, tiles(hand1));
        data().setwalls(tiles("9BN1"));
        drawTile(0, drawn);
    }

    void drawTile(Seat seat, char letter) {
        data().set_just_took(tile(letter));
        // A failed ASSERT leaves only this helper, and the calling test runs on. It also requires
        // the helper to return void.
        ASSERT_EQ(judge.take(seat, tile(letter)), JudgeCode::kOk);
    }

    // "hand+drawn tile", in the stored order.
    std::string standing(Seat seat) {
        // The drawn tile is stored apart from the hand, so a seat that has drawn nothing shows an
        // empty part after the plus.
        TileList hand;
        TileList drawn;
        data().gethands(seat, hand);
        data().getdanfang(seat, drawn);
        return notation(hand) + "+" + notation(drawn);
    }

    int32_t powers(Seat seat) {
        int32_t mask = Power::kNone;
        data().get_act_power(seat, mask);
        return mask;
    }

    MeldList offers(Seat seat, int32_t power) {
        MeldList list;
        judge.test_act_power(seat, power, list);
        return list;
    }

    Judge judge;
};
