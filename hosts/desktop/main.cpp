// The program velmora-mahjong: the game in a desktop window.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/entry.h"
#include "desktop/services/native_services.h"
#include "desktop/window/game_window.h"
#include "desktop/window/installation.h"
#include "desktop/window/options.h"
#include "desktop/window/real_surroundings.h"

namespace {

constexpr int kBadUsage = 2;

void play(const desktop::Options& options) {
    // A peer that hangs up is an error of the write, not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);

    const desktop::Installation installation(options);
    desktop::GameWindow window(options.width, options.height);
    desktop::RealSurroundings surroundings(window.messageBoxes());
    const desktop::NativeServices services(installation.dataFolder(), options.tv, surroundings);
    window.run(createAppDelegate);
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
            play(options);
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
