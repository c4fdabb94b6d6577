/*
 * Checks how long the splash keeps each picture up before the scene flow initialises. Picture
 * files go into the device's data folder first, because pace() then starts the app and runs it
 * until the log reports the initialisation. It reads the timing back from the log, one tick for
 * each picture shown and the initialisation's tick last, and the tests compare neighbouring ticks.
 */
#include <gtest/gtest.h>

#include <regex>

#include "base/clock.h"
#include "support/app/app_stage.h"
#include "support/common/log_capture.h"

namespace {

constexpr const char* kLaunchPictures[] = {"LaunchPicOne.png", "LaunchPicTwo.png", "LaunchPicThree.png",
                                           "LaunchPicFour.png", "LaunchPicFive.png"};

class Splash : public testing::Test, public AppStage {
protected:
    // Below the writable folder, where the search paths look first.
    void addPicture(const std::string& name) {
        writePng(device().dataFolder().path() + "files/Resources/" + name, 64, 96, {200, 30, 30, 255});
    }

    // Runs the splash until it initialises. The ticks at which it showed a picture, and then the tick of the
    // initialisation.
    std::vector<int64_t> pace() {
        startUp();
        EXPECT_TRUE(runUntil([this] { return log.contains("SceneFlow::init"); }, 20));
        const int64_t initialised = GetTickCount();
        std::vector<int64_t> ticks;
        const std::string text = log.text();
        // Group 1 takes the digits in front of the dashes, the tick of the showing; the closing 2
        // keeps out lines with another digit there.
        const std::regex shown(R"((\d+)--------------------2)");
        for (auto line = std::sregex_iterator(text.begin(), text.end(), shown); line != std::sregex_iterator();
             ++line) {
            ticks.push_back(std::stoll((*line)[1]));
        }
        ticks.push_back(initialised);
        return ticks;
    }

    LogCapture log;
};

TEST_F(Splash, WithoutLaunchPicturesInitialisesSoonAfterTheStartPicture) {
    const std::vector<int64_t> ticks = pace();
    ASSERT_EQ(ticks.size(), 2U);
    EXPECT_GE(ticks[1] - ticks[0], 100);
    EXPECT_LT(ticks[1] - ticks[0], 150);
    EXPECT_TRUE(runUntilScene(SceneId::kLobby));
}

TEST_F(Splash, HoldsEachLaunchPictureAndThenTheStartPicture) {
    for (const char* name : kLaunchPictures) {
        addPicture(name);
    }
    const std::vector<int64_t> ticks = pace();
    ASSERT_EQ(ticks.size(), 7U);
    // Seven ticks let i run from 1 to 5, the gaps after the five launch pictures. The gap from the
    // start picture, ticks[5], to the initialisation, ticks[6], has its own bound below.
    for (size_t i = 1; i + 1 < ticks.size(); ++i) {
        EXPECT_GE(ticks[i] - ticks[i - 1], 1500) << i;
        EXPECT_LT(ticks[i] - ticks[i - 1], 1550) << i;
    }
    EXPECT_GE(ticks[6] - ticks[5], 100);
    EXPECT_TRUE(runUntilScene(SceneId::kLobby));
}

TEST_F(Splash, DoesNotWaitForADamagedStartPicture) {
    device().dataFolder().write("files/Resources/Default@2x.png", "not a picture");
    EXPECT_EQ(pace().size(), 2U);
    EXPECT_TRUE(log.contains("The start picture Default@2x.png is damaged"));
    EXPECT_TRUE(runUntilScene(SceneId::kLobby));
}

}  // namespace
