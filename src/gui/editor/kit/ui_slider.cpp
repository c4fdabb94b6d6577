/*
 * Lays out one label per part in a vertical strip and turns a press into the choice of a part.
 * SetParts fills labels_, which the press handler needs to find the part under the cursor and to
 * move the highlight colour before it sends kSliderPart. Refresh paints from clickState_ and
 * focus_, so both are changed through SetClickState and FocusPart, which repaint.
 */
#include "gui/editor/kit/ui_slider.h"

#include <algorithm>

#include "base/format.h"
#include "gui/config/controls/ui_bm_text.h"
#include "gui/core/widget/commands.h"
#include "gui/editor/kit/editor_commands.h"

DEFINE_RUNTIME_CLASS(uiSlider, uiDrawCtrl);

namespace {

constexpr DWORD kCurrentText = 0xfffa0000;
constexpr DWORD kBar = 0x55ffffff;
constexpr DWORD kFocusMark = 0x33ff0000;
constexpr float kRadius = 9;
constexpr LONG kFontSize = 12;
constexpr float kLabelWidth = 18;

}  // namespace

BOOL uiSlider::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) {
    if (!uiDrawCtrl::Create(caption, w, h, owner, param)) {
        return FALSE;
    }
    Refresh();
    return TRUE;
}

void uiSlider::OnMouseLeave() {
    SetClickState(0);
}

void uiSlider::OnMouseLButton(FLOAT /*x*/, FLOAT y, UINT state) {
    if (state != PressState::kDown) {
        return;
    }
    SetClickState(1);
    const int count = static_cast<int>(labels_.size());
    // Without parts the division below has no divisor, and std::clamp would get an upper bound of
    // -1 under its lower bound of 0.
    if (count == 0) {
        return;
    }
    const float band = GetGuiH() / static_cast<float>(count);
    // With height 300 and three parts a band is 100: y = 250 gives part 2, and y = 300 gives 3,
    // which the clamp brings back to 2.
    const int part = std::clamp(band > 0 ? static_cast<int>(y / band) : 0, 0, count - 1);
    if (current_ < labels_.size()) {
        labels_[current_]->SetTextColor(EditorLook::kLightText);
    }
    current_ = static_cast<BYTE>(part);
    labels_[current_]->SetTextColor(kCurrentText);
    SendChildCommand(Command::kSliderPart, part, count);
}

void uiSlider::SetParts(int count, BYTE current) {
    for (uiBMText* label : labels_) {
        label->RemoveSelf(TRUE);
    }
    labels_.clear();
    current_ = current;
    // Half a band, so part i is centred at half * (2i + 1): height 300 with three parts gives 50,
    // 150 and 250.
    const float half = count > 0 ? GetGuiH() / (2.0F * static_cast<float>(count)) : 0;
    for (int i = 0; i < count; ++i) {
        auto* label = new uiBMText();
        if (!label->Create("SildText", 0, 0, nullptr, nullptr)) {
            label->RemoveSelf(TRUE);
            break;
        }
        AppendChild(label, 0, 0);
        label->SetCapture(FALSE);
        label->SetFontSize(kFontSize);
        label->SetTextColor(i == current ? kCurrentText : EditorLook::kLightText);
        label->SetDimensions({kLabelWidth, label->GetDimensions().height});
        label->SetHorzLayout(TextLayout::kCenter);
        label->SetReference(this, HOR_ALIGN::kCenterCenter, VER_ALIGN::kTopCenter,
                            Point(0, half * static_cast<float>(2 * i + 1)));
        label->SetText(GetFormatString("%d", i));
        labels_.push_back(label);
    }
}

void uiSlider::FocusPart(int part) {
    focus_ = part;
    Refresh();
}

void uiSlider::Refresh() {
    Clear();
    const float w = GetGuiW();
    const float h = GetGuiH();
    if (clickState_ == 1) {
        DrawSegment({w / 2, kRadius}, {w / 2, h - kRadius}, kRadius, kBar);
    }
    if (focus_ != kNoFocus && !labels_.empty()) {
        const float band = h / (2.0F * static_cast<float>(labels_.size()));
        const float centre = band * static_cast<float>(2 * focus_ + 1);
        // Ends a radius short of the band to leave room for the segment's thickness. Height 300,
        // three parts, focus 1: centre 150, reach 41, so the segment runs from 109 to 191 in the
        // band 100 to 200.
        const float reach = band - kRadius;
        DrawSegment({w / 2, centre - reach}, {w / 2, centre + reach}, kRadius, kFocusMark);
    }
}

void uiSlider::SetClickState(int state) {
    if (state != clickState_) {
        clickState_ = state;
        Refresh();
    }
}
