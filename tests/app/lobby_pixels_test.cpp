// The pixels of the lobby as it settles after launch, at the size of the frame benchmark, pinned: how the renderer
// hands a frame to the driver may change, what reaches the screen may not. A change that is meant to alter the lobby's
// look pins the new digest in a commit of its own and says why.
#include <gtest/gtest.h>

#include "support/app/app_stage.h"
#include "support/common/digest.h"

namespace {

constexpr uint64_t kSettledLobbyPixels = 0xffd1d7375ab1249c;

TEST(LobbyPixels, SettledLobbyDrawsTheSamePixels) {
    AppStage app(1280, 720);
    ASSERT_TRUE(app.launch());
    app.stepAndDraw();

    const engine::Image frame = app.screenshot();
    const uint64_t digest = Digest()
                                .number(frame.width)
                                .number(frame.height)
                                .bytes(frame.pixels.data(), frame.pixels.size() * sizeof(engine::Color4))
                                .value();
    EXPECT_EQ(Digest::hex(digest), Digest::hex(kSettledLobbyPixels));
}

}  // namespace
