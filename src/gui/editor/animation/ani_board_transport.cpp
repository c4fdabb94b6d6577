/*
 * Steps playing, recording and clearing from the frame update, and keeps the current frame and the
 * strip's position in agreement. Play, StartRecord and StartClear mark a mode as running and zero
 * its tick. OnUpdate then runs the active modes; a zero tick makes a mode act at once, and later
 * steps wait until enough ticks have passed. CheckLinePanelPos comes last and reads the frame back
 * from the strip, so a new curFrame_ lasts only when the strip has moved with it.
 */
#include <algorithm>
#include <cmath>
#include <ctime>

#include "gui/bindings/widgets/browse.h"
#include "gui/config/binder/binder.h"
#include "gui/editor/animation/ani_board_lines.h"
#include "gui/editor/animation/ui_ani_board.h"
#include "gui/editor/animation/ui_ani_buttons.h"
#include "gui/editor/animation/ui_pickers.h"
#include "gui/editor/animation/ui_time_line.h"
#include "gui/editor/attributes/ui_cfg_item.h"
#include "gui/editor/kit/ui_node.h"
#include "gui/editor/shell/ui_focus.h"
#include "gui/editor/shell/ui_pretty.h"
#include "gui/editor/util/editor_text.h"
#include "gui/editor/util/frames.h"

namespace {

// Sixtieths of a second per frame, by rate.
constexpr double kRateDivisors[] = {1, 8, 32, 999999999};
constexpr float kFrameWidth = 60;
constexpr int32_t kClearPace = 1;

// The divisor is the number of clocks per millisecond: with 1,000,000 clocks per second it is
// 1000, so 5,000 clocks make 5 ticks.
int32_t processorTicks() {
    return static_cast<int32_t>(std::clock() / (CLOCKS_PER_SEC / 1000));
}

// A local static is built on first use, so the source can be set or read during static
// initialisation too. All boards share it.
uiAniBoard::TickSource& tickSource() {
    static uiAniBoard::TickSource source;
    return source;
}

}  // namespace

void uiAniBoard::SetTickSource(TickSource source) {
    tickSource() = std::move(source);
}

int32_t uiAniBoard::GetTicks() {
    const TickSource& source = tickSource();
    return source ? source() : processorTicks();
}

// At 60 frames per second the divisor 8 gives 8 * 1000 / 60, about 133.3 ms. The rate is the index
// into the table, so the two must keep the same order.
double uiAniBoard::stepInterval(RECORD_RATE rate) {
    // In double: the divisor of the last rate times 1000 does not fit 32 bits.
    return kRateDivisors[rate] * 1000 / kEditorFramesPerSecond;
}

// The difference is taken in 64 bits, where two 32-bit ticks cannot overflow. The comparison is
// strict: against 133.3 ms, 133 ticks are too few and 134 are enough.
bool uiAniBoard::stepDue(int32_t since) const {
    return static_cast<double>(static_cast<int64_t>(GetTicks()) - since) > stepInterval(rate_);
}

GUI* uiAniBoard::widget() const {
    CBinder* binder = binder_.get();
    return binder ? binder->GetGui() : nullptr;
}

uiFocus* uiAniBoard::focusFrame() const {
    uiPretty* editor = uiPretty::GetPretty();
    return editor ? editor->GetFocus() : nullptr;
}

void uiAniBoard::refitFocus() const {
    if (uiFocus* focus = focusFrame()) {
        focus->ApplyFocus();
    }
}

// The frame update.

BOOL uiAniBoard::OnUpdate(FLOAT /*dt*/) {
    if (playing_) {
        updatePlaying();
    }
    if (recording_) {
        updateRecording();
    }
    if (clearing_) {
        updateClearing();
    }
    CheckLinePanelPos();
    return TRUE;
}

void uiAniBoard::updatePlaying() {
    if (playTick_ == 0) {
        playTick_ = GetTicks();
        // Play has already stepped one frame on. Started on the last frame, say 5, it arrives here
        // with 6, goes back to 5 and pauses.
        if (curFrame_ > lastFrame_) {
            curFrame_ = lastFrame_;
            Pause();
        } else {
            GoFrame(curFrame_, 1);
        }
    } else if (stepDue(playTick_)) {
        // The wait restarts from now, not from the moment the step fell due, so a late update
        // moves one frame and does not catch up on the others.
        playTick_ = GetTicks();
        if (curFrame_ < lastFrame_) {
            ++curFrame_;
            GoFrame(curFrame_, 1);
        } else {
            Pause();
        }
    }
}

