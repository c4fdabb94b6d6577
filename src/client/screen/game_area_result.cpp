// The end of a hand: its sound, and the panel that lists the winner's fans.
#include "base/format.h"
#include "client/screen/screen_keys.h"
#include "client/screen/ui_game_area.h"
#include "mahjong/fan/mah_fan.h"
#include "mahjong/store/mah_data.h"

namespace {

constexpr const char* kWonSound = "Game.snd_EndWin";
constexpr const char* kLostSound = "Game.snd_EndLost";
constexpr DWORD kWonColor = 0xffeb00;
constexpr DWORD kLostColor = 0xa2a2a2;
constexpr UINT kDrawnBackAnimation = 139;
constexpr UINT kDrawnSignAnimation = 140;

// Writes the factor in plain digits while it fits 64 bits, so 3 gives "8". Outside 0 to 63 the
// shift would be undefined, so 64 gives "2^64".
std::string powerOfTwo(int32_t exponent) {
    return exponent >= 0 && exponent < 64 ? std::to_string(uint64_t{1} << exponent) : formatText("2^%d", exponent);
}

}  // namespace

void uiGameArea::OnMsgResult(const msgResult& result) {
    // The sound follows the player's own change in score, so a change of 0 plays the lost sound
    // just as a loss does. The panel's text goes by the winner's seat instead.
    PlayEffect(result.changes[GetSeatByLocal(kOwnLocal)] > 0 ? kWonSound : kLostSound, FALSE);
    ShowEndPanel(true, result);
}

void uiGameArea::ShowEndPanel(bool show, const msgResult& result) {
    if (!show) {
        SetRender(TableKey::kDrawnPanel, false);
        SetRender(TableKey::kEndPanel, false);
        return;
    }
    // A drawn hand has no winner or fans to list, so it gets a panel of its own and the method
    // ends there.
    if (result.endType == WinType::kDrawnHand) {
        if (SetRender(TableKey::kDrawnPanel, true)) {
            LCCFunc::ReStartAniByID(TableKey::kDrawnBack, kDrawnBackAnimation);
            LCCFunc::ReStartAniByID(TableKey::kDrawnSign, kDrawnSignAnimation);
        }
        return;
    }
    showMultiples(static_cast<int32_t>(result.missionFactor), static_cast<int32_t>(result.addCount));

    const int ownSeat = GetSeatByLocal(kOwnLocal);
    const bool won = ownSeat == result.winner;
    SetTextColor(TableKey::kEndOwnResult, won ? kWonColor : kLostColor);
    SetText(TableKey::kEndOwnResult, (won ? "赢  " : "输  ") + std::to_string(result.changes[ownSeat]));

    // If no player is found in the winner's seat, the name is left blank and the scores still
    // appear.
    const IPLAYER* winner = GetPlayerBySeat(result.winner);
    SetText(TableKey::kEndWinner, winner ? winner->getNickName() : "");
    showFans(result.winner);
    SetText(TableKey::kEndFanPoints, std::to_string(result.fanPoints));
    SetText(TableKey::kEndTotal, std::to_string(result.fanScore));
    // Shown last, when its texts are already in place.
    SetRender(TableKey::kEndPanel, true);
}

void uiGameArea::showMultiples(int32_t missionFactor, int32_t doublings) {
    std::string text;
    if (missionFactor != 0) {
        // A factor of 2 with 3 doublings reads "* 任务2倍 * 加倍3次(8倍)". A zero leaves out its part,
        // and two zeros hide the line.
        text = formatText("* 任务%d倍", missionFactor);
    }
    if (doublings != 0) {
        text += formatText(" * 加倍%d次(%s倍)", doublings, powerOfTwo(doublings).c_str());
    }
    SetText(TableKey::kEndMultiples, text);
    SetRender(TableKey::kEndMultiples, !text.empty());
}

void uiGameArea::showFans(int winner) {
    // Rows of an earlier result are cleared first, because the loop below appends.
    ClearDuis(TableKey::kFanList);
    FanCounts fans;
    if (GetLpData()) {
        GetLpData()->get_hu_fancnts(static_cast<Seat>(winner), fans);
    }
    int row = 0;
    for (const TFANCNT& fan : fans) {
        const std::string item = numberedKey(TableKey::kFanItem, row);
        AppendDui(TableKey::kFanList, TableTemplate::kFan, item, row++);
        SetText(childKey(item, TableKey::kFanName), GetLpFan()->get_ft_name(fan.id));
        SetText(childKey(item, TableKey::kFanPoints), formatText("%d 番", GetLpFan()->get_ft_point(fan.id)));
    }
}
