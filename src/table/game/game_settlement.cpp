// Turning the end of a hand, or an escape from it, into scores for the host.
#include <cinttypes>

#include "base/charset.h"
#include "base/format.h"
#include "base/text.h"
#include "mahjong/variant/mah_data_ex.h"
#include "table/flow/mah_logic_ex.h"
#include "table/game/game_logic.h"
#include "table/judge/s_mah_judge_ex.h"

namespace {

// Settles a hand on two paths, one for a hand played to its result and one for an escape. Both
// fill a Settlement with score changes and sub scores by seat, limit the changes by what the
// players own where the table asks for that, and may forgive losses. RecordMahs then adds the
// remaining tiles to the seats' logs, makeTally turns the settlement into a TALLY for one player,
// and EndGame reports the tallies and closes the game. The logs must be complete before the first
// tally, because makeTally copies them into the record line.
constexpr const char* kResultName = "FS";
constexpr char kRecordMarker = '1';
constexpr int32_t kSubScorePlayType = 4;
constexpr int32_t kGodRoomMode = 300;

// Of what an escaper pays, his ready opponent gets a tenth less for each draw he still needed, but at least half.
constexpr int64_t kWholeShare = 10;
constexpr int64_t kLeastShare = 5;

// By MissionType.
constexpr const char* kMissionWords[] = {"吃", "碰", "杠", "听", "倍1", "倍2"};

std::string shortTexts(const TileList& tiles) {
    std::string text;
    for (const Tile tile : tiles) {
        text += CSMahLogicEx::MahToString(tile);
    }
    return text;
}

TALLY::Result resultOf(int64_t change) {
    if (change == 0) {
        return TALLY::Result::kDraw;
    }
    return change > 0 ? TALLY::Result::kWin : TALLY::Result::kLoss;
}

}  // namespace

// A hand that was played out.

bool CGameLogic::OnWinLostResult() {
    msgResult result = scoreHand();
    Settlement settlement = settleHand();
    debugLine(formatText("房间模式:%d  上帝模式:%d", GetTable()->getRoomMode(), rules_.godMode));
    RecordMahs();

    std::vector<TALLY> tallies;
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        const CLogicPlayer* player = GetLogicPlayer(seat);
        int64_t& change = settlement.changes[seat];
        // Comes before the message, the tally and the result are filled, so they agree: a forgiven
        // loss of 4000 is sent as 0 and counts as a draw. The winner's gain is not reduced to
        // match.
        if (player && change <= 0 && forgivesLosses()) {
            change = 0;
            debugLine(gb2312ToUtf8(player->getNickName()) + ":0");
        }
        result.changes[seat] = change;
        // A player who fled gets no tally here, though his seat's change is still in the message.
        if (player && player->GetPlayState() != tagPlayerState::kFled) {
            TALLY& tally = tallies.emplace_back(makeTally(*player, settlement, result.fanScore, ""));
            tally.result = resultOf(change);
            tally.attributes = formatText("TodayWin=%" PRId64 ";", std::max<int64_t>(change, 0));
            // These are the flow's bare points, before the base score, the cap and the wealth
            // limits that shape scoreChange.
            tally.winLosePoints = change > 0 ? GetLpData()->get_win_lost(seat) : 0;
        }
    }
    SendStreamPacket_AllPlayer(result);
    // A player who leaves on hearing the result has already ended the game.
    if (isGameRunning()) {
        EndGame(tallies.data(), static_cast<int32_t>(tallies.size()));
    }
    return true;
}

// Lets the flow count the fans of a won hand, then collects the figures the clients are shown.
// Other end types skip resultfan. It also advances the counters kept across hands, so it must run
// once for a hand.
msgResult CGameLogic::scoreHand() {
    CSMahLogicEx& flow = *GetLpLogicEx();
    CMahDataEx& data = *flow.getmdx();
    const uint8_t endType = data.get_end_type();
    const Seat winner = data.get_hu_seat(1);
    if (endType == WinType::kOwnDraw) {
        flow.resultfan(1, 0, 0, 1, 1, 1, kResultName);
    } else if (endType == WinType::kDiscard || endType == WinType::kRobbedKong) {
        flow.resultfan(0, 1, 0, 1, 1, 1, kResultName);
    }
    flow.SendFanCnt(winner);

    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        ++data.pan_cnt[seat];
    }
    data.best_score[winner] = std::max(data.best_score[winner], flow.fanScore(winner));
    // missionFactor is mission_beishu plus one, so a stored 1 is sent as 2, and 0 tells that the
    // winner does not sit on the mission seat.
    return {
        .endType = endType,
        .winner = winner,
        .fanPoints = data.get_hu_ftpoint(winner),
        .fanScore = flow.fanScore(winner),
        .missionFactor = winner == data.mission_seat ? data.mission_beishu + 1 : 0,
        .addCount = data.add_cnt[winner],
    };
}

