/*
 * Writes an integer as text and shows each character as one picture frame in a child widget. Both
 * setters go through show(), which checks the range, pads the text, creates the child widgets it
 * lacks and hides those it doesn't use; ArrangeNumber() then sets the width and the places. Slot 0
 * must exist first, since it supplies the picture for the other slots and the width of the whole;
 * FromAnimate creates it.
 */
#include "gui/bindings/widgets/number.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// The order is that of the frames in a row, and the length is that of a row. A minus in style 1 is
// frame 1 * 12 + 11 = 23.
constexpr std::string_view kGlyphs = "0123456789+-";
constexpr int kLargestUnsigned = 999999999;
constexpr int kLargestSigned = 99999999;

}  // namespace

DEFINE_RUNTIME_CLASS(uiNumber, GUI);

BOOL uiNumber::FromAnimate(LPCSTR caption, LPCSTR res, LONG w, LONG h, HGUI owner, void* data) {
    if (!Create(caption, w, h, owner, data) || !CreateNumberGui(0, res)) {
        return FALSE;
    }
    SetSize(digits_[0]->GetSize());
    return TRUE;
}

BOOL uiNumber::CreateNumberGui(int slot, LPCSTR res) {
    if (slot < 0 || slot >= kSlots || digits_[slot]) {
        return FALSE;
    }
    auto digit = std::make_unique<GUI>();
    if (!digit->FromAnimate("数字", res, 0, 0, this, nullptr)) {
        return FALSE;
    }
    // Ownership leaves the unique_ptr only after the picture has loaded, so a failed slot stays
    // null and can be tried again.
    digits_[slot] = digit.release();
    AppendChild(digits_[slot], 0, 0);
    digits_[slot]->SetVisible(FALSE);
    return TRUE;
}

BOOL uiNumber::SetNumber(int number, BOOL withSign) {
    return show(number, 0, withSign);
}

BOOL uiNumber::SetNumberWithBits(int number, int bits, BOOL withSign) {
    // A signed number gets no padding, because the zeros would land in front of its sign.
    return show(number, withSign ? 0 : std::clamp(bits, 0, kSlots), withSign);
}

BOOL uiNumber::show(int number, int places, BOOL withSign) {
    const int smallest = withSign ? -kLargestSigned : 0;
    const int largest = withSign ? kLargestSigned : kLargestUnsigned;
    if (!digits_[0] || number < smallest || number > largest) {
        return FALSE;
    }
    std::string text = (withSign && number > 0 ? "+" : "") + std::to_string(number);
    // 42 with five places gets three zeros, "00042". A text that is long enough already gets none.
    text.insert(0, std::max(places - static_cast<int>(text.size()), 0), '0');

    for (int slot = 0; slot < kSlots; ++slot) {
        const bool used = slot < static_cast<int>(text.size());
        if (used) {
            // The result doesn't matter here: FALSE is normal for a slot that was filled by an
            // earlier number.
            CreateNumberGui(slot, digits_[0]->GetResName());
        }
        if (GUI* digit = digits_[slot]) {
            digit->SetVisible(used);
            if (used) {
                digit->GoAniFrame(static_cast<LONG>(style_ * kGlyphs.size() + kGlyphs.find(text[slot])), TRUE, TRUE);
            }
        }
    }
    ArrangeNumber();
    return TRUE;
}

void uiNumber::ArrangeNumber() {
    if (!digits_[0]) {
        return;
    }
    // Used slots run from 0 without gaps, so their count times the width of a digit is the full
    // width.
    const auto shown = std::ranges::count_if(digits_, [](const GUI* digit) { return digit && digit->IsRender(); });
    SetSize(Size(digits_[0]->GetGuiW() * static_cast<FLOAT>(shown), GetGuiH()));
    for (int slot = 0; slot < kSlots; ++slot) {
        if (GUI* digit = digits_[slot]) {
            digit->SetStartPos(static_cast<FLOAT>(slot) * digit->GetGuiW(), 0);
        }
    }
}
