// The program velmora-mahjong: the game in a desktop window.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "app/editor/layout_editor.h"
#include "app/entry.h"
#include "base/log.h"
#include "desktop/services/native_services.h"
#include "desktop/window/game_window.h"
#include "desktop/window/installation.h"
#include "desktop/window/options.h"
#include "desktop/window/real_surroundings.h"
#include "engine/app/application.h"

namespace {

constexpr int kBadUsage = 2;

// Before the game runs there is no log file: the terminal gets the sentence once, and the log only when it was asked
// for there too. The box needs a window and the game's font; the desktop's own box stands in for the font.
int failAtStart(const desktop::Options& options, const std::string& sentence) {
    const LogSink kept = setLogSink({});
    if (options.verbose) {
        setLogSink(kept);
    }
    try {
        desktop::GameWindow window(options.width, options.height);
        engine::Application::instance().fail(sentence);
        window.run({});
    } catch (const std::exception&) {
        std::fprintf(stderr, "velmora-mahjong: %s\n", sentence.c_str());
    }
    setLogSink(kept);
    return EXIT_FAILURE;
}

int play(const desktop::Options& options) {
    // A peer that hangs up is an error of the write, not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);

    std::optional<desktop::Installation> installation;
    try {
        installation.emplace(options);
    } catch (const std::runtime_error& error) {
        return failAtStart(options, error.what());
    }
    desktop::GameWindow window(options.width, options.height);
    if (options.layoutEditor) {
        enableLayoutEditor();
        window.setEditorKey(toggleLayoutEditor);
    }
    desktop::RealSurroundings surroundings(window.messageBoxes());
    const desktop::NativeServices services(installation->dataFolder(), options.tv, surroundings);
    return window.run(createAppDelegate) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const desktop::Options options = desktop::parseOptions({argv + 1, argv + argc});
        if (options.help) {
            std::fputs(desktop::kUsage, stdout);
        } else if (options.version) {
            std::printf("velmora-mahjong %s\n", desktop::version());
        } else {
            return play(options);
        }
        return EXIT_SUCCESS;
    } catch (const desktop::UsageError& error) {
        std::fprintf(stderr, "velmora-mahjong: %s (see --help)\n", error.what());
        return kBadUsage;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora-mahjong: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