CGameLogic::Settlement CGameLogic::settleHand() {
    Settlement settlement;
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        const int64_t points = GetLpData()->get_win_lost(seat);
        // Sub scores are neither capped nor held to what a player owns, unlike the changes.
        settlement.subScores[seat] = points * rules_.baseSubScore;
        // With a base score of 1000 and a cap of 150000, 3 points give 3000 and 200 points give
        // 150000 instead of 200000.
        settlement.changes[seat] = capped(points * GetLpData()->get_base_score());
    }
    if (GetTable()->isTypeScoreLimitAboveZero()) {
        const SeatScores wealth = wealthOfSeats();
        for (Seat seat = 0; seat < kSeatCount; ++seat) {
            if (const CLogicPlayer* player = GetLogicPlayer(seat)) {
                settlement.charges[seat] = std::min(serviceChargeOf(*player), wealth[seat]);
            }
        }
        // The order matters: first the losers are held to what they own and the wins shrink to
        // what is really paid, then the wins are held to the winner's own wealth and the rest goes
        // back to the losers.
        DealWealthNotEnough(wealth, settlement.changes, settlement.charges);
        DealWealthYiXiaoBoDa(wealth, settlement.changes, settlement.charges);
    }
    return settlement;
}

int64_t CGameLogic::capped(int64_t change) const {
    // std::clamp needs its lower bound not to exceed the upper one, which holds because readRules
    // keeps maxScore at 150000 or more.
    return std::clamp<int64_t>(change, -rules_.maxScore, rules_.maxScore);
}

bool CGameLogic::forgivesLosses() const {
    return GetTable()->getRoomMode() == kGodRoomMode && rules_.godMode == 1;
}

// An escape.

void CGameLogic::OnExitForc(UserRef user) {
    // The seat is used as an index from here on, so a user without a valid one must not get
    // further.
    if (!user || !GetLpJudge()->checkseat(user->getSeat())) {
        return;
    }
    const Seat escaper = user->getSeat();
    const Seat opponent = GetLpJudge()->nextseat(escaper);
    if (!user->isWatcher()) {
        hint({}, user->utf8NickName() + "逃跑了,本局游戏结束!");
    }

    Settlement settlement;
    // With nobody in the opponent's seat there is no hand to value.
    const Prospect prospect = GetLogicPlayer(opponent) ? valueEscape(escaper, opponent, settlement) : Prospect{};
    SeatScores& changes = settlement.changes;
    if (GetTable()->isTypeScoreLimitAboveZero()) {
        const SeatScores wealth = wealthOfSeats();
        // The escaper cannot lose more than he owns. This must be done first, as the next line
        // reads the reduced loss.
        changes[escaper] = std::max(changes[escaper], -wealth[escaper]);
        // The opponent gets no more than the escaper really pays and no more than he himself owns.
        // If the escaper owes 10000 but owns 6000, the gain stops at 6000.
        changes[opponent] = std::min({changes[opponent], -changes[escaper], wealth[opponent]});
    }
    if (forgivesLosses()) {
        // Comes after the opponent's share was measured against the loss, so forgiving the escaper
        // does not take that gain away.
        changes[escaper] = 0;
    }

    RecordMahs();
    const std::string remark = formatText("|%d手|胡%d", prospect.wallPlace, prospect.tile);
    std::vector<TALLY> tallies;
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        if (const CLogicPlayer* player = GetLogicPlayer(seat)) {
            // max_score is read here because valueEscape has by now called countmax for a ready
            // opponent.
            tallies.push_back(makeTally(*player, settlement, GetLpDataEx()->max_score[opponent], remark));
            tallies.back().result = seat == escaper ? TALLY::Result::kEscape : TALLY::Result::kUncounted;
        }
    }
    EndGame(tallies.data(), static_cast<int32_t>(tallies.size()));
    // The flow hears of the escape last, since all the steps above still read its data.
    CSMahLogicSwitch::OnExitForc(user);
}

