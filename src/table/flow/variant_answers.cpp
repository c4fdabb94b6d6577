// This game's requests, automatic play and trust.
#include "base/charset.h"
#include "base/format.h"
#include "mahjong/variant/mah_data_ex.h"
#include "table/flow/mah_logic_ex.h"
#include "table/flow/meld_moves.h"

namespace {

// From this many entries in one hand, a player stays in trust.
constexpr int16_t kTrustLimit = 5;

// Indexed by the tile's suit minus Suit::kCharacters, so the letters must stay in the order of the
// suit codes.
constexpr const char* kSuitLetters[] = {"w", "t", "b"};
// Indexed by the tile code minus TileCode::kEast; the dragons below work the same way from
// TileCode::kRed. Reordering either table would misname tiles in the discard log.
constexpr const char* kWindNames[] = {"东", "南", "西", "北"};
constexpr const char* kDragonNames[] = {"中", "发", "白"};

}  // namespace

std::string CSMahLogicEx::MahToString(Tile tile) {
    // The suit and rank are tested before the suit picks a letter, which keeps the index inside
    // the three-entry table. A suited code with a rank outside 1 to kRanksPerSuit gets no number.
    if (isNumberSuit(suitOf(tile)) && rankOf(tile) >= 1 && rankOf(tile) <= kRanksPerSuit) {
        return std::to_string(rankOf(tile)) + kSuitLetters[suitOf(tile) - Suit::kCharacters];
    }
    if (tile >= TileCode::kEast && tile <= TileCode::kNorth) {
        return kWindNames[tile - TileCode::kEast];
    }
    if (tile >= TileCode::kRed && tile <= TileCode::kWhite) {
        return kDragonNames[tile - TileCode::kRed];
    }
    return "";
}

// Requests.

void CSMahLogicEx::OnMsgEndWait(CLogicPlayer* sender, const msgEndWait& request, size_t size) {
    if (request.step != GameStep::kWinLost) {
        CSMahLogic::OnMsgEndWait(sender, request, size);
    } else if (size == sizeof request && sender && CheckPlayer(sender, sender->getSeat()) &&
               gameStep() == GameStep::kWinLost) {
        // One seated player's request is enough to leave the results; the other seat is not waited
        // for.
        StartGameStep(GameStep::kEndGame);
    }
}

void CSMahLogicEx::OnMsgPlay(CLogicPlayer* sender, const msgPlay& request, size_t size) {
    if (!mayRequest(Power::kDiscard, sender, request, size)) {
        return;
    }
    // Logged ahead of the base call, so the debug line shows the hand as it stood before the move.
    logDiscard(*sender, request.tile);
    if (getmd()->havestand(request.seat, request.tile)) {
        CSMahLogic::OnMsgPlay(sender, request, size);
    } else {
        debugLine("出的牌不存在");
    }
}

void CSMahLogicEx::logDiscard(const CLogicPlayer& sender, Tile tile) {
    // Names are joined without a separator, so 5w followed by 东 is kept as "5w东". This record is
    // kept even when debug lines are off.
    discardLogs_[sender.getSeat()] += MahToString(tile);
    if (!keepsDebugLines()) {
        return;
    }
    const std::string name = gb2312ToUtf8(sender.getNickName());
    debugLine(formatText("%s 出牌%d", name.c_str(), tile));

    TileList standing;
    getmd()->getstands(sender.getSeat(), standing);
    std::string hand = name + " 手牌:";
    for (const Tile held : standing) {
        hand += '[' + std::to_string(held) + ']';
    }
    debugLine(hand);
}

void CSMahLogicEx::OnMsgAction(CLogicPlayer* sender, const msgAction& request, size_t size) {
    TCOMB meld;
    Comb_Comb(request.meld, meld);
    // The judge is asked as well: what was offered may have lapsed, as when the seat has since entered trust.
    if (TestActionEx(request.seat, meld.kind, meld)) {
        CSMahLogic::OnMsgAction(sender, request, size);
    }
}

bool CSMahLogicEx::TestActionEx(Seat seat, uint8_t kind, const TCOMB& meld) const {
    return is_sub_comb(offeredMelds(seat, kind), meld);
}

int32_t CSMahLogicEx::GetConActionWeight(Seat seat, int32_t power) const {
    // A doubling ranks exactly as a win does when claims are weighed against each other.
    return CSMahLogic::GetConActionWeight(seat, power == Power::kDouble ? Power::kWin : power);
}

// Automatic play.

