// A frame of a thousand moving sprites of one atlas: actions, updates and submission.

#include <benchmark/benchmark.h>

#include "engine/actions/composite.h"
#include "engine/actions/interval.h"
#include "engine/nodes/sprite.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "support/engine/stage.h"

namespace {

using namespace engine;

// 40 columns by 25 rows make the thousand sprites.
constexpr int kColumns = 40;
constexpr int kRows = 25;
constexpr float kSide = 16;

void addSprites(Stage& stage) {
    // All sprites share this one texture, so no change of texture parts them when they are drawn.
    const RefPtr<Texture> atlas = Texture::fromImage(Image(1024, 512, {255, 255, 255, 255}));
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // The same point serves as the sprite's position and as its corner in the atlas. The
            // last tile ends at 640 x 400, inside the 1024 x 512 image.
            const Point place{kSide * static_cast<float>(column), kSide * static_cast<float>(row)};
            Sprite* sprite = stage.add(Sprite::createWithTexture(atlas, {place.x, place.y, kSide, kSide}));
            sprite->setPosition(place);
            Action* away = MoveBy::create(1, {200, 100});
            // Each move is followed by its reverse, so a sprite is back at its place every two
            // seconds and never drifts away, however many frames run.
            sprite->runAction(Repeat::forever(Sequence::create({away, away->reverse()})));
        }
    }
}

void SpriteScene(benchmark::State& state) {
    Stage stage;
    addSprites(stage);
    stage.needContext();
    Director& director = Director::instance();
    Renderer& renderer = Renderer::instance();
    for (auto _ : state) {
        // The frame is run without drawing, and the scene is then visited by hand, so that
        // submission is timed apart from the draw.
        director.runFrame(Stage::kFrameSeconds, Director::Drawing::kSkip);
        stage.scene()->visit();
        // The draw call itself would time the software rasteriser.
        state.PauseTiming();
        renderer.endFrame();
        // Read between the two calls, while the count still belongs to the frame just ended.
        state.counters["draw_calls"] = renderer.drawCallCount();
        renderer.beginFrame(director.windowSize());
        state.ResumeTiming();
    }
}
BENCHMARK(SpriteScene)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
