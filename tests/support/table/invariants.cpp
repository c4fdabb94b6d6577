/*
 * Checks a running hand from two sides. One side reads the logic's own data between calls and
 * looks for lost tiles, clashing powers or a standstill. The other replays the messages sent to
 * one seat, remembering what has been declared, so that it can tell a permitted disclosure from a
 * leak and recompute the final scores. Findings are returned as text, and an empty text means that
 * nothing was found.
 */
#include "support/table/invariants.h"

#include <map>

#include "mahjong/variant/mah_data_ex.h"
#include "table/flow/mah_logic.h"

namespace {

constexpr size_t kTileKinds = 16;
constexpr int64_t kBaseScore = 1000;
constexpr int64_t kScoreCap = 150000;

std::string brokenTiles(const CMahDataEx& data) {
    std::map<Tile, int> copies;
    const auto count = [&](const TileList& tiles) {
        for (const Tile tile : tiles) {
            ++copies[tile];
        }
    };
    TileList wall;
    data.getwalls(wall);
    count(wall);
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        TPLAYERMAHDATA player;
        data.get_player_data(seat, player);
        count(player.hands);
        count(player.danfang);
        count(player.outs);
        for (const TCOMB& meld : player.combs) {
            count(meld.held);
        }
        for (const TCPGIDXS& mark : data.cpg_idxs[seat]) {
            if (mark.type == DiscardMark::kClaimed) {
                // A claimed discard stays in the outs and also lies in the claimer's meld, so one
                // of the two is taken off again.
                --copies[player.outs[mark.idx]];
            }
        }
        // A meld counts as one set whatever it holds, so a kong's extra tile does not matter. Ten
        // loose tiles and one meld make 10 + 3 = 13; a fourteenth is allowed only to the player
        // whose turn it is.
        const size_t size = player.hands.size() + player.danfang.size() + kSetSize * player.combs.size();
        if (size != kFullHandSize - 1 && (size != kFullHandSize || seat != data.get_who_play())) {
            return "a hand of " + std::to_string(size);
        }
    }
    const bool complete =
        std::all_of(copies.begin(), copies.end(), [](const auto& entry) { return entry.second == kCopiesPerTile; });
    // The map holds only kinds that were seen, so a kind missing altogether shows in its size and
    // not in the counts.
    return complete && copies.size() == kTileKinds ? "" : "not four of every tile";
}

std::string brokenPowers(CGameLogic& logic) {
    constexpr int32_t kBarredByWin = Power::kPass | Power::kDiscard | Power::kChow | Power::kPung | Power::kAnyKong;
    CSMahLogic& flow = *logic.GetLpLogic();
    bool anybodyCanMove = false;
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        if (flow.HaveActionPower(seat, Power::kWin) && flow.HaveActionPower(seat, kBarredByWin)) {
            return "a win that is not forced";
        }
        if (logic.GetLpDataEx()->add_cnt[seat] > logic.rules().maxDoublings) {
            return "too many doublings";
        }
        // One seat that holds one of these powers, with that power on offer, is enough for play to
        // go on.
        for (const int32_t power : {Power::kWin, Power::kPass, Power::kDiscard}) {
            anybodyCanMove |= flow.HaveActionPower(seat, power) && flow.isOnOffer(power, seat);
        }
    }
    // While the table waits for a response, it is no standstill that nobody can move.
    return anybodyCanMove || logic.GetLpData()->get_sub_step_id() == SubStep::kWaitResp ? "" : "nobody can move";
}

template <TableMessage Record>
Record read(const Inbox::Message& message) {
    return decodeMessage<Record>(message.body.data(), message.body.size()).value();
}

}  // namespace

std::string brokenInPlay(CGameLogic& logic) {
    const CMahDataEx& data = *logic.GetLpDataEx();
    // Outside play, or once exactly one player has won, the tile and power rules are not applied.
    if (data.get_game_step_id() != GameStep::kPlayMah || data.counthu() == 1) {
        return "";
    }
    const std::string tiles = data.counthu() > 1 ? "two winners" : brokenTiles(data);
    return tiles.empty() ? brokenPowers(logic) : tiles;
}

std::string PlayerAudit::check(const Inbox::Message& message) {
    // The first byte of these bodies is the seat. It is read on demand, since at(0) throws on an
    // empty body.
    const auto isOthers = [&] { return message.body.at(0) != seat_; };
    switch (message.id) {
        case TableMsg::kStartGame:
            *this = PlayerAudit(seat_);
            return "";
        case TableMsg::kTWait:
        case TableMsg::kCWait:
        case TableMsg::kPWait:
            // Declaring alone opens nothing: the player's own next discard makes him ready, and
            // from then on he may see the other's tiles.
            declared_ |= !isOthers();
            return "";
        case TableMsg::kPlay:
            ready_ |= declared_ && !isOthers();
            return "";
        case TableMsg::kMission:
            mission_ = read<msgMission>(message);
            return "";
        case TableMsg::kFanCnt:
            for (const TFANCNT& fan : read<msgFanCnt>(message).toFanCounts()) {
                // Adds up across messages until the next start, for comparison with the result's
                // total.
                listedPoints_ += fan.count;
            }
            return "";
        case TableMsg::kResult:
            return checkResult(read<msgResult>(message));
        case TableMsg::kTake:
            return isOthers() && !ready_ && read<msgTake>(message).tile != TileCode::kHidden ? "a draw is shown" : "";
        case TableMsg::kPlayerMah:
            return isOthers() && !ready_ && !read<msgPlayerMah>(message).hand.empty() ? "a hand is shown" : "";
        case TableMsg::kAction: {
            const msgComb meld = read<msgAction>(message).meld;
            const bool shown = meld.kind == MeldKind::kConcealedKong && meld.held[0] != TileCode::kHidden;
            return isOthers() && !ready_ && shown ? "a concealed kong is shown" : "";
        }
        case TableMsg::kTrust:
        case TableMsg::kPlayLmts:
            return isOthers() ? "a private message went astray" : "";
        default:
            return "";
    }
}

std::string PlayerAudit::checkResult(const msgResult& result) {
    // Marks the hand settled and yields the earlier state, so a second result before a new start
    // is caught.
    if (std::exchange(settled_, true)) {
        return "a second result";
    }
    if (result.fanPoints != listedPoints_) {
        return "the points are not the sum of the fans";
    }
    const int64_t factor = mission_.done && mission_.seat == result.winner ? mission_.multiplier + 1 : 1;
    // The points double once per addCount. With 6 points, addCount 1 and no mission the gain is
    // 1000 * 1 * 12 = 12000; a mission multiplier of 1 makes the factor 2 and the gain 24000. With
    // 88 points and addCount 1, 176000 is cut to 150000.
    const int64_t gain = std::min(kScoreCap, kBaseScore * factor * (listedPoints_ << result.addCount));
    if ((gain == 0) != (result.endType == WinType::kDrawnHand)) {
        return "a win without points, or points without a win";
    }
    // What one seat gains the other loses; on a drawn hand both changes must be 0.
    return result.changes[result.winner] == gain && result.changes[1 - result.winner] == -gain ? "" : "wrong scores";
}
