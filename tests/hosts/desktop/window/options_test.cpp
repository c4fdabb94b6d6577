/*
 * Checks that parseOptions fills the right fields whatever the order of the arguments, accepts
 * both forms of help, and throws UsageError for malformed input.
 */
#include "desktop/window/options.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

TEST(Options, AreReadInAnyOrder) {
    const Options options =
        parseOptions({"--data-dir", "d", "--tv", "--size", "800x480", "--settings", "s.json", "--assets", "a"});
    EXPECT_EQ(options.width, 800);
    EXPECT_EQ(options.height, 480);
    EXPECT_TRUE(options.tv);
    EXPECT_FALSE(options.verbose);
    EXPECT_FALSE(options.layoutEditor) << "the layout editor only when asked for";
    EXPECT_TRUE(parseOptions({"--layout-editor"}).layoutEditor);
    EXPECT_NE(std::string_view(kUsage).find("--layout-editor"), std::string_view::npos);
    // Joining the three values, d, a and s.json, shows in one comparison that none went to
    // another's field.
    EXPECT_EQ(options.dataFolder + options.assetsFolder + options.settingsFile, "das.json");
}

TEST(Options, HelpHasAShortForm) {
    EXPECT_TRUE(parseOptions({"-h"}).help);
    EXPECT_TRUE(parseOptions({"--tv", "--help"}).help);
    EXPECT_FALSE(parseOptions({"--tv"}).help);
}

TEST(Options, MistakesAreRefused) {
    // The second flag in a pair is not taken as the first one's value, and 99999999999 does not
    // fit a 32-bit int.
    const std::vector<std::string_view> kMistakes[] = {
        {"play"},
        {"--size"},
        {"--assets", "--tv"},
        {"--data-dir", ""},
        {"--size", "800"},
        {"--size", "800x"},
        {"--size", "800x480x2"},
        {"--size", "-800x480"},
        {"--size", "0x0"},
        {"--size", "99999999999x480"},
    };
    for (const auto& arguments : kMistakes) {
        // The message uses back(), so each row needs at least one argument.
        EXPECT_THROW(parseOptions(arguments), UsageError) << arguments.back();
    }
}

}  // namespace
}  // namespace desktop