// Prices an escape by the opponent's hand. If he was not ready, the two rule figures apply and he
// gets his in full. If he was ready, both sides are priced by the best score his hand could reach,
// and his share falls with the number of draws he still needed.
CGameLogic::Prospect CGameLogic::valueEscape(Seat escaper, Seat opponent, Settlement& settlement) {
    CSMahJudgeEx& judge = *GetLpLogicEx()->getmjx();
    const CMahDataEx& data = *GetLpDataEx();
    Prospect prospect;
    int64_t pointsPaid = rules_.escaperPays;
    int64_t pointsGained = rules_.opponentGains;
    int64_t share = kWholeShare;
    if (judge.fixwaitex(opponent)) {
        TileList wall;
        data.getwalls(wall);
        prospect.wallPlace = judge.fixwaitorder(opponent);
        share = kLeastShare;
        // The place counts from one, so place 3 is wall[2] and gives a share of 7 tenths, and from
        // place 5 on the share is 5. A place beyond the wall names no tile and leaves the least
        // share.
        if (prospect.wallPlace <= std::ssize(wall)) {
            prospect.tile = wall[prospect.wallPlace - 1];
            share = std::max(kWholeShare - prospect.wallPlace, kLeastShare);
        }
        judge.countmax(opponent, prospect.wallPlace);
        // Has to follow countmax. The points double when the escaper was waiting as well, and
        // widening first keeps the doubling in 64 bits.
        pointsPaid = pointsGained = int64_t{data.max_score[opponent]} * (data.iswaiting(escaper) ? 2 : 1);
    }
    settlement.changes[escaper] = capped(-pointsPaid * data.get_base_score());
    // Multiplies before dividing so that the tenths are not lost. With 4 points, a base of 1000
    // and a share of 7, the escaper pays 4000 and the opponent gets 2800.
    settlement.changes[opponent] = capped(share * pointsGained * data.get_base_score() / kWholeShare);
    settlement.subScores[escaper] = -pointsPaid * rules_.baseSubScore;
    settlement.subScores[opponent] = share * pointsGained * rules_.baseSubScore / kWholeShare;
    return prospect;
}

// Reporting.

TALLY CGameLogic::makeTally(const CLogicPlayer& player, const Settlement& settlement, int64_t points,
                            const std::string& remark) const {
    const Seat seat = player.getSeat();
    TALLY tally{
        .brandId = player.getBrandID(),
        .numberId = player.getNumberID(),
        .scoreChange = settlement.changes[seat],
        .serviceCharge = settlement.charges[seat],
        .recordMarker = kRecordMarker,
        .subScore = GetTable()->getPlayType() == kSubScorePlayType ? settlement.subScores[seat] : 0,
    };
    std::string mission;
    GetMissionDescrip(seat, mission);
    // The strings behind the c_str() pointers are partly temporaries. They live until this
    // statement ends, so the pointers must not be kept beyond it.
    const std::string line = formatText(
        "%s%s|%" PRId64 "|%" PRId64 "|%" PRId64 "|番%" PRId64 "|%s|加倍:%d|%s|%s%s",
        player.GetPlayState() == tagPlayerState::kFled ? "逃|" : "", gb2312ToUtf8(player.getNickName()).c_str(),
        player.getPlayTypeScore(), tally.scoreChange, tally.serviceCharge, tally.scoreChange > 0 ? points : 0,
        mission.c_str(), GetLpDataEx()->add_cnt[seat], GetLpLogicEx()->discardLog(seat).c_str(),
        gb2312ToUtf8(player.getIPName()).c_str(), remark.c_str());
    // No character shrinks to less than half, and the converter takes only so much.
    const std::string converted = utf8ToGb2312(cutUtf8(line, 2 * TALLY::kMaxRecordLine));
    // The second cut is still needed, because plain ASCII does not shrink in the conversion and
    // can leave up to twice the limit.
    tally.recordLine = cutGb2312(converted, TALLY::kMaxRecordLine);
    return tally;
}

// Appends to the logs without clearing them, so a second call for the same hand would list the
// tiles twice.
void CGameLogic::RecordMahs() {
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        TileList hand;
        MeldList melds;
        GetLpData()->gethands(seat, hand);
        GetLpData()->getcombs(seat, melds);
        std::string& log = GetLpLogicEx()->discardLog(seat);
        log += "|Hands:" + shortTexts(hand) + "|Combs:";
        for (const TCOMB& meld : melds) {
            log += shortTexts(meld.held) + '|';
        }
    }
}

void CGameLogic::GetMissionDescrip(Seat seat, std::string& text) const {
    const CMahDataEx& data = *GetLpDataEx();
    const Tile tile = data.mission_mah;
    const std::string tileWord =
        suitOf(tile) == Suit::kCharacters ? std::to_string(rankOf(tile)) + 'W' : CSMahLogicEx::MahToString(tile);
    // A type beyond the word list gives no word instead of reading past its end. Type 1 with the
    // five of characters and a mission_beishu of 1 reads "碰5Wx2ok" for the mission seat and ends
    // in "no" for the others.
    text = formatText("%s%sx%d%s", data.mission_type < std::size(kMissionWords) ? kMissionWords[data.mission_type] : "",
                      tileWord.c_str(), data.mission_beishu + 1, seat == data.mission_seat ? "ok" : "no");
}

bool CGameLogic::EndGame(TALLY* tallies, int32_t count) {
    ArrangePlayer();
    // A failed report is only logged, and the game is closed all the same, so the true returned
    // below does not mean that the scores were accepted.
    if (!GetTable()->reportGameEnd(tallies, count)) {
        debugLine("计分异常");
    }
    UpdatePlayer();
    OnEndGame();
    SendStreamPacket_AllPlayer(msgEnding{});
    return true;
}
