#include "mahjong/fan/testers/tester_table.h"

std::span<const TesterRow> genericTesters() {
    return {};
}

std::span<const TesterRow> variantTesters() {
    return {};
}
