/*
 * Runs queued messages one at a time from right to left through a cropped strip. AddScrollText()
 * parses and queues a message, and starts it if the widget is hidden, which here means idle. From
 * then on the end of each run, reported by the label, starts the next one or hides the widget. The
 * label and strip are built on first use, and label_ stays null until both exist.
 */
#include "gui/bindings/widgets/scroll_text.h"

#include <algorithm>

#include "gui/bindings/widgets/crop.h"
#include "gui/config/controls/ui_bm_text.h"

namespace {

constexpr FLOAT kStripInset = 5;

}  // namespace

DEFINE_RUNTIME_CLASS(uiScrollText, uiStyleCtrl);

bool uiScrollText::OnCreatChild() {
    if (label_) {
        return true;
    }
    auto strip = std::make_unique<uiCrop>();
    auto label = std::make_unique<uiBMText>();
    if (!strip->Create("Text_crop", wholePixels(GetGuiW() - 2 * kStripInset), wholePixels(GetGuiH()), this, nullptr) ||
        !label->Create("Text_Info", 0, 0, this, nullptr)) {
        return false;
    }
    // Set only after both widgets were created, so a failed attempt leaves nothing behind and the
    // next call tries again.
    label_ = label.release();
    label_->SetFontSize(fontSize_);
    // Any text gives the label its height.
    label_->SetText("测试", 0);
    strip->AppendChild(label_, 0, (GetGuiH() - label_->GetGuiH()) / 2);
    AppendChild(strip.release(), kStripInset, 0);
    return true;
}

void uiScrollText::AddScrollText(const std::string& text) {
    std::optional<ScrollTextMsgUiRoot> message = parseScrollMessage(text);
    if (!OnCreatChild() || !message) {
        return;
    }
    queue_.push_back(std::move(*message));
    // While a message is running the new one just waits; the end of the run picks it up.
    if (!IsRender()) {
        OnUpdateScrollTextMsg();
    }
}

bool uiScrollText::GetScrollTextMsg() {
    // A message stays at the front until its count is used up, so its repeats follow one another.
    // A count of 2 gives two runs and the third call removes it; a count of 0 is dropped unseen.
    while (!queue_.empty() && queue_.front().repeat < 1) {
        queue_.pop_front();
    }
    if (queue_.empty()) {
        return false;
    }
    ScrollTextMsgUiRoot& message = queue_.front();
    --message.repeat;
    label_->SetText(message.text.c_str(), 0);
    const auto paint = [this](const TextIndexColorUiRoot& range) {
        for (UINT index = range.start; index < range.end; ++index) {
            label_->SetCharColor(index, range.color);
        }
    };
    // The base colour goes over the whole text first, as the ranges must lie on top of it.
    paint({0, label_->GetTextLength(), message.color});
    std::ranges::for_each(message.ranges, paint);
    return true;
}

bool uiScrollText::OnUpdateScrollTextMsg() {
    if (!label_) {
        return false;
    }
    // A new text places the label anew.
    const FLOAT y = label_->GetStartPosY();
    if (!GetScrollTextMsg()) {
        return false;
    }
    SetRender(TRUE);
    const FLOAT stripWidth = label_->GetParent()->GetGuiW();
    // The label travels from the right edge of the strip until it has left on the other side. A
    // strip of 300, a label of 200 and 2 ticks per pixel take 1000 ticks, at the same speed for
    // any length of text.
    const LONG ticks = wholePixels(ticksPerPixel_ * (stripWidth + label_->GetGuiW()));
    label_->SetStartPos(stripWidth, y);
    label_->AutoMoveTo(-label_->GetGuiW(), y, static_cast<UINT>(std::max(ticks, 0)), 0, 0);
    hasRun_ = true;
    return true;
}

void uiScrollText::runNextOrHide() {
    if (!OnUpdateScrollTextMsg()) {
        SetRender(FALSE);
    }
}

BOOL uiScrollText::OnUpdate(FLOAT dt) {
    // Covers a widget that is shown before its first run: it starts a waiting message or hides.
    // After a run has started, the move's end takes over.
    if (!hasRun_ && IsRender()) {
        runNextOrHide();
    }
    return uiStyleCtrl::OnUpdate(dt);
}

LONG uiScrollText::OnChildCommand(HGUI child, UINT command, CommandParam /*wparam*/, CommandParam /*lparam*/) {
    // Other children and commands are ignored; only the label's own finished move advances the
    // queue.
    if (command == Command::kMoveFinish && child == label_) {
        runNextOrHide();
    }
    return 0;
}
