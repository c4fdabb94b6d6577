// A frame of the layout editor in animation mode over the lobby at 960 x 640, while the animation board plays a
// 150-frame animation on the title: the lobby drawn at eleven twelfths of its scale, the animation menu on the left,
// the board along the bottom.
//
//     update       the board's frame, the editor's and the lobby's, and the actions, with nothing drawn
//     submission   update, then every node's vertices and every GL call; the rasteriser's work is not timed
#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/editor/layout_editor.h"
#include "base/log.h"
#include "engine/render/renderer.h"
#include "gui/bindings/widgets/browse.h"
#include "gui/config/binder/binder.h"
#include "gui/core/animation/animation_reader.h"
#include "gui/core/animation/gui_animation.h"
#include "gui/editor/animation/ui_ani_board.h"
#include "gui/editor/attributes/ui_cfg_item.h"
#include "gui/editor/kit/editor_commands.h"
#include "gui/editor/kit/ui_node.h"
#include "gui/editor/shell/ui_pretty.h"
#include "support/app/app_stage.h"

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 640;
constexpr char kAnimation[] = "BenchGrow";
constexpr int32_t kTicksPerFrame = 17;
// The editor's panels slide in over 30 frames, and into animation mode over 16.
constexpr int kOpening = 30;
constexpr int kToAnimationMode = 16;

class PlayingBoard {
public:
    PlayingBoard() : app_(kWidth, kHeight) {
        setLogSink({});
        app_.launch();
        uiAniBoard::SetTickSource([this] { return ticks_; });
        enableLayoutEditor();
        toggleLayoutEditor();
        app_.step(kOpening);
        app_.tapWidget(AppStage::widget("KW_TITLE"));
        uiPretty& editor = *uiPretty::GetPretty();
        app_.tapWidget(*editor.GetAnimationTab());
        app_.step(kToAnimationMode);
        board_ = editor.GetAniBoard();

        GUIAnimation::InsertAnimation(kAnimation, parseCompactKey("GA1_S100Tm0_S200Tm150"));
        board_->GetIDItem()->SetText(kAnimation);
        board_->OnChildCommand(board_->GetIDItem(), Command::kRowCommitted, 0, 0);
        board_->SetRecordRate(uiAniBoard::kRateOne);
        board_->ShowTimeLine("Scale");
        restart();
    }
    ~PlayingBoard() {
        toggleLayoutEditor();
        CBinder::SetPrettyCanInit(false);
        uiAniBoard::SetTickSource(nullptr);
    }
    PlayingBoard(const PlayingBoard&) = delete;
    PlayingBoard& operator=(const PlayingBoard&) = delete;

    // One frame of playing; at the end the board starts again from the first frame, outside the timing.
    void step(benchmark::State& state, bool draw) {
        ticks_ += kTicksPerFrame;
        if (draw) {
            app_.stepAndDraw();
            state.PauseTiming();
            app_.finishDrawing();
            mostDrawCalls_ = std::max(mostDrawCalls_, engine::Renderer::instance().drawCallCount());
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
    // Frames that the board moved to while it was timed, to show that it played.
    double framesPlayed() const { return framesPlayed_; }
    // The most that one timed frame drew with.
    double mostDrawCalls() const { return mostDrawCalls_; }

private:
    AppStage app_;
    uiAniBoard* board_ = nullptr;
    int32_t ticks_ = 1000;
    UINT shown_ = 0;
    double framesPlayed_ = 0;
    int mostDrawCalls_ = 0;
};

void update(benchmark::State& state) {
    PlayingBoard board;
    for ([[maybe_unused]] auto _ : state) {
        board.step(state, false);
    }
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
    state.counters["most_draw_calls"] = board.mostDrawCalls();
    state.counters["frames_played"] = board.framesPlayed();
}

BENCHMARK(update)->Name("AnimationBoardFrame/update")->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(submission)
    ->Name("AnimationBoardFrame/submission")
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
