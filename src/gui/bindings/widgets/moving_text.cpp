#include "gui/bindings/widgets/moving_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "gui/bindings/widgets/axis.h"
#include "gui/config/controls/ui_bm_text.h"

namespace {

constexpr LONG kFewestMoveFrames = 10;
// A narrower widget lets its lines be as wide as their text.
constexpr LONG kNarrowestBox = 20;

}  // namespace

DEFINE_RUNTIME_CLASS(uiMovingText, GUI);

bool uiMovingText::PushOneText(const std::string& text) {
    pending_.push_back(text);
    return true;
}

uiBMText* uiMovingText::GetOneTextUI() {
    const LONG width = wholePixels(GetGuiW());
    auto label = std::make_unique<uiBMText>();
    if (!label->Create("MovingText", width < kNarrowestBox ? 0 : width, 0, this, nullptr)) {
        return nullptr;
    }
    AppendChild(label.get(), 0, 0);
    return label.release();
}

uiBMText* uiMovingText::buildNextLine() {
    uiBMText* label = pending_.empty() ? nullptr : GetOneTextUI();
    if (label) {
        label->SetFontSize(settings_.fontSize);
        label->SetLineLimit(static_cast<UINT>(settings_.lineLimit));
        label->SetTextColor(settings_.textColor);
        label->SetHorzLayout(TextLayout::kCenter);
        label->SetText(pending_.front().c_str(), 0);
        label->SetCenter(this, 0, 0);
        pending_.pop_front();
    }
    return label;
}

bool uiMovingText::StartToMoveOneTextUI() {
    if (!prepared_ && !(prepared_ = buildNextLine())) {
        return false;
    }
    if (CheckMovePos(prepared_)) {
        current_ = std::exchange(prepared_, nullptr);
        launch(*current_);
    } else {
        prepared_->SetRender(FALSE);
    }
    return true;
}

void uiMovingText::launch(uiBMText& label) {
    const auto moveFrames = static_cast<UINT>(std::max(settings_.moveFrames, kFewestMoveFrames));
    const auto fadeFrames = static_cast<UINT>(std::max(settings_.fadeOutFrames, 0));
    const Point end = label.GetStartPos() + settings_.travel;
    label.SetRender(TRUE);
    label.AutoFaceOut(fadeFrames, moveFrames - std::min(fadeFrames, moveFrames), FALSE, TRUE, 0);
    label.AutoMoveTo(end.x, end.y, moveFrames, 0, 0);
}

bool uiMovingText::CheckMovePos(uiBMText* label) {
    if (!current_ || !label) {
        return !current_;
    }
    const auto hasRoomAlong = [&](const Axis& axis) {
        const FLOAT travel = axis.of(settings_.travel);
        const FLOAT ahead = axis.of(current_->GetStartPos() - label->GetStartPos());
        if (travel == 0 || settings_.gapType > kGapBetweenEdges) {
            return true;
        }
        const FLOAT betweenEdges =
            travel > 0 ? ahead - axis.of(label->GetSize()) : -ahead - axis.of(current_->GetSize());
        return (settings_.gapType == kGapBetweenEdges ? betweenEdges : std::abs(ahead)) >= axis.of(settings_.gap);
    };
    return std::ranges::all_of(kAxes, hasRoomAlong);
}

BOOL uiMovingText::OnUpdate(FLOAT dt) {
    if ((prepared_ || !pending_.empty()) && (!current_ || delay_.IsTimeUp())) {
        delay_.StartTickCount(static_cast<float>(settings_.delayMs));
        StartToMoveOneTextUI();
    }
    for (GUI* label : std::exchange(finished_, {})) {
        label->RemoveSelf(TRUE);
    }
    return GUI::OnUpdate(dt);
}

LONG uiMovingText::OnChildCommand(HGUI child, UINT command, CommandParam /*wparam*/, CommandParam /*lparam*/) {
    if (command == Command::kMoveFinish && dynamic_cast<uiBMText*>(child)) {
        finished_.push_back(child);
        if (child == current_) {
            current_ = nullptr;
        }
    }
    return 0;
}
