// A frame of the animation board while it plays, over the lobby at 960 x 640: the lobby drawn at eleven twelfths of
// its scale, the animation menu on the left, the board along the bottom playing a 150-frame animation on the title.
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
#include "gui/editor/animation/ui_pickers.h"
#include "gui/editor/attributes/ui_cfg_item.h"
#include "gui/editor/history/ui_history.h"
#include "gui/editor/kit/editor_commands.h"
#include "gui/editor/menus/ui_menu.h"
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
        editor_ = new GUI();
        editor_->Create("uiPretty", kWidth, kHeight, nullptr, nullptr);
        screen.GetParent()->AppendChild(editor_, 0, 0);
        uiMenu::InitMenuMap(editor_);
        uiHistory::InitHistory(editor_);
        uiMsgBox::InitMsgBoxMap(editor_);
        uiAnchor::InitAnchor(editor_);
        const auto started = std::chrono::steady_clock::now();
        board_ = new uiAniBoard();
        board_->Create("uiAniBoard", kWidth - kWidth / 12, kHeight / 12, editor_, nullptr);
        editor_->AppendChild(board_, kWidth / 12.0f, kHeight * 11 / 12.0f);
        buildMilliseconds_ =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        uiScrollLine::InitScrollLineMap(editor_, board_);
        uiScrollCircle::InitScrollCircleMap(editor_, board_);
        auto* menu = new uiAniMenu();
        menu->Create("uiAniMenu", kWidth / 12, kHeight, editor_, nullptr);
        editor_->AppendChild(menu, 0, 0);
        screen.SetScale(11 / 12.0f);
        screen.SetStartPos(kWidth / 12.0f, 0);

        uiAniBoard::SetTickSource([this] { return ticks_; });
        GUIAnimation::InsertAnimation(kAnimation, parseCompactKey("GA1_S100Tm0_S200Tm150"));
        auto* title = dynamic_cast<CBinder*>(&AppStage::widget("KW_TITLE"));
        menu->SetCurBinder(title);
        board_->SetCurBinder(title);
        board_->GetIDItem()->SetText(kAnimation);
        board_->OnChildCommand(board_->GetIDItem(), Command::kRowCommitted, 0, 0);
        board_->SetRecordRate(uiAniBoard::kRateOne);
        board_->ShowTimeLine("Scale");
        restart();
    }
    ~PlayingBoard() { uiAniBoard::SetTickSource(nullptr); }

    // One frame of playing; at the end the board starts again from the first frame, outside the timing.
    void step(benchmark::State& state, bool draw) {
        ticks_ += kTicksPerFrame;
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
    GUI* editor_ = nullptr;
    uiAniBoard* board_ = nullptr;
    int32_t ticks_ = 1000;
    double buildMilliseconds_ = 0;
    UINT shown_ = 0;
    double framesPlayed_ = 0;
};

void update(benchmark::State& state) {
    PlayingBoard board;
    for ([[maybe_unused]] auto _ : state) {
        board.step(state, false);
    }
    state.counters["board_build_ms"] = board.buildMilliseconds();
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
