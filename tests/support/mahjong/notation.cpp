/*
 * Translates between letters and tile codes in both directions through a single table, where a
 * letter's string gives the suit and its place the rank. Hands, declared melds and splits all
 * build on that pair of conversions, and the printers for test failures reuse them. Writing melds
 * out keeps only their held tiles, so the marks for concealed and added kongs do not survive a
 * round trip.
 */
#include "support/mahjong/notation.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "mahjong/fan/fan_table.h"
#include "mahjong/tiles/text_fields.h"

namespace {

// By suit, then by rank.
constexpr std::string_view kLetters[] = {"", "123456789", "abcdefghi", "rstuvwxyz", "ESWN", "RGB", "FHIJKLMO", "!?"};

// Codes without a letter become a dot and do not throw, so a failing test can still print a
// damaged hand. Rank 0 is covered too: its index wraps to a huge unsigned number and fails the
// bounds check.
char letterOf(Tile code) {
    const size_t suit = suitOf(code);
    const size_t index = rankOf(code) - 1;
    return suit < std::size(kLetters) && index < kLetters[suit].size() ? kLetters[suit][index] : '.';
}

TCOMB meld(std::string_view text, Seat source) {
    const char mark = text.front();
    // Taking four letters after the mark also cuts off the closing parenthesis of "(5555)".
    const TileList held = tiles(mark == '(' || mark == '+' ? text.substr(1, kKongSize) : text);
    // The first letter written is the claimed tile, so "312" is a chow made with a claimed 3. The
    // held tiles keep the order of the text.
    TCOMB made{.held = held, .represented = held, .claimed = {held.front()}, .seat = source};
    if (mark == '(') {
        made.kind = MeldKind::kConcealedKong;
        // No tile was claimed for a concealed kong, though the meld still carries the source seat.
        made.claimed.clear();
    } else if (mark == '+') {
        made.kind = MeldKind::kAddedKong;
    } else if (held.size() == kKongSize) {
        made.kind = MeldKind::kExposedKong;
    } else {
        // Only the two ends are compared, so the text must spell a real meld: equal ends make a
        // pung, different ones a chow.
        made.kind = held.front() == held.back() ? MeldKind::kPung : MeldKind::kChow;
    }
    return made;
}

}  // namespace

Tile tile(char letter) {
    for (int suit = 0; suit < std::ssize(kLetters); ++suit) {
        // No letter occurs in two strings, so the first match is the only one. For example, c is
        // at index 2 of the string for suit 2 and becomes rank 3 of that suit.
        if (const size_t index = kLetters[suit].find(letter); index != std::string_view::npos) {
            return makeTile(suit, static_cast<int>(index) + 1);
        }
    }
    throw std::invalid_argument(std::string("no tile is written ") + letter);
}

TileList tiles(std::string_view letters) {
    TileList list;
    for (const char letter : letters) {
        if (letter != ' ') {
            list.push_back(tile(letter));
        }
    }
    return list;
}

std::string notation(const TileList& list) {
    std::string letters;
    std::ranges::transform(list, std::back_inserter(letters), letterOf);
    return letters;
}

MeldList melds(std::string_view text, Seat source) {
    MeldList list;
    for (const std::string& word : splitFields(text, " ")) {
        list.push_back(meld(word, source));
    }
    return list;
}

std::string notation(const MeldList& list) {
    return joinEach(list, " ", [](const TCOMB& one) { return notation(one.held); });
}

std::vector<std::string> notation(const SplitList& splits) {
    std::vector<std::string> texts;
    for (const TSEPHAND& split : splits) {
        texts.push_back(notation(split.combs));
    }
    return texts;
}

void PrintTo(const TileList& list, std::ostream* out) {
    *out << '"' << notation(list) << '"';
}

void PrintTo(const TCOMB& meld, std::ostream* out) {
    *out << notation(meld.held) << " as " << notation(meld.represented) << ", claimed " << notation(meld.claimed)
         << " from " << meld.seat << ", kind " << int{meld.kind};
}

void PrintTo(const TFANCNT& fan, std::ostream* out) {
    // A fan that is not in the table prints as a question mark, with its id still shown.
    const auto row = std::ranges::find(kFans, fan.id, &FanRow::id);
    *out << (row != std::end(kFans) ? row->name : "?") << " (" << fan.id << "):" << fan.count;
}
