// How a hand of this game begins: its dice, its banker and its mission.
#include "base/clock.h"
#include "mahjong/variant/mah_data_ex.h"
#include "mahjong/variant/mah_fan_ex.h"
#include "table/judge/s_mah_judge_ex.h"
#include "table/table_random.h"

namespace {

constexpr int kTileMissions = 3;  // chow, pung and kong; as many others name no tile
constexpr int kDiceMultipliers = 6;
constexpr int kPercent = 100;
constexpr int kBonusOneFrom = 60;  // percentiles of GetBeishu
constexpr int kBonusTwoFrom = 90;

constexpr Tile kMissionTiles[] = {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18,
                                  0x19, 0x41, 0x42, 0x43, 0x44, 0x51, 0x52, 0x53};

// Two calls in the same second get the same number.
int32_t drawFromClock() {
    tableRandom().seed(currentSeconds());
    return tableRandom().next();
}

// Both doubling missions give the same action, so only the tile code tells them apart in
// judgemission.
int32_t actionOf(uint8_t mission) {
    switch (mission) {
        case MissionType::kChow:
            return Power::kChow;
        case MissionType::kPung:
            return Power::kPung;
        case MissionType::kKong:
            return Power::kAnyKong;
        case MissionType::kDeclareReady:
            return Power::kReadyT;
        default:
            return Power::kDouble;
    }
}

}  // namespace

// The mission fields get neutral values here and stay that way until initfirst draws a mission.
void CSMahJudgeEx::resetpan() {
    CSMahJudge::resetpan();
    if (!check()) {
        return;
    }
    CMahDataEx& store = *getmdx();
    store.cpg_idxs.fill({});
    store.play_idx.fill(PlayIndex::kNone);
    store.mission_mah = TileCode::kNone;
    store.mission_type = MissionType::kChow;
    store.mission_beishu = 0;
    store.mission_seat = kNoMissionSeat;
    store.mission_done = 0;
    store.max_fan.fill(0);
    store.max_score.fill(0);
    store.add_cnt.fill(0);
    store.add_fan.fill(0);
    store.can_add.fill(0);
    store.hu_lock.fill(0);
    store.act_choose.fill(0);
    store.trust_cnt.fill(0);
    store.clearWaitLists();
    getmfx()->hu_mah.fill(TileCode::kNone);
    getmfx()->tian_ting.fill(0);
}

void CSMahJudgeEx::initpan() {
    if (!check()) {
        return;
    }
    data().setpan(data().getpan() + 1);
    if (data().getpan() == 1) {
        seatFirstBanker(data().get_banker_type() == BankerType::kRotating ? randomSeat() : chipex(DiceThrow::kFirst));
        data().set_lao_zhuang(1);
        beginRound(TileCode::kEast);
        getmdx()->pan_cnt.fill(0);
        getmdx()->best_score.fill(0);
    } else if (moveBanker()) {
        beginRound(next_quan_feng(data().get_quan_feng()));
    }
    // CSMahJudge's version is passed over on purpose: it would advance the hand number and the
    // banker a second time.
    MahJudge::initpan();
}

Seat CSMahJudgeEx::chipex(int32_t diceThrow) {
    if (!check()) {
        return 0;
    }
    TCHIPGROUP thrown = throwDice();
    if (thrown.dice[0] == thrown.dice[1]) {
        // On a tie the first die moves to the next face, with 6 wrapping to 1. A throw of 3, 3
        // becomes 4, 3 and names seat 1; 6, 6 becomes 1, 6 and names seat 0.
        thrown.dice[0] = thrown.dice[0] % kDieFaces + 1;
    }
    thrown.seat = thrown.dice[1] < thrown.dice[0] ? 1 : 0;
    data().addchips(diceThrow, thrown);
    return thrown.seat;
}

void CSMahJudgeEx::initfirst() {
    TCHIPGROUP thrown;
    // The second throw must be stored before this runs. The mission is drawn only once the wall is
    // broken, and drawMission needs both dice.
    if (check() && data().getchips(DiceThrow::kSecond, thrown) && thrown.dice.size() >= 2 &&
        breakWall(data().getbanker(), sumOf(thrown))) {
        drawMission(thrown);
    }
}

