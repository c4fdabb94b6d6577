// What the five declared melds have in common: each is a row of its power and the judge's operations for it.
#pragma once

#include "table/judge/s_mah_judge.h"
#include "table/protocol/steps.h"

struct MeldMove {
    uint8_t kind;
    int32_t power;
    uint8_t subStep;
    int (CSMahJudge::*vet)(Seat, const TCOMB&);
    int (CSMahJudge::*make)(Seat, const TCOMB&);
};

inline constexpr MeldMove kMeldMoves[] = {
    {MeldKind::kChow, Power::kChow, SubStep::kChow, &CSMahJudge::chow1, &CSMahJudge::chow},
    {MeldKind::kPung, Power::kPung, SubStep::kPung, &CSMahJudge::pung1, &CSMahJudge::pung},
    {MeldKind::kExposedKong, Power::kExposedKong, SubStep::kMKong, &CSMahJudge::mkong1, &CSMahJudge::mkong},
    {MeldKind::kConcealedKong, Power::kConcealedKong, SubStep::kCKong, &CSMahJudge::ckong1, &CSMahJudge::ckong},
    {MeldKind::kAddedKong, Power::kAddedKong, SubStep::kTKong, &CSMahJudge::tkong1, &CSMahJudge::tkong},
};

// The order in which automatic play considers kongs.
inline constexpr uint8_t kKongKinds[] = {MeldKind::kExposedKong, MeldKind::kAddedKong, MeldKind::kConcealedKong};

// Null for a kind that cannot be declared.
constexpr const MeldMove* findMeldMove(uint8_t kind) {
    for (const MeldMove& move : kMeldMoves) {
        if (move.kind == kind) {
            return &move;
        }
    }
    return nullptr;
}
