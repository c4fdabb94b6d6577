#include <gtest/gtest.h>

#include <set>

#include "lobby/services/hint.h"
#include "support/app/app_stage.h"
#include "support/common/log_capture.h"

namespace {

class Lobby : public testing::Test, public AppStage {
protected:
    void SetUp() override { ASSERT_TRUE(launch()); }

    // The texts that the dialog hint showed within that time.
    std::vector<std::string> dialogTexts(double seconds) {
        std::vector<std::string> seen;
        runUntil(
            [&] {
                if (isShown(HintKey::kDialog)) {
                    const std::string text = textOf(HintKey::kDialogText);
                    if (!text.empty() && (seen.empty() || seen.back() != text)) {
                        seen.push_back(text);
                    }
                }
                return false;
            },
            seconds);
        return seen;
    }

    LogCapture log;
};

// Every command reaches the hint module once, so the end of the first hint starts only the second.
TEST_F(Lobby, ShowsEveryDialogHintInTurn) {
    root().GetHint()->ShowDialogHint("one");
    root().GetHint()->ShowDialogHint("two");
    stepSeconds(7);
    root().GetHint()->ShowDialogHint("three");
    EXPECT_EQ(dialogTexts(20), (std::vector<std::string>{"two", "three"}));
}

}  // namespace
