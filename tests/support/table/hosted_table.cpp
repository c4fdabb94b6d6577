/*
 * Runs a real table in-process, with time moved by hand and outgoing messages sorted into one
 * inbox per user. A test rigs and starts a hand through play, sends moves as encoded packages, and
 * lets the clock run until the table wants something again. The waiting methods share one bounded
 * loop, so a hand that stops advancing ends in an exception instead of hanging the test.
 */
#include "support/table/hosted_table.h"

#include <cstdarg>
#include <cstdio>

#include "base/charset.h"
#include "base/text.h"
#include "support/mahjong/notation.h"
#include "table/judge/s_mah_judge.h"
#include "table/table_random.h"

namespace {

constexpr int kLongestHandTicks = 360;

template <typename Done>
void tickUntil(HostedTable& table, Done done) {
    // The condition is tested before the first tick, so a wait that is already satisfied moves no
    // time. The exception comes after 360 fruitless ticks.
    for (int ticks = 0; !done(); ++ticks) {
        if (ticks == kLongestHandTicks) {
            throw std::runtime_error("the table is stuck");
        }
        table.tick();
    }
}

}  // namespace

HostedTable::HostedTable(const Setup& setup)
    : CCTable([this](const UserRef& to, uint16_t id, const char* body, uint16_t length) {
          // The base class is built before inboxes_, so this callback may run only once the
          // members exist.
          inbox(to).add(id, body, length);
      }),
      clock(setup.seed),
      setup_(setup) {
    CreateTable(setup.rule);
    // Seeded before the players enter, so that what is drawn from here on follows from the setup.
    tableRandom().seed(setup.seed);
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        players_[seat] = addPerson(seat, UserState::kSeated, seat == 0 ? "甲" : "乙");
        players_[seat]->data.robot = setup.robots[seat];
        players_[seat]->data.playTypeScore = setup.wealth[seat];
        LogicEnterPlayer(players_[seat]);
    }
}

PlayerRef HostedTable::addPerson(Seat seat, int16_t state, const char* name) {
    const PlayerRef person = new CPlayer;
    // Numbers follow the count of inboxes: the players get 1 and 2, the first watcher 3.
    person->data.numberId = static_cast<uint32_t>(inboxes_.size() + 1);
    person->data.seat = seat;
    person->data.state = state;
    copyToField(person->data.nickName, utf8ToGb2312(name));
    // The lookup creates the inbox, which is what moves the next person's number on.
    inbox(person).clear();
    addUser(person);
    return person;
}

PlayerRef HostedTable::addWatcher(Seat seat) {
    const PlayerRef watcher = addPerson(seat, UserState::kWatching, "丙");
    LogicEnterPlayer(watcher);
    return watcher;
}

void HostedTable::relink(Seat seat) {
    players_[seat]->relink = true;
    LogicEnterPlayer(players_[seat]);
}

int32_t HostedTable::powers(Seat seat) {
    int32_t mask = Power::kNone;
    data().get_act_power(seat, mask);
    return mask;
}

void HostedTable::pressStart() {
    for (const PlayerRef& each : players_) {
        AutoStart(each);
    }
}

void HostedTable::play(const Deal& deal) {
    pressStart();
    rigDeal(game(), deal);
    tickUntil(*this, [&] { return step() == GameStep::kTakeFirst; });
    rigDraws(game(), deal.draws);
    // Drops what came before the banker's first draw, including a previous hand's result, which
    // would end awaitResult at once.
    for (auto& [id, received] : inboxes_) {
        received.clear();
    }
    tickUntil(*this, [&] { return step() == GameStep::kPlayMah; });
}

void HostedTable::tick(int seconds) {
    for (int second = 0; second < seconds; ++second) {
        // Time moves in single seconds with a timer call after each, so tick(3) is three calls and
        // not one jump.
        clock.advanceSeconds(1);
        OnTimer();
    }
}

void HostedTable::awaitChoice() {
    tickUntil(*this, [&] { return step() != GameStep::kPlayMah || data().get_sub_step_id() == SubStep::kWait; });
}

void HostedTable::awaitResult() {
    tickUntil(*this, [&] { return inbox(0).count<msgResult>() > 0; });
}

void HostedTable::sendBody(Seat seat, uint16_t id, std::string_view body) {
    ProcessPackage(players_[seat], id, body.data(), static_cast<uint16_t>(body.size()));
}

void HostedTable::discard(Seat seat, char letter) {
    send(seat, msgPlay{wireByte(seat), tile(letter)});
    awaitChoice();
}

void HostedTable::claim(Seat seat, int32_t power) {
    MeldList offered;
    // The judge lists the melds for this power; at(0) throws when it offers none.
    game().GetLpJudge()->test_act_power(seat, power, offered);
    send(seat, msgAction{wireByte(seat), toMessageMeld(offered.at(0))});
    awaitChoice();
}

bool HostedTable::reportGameEnd(TALLY* reported, int32_t count) {
    tallies.assign(reported, reported + count);
    return CCTable::reportGameEnd(reported, count);
}

void HostedTable::debugString(const char* format, ...) {
    char line[1024];
    va_list arguments;
    va_start(arguments, format);
    // Cuts a longer text to 1023 characters; the newline is added afterwards.
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    debugLog += line;
    debugLog += '\n';
}
