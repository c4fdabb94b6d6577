/*
 * Builds the centred caption of a picker's thumb, writes values into it and switches thumb and
 * picker together.
 */
#include "gui/editor/animation/picker_common.h"

#include "base/format.h"
#include "gui/config/controls/ui_bm_text.h"
#include "gui/editor/kit/kit_drawing.h"

namespace {

constexpr UINT kMostDecimals = 6;
constexpr BorderStyle kOutline = 1;

}  // namespace

uiBMText* MakeThumbLabel(GUI& thumb, GUI& owner, LPCSTR caption, LONG fontSize) {
    auto* label = new uiBMText();
    if (!label->Create(caption, 0, 0, &owner, nullptr)) {
        label->RemoveSelf(TRUE);
        return nullptr;
    }
    thumb.AppendChild(label, 0, 0);
    label->SetCapture(FALSE);
    label->SetFontSize(fontSize);
    label->SetEndEllipsis(TRUE);
    label->SetTextColor(EditorLook::kLightText);
    label->SetBorderStyle(kOutline);
    label->SetBorderColor(EditorLook::kBorder);
    label->SetReference(&thumb, HOR_ALIGN::kCenterCenter, VER_ALIGN::kCenterCenter, Point(0, 0));
    return label;
}

void ShowPickerValue(uiBMText* label, float value, UINT decimals) {
    if (label && decimals <= kMostDecimals) {
        // The star takes the precision from the int argument before the value: 3.14159 with 2
        // decimals gives 3.14.
        label->SetText(GetFormatString("%0.*f", static_cast<int>(decimals), static_cast<double>(value)));
    }
}

void ShowThumb(GUI& picker, GUI& thumb, bool shown) {
    thumb.SetVisible(shown ? TRUE : FALSE);
    thumb.SetDragDrop(shown ? TRUE : FALSE);
    // The picker follows what the thumb reports after the change, not the argument, so this must
    // come after SetVisible.
    picker.SetVisible(thumb.IsRender());
}