bool CSMahLogicEx::OnTestRobotTimeOut() {
    if (!Check() || gameStep() != GameStep::kPlayMah || secondsInStep() <= 0) {
        return false;
    }
    // Outside the waiting sub-step only the seat whose turn it is matters.
    if (subStep() != SubStep::kWait) {
        return isRobotAt(getmd()->get_who_play());
    }
    bool robotToAnswer = false;
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        // Every seat holding one of these powers must be a robot. If seat 0 is a person who may
        // pass and seat 1 a robot who may win, the result is false and the person keeps the time
        // to answer. With no such seat the result is also false.
        if (HaveActionPower(seat, Power::kWin | Power::kConcealedKong | Power::kPass | Power::kDiscard)) {
            if (!isRobotAt(seat)) {
                return false;
            }
            robotToAnswer = true;
        }
    }
    return robotToAnswer;
}

bool CSMahLogicEx::TestAutoCancel(Seat seat) {
    return !HaveActionPower(seat, Power::kDiscard) && CSMahLogic::TestAutoCancel(seat);
}

bool CSMahLogicEx::TestAutoAction(Seat seat, TCOMB& meld) {
    // A person in trust claims nothing here, while a robot may claim even in trust.
    if (!playerAt(seat) || (getmd()->istrust(seat) && !isRobotAt(seat))) {
        return false;
    }
    // The order is the preference: kongs, then pung, then chow. A kind with no offered meld falls
    // through to the next, and meld is written only on success.
    for (const uint8_t kind :
         {MeldKind::kExposedKong, MeldKind::kAddedKong, MeldKind::kConcealedKong, MeldKind::kPung, MeldKind::kChow}) {
        if (!claimsAutomatically(seat, kind)) {
            continue;
        }
        const MeldList melds = offeredMelds(seat, kind);
        if (!melds.empty()) {
            meld = melds.front();
            return true;
        }
    }
    return false;
}

// A player who has pressed a claim's button but not yet picked its tiles has chosen that action.
bool CSMahLogicEx::claimsAutomatically(Seat seat, uint8_t kind) {
    const int32_t power = GetPowerIDByCombFlag(kind);
    if (!HaveActionPower(seat, power)) {
        return false;
    }
    const int16_t chosen = getmdx()->act_choose[seat];
    if (isDeclaredKong(kind)) {
        return chosen == (dares(seat, AutoMove::kKong) ? Power::kNone : Power::kAnyKong);
    }
    const bool willing = dares(seat, kind == MeldKind::kPung ? AutoMove::kPung : AutoMove::kChow);
    // An explicit choice shuts out the other claims. If chow was chosen, pung fails both tests and
    // chow passes the first, even for a seat that would not dare it.
    return chosen == power || (willing && chosen == Power::kNone);
}

// The last tile is the one just drawn.
bool CSMahLogicEx::GetNormalAutoPlay(Seat seat, Tile& tile) {
    const Discardable tiles = discardable(seat);
    // Jokers are considered only when no plain tile may be discarded.
    const TileList& choices = tiles.plain.empty() ? tiles.jokers : tiles.plain;
    if (choices.empty()) {
        return false;
    }
    tile = choices.back();
    return true;
}

// Trust.

void CSMahLogicEx::takeOver(Seat seat) {
    // Robots and seats already waiting are passed over, so a timeout adds nothing to their trust
    // count.
    if (!isRobotAt(seat) && !getmd()->iswaiting(seat)) {
        SetTrust(seat, true);
    }
}

bool CSMahLogicEx::SetTrust(Seat seat, bool on) {
    // Asking for the state the seat is already in succeeds without a message and without counting
    // another entry.
    if (!Check() || getmd()->istrust(seat) == on) {
        return Check();
    }
    int16_t& entries = getmdx()->trust_cnt[seat];
    if (on) {
        getmd()->settrust(seat, true);
        // The count is raised while the text is built, so the player reads the number including
        // this entry.
        tellPlayer(seat, formatText("请注意，您已经托管 %d 次，超过 5 次系统将禁止解除托管", ++entries));
        SendTrust(seat, true);
        return true;
    }
    // After four entries a player can still leave; from the fifth on, trust stays for the hand.
    // The refusal still returns true. A seat without a user is not held by the limit and goes to
    // the base.
    if (entries >= kTrustLimit && userAt(seat)) {
        tellPlayer(seat, "您已经托管超过 5 次，禁止解除托管");
        return true;
    }
    return CSMahLogic::SetTrust(seat, false);
}

void CSMahLogicEx::tellPlayer(Seat seat, const std::string& text) {
    SendStreamPacket_OnePlayer(userAt(seat), makeSystemHint(text, getbl()->GetTalkColor(kSystemTalk), 0));
}
