/*
 * Sets a store, a rule object and a fan counter to this game's fixed rules, ending with the
 * registration of its fans.
 */
#include "mahjong/variant/rule_setup.h"

#include "mahjong/fan/fan_table.h"
#include "mahjong/fan/mah_fan.h"
#include "mahjong/judge/mah_judge.h"
#include "mahjong/rule/mah_rule.h"
#include "mahjong/store/mah_data.h"

void setUpRules(CMahData& data, CMahRule& rule, CMahFan& fans) {
    data.add_sep_type(SplitType::kSetsAndPair);
    data.add_sep_type(SplitType::kSevenPairs);
    // Chows are added for characters alone, while the loop below allows pungs and kongs in all
    // three suits.
    data.add_chow_by_suit(Suit::kCharacters);
    for (const uint8_t suit : {Suit::kCharacters, Suit::kWinds, Suit::kDragons}) {
        rule.add_by_suit(suit);
        data.add_pung_by_suit(suit);
        data.add_kong_by_suit(suit);
    }

    data.set_can_specf(false);
    data.set_drawn_cnt(0);
    // The two walls hold the whole set: at four copies each, 9 characters, 4 winds and 3 dragons
    // make 36 + 16 + 12 = 64 tiles. A change of suits must change this too.
    data.set_wall_nums("32,32");
    data.set_first_count(kFullHandSize);
    data.set_banker_type(BankerType::kWinner);
    data.set_have_joker(false);
    data.set_ckong_after(true);
    data.set_tkong_after(true);
    data.set_can_twait(true);
    data.set_can_pwait(true);
    data.set_can_cwait(true);

    fans.set_fan_flag(0);
    fans.set_fan_fan_flag(1);
    registerFans(fans);
}
