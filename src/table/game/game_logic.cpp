// The table's events and the requests that this game adds.
#include "table/game/game_logic.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/text.h"
#include "mahjong/variant/mah_data_ex.h"
#include "table/flow/mah_logic_ex.h"
#include "table/judge/s_mah_judge_ex.h"

namespace {

// The limit itself is still allowed; only a longer hand counts as stuck.
constexpr int64_t kLongestHandSeconds = 360;
constexpr int32_t kImplausibleFanTotal = 65535;

// Decodes the bytes as the record that the handler takes and calls it only if that succeeds;
// otherwise the request is dropped without an answer.
template <TableMessage Record>
void handle(CGameLogic& logic, void (CGameLogic::*handler)(UserRef, const Record&), const UserRef& user,
            const char* data, uint16_t length) {
    if (const auto request = decodeMessage<Record>(data, length)) {
        (logic.*handler)(user, *request);
    }
}

}  // namespace

CGameLogic::CGameLogic() : handStartTime_(currentSeconds()) {}

// The clock.

void CGameLogic::OnTimer() {
    // In a normal tick both bases get their turn, the framework before the hand flow. In the tick
    // that gives up a stuck hand neither runs.
    if (!isHandStuck()) {
        CBaseLogic::OnTimer();
        CSMahLogicSwitch::OnTimer();
        return;
    }
    // The first to be removed counts as having fled.
    handStartTime_ = 0;
    // Each seat is looked up only when its turn comes, because a removal calls back into the logic
    // and may change who is still seated.
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        if (const UserRef user = GetPlayerUser(seat)) {
            GetTable()->reqRemoveUser(user, LeaveReason::kDismissed, 0);
        }
    }
}

// A hand begun at second 1000 is not stuck at 1360 but is at 1361, provided the step is still
// kPlayMah. A start time of 0 switches the test off, so the removals are not asked for again on
// the next tick; OnStartGame switches it on again.
bool CGameLogic::isHandStuck() const {
    return GetLpData() && GetLpData()->get_game_step_id() == GameStep::kPlayMah && handStartTime_ != 0 &&
           currentSeconds() - handStartTime_ > kLongestHandSeconds;
}

// Coming and going.

void CGameLogic::OnEnterGame(UserRef user, bool isWatcher) {
    if (!user || !GetTable()) {
        return;
    }
    hint(user, "欢迎进入" + std::string(textOrEmpty(GetTable()->getGameName())));
    GetLpLogicEx()->SendTypeScore(user);
    debugLine(formatText("getRoomMode:%d", GetTable()->getRoomMode()));
    CSMahLogicSwitch::OnEnterGame(user, isWatcher);
}

void CGameLogic::OnStartGame() {
    // Stamped before the flow starts, so that the new hand is not measured from the start of the
    // last one.
    handStartTime_ = currentSeconds();
    CSMahLogicSwitch::OnStartGame();
}

void CGameLogic::OnExitNormal(UserRef user) {
    // Watchers go without a notice; a player's departure is told to everybody, as the empty user
    // stands for all.
    if (user && !user->isWatcher()) {
        hint({}, user->utf8NickName() + "离开了");
    }
    CSMahLogicSwitch::OnExitNormal(user);
}

int32_t CGameLogic::onUserWireBreak(UserRef user, int32_t /*seconds*/) {
    if (user) {
        const std::string text = user->utf8NickName() + "断线.";
        SendStreamPacket_NoSelf(user, makeSystemHint(text, GetTalkColor(kSystemTalk), BoxMethod::kChatLine));
    }
    return 0;
}

// The framework's commands, except that this game relays no message boxes.
int32_t CGameLogic::onReciveServerCommand(UserRef user, int32_t command, const std::string& text) {
    // Returning here keeps message boxes from the framework's handler, so text that comes back
    // from userFilterChatMsg ends here.
    if (!GetTable() || command == ServerCommand::kMessageBox) {
        return 0;
    }
    // Without a running game the command goes straight on to the framework.
    if (command == ServerCommand::kEndGame && isGameRunning()) {
        // The flow stops first, since robots start the next hand as soon as the game ends.
        GetLpLogic()->StartGameStep(GameStep::kEndGame);
    } else if (command == ServerCommand::kShowButtons) {
        debugLine("show-button command received");
        debugLine(formatText("startbtn:%d", GetTable()->getLuaIntValue(text, "startbtn")));
    }
    return CBaseLogic::onReciveServerCommand(user, command, text);
}

void CGameLogic::hint(const UserRef& to, const std::string& text) {
    SendHintInfo(to, text.c_str(), kSystemTalk, BoxMethod::kChatLine);
}

// Requests.

