#include <gtest/gtest.h>

#include <string>

#include "base/log.h"
#include "lobby/services/scene_flow.h"
#include "support/app/online_app.h"
#include "support/common/heap_use.h"

namespace {

// A screen of the lobby's services: the lobby's button that opens it, and its own that leads back.
struct Trip {
    const char* button;
    int32_t scene;
    const char* back;
};
constexpr Trip kTrips[] = {
    {"KW_BTN_STORE", SceneId::kStore, "KW_BTN_STORE_BACK"},
    {"KW_BTN_PACKAGE", SceneId::kPackage, "KW_BTN_BACK"},
    {"KW_BTN_BANK", SceneId::kBank, "KW_BTN_BACK"},
};

bool isUp(const char* key) {
    return AppStage::root().GetCfgGui(key) && AppStage::isShown(key);
}

// A screen takes touches once its loading and the store's busy hint have gone: the store's list comes from the web
// service, in real time, and a tap on its hint is lost.
bool takesTouches() {
    return !isUp("KW_LOADING_BACK") && !isUp("KW_GUI_STORE_HINT_BACK");
}

// The first trips fill the caches of layouts, textures and the store's pictures; after them a trip leaves nothing
// behind, and the whole stays well within what a phone gives a game.
TEST(ScreenTrips, FiftyTripsThroughStorePackageAndBankKeepTheHeapFlat) {
    constexpr int kRounds = 50;
    constexpr int kWarmUpRounds = 10;
    constexpr size_t kLeeway = 256 * 1024;
    // Neither the log nor the records of calls and requests may grow with the trips.
    setLogSink({});
    OnlineApp app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(app.logIn());
    size_t afterWarmUp = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (const auto& [button, scene, back] : kTrips) {
            app.tapWidget(button);
            ASSERT_TRUE(app.serveUntilScene(scene)) << button << " in round " << round;
            ASSERT_TRUE(app.serveUntil(takesTouches)) << button << " in round " << round;
            app.tapWidget(back);
            ASSERT_TRUE(app.serveUntilScene(SceneId::kLobby)) << back << " in round " << round;
        }
        app.device().forgetCalls();
        app.server.forgetRequests();
        app.api.web.clearRequests();
        if (round + 1 == kWarmUpRounds) {
            afterWarmUp = heapInUse();
        }
    }
    RecordProperty("heap_growth_bytes",
                   std::to_string(static_cast<int64_t>(heapInUse()) - static_cast<int64_t>(afterWarmUp)));
    // The allocator gives back what it holds free first, so that the figure is what the process holds, also where
    // the tests before this one in the same process freed much.
    malloc_trim(0);
    RecordProperty("resident_megabytes", std::to_string(residentMegabytes()));
    EXPECT_LT(heapInUse(), afterWarmUp + kLeeway)
        << "bytes after the first " << kWarmUpRounds << " rounds: " << afterWarmUp;
#if !HAS_ADDRESS_SANITIZER
    // The sanitizer's shadow memory and quarantine are far larger than what the game holds.
    constexpr double kMostResidentMegabytes = 250;
    EXPECT_LT(residentMegabytes(), kMostResidentMegabytes);
#endif
}

}  // namespace