void uiAniBoard::updateRecording() {
    if (recordTick_ == 0) {
        recordTick_ = GetTicks();
        // The widget is sampled before the other lines are applied to it. The recorded line is
        // then left out, or its stored keyframes would overwrite the value being recorded.
        Record(curFrame_);
        GoFrameIngnoreOne(curFrame_, propertyName());
    } else if (stepDue(recordTick_)) {
        recordTick_ = GetTicks();
        // At frame 140 the step still goes on and records 141; the next due step finds 141 and
        // stops.
        if (curFrame_ <= kLastRecordStart) {
            ++curFrame_;
            Record(curFrame_);
            GoFrameIngnoreOne(curFrame_, propertyName());
        } else {
            StopRecord();
        }
    }
}

void uiAniBoard::updateClearing() {
    if (clearTick_ == 0) {
        clearTick_ = GetTicks();
        if (curFrame_ > lastFrame_) {
            curFrame_ = lastFrame_;
            StopClear();
        } else {
            // StartClear has already stepped on, so this is the frame it started from. Started at
            // 4, clearing begins with 5 and clearEnd_ is 4, which becomes the last frame once the
            // end is reached.
            clearEnd_ = curFrame_ - 1;
            Clear(curFrame_);
        }
    } else if (static_cast<int64_t>(GetTicks()) - clearTick_ > kClearPace) {
        clearTick_ = GetTicks();
        if (curFrame_ < lastFrame_) {
            ++curFrame_;
            Clear(curFrame_);
            // Clear does not move the strip. Without this call CheckLinePanelPos would read the
            // old frame from it and set curFrame_ back.
            ApplyLinePanelPos();
        } else {
            StopClear();
            // StopClear leaves the length alone, so a clearing that is stopped before the end
            // keeps lastFrame_ as it was.
            lastFrame_ = clearEnd_;
            clearEnd_ = 0;
        }
    }
}

// Transport.

void uiAniBoard::Play() {
    if (playing_) {
        return;
    }
    if (play_) {
        play_->SetVisible(FALSE);
    }
    if (pause_) {
        pause_->SetVisible(TRUE);
    }
    ++curFrame_;
    playing_ = true;
    playTick_ = 0;
}

void uiAniBoard::Pause() {
    if (!playing_) {
        return;
    }
    if (play_) {
        play_->SetVisible(TRUE);
    }
    if (pause_) {
        pause_->SetVisible(FALSE);
    }
    playing_ = false;
    playTick_ = 0;
}

void uiAniBoard::StartRecord() {
    if (recording_ || !record_ || !record_->IsCheck()) {
        return;
    }
    recording_ = true;
    recordTick_ = 0;
    record_->SetRecording(true);
    // The first relative position is measured from where the widget stands now.
    if (GUI* edited = widget()) {
        lastRecordPos_ = edited->GetStartPos();
    }
    if (GUI* save = save_.get(); save && !save->IsRender()) {
        save->SetVisible(TRUE);
    }
}

void uiAniBoard::StopRecord() {
    if (!recording_) {
        return;
    }
    recording_ = false;
    recordTick_ = 0;
    if (record_) {
        record_->SetRecording(false);
    }
}

void uiAniBoard::StartClear() {
    if (clearing_ || !record_ || !record_->IsCheck()) {
        return;
    }
    ++curFrame_;
    clearing_ = true;
    clearTick_ = 0;
}

void uiAniBoard::StopClear() {
    if (clearing_) {
        clearing_ = false;
        clearTick_ = 0;
    }
}

void uiAniBoard::SetRecordRate(RECORD_RATE rate) {
    if (rate == rate_) {
        return;
    }
    rate_ = rate;
    for (size_t each = 0; each < rateButtons_.size(); ++each) {
        if (rateButtons_[each]) {
            rateButtons_[each]->SetVisible(each == static_cast<size_t>(rate) ? TRUE : FALSE);
        }
    }
}

// Recording and clearing.

void uiAniBoard::growLastFrame(const uiTimeLine& line) {
    const size_t count = line.GetValueCount();
    lastFrame_ = std::max<UINT>(lastFrame_, count > 0 ? static_cast<UINT>(count - 1) : 0);
}

void uiAniBoard::checkAnchor() {
    uiAnchor* picker = uiAnchor::GetAnchor();
    tagPoint anchor;
    // GetCacheAnchor hands its point out once, so the line is tested first; otherwise the point
    // would be used up with nowhere to store it.
    if (picker && lines_[kAnchorLine] && picker->GetCacheAnchor(anchor)) {
        // Scaling and rotating then happen about the chosen point.
        lines_[kAnchorLine]->ModifyKeyframe(FormatPointF1(anchor.x, anchor.y), 0);
    }
}

