// What the table writes to its host's debug log.
#include "base/charset.h"
#include "base/format.h"
#include "mahjong/variant/mah_data_ex.h"
#include "table/flow/mah_logic_ex.h"
#include "table/game/game_logic.h"

namespace {

// Pairs a pause with the line saying that the animation of that action got no response before the
// timeout.
constexpr std::pair<int32_t, const char*> kUnansweredPauses[] = {
    {PauseInfo::kDiscard, "超时处理__出牌动画无响应"},     {PauseInfo::kDraw, "超时处理__抓牌动画无响应"},
    {PauseInfo::kChow, "超时处理__吃牌动画无响应"},        {PauseInfo::kPung, "超时处理__碰牌动画无响应"},
    {PauseInfo::kExposedKong, "超时处理__明杠动画无响应"}, {PauseInfo::kConcealedKong, "超时处理__暗杠动画无响应"},
    {PauseInfo::kDoubling, "超时处理__加倍动画无响应"},
};

}  // namespace

// Before there is a table the line is dropped. The text is passed as an argument to "%s", so a
// percent sign in a nickname is not read as a format.
void CGameLogic::debugLine(const std::string& line) const {
    if (GetTable()) {
        GetTable()->debugString("%s", line.c_str());
    }
}

void CGameLogic::TestInitGame() {
    debugLine(formatText("InitGame 底分逻辑值：%d", GetLpData()->get_base_score()));
    debugLine(formatText("InitGame 任务逻辑值：%d", GetLpDataEx()->is_mission));
    debugLine(formatText("InitGame 上帝逻辑值：%d", rules_.godMode));
}

// A pause that has no entry in the list writes nothing.
void CGameLogic::TestSendInfo(int32_t pauseInfo) {
    for (const auto& [info, line] : kUnansweredPauses) {
        if (info == pauseInfo) {
            debugLine(line);
        }
    }
}

void CGameLogic::TestShowMission() {
    // The empty user addresses everybody, so this line goes out as a hint to the table and not to
    // the debug log.
    hint({}, formatText("任务类型：%d,任务牌：%d", GetLpDataEx()->mission_type, GetLpDataEx()->mission_mah));
}

// Writes a snapshot of a stalled hand: the steps and states first, then the last moves, then a
// line for each occupied seat. It is more than a report, since recordBreak is called on the flow,
// and its result is printed as the count.
void CGameLogic::CheckBreakInfo() {
    CMahData& data = *GetLpData();
    const uint8_t stalls = GetLpLogicEx()->recordBreak();
    debugLine(formatText("play stalled: count %d, table %d", stalls, GetTable() ? GetTable()->getTableID() : 0));
    debugLine(formatText("  step %d, sub-step %d, since %d, states %d after %d", data.get_game_step_id(),
                         data.get_sub_step_id(), data.get_game_step_time(), data.getstate(0), data.getstate(1)));
    debugLine(formatText("  turn %d, last discarder %d, discard %d, draw %d, kong %d", data.get_who_play(),
                         data.get_just_seat(), data.get_just_played(), data.get_just_took(), data.get_just_kong()));
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        if (const CLogicPlayer* player = GetLogicPlayer(seat)) {
            // Set beforehand because get_act_power hands its result back through the reference.
            int32_t powers = Power::kNone;
            // The powers show which actions the seat still had open, and so whom the hand may be
            // waiting for.
            data.get_act_power(seat, powers);
            debugLine(formatText("  seat %d: %s (%u), melds %d, hand %d, drawn %d, powers %d", seat,
                                 gb2312ToUtf8(player->getNickName()).c_str(), player->getNumberID(),
                                 data.countcombs(seat), data.counthands(seat), data.countdanfang(seat), powers));
        }
    }
}
