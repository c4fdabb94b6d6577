/*
 * Turns the command line into an Options value or throws UsageError with a message that names the
 * bad option or value. parseOptions() looks up each argument in one of two tables, which point
 * straight at the fields to fill: switches stand alone, the others take the next argument. The
 * size is kept as text until the loop ends and is then split and checked by parseSize().
 */
#include "desktop/window/options.h"

#include <charconv>
#include <map>

#include "base/format.h"

namespace desktop {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

// The number must fill the whole text: "720" passes, while "720p", an empty text and a number too
// large for an int are refused. May write to side even when it returns false.
bool parseSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    return error == std::errc() && end == text.data() + text.size() && side >= kSmallestSide && side <= kLargestSide;
}

void parseSize(const std::string& text, Options& options) {
    // The npos test has to come first, because npos + 1 is 0 and the second part would then be the
    // whole text. "1280x720x2" is split at the first x and refused for its height, "720x2".
    const size_t cross = text.find('x');
    if (cross == text.npos || !parseSide(text.substr(0, cross), options.width) ||
        !parseSide(text.substr(cross + 1), options.height)) {
        throw UsageError(formatText("--size takes WIDTHxHEIGHT, each from %d to %d, not '%s'", kSmallestSide,
                                    kLargestSide, text.c_str()));
    }
}

}  // namespace

const char* const kUsage = R"(usage: velmora-mahjong [options]

  --size WxH       the window's size, 1280x720 by default
  --tv             behave as a TV box, played with the remote alone
  --data-dir DIR   where records, downloads and the log are kept ($XDG_DATA_HOME/velmora-mahjong)
  --assets DIR     the game's assets ("assets" beside the program's folder)
  --settings FILE  the deployment settings (settings.json in the assets)
  --verbose        also write the log to the terminal
  --layout-editor  let F12 open and close the layout editor over the screen
  -h, --help       show this text
  --version        show the version

The mouse is the finger. The arrow keys, Enter, Escape and Menu are the remote.
)";

Options parseOptions(const std::vector<std::string_view>& arguments) {
    Options options;
    std::string size;
    const std::map<std::string_view, bool*> switches = {
        {"--tv", &options.tv},     {"--verbose", &options.verbose}, {"--layout-editor", &options.layoutEditor},
        {"--help", &options.help}, {"-h", &options.help},           {"--version", &options.version}};
    const std::map<std::string_view, std::string*> values = {{"--size", &size},
                                                             {"--data-dir", &options.dataFolder},
                                                             {"--assets", &options.assetsFolder},
                                                             {"--settings", &options.settingsFile}};
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string name(*next);
        if (switches.contains(name)) {
            *switches.at(name) = true;
        } else if (!values.contains(name)) {
            throw UsageError("unknown option '" + name + "'");
        } else if (++next == arguments.end() || next->empty() || next->starts_with("--")) {
            // The condition above has already moved on to the value, testing for the end before
            // reading it. "--size --tv" lands here, so a forgotten value does not swallow the next
            // option.
            throw UsageError(name + " needs a value");
        } else {
            *values.at(name) = *next;
        }
    }
    // Empty means that --size was not given, since the loop refuses empty values; the defaults
    // then stay. When an option is repeated, the last value counts.
    if (!size.empty()) {
        parseSize(size, options);
    }
    return options;
}

}  // namespace desktop
