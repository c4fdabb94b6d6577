/*
 * Turns a thumb's place along a track into a value between 0 and a range, with 0 at the top, and
 * keeps one slider per type for lookup. SetScrollPos clamps a value, places the thumb and reports
 * nothing; a press on the track pages through it and then reports. A drag is handled in
 * OnChildDragTest, which limits the thumb to the track in world coordinates and reports a changed
 * value. The drag relies on the track length that layoutThumb stored, so the slider must have been
 * laid out before.
 */
#include "gui/config/controls/ui_bm_text.h"
#include "gui/core/widget/commands.h"
#include "gui/editor/animation/picker_common.h"
#include "gui/editor/animation/ui_pickers.h"
#include "gui/editor/kit/kit_drawing.h"

DEFINE_RUNTIME_CLASS(uiBtnLineMove, uiBtnNode);
DEFINE_RUNTIME_CLASS(uiScrollLine, uiDrawCtrl);

namespace {

constexpr DWORD kTrack = 0x88181818;
constexpr DWORD kThumbPressed = 0xFF00FFFF;
constexpr DWORD kThumbReleased = 0xFF00CCCC;
constexpr DWORD kThumbPressedBorder = 0xFFFFFFFF;
constexpr DWORD kThumbReleasedBorder = 0x11181818;
constexpr LONG kSliderW = 32;
constexpr LONG kSliderH = 240;

struct SliderRow {
    SCROLL_TYPE type;
    UINT decimals;
    float range;
    float page;
    float position;
};

// The decimals shape the label alone; the callback receives the unrounded position.
constexpr SliderRow kSliders[] = {
    {kScrollScale, 2, 5, 0.1f, 1},
    {kScrollFrame, 0, 20, 1, 1},
    {kScrollAlpha, 0, 255, 1, 255},
    {kScrollColor, 0, 255, 1, 255},
};

// The scales of the widget and of all its ancestors, multiplied.
Point scalesOf(const GUI& widget) {
    Point scale(1, 1);
    for (const GUI* at = &widget; at; at = at->GetParent()) {
        scale.x *= at->GetScaleX();
        scale.y *= at->GetScaleY();
    }
    return scale;
}

}  // namespace

void uiBtnLineMove::Refresh() {
    Clear();
    const int clickState = GetClickState();
    if (clickState == 1) {
        fillControl(*this, kThumbPressed, kThumbPressedBorder);
    } else if (clickState == 0) {
        fillControl(*this, kThumbReleased, kThumbReleasedBorder);
    }
}

// The registry.

void uiScrollLine::InitScrollLineMap(HGUI parent, ScrollCallBack* callback) {
    if (!parent) {
        return;
    }
    for (const SliderRow& row : kSliders) {
        auto* slider = new uiScrollLine();
        if (!slider->Create("uiScrollLine", kSliderW, kSliderH, parent, nullptr)) {
            slider->RemoveSelf(TRUE);
            // Sliders made before the failure stay registered.
            return;
        }
        parent->AppendChild(slider, 0, 0);
        slider->SetNumberLen(row.decimals);
        // The range goes first because the position is clamped to it: a new slider's range is 100,
        // which would cut the alpha start of 255 to 100.
        slider->SetScrollRange(row.range, row.page);
        slider->SetScrollPos(row.position);
        slider->SetDragDrop(TRUE);
        // Laying out sets the slider's own visibility from the thumb's, so hiding must come after
        // range and position.
        slider->SetVisible(FALSE);
        slider->SetCallBack(callback);
        slider->InsertMap(row.type);
    }
}

uiScrollLine* uiScrollLine::GetScrollLine(SCROLL_TYPE type) {
    const auto found = ms_mapScrollLine.find(type);
    return found == ms_mapScrollLine.end() ? nullptr : static_cast<uiScrollLine*>(found->second.get());
}

void uiScrollLine::ClearScrollLineMap() {
    ms_mapScrollLine.clear();
}

void uiScrollLine::InsertMap(SCROLL_TYPE type) {
    type_ = type;
    // type_ is taken even when another slider holds the entry; an entry whose link yields null is
    // replaced.
    if (!GetScrollLine(type)) {
        ms_mapScrollLine[type] = GuiLink(this);
    }
}

// The slider.

BOOL uiScrollLine::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) {
    if (!uiDrawCtrl::Create(caption, w, h, owner, param)) {
        return FALSE;
    }
    if (!thumb_) {
        auto* thumb = new uiBtnLineMove();
        // The thumb is a square as wide as the slider, 32 of 240, which leaves 208 of travel.
        if (!thumb->Create("BtnMove", w, w, this, nullptr)) {
            thumb->RemoveSelf(TRUE);
        } else {
            AppendChild(thumb, 0, 0);
            thumb->SetDragDrop(TRUE);
            thumb_ = thumb;
        }
    }
    if (thumb_ && !label_ && !(label_ = MakeThumbLabel(*thumb_, *this, "ScrollLineBMText", w / 2 + 2))) {
        return FALSE;
    }
    Clear();
    fillControl(*this, kTrack, 0);
    return TRUE;
}

