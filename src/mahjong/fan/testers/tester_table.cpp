/*
 * Joins the rows of the nine tester families into one list, built on the first call and kept, so
 * the returned span stays valid until the program exits.
 */
#include "mahjong/fan/testers/tester_table.h"

#include "mahjong/fan/testers/families.h"

std::span<const TesterRow> genericTesters() {
    static const std::vector<TesterRow> kRows = [] {
        std::vector<TesterRow> rows;
        for (const std::span<const TesterRow> family :
             {honourTesters(), suitTesters(), pungTesters(), chowTesters(), runTesters(), shapeTesters(),
              mannerTesters(), jokerTesters(), regionalTesters()}) {
            rows.insert(rows.end(), family.begin(), family.end());
        }
        return rows;
    }();
    return kRows;
}
