// Prints the signatures of the game's results beside their pinned values, and fails when one differs.
// With names as arguments (scoring, robots, long-robots, cipher), only those.

#include <cstdio>
#include <cstring>
#include <functional>

#include "base/log.h"
#include "support/common/digest.h"
#include "support/common/pinned_signatures.h"
#include "support/link/cipher_run.h"
#include "support/mahjong/scoring_walk.h"
#include "support/table/robot_run.h"

namespace {

// The computation is held as a function, so a row that is not asked for costs nothing.
struct SignatureRow {
    const char* name;
    uint64_t pinned;
    std::function<uint64_t()> compute;
};

}  // namespace

int main(int argc, char** argv) {
    setLogSink(nullptr);
    const SignatureRow rows[] = {
        {"scoring", pinned::kScoring, scoringSignature},
        {"robots", pinned::kShortRobotRun,
         [] { return robotRunSignature(pinned::kRobotSeed, pinned::kShortRunHands); }},
        {"long-robots", pinned::kLongRobotRun,
         [] { return robotRunSignature(pinned::kRobotSeed, pinned::kLongRunHands); }},
        {"cipher", pinned::kCipher, cipherSignature},
    };
    int differing = 0;
    for (const SignatureRow& row : rows) {
        // With no arguments argc is 1 and every row runs; otherwise a row runs when any argument
        // equals its name exactly.
        bool wanted = argc < 2;
        for (int arg = 1; arg < argc; ++arg) {
            wanted |= std::strcmp(argv[arg], row.name) == 0;
        }
        if (!wanted) {
            continue;
        }
        const uint64_t value = row.compute();
        // The comparison adds 1 for a mismatch and 0 for a match, so the remaining rows still run
        // after one differs.
        differing += value != row.pinned;
        // The temporary strings live until the printf call has ended, so their c_str pointers stay
        // valid while it reads them.
        std::printf("%-12s %s  %s\n", row.name, Digest::hex(value).c_str(),
                    value == row.pinned ? "as pinned" : ("pinned " + Digest::hex(row.pinned)).c_str());
        // Shows each row as soon as it is done, even when the output is piped and the next one
        // takes long.
        std::fflush(stdout);
    }
    return differing == 0 ? 0 : 1;
}
