// The pixels of the table in the middle of a hand, at the size of the frame benchmark, pinned: how the renderer hands
// a frame to the driver may change, what reaches the screen may not. A change that is meant to alter the table's look
// pins the new digest in a commit of its own and says why.
#include <gtest/gtest.h>

#include "base/log.h"
#include "engine/render/renderer.h"
#include "support/client/table_stage.h"
#include "support/common/digest.h"

namespace {

constexpr size_t kDiscardsAtMidHand = 8;
constexpr uint64_t kMidHandPixels = 0xc0423151bada3cfd;

uint64_t digestOf(const engine::Image& image) {
    return Digest()
        .number(image.width)
        .number(image.height)
        .bytes(image.pixels.data(), image.pixels.size() * sizeof(engine::Color4))
        .value();
}

TEST(FramePixels, MidHandTableDrawsTheSamePixels) {
    setLogSink({});
    TableStage stage(1280, 720);
    stage.openOffline();
    stage.startHand({.hands = {"1479ESWNRGB258", "1479ESWNRGB36"}});
    stage.tapWidget("KW_BTN_TRUST");
    ASSERT_TRUE(stage.runUntil([&] { return stage.received(TableMsg::kPlay).size() >= kDiscardsAtMidHand; }));
    stage.tapWidget("KW_BTN_NOT_TRUST");
    stage.stepAndDraw();

    const engine::Image frame = stage.screenshot();
    EXPECT_EQ(Digest::hex(digestOf(frame)), Digest::hex(kMidHandPixels));
    EXPECT_LE(engine::Renderer::instance().drawCallCount(), 19);
}

}  // namespace
