// Which tester class answers for which fan id. The pool builds its testers from these rows.
#pragma once

#include <memory>
#include <span>

#include "mahjong/fan/fan_tester.h"

using TesterFactory = std::unique_ptr<_IsFanType> (*)();

struct TesterRow {
    int32_t id;
    TesterFactory make;
};

// Ids 1 to 177.
std::span<const TesterRow> genericTesters();
// This game's own, ids 1001 to 1009.
std::span<const TesterRow> variantTesters();