void uiAniBoard::Record(UINT frame) {
    GUI* edited = widget();
    const BoardLineRow* row = propertyItem_ ? FindBoardLine(propertyName()) : nullptr;
    uiTimeLine* line = row ? lines_[row->line] : nullptr;
    if (!edited || !line) {
        return;
    }
    std::string text;
    // The lookup's result is used unchecked, so the recorded type of a board line must have a row
    // in the property table.
    const AnimatedProperty& property = *FindAnimatedProperty(row->recorded);
    const PropertyValue value = property.read(*edited);
    if (row->line == kPosLine && relativePos_) {
        // A relative keyframe holds the movement since the previous sample. From x 100, samples at
        // 110 and 115 store 10 and then 5, because the base moves along each time.
        text = FormatPointF2(value.x - lastRecordPos_.x, value.y - lastRecordPos_.y);
        lastRecordPos_ = {value.x, value.y};
    } else {
        text = property.format(value);
    }
    line->ModifyKeyframe(text, frame);
    growLastFrame(*line);
    if (row->line == kScaleLine || row->line == kRotationLine) {
        checkAnchor();
    }
}

void uiAniBoard::Clear(UINT frame) {
    const BoardLineRow* row = propertyItem_ ? FindBoardLine(propertyName()) : nullptr;
    if (row && lines_[row->line]) {
        lines_[row->line]->RemoveKeyframe(frame);
    }
}

// Moving through time.

void uiAniBoard::moveStrip(float x) {
    if (strip_) {
        strip_->SetStartPos(x, 0);
    }
}

// Only the position line receives the caller's signed step; the other lines get 1. Without an
// edited widget the strip stays where it is too.
void uiAniBoard::GoFrame(UINT frame, int32_t step) {
    GUI* edited = widget();
    if (!edited) {
        return;
    }
    if (lines_[kPosLine]) {
        lines_[kPosLine]->GoStep(edited, frame, step);
        refitFocus();
    }
    for (const BoardLineRow& row : kBoardLines) {
        if (row.line != kPosLine && lines_[row.line]) {
            lines_[row.line]->GoStep(edited, frame, 1);
        }
    }
    moveStrip(-kFrameWidth * static_cast<float>(frame));
}

void uiAniBoard::GoFrameIngnoreOne(UINT frame, const std::string& name) {
    GUI* edited = widget();
    if (!edited) {
        return;
    }
    for (const BoardLineRow& row : kBoardLines) {
        if (name == row.name || !lines_[row.line]) {
            continue;
        }
        lines_[row.line]->GoStep(edited, frame, 1);
        if (row.line == kPosLine) {
            refitFocus();
        }
    }
    moveStrip(-kFrameWidth * static_cast<float>(frame));
}

void uiAniBoard::CheckLinePanelPos() {
    if (!strip_) {
        return;
    }
    // With the strip at -200, 200 pixels have passed: frame 3 with a rest of 20, so it goes back
    // to -180. At -220 the rest is 40, so it goes on to -240 and frame 4.
    const float x = strip_->GetStartPosX();
    const auto passed = static_cast<int64_t>(-x);
    int64_t frame = passed / static_cast<int64_t>(kFrameWidth);
    const int64_t rest = passed % static_cast<int64_t>(kFrameWidth);
    // The strip rests on a frame boundary, a half frame rounding forward.
    if (rest >= static_cast<int64_t>(kFrameWidth) / 2) {
        moveStrip(x - (kFrameWidth - static_cast<float>(rest)));
        ++frame;
    } else {
        moveStrip(x + static_cast<float>(rest));
    }
    frame = std::max<int64_t>(frame, 0);
    if (static_cast<UINT>(frame) != curFrame_) {
        // The old frame is kept for the signed step: scrubbing from 7 back to 4 passes -3.
        const auto previous = static_cast<int64_t>(curFrame_);
        curFrame_ = static_cast<UINT>(frame);
        GoFrame(curFrame_, static_cast<int32_t>(frame - previous));
    }
}

// Works the other way round from CheckLinePanelPos: here the strip follows curFrame_. With the
// strip at -240, frame 4, and curFrame_ 5, it moves 60 further to -300.
void uiAniBoard::ApplyLinePanelPos() {
    if (!strip_) {
        return;
    }
    const float x = strip_->GetStartPosX();
    const int64_t frame = std::max<int64_t>(static_cast<int64_t>(-x) / static_cast<int64_t>(kFrameWidth), 0);
    if (static_cast<int64_t>(curFrame_) != frame) {
        moveStrip(x - static_cast<float>(static_cast<int64_t>(curFrame_) - frame) * kFrameWidth);
    }
}