bool CGameLogic::OnGamePacket(UserRef user, uint16_t id, const char* data, uint16_t length) {
    // Both halves are offered every packet, the hand flow first. An id that this game does not add
    // falls through the switch below, and the packet is reported as handled either way.
    CSMahLogicSwitch::OnGameLogicMsg(user, id, data, length);
    OnGameLogicMsg(user, id, data, length);
    return true;
}

void CGameLogic::OnGameLogicMsg(UserRef user, uint16_t id, const char* data, uint16_t length) {
    // The handlers below use the flow without testing it again, so requests that come before it
    // exists are dropped here.
    if (!GetLpLogic()) {
        return;
    }
    switch (id) {
        case TableMsg::kTest:
            return handle(*this, &CGameLogic::OnMsgTest, user, data, length);
        case TableMsg::kAddFan:
            return handle(*this, &CGameLogic::OnMsgAddFan, user, data, length);
        case TableMsg::kCWait:
            return handle(*this, &CGameLogic::OnMsgCWait, user, data, length);
        case TableMsg::kPWait:
            return handle(*this, &CGameLogic::OnMsgPWait, user, data, length);
        case TableMsg::kEmotion:
            return handle(*this, &CGameLogic::OnMsgEmotion, user, data, length);
        case TableMsg::kActChoose:
            return handle(*this, &CGameLogic::OnMsgActChoose, user, data, length);
        default:
            return;
    }
}

// The watcher test is needed besides the seat, because getSeat of a watcher gives the seat he
// watches. Handlers also rely on this check before they use the seat from a request as an index.
bool CGameLogic::CheckPlayer(const UserRef& user, Seat seat) {
    return user && !user->isWatcher() && user->getSeat() == seat;
}

void CGameLogic::OnMessageBox(UserRef user, const msgMessageBox& record, size_t size) {
    // A record of any other size is dropped, as is every message while canChat is not 1.
    if (size == sizeof record && options().canChat == 1) {
        CBaseLogic::OnMessageBox(user, record, size);
    }
}

// Takes up an offer to double. The seat must match the user before it indexes the arrays, and the
// offer, the lock and the limit must all allow it. With maxDoublings at 2, a seat that has doubled
// once passes and goes to 2, after which it is refused.
void CGameLogic::OnMsgAddFan(UserRef user, const msgAddFan& request) {
    const Seat seat = request.seat;
    CSMahLogicEx& flow = *GetLpLogicEx();
    CMahDataEx& data = *flow.getmdx();
    // can_add outlives its offer when the seat declares ready instead, so the offer itself is looked at too.
    if (!CheckPlayer(user, seat) || !flow.isOnOffer(Power::kDouble, seat) || !data.can_add[seat] ||
        data.hu_lock[seat] || data.add_cnt[seat] >= rules_.maxDoublings) {
        return;
    }
    const int32_t points = flow.getmjx()->count_max_fan(seat);
    // Nothing has been changed yet, so a refused total leaves the offer open. 0 and 65535 are
    // refused, while 1 and 65534 pass.
    if (points == 0 || points >= kImplausibleFanTotal) {
        debugLine("加倍时数据有误!!!");
        return;
    }
    // The count goes up before multipliedPoints is called, so that call meets the new count.
    ++data.add_cnt[seat];
    data.can_add[seat] = 0;
    data.add_fan[seat] = flow.getmjx()->multipliedPoints(seat, points);
    // From here a repeated request fails the checks above, even if the offer were still standing.
    data.hu_lock[seat] = 1;
    // Comes last, so that the flow goes on with the doubling already recorded.
    flow.answer(Power::kDouble, request);
}

void CGameLogic::OnMsgCWait(UserRef user, const msgCWait& request) {
    // The power is tested as well as the seat, so a ready request that the flow has not offered,
    // or no longer offers, is ignored.
    if (CheckPlayer(user, request.seat) && GetLpLogic()->HaveActionPower(request.seat, Power::kReadyC)) {
        GetLpLogic()->answer(Power::kReadyC, request);
    }
}

void CGameLogic::OnMsgPWait(UserRef user, const msgPWait& request) {
    // Tests kReadyP, not kReadyC: holding one of the two powers does not let the other request
    // through.
    if (CheckPlayer(user, request.seat) && GetLpLogic()->HaveActionPower(request.seat, Power::kReadyP)) {
        GetLpLogic()->answer(Power::kReadyP, request);
    }
}

void CGameLogic::OnMsgEmotion(UserRef /*user*/, const msgEmotion& request) {
    // Passed on as it came; the flow is not answered and no state changes.
    SendStreamPacket_AllPlayer(request);
}

void CGameLogic::OnMsgActChoose(UserRef user, const msgActChoose& request) {
    if (CheckPlayer(user, request.seat)) {
        // Only stored, without answering the flow, so a later choice replaces an earlier one.
        GetLpDataEx()->act_choose[request.seat] = request.choice;
    }
}