void CSMahJudgeEx::drawMission(const TCHIPGROUP& thrown) {
    CMahDataEx& store = *getmdx();
    const int sum = sumOf(thrown);
    store.mission_type = GetMissionType(store.mission_rate);
    // A sum of 7 gives 3 and a sum of 11 gives 5, while 12 gives 0, which the last line raises to
    // 1.
    int multiplier = sum / 2 % kDiceMultipliers;
    switch (store.mission_type) {
        case MissionType::kChow:
            // The remainder is taken before 1 is added, so the rank starts at 1. With nine ranks,
            // a sum of 5 gives 30 % 9 + 1 = 4.
            store.mission_mah = makeTile(Suit::kCharacters, 1 + sum * (sum + 1) % kRanksPerSuit);
            break;
        case MissionType::kPung:
        case MissionType::kKong:
            // The weighted dice give 3 to 18, which wraps over the 16 tiles: 6 and 6 give 18, and
            // so entry 2, tile 0x13.
            store.mission_mah = kMissionTiles[(2 * thrown.dice[0] + thrown.dice[1]) % std::size(kMissionTiles)];
            break;
        case MissionType::kDeclareReady:
            store.mission_mah = MissionTile::kDeclareReady;
            multiplier = GetBeishu();
            break;
        case MissionType::kDoubleOnce:
            store.mission_mah = MissionTile::kDoubleOnce;
            multiplier = GetBeishu();
            break;
        default:
            store.mission_mah = MissionTile::kDoubleTwice;
            // Ranges from 1 to 3, one above the other missions that use GetBeishu, where 0 is
            // later raised to 1.
            multiplier = GetBeishu() + 1;
            break;
    }
    store.mission_beishu = static_cast<uint8_t>(std::max(multiplier, 1));
}

// One hand in `rate` has a mission that names no tile. A rate below 1 counts as 1.
uint8_t CSMahJudgeEx::GetMissionType(int32_t rate) {
    constexpr uint8_t kCommon[kTileMissions] = {MissionType::kKong, MissionType::kPung, MissionType::kChow};
    const int64_t share = std::max(rate, 1) - 1;
    // With a rate of 4 the share is 3 and the lots run from 0 to 11: 0 to 2 kong, 3 to 5 pung, 6
    // to 8 chow, 9 to 11 rare. The 64-bit type keeps a large rate from overflowing.
    const int64_t lot = drawFromClock() % (kTileMissions * (share + 1));
    const int64_t rare = lot - kTileMissions * share;
    // The rare types must be numbered in a row from kDeclareReady. At rate 1 the share is 0 and
    // every lot is rare, so the division is not reached.
    return rare >= 0 ? static_cast<uint8_t>(MissionType::kDeclareReady + rare) : kCommon[lot / share];
}

uint8_t CSMahJudgeEx::GetBeishu() {
    // Percentiles 0 to 59 give 0, 60 to 89 give 1, and 90 to 99 give 2.
    const int percentile = drawFromClock() % kPercent;
    if (percentile < kBonusOneFrom) {
        return 0;
    }
    return percentile < kBonusTwoFrom ? 1 : 2;
}

bool CSMahJudgeEx::judgemission(int32_t action, Tile tile) {
    return check() && judgemission(action, tile, data().get_who_play());
}

bool CSMahJudgeEx::judgemission(int32_t action, Tile tile, Seat completer) {
    CMahDataEx* store = getmdx();
    // Missions that name no tile are matched by their MissionTile code, so the caller must pass
    // that code as the tile.
    if (store == nullptr || store->mission_done != 0 || action != actionOf(store->mission_type) ||
        tile != store->mission_mah) {
        return false;
    }
    // A match is recorded at once, so asking again about the same action returns false, and the
    // first seat to complete the mission keeps the credit until resetpan.
    store->mission_done = 1;
    store->mission_seat = completer;
    return true;
}
