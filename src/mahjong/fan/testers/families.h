// The generic testers, one family to a source file.
#pragma once

#include "mahjong/fan/testers/tester_table.h"

std::span<const TesterRow> honourTesters();
std::span<const TesterRow> suitTesters();
std::span<const TesterRow> pungTesters();
std::span<const TesterRow> chowTesters();
std::span<const TesterRow> runTesters();
std::span<const TesterRow> shapeTesters();
std::span<const TesterRow> mannerTesters();
std::span<const TesterRow> jokerTesters();
std::span<const TesterRow> regionalTesters();
