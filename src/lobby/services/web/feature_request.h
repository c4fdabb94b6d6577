// What the platform's web features share: the sign of the web-feature service, its requests, today's date as the
// Java side tells it, the two-tab labels and the three marks of a list item.
#pragma once

#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/bindings/events/lcc_func.h"
#include "platform/http/request_kinds.h"
#include "platform/lenient_json.h"

// The digest of the key, "|" and the id in decimal: 32 lower-case hexadecimal digits.
std::string Encryption(int id, const std::string& key);

// The values that a request of the web-feature service carries, taken when it is built.
enum class FeatureValue {
    kNumId,   // "numid"
    kAreaId,  // "areaid"
    kGame,    // "game", the game keyword
    kGameId,  // "gameid"
    kSign,    // "sign"
    kUid,     // "uid", the player's platform account name
    kListId,  // "listid", the id that the request names
};

// The query of a feature, its values in the order given. Texts are URL-encoded; numbers and the sign are not.
std::string featureQuery(std::initializer_list<FeatureValue> values, int listId = 0);

// Sends "<service>/mobile/<feature>?<query>" under the kind. Without the service's address or its signing key nothing
// is sent: a line in the log names the setting, and the kind's reply arrives as failed.
void requestFeature(HTTPREQTYPES kind, std::string_view feature, std::initializer_list<FeatureValue> values,
                    int listId = 0);

// A day as the device's calendar gives it.
struct CalendarDay {
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const CalendarDay&) const = default;
    // Eight digits: the year, then month and day with a leading 0 below 10.
    std::string text() const;
    // From that form read as a number.
    static CalendarDay fromNumber(long long digits);
};

CalendarDay today();

// The two tabs' labels: the chosen one's colour and the other's, only when the screen has both.
void colourTabs(LCCFunc& bus, LCCFunc::Key chosenLabel, LCCFunc::Key otherLabel);
// The same for any number of tabs: the chosen one's colour and the others', only when the screen has them all.
void colourTabs(LCCFunc& bus, LCCFunc::Key chosenLabel, std::initializer_list<LCCFunc::Key> labels);

// Of the three marks of an item (in progress, ready to take, done), shows the one that the state names (0, 1, 2).
// Any other state shows none; the marks not shown keep the look that the template gives them.
void showStateMark(LCCFunc& bus, const std::string& item, int state, const char* inProgress, const char* take,
                   const char* done);

// "<item>/<child>".
std::string childKey(std::string_view item, std::string_view child);

// The parts of a stored record between its separators; an empty text has none.
std::vector<std::string> splitAt(std::string_view text, std::string_view separator);

// Whether an item's value names one of `count` entries.
inline bool isIndexOf(CommandParam index, size_t count) {
    return index >= 0 && static_cast<size_t>(index) < count;
}
