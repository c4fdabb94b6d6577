// A frame of the animation board while it plays, over the lobby at 960 x 640: the lobby drawn at eleven twelfths of
// its scale, the animation menu on the left, the board along the bottom playing a 150-frame animation on the title.
// panels_build_ms is the time to build the menu, the board with its seven lines and ruler, and the shared panels.
//
//     update       the board's frame, the lobby's and the actions, with nothing drawn
//     submission   update, then every node's vertices and every GL call; the rasteriser's work is not timed
#include <benchmark/benchmark.h>

#include <chrono>

#include "base/log.h"
#include "engine/render/renderer.h"
#include "gui/bindings/widgets/browse.h"
#include "gui/config/binder/binder.h"
#include "gui/core/animation/animation_reader.h"
#include "gui/core/animation/gui_animation.h"
#include "gui/editor/animation/ui_ani_board.h"
#include "gui/editor/animation/ui_ani_menu.h"
#include "support/animation_editing/animation_panels.h"
#include "support/app/app_stage.h"

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 640;
constexpr char kAnimation[] = "BenchGrow";
constexpr int32_t kTicksPerFrame = 17;

class PlayingBoard {
public:
    PlayingBoard() : app_(kWidth, kHeight) {
        setLogSink({});
        app_.launch();
        GUI& screen = AppStage::widget("KW_MAINMENU");
        const auto started = std::chrono::steady_clock::now();
        panels_ = std::make_unique<AnimationPanels>(*screen.GetParent());
        buildMilliseconds_ =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        board_ = panels_->board;
        screen.SetScale(11 / 12.0f);
        screen.SetStartPos(kWidth / 12.0f, 0);

        GUIAnimation::InsertAnimation(kAnimation, parseCompactKey("GA1_S100Tm0_S200Tm150"));
        auto* title = dynamic_cast<CBinder*>(&AppStage::widget("KW_TITLE"));
        panels_->menu->SetCurBinder(title);
        board_->SetCurBinder(title);
        panels_->chooseId(kAnimation);
        board_->SetRecordRate(uiAniBoard::kRateOne);
        board_->ShowTimeLine("Scale");
        restart();
    }

    // One frame of playing; at the end the board starts again from the first frame, outside the timing.
    void step(benchmark::State& state, bool draw) {
        panels_->ticks += kTicksPerFrame;
        if (draw) {
            app_.stepAndDraw();
            state.PauseTiming();
            app_.finishDrawing();
        } else {
            app_.step();
            state.PauseTiming();
        }
        framesPlayed_ += board_->GetCurFrame() != shown_ ? 1 : 0;
        shown_ = board_->GetCurFrame();
        if (!board_->IsPlaying()) {
            restart();
        }
        state.ResumeTiming();
    }

    void restart() {
        board_->GetLinePanel()->SetStartPos(0, 0);
        app_.step();
        board_->Play();
        app_.step();
    }

    AppStage& app() { return app_; }
    double buildMilliseconds() const { return buildMilliseconds_; }
    // Frames that the board moved to while it was timed, to show that it played.
    double framesPlayed() const { return framesPlayed_; }

private:
    AppStage app_;
    std::unique_ptr<AnimationPanels> panels_;
    uiAniBoard* board_ = nullptr;
    double buildMilliseconds_ = 0;
    UINT shown_ = 0;
    double framesPlayed_ = 0;
};

void update(benchmark::State& state) {
    PlayingBoard board;
    for ([[maybe_unused]] auto _ : state) {
        board.step(state, false);
    }
    state.counters["panels_build_ms"] = board.buildMilliseconds();
    state.counters["frames_played"] = board.framesPlayed();
}

// The driver is left to finish each frame outside the timing.
void submission(benchmark::State& state) {
    PlayingBoard board;
    board.app().stepAndDraw();
    for ([[maybe_unused]] auto _ : state) {
        board.step(state, true);
    }
    state.counters["draw_calls"] = engine::Renderer::instance().drawCallCount();
    state.counters["frames_played"] = board.framesPlayed();
}

BENCHMARK(update)->Name("AnimationBoardFrame/update")->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(submission)
    ->Name("AnimationBoardFrame/submission")
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
