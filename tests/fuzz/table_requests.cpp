// Plays at a table with two clients that send anything. An input is a seed, a choice of deal and opponent, and a run of
// operations: a tick, a request with any body, or a well-formed move, which leads deep into a hand.
#include <cstdio>
#include <cstdlib>

#include "support/common/fuzz_input.h"
#include "support/table/hosted_table.h"
#include "support/table/invariants.h"
#include "table/judge/s_mah_judge.h"

namespace {

// Hands close to every kind of claim, declaration and win, and one left to chance.
constexpr Deal kDeals[] = {
    {},
    {.banker = 0, .hands = {"EEESSSWWWNNNRR", "1112345678999"}, .draws = "R5E"},
    {.banker = 1, .hands = {"2233445566778", "111999RRRGG558"}, .draws = "19RG8"},
    {.banker = 0, .hands = {"55EEEESSSWWW19", "1234678995GGB"}, .draws = "G5"},
};

void require(const std::string& broken) {
    if (!broken.empty()) {
        std::fprintf(stderr, "broken invariant: %s\n", broken.c_str());
        std::abort();
    }
}

void sendAnything(HostedTable& table, Seat seat, FuzzInput& input) {
    constexpr uint16_t kIdRanges[] = {0, TableMsg::kStartGame, TableMsg::kTest, TableMsg::kLastFramework};
    const uint8_t choice = input.byte();
    const auto id = static_cast<uint16_t>(kIdRanges[choice / 64] + choice % 64);
    // A copy of its own, so that reading past its end is caught.
    const std::string_view body = input.bytes(input.byte());
    const std::vector<char> copy(body.begin(), body.end());
    table.sendBody(seat, id, {copy.data(), copy.size()});
}

void sendMove(HostedTable& table, Seat seat, FuzzInput& input) {
    constexpr uint16_t kSeatRequests[] = {TableMsg::kCancel, TableMsg::kHu,    TableMsg::kTWait,
                                          TableMsg::kCWait,  TableMsg::kPWait, TableMsg::kAddFan};
    constexpr int32_t kMeldPowers[] = {Power::kChow, Power::kPung, Power::kAnyKong};
    const uint8_t kind = input.byte() % 12;
    const uint8_t pick = input.byte();
    if (kind < 6) {
        std::string body(sizeof(msgAddFan), '\0');
        body[0] = static_cast<char>(seat);
        table.sendBody(seat, kSeatRequests[kind], body);
    } else if (kind < 9) {
        MeldList melds;
        table.game().GetLpJudge()->test_act_power(seat, kMeldPowers[kind - 6], melds);
        if (!melds.empty()) {
            table.send(seat, msgAction{wireByte(seat), toMessageMeld(melds[pick % melds.size()])});
        }
    } else if (TileList standing; kind == 9 && table.data().getstands(seat, standing) && !standing.empty()) {
        table.send(seat, msgPlay{wireByte(seat), standing[pick % standing.size()]});
    } else if (kind == 10) {
        table.send(seat, msgEndWait{wireByte(table.step()), wireByte(seat)});
    } else {
        table.send(seat, msgTrust{wireByte(seat), wireByte(pick % 2)});
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const int64_t seed = 1000000 + input.byte();
    const uint8_t options = input.byte();
    HostedTable table({.rule = "BasePlayTypeScore='1000'", .robots = {false, options >= 128}, .seed = seed});
    table.addWatcher(0);
    table.play(kDeals[options % std::size(kDeals)]);

    PlayerAudit audits[] = {PlayerAudit(0), PlayerAudit(1)};
    while (!input.empty()) {
        const uint8_t operation = input.byte();
        const Seat seat = operation % kSeatCount;
        switch (operation / kSeatCount % 4) {
            case 0:
                table.tick(operation / 16 + 1);
                break;
            case 1:
                sendAnything(table, seat, input);
                break;
            case 2:
                sendMove(table, seat, input);
                break;
            default:
                table.pressStart();
        }
        require(brokenInPlay(table.game()));
        for (Seat each = 0; each < kSeatCount; ++each) {
            for (const Inbox::Message& message : std::exchange(table.inbox(each).messages, {})) {
                require(audits[each].check(message));
            }
        }
    }
    // Left alone, the table must move on by itself.
    table.tick(31);
    require(table.debugLog.find("play stalled") != std::string::npos ? "play stalled" : "");
    return 0;
}
