// A plain account of a hand's end, for layouts that have no result panel of their own.
#include <algorithm>

#include "client/logic/c_mah_logic.h"
#include "client/logic/logic_keys.h"
#include "mahjong/fan/mah_fan.h"
#include "mahjong/tiles/text_fields.h"

namespace {

constexpr const char* kResultList = "KW_END_RESULT";

// One way to win as SetEndInfo prints it. hasLoser decides whether the panel gets a row naming the
// seat that getdiscard returns.
struct WinName {
    uint8_t type;
    const char* name;
    bool hasLoser;
};

// A win type that is missing here leaves the seat's info list without rows, because SetEndInfo
// returns when the lookup fails.
constexpr WinName kWinNames[] = {
    {WinType::kOwnDraw, "自摸", false},   {WinType::kByWaiting, "查叫", false},   {WinType::kDiscard, "点炮", true},
    {WinType::kRobbedKong, "抢杠", true}, {WinType::kRobbedFlower, "抢花", true},
};

}  // namespace

void CCMahLogic::addCell(Key list, int row, const std::string& column, const std::string& text) {
    SetEndPlaneItem(list, std::to_string(row), {column, text, {}, 0});
}

// Fills the widgets of each winner, then the result list for all seats, and places the panel last,
// once its contents are set. A failed check() hides the panel just as show == false does.
void CCMahLogic::ShowEndPanel(bool show) {
    if (!show || !check()) {
        return hide({TableKey::kEndPanel});
    }
    bool anyWinner = false;
    for (Seat seat = 0; checkseat(seat); ++seat) {
        // recordWin numbers wins from 1, so an index of 0 means that the seat has not won.
        const bool won = getmd()->get_hu_idx(seat) != 0;
        if (won) {
            SetEndMahs(seat);
            SetEndInfo(seat);
            SetFanInfo(seat);
        }
        SetRender(numberedKey("KW_END_PLAYER_", seat), won);
        anyWinner |= won;
    }
    // Set on every call, so the sign of a drawn hand goes away again once a later hand has a
    // winner.
    SetRender("KW_END_DRAWN", !anyWinner);
    SetEndResult();
    shell_->ArrangeCfgGui("KW_END_BUFFER");
    place(TableKey::kEndPanel);
}

void CCMahLogic::SetEndMahs(Seat seat) {
    if (!check()) {
        return;
    }
    MeldList melds;
    TileList hand;
    TileList drawn;
    getmd()->getcombs(seat, melds);
    getmd()->gethands(seat, hand);
    getmd()->getdanfang(seat, drawn);
    ShowPlayerMahs(numberedKey("KW_END_MAH_", seat), melds, hand, drawn, {}, seat);
}

void CCMahLogic::SetEndInfo(Seat seat) {
    if (!check()) {
        return;
    }
    const std::string list = numberedKey("KW_END_INFO_", seat);
    // Called before the win type is looked up, so it takes effect even when no row follows.
    SetEndPlaneItemRest(list, TRUE);
    const auto* win = std::ranges::find(kWinNames, getmd()->get_hu_type(seat), &WinName::type);
    if (win == std::end(kWinNames)) {
        return;
    }
    int row = 0;
    // Writes a label and its value side by side. The counter moves only with the second cell, so
    // both land in the same row.
    const auto addRow = [&](const char* label, const std::string& value) {
        addCell(list, row, "1", label);
        addCell(list, row++, "2", value);
    };
    const auto addPlayer = [&](const char* label, Seat player) {
        std::string name;
        GetNickName(player, name);
        addRow(label, name);
    };
    addRow("类型", win->name);
    addPlayer("胡牌", seat);
    // The optional row shifts those after it: a self-drawn win has its banker in row 2 and the
    // streak in row 3, a win by discard has them in rows 3 and 4.
    if (win->hasLoser) {
        addPlayer("点炮", getmd()->getdiscard(seat));
    }
    addPlayer("庄家", getmd()->getbanker());
    addRow("连庄", std::to_string(getmd()->get_lao_zhuang()));
}

void CCMahLogic::SetFanInfo(Seat seat) {
    if (!check()) {
        return;
    }
    const std::string list = numberedKey("KW_FAN_INFO_", seat);
    SetEndPlaneItemRest(list, TRUE);
    FanCounts fans;
    getmd()->get_hu_fancnts(seat, fans);
    // Rows are addressed by the fan's id, not by a running number, so the ids may have gaps. The
    // columns are name, points and count.
    for (const TFANCNT& fan : fans) {
        addCell(list, fan.id, "1", getmf()->get_ft_name(fan.id));
        addCell(list, fan.id, "2", std::to_string(getmf()->get_ft_point(fan.id)));
        addCell(list, fan.id, "3", std::to_string(fan.count));
    }
    shell_->ArrangeCfgGuiEx(list);
}

void CCMahLogic::SetEndResult() {
    if (!check()) {
        return;
    }
    SetEndPlaneItemRest(kResultList, TRUE);
    // In the result list the row is the seat number. The names, the win or loss and the table's
    // own columns all rely on this to meet in one row.
    for (Seat seat = 0; checkseat(seat); ++seat) {
        std::string name;
        GetNickName(seat, name);
        addCell(kResultList, seat, "NM", name);
    }
    for (Seat seat = 0; checkseat(seat); ++seat) {
        addCell(kResultList, seat, "WL", std::to_string(getmd()->get_win_lost(seat)));
    }

    // The table's own columns, each written as: key,value'value;
    std::string result;
    getmd()->getresult(result);
    // For example "a,5'7;" puts 5 in column "a" of seat 0 and 7 in the same column of seat 1. An
    // entry with fewer than two fields is skipped, which also covers an empty piece after the last
    // semicolon; fields past the second are ignored.
    for (const std::string& entry : splitFields(result, Separator::kField)) {
        if (const auto fields = splitFields(entry, Separator::kItem); fields.size() >= 2) {
            for (int seat = 0; const std::string& value : splitFields(fields[1], Separator::kTile)) {
                addCell(kResultList, seat++, fields[0], value);
            }
        }
    }
    shell_->ArrangeCfgGuiEx(kResultList);
}