bool uiScrollLine::SetScrollRange(float range, float page) {
    if (range > 0) {
        range_ = range;
        page_ = page > 0 ? std::min(page, range) : 10;
    } else {
        // page_ keeps its former value; a press does not page while the range is 0.
        range_ = 0;
    }
    if (thumb_) {
        ShowThumb(*this, *thumb_, range_ > 0);
    }
    // Setting the old position again clamps it to the new range and moves the thumb to its new
    // ratio.
    return SetScrollPos(position_);
}

bool uiScrollLine::SetScrollPos(float position) {
    position_ = range_ > 0 ? std::min(std::max(position, 0.0f), range_) : 0;
    layoutThumb();
    return true;
}

void uiScrollLine::layoutThumb() {
    if (!thumb_) {
        return;
    }
    ShowPickerValue(label_, position_, decimals_);
    // Scale 1 in a range of 5 gives 0.2, which on 208 of travel puts the thumb's top at 41.6.
    const float ratio = range_ > 0 ? position_ / range_ : 0;
    float track = 0;
    if (vertical_) {
        track = GetGuiH() - thumb_->GetGuiH();
        track_.height = track;
        thumb_->SetStartPos(thumb_->GetStartPosX(), ratio * track);
    } else {
        track = GetGuiW() - thumb_->GetGuiW();
        track_.width = track;
        thumb_->SetStartPos(ratio * track, thumb_->GetStartPosY());
    }
    thumb_->SetVisible(range_ > 0 && track > 0 ? TRUE : FALSE);
    SetVisible(thumb_->IsRender());
}

void uiScrollLine::report() {
    if (callback_) {
        callback_->OnScrollCallBack(type_, position_);
    }
}

void uiScrollLine::OnMouseLButton(FLOAT x, FLOAT y, UINT state) {
    if (state != PressState::kDown || !thumb_ || range_ <= 0) {
        return;
    }
    const float touch = vertical_ ? y : x;
    const float thumb = vertical_ ? thumb_->GetStartPosY() : thumb_->GetStartPosX();
    // The press is compared with the thumb's leading edge, not its middle. With scale 1 the thumb
    // starts at 41.6, so a press at 100 adds a page and gives 1.1. The value is reported even when
    // clamping at an end left it unchanged.
    if (touch < thumb) {
        SetScrollPos(position_ - page_);
    } else if (touch > thumb) {
        SetScrollPos(position_ + page_);
    }
    report();
}

void uiScrollLine::OnChildDragTest(HGUI child, Point* proposed, const Point& start) {
    if (!thumb_ || child != thumb_ || !proposed) {
        return;
    }
    Rect area;
    GetWorldRect(area);
    // Taking the thumb's size off leaves the places its top left corner may have. That area is
    // then shrunk about its own middle by the combined scales: with top 0, height 208 and scale
    // 0.5 it runs from 52 to 156. A thumb at 104 is then (104 - 52) / 104, half the range.
    area.right -= thumb_->GetGuiW();
    area.bottom -= thumb_->GetGuiH();
    const Point scale = scalesOf(*this);
    const float width = area.right - area.left;
    const float height = area.bottom - area.top;
    area.left += (1 - scale.x) * width / 2;
    area.top += (1 - scale.y) * height / 2;
    area.right = area.left + static_cast<float>(static_cast<int32_t>(width * scale.x));
    area.bottom = area.top + static_cast<float>(static_cast<int32_t>(height * scale.y));
    if (proposed->y < area.top) {
        proposed->y = area.top;
    } else if (proposed->y > area.bottom) {
        proposed->y = area.bottom;
    }
    // The thumb keeps the x it had when the drag began, so sideways movement has no effect.
    proposed->x = start.x;
    const float travel = track_.height * scale.y;
    // Without travel there is no ratio to compute, and the division below would be by zero.
    if (travel <= 0) {
        return;
    }
    const float position = (proposed->y - area.top) / travel * range_;
    if (position != position_) {
        // Set directly rather than through SetScrollPos, since the drag already moves the thumb to
        // the proposed place.
        position_ = position;
        ShowPickerValue(label_, position_, decimals_);
        report();
    }
}

void uiScrollLine::OnChildDragStart(HGUI child) {
    if (child == thumb_ && callback_) {
        callback_->OnScrollState(type_, kScrollDragStart);
    }
}

void uiScrollLine::OnChildDragDrop(HGUI child) {
    if (child == thumb_ && callback_) {
        callback_->OnScrollState(type_, kScrollDragDrop);
    }
}
