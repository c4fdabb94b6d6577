/*
 * Converts between a thumb's place on a ring and an angle in degrees, clockwise from the top, and
 * keeps the dial under its type for lookup. An angle set by code goes through SetScrollAngel,
 * which clamps it, places the thumb and updates the label without reporting. A drag goes the other
 * way: OnChildDragTest bends the proposed position onto the ring, derives the angle and reports it
 * when it has changed. Both paths share angle_, and both place nothing while there is no thumb.
 */
#include <cmath>

#include "gui/config/controls/ui_bm_text.h"
#include "gui/editor/animation/picker_common.h"
#include "gui/editor/animation/ui_pickers.h"
#include "gui/editor/kit/kit_drawing.h"

DEFINE_RUNTIME_CLASS(uiBtnCircleMove, uiBtnNode);
DEFINE_RUNTIME_CLASS(uiScrollCircle, uiDrawCtrl);

namespace {

constexpr double kPi = 3.141592653589793;
constexpr DWORD kDial = 0x88181818;
constexpr DWORD kRing = 0x33FFFFFF;
constexpr DWORD kThumbPressed = 0xFF00FFFF;
constexpr DWORD kThumbReleased = 0xFF00CCCC;
constexpr LONG kDialSize = 240;
constexpr LONG kThumbSize = 48;
constexpr LONG kLabelFontSize = 26;
constexpr float kFullTurn = 360;

}  // namespace

void uiBtnCircleMove::Refresh() {
    Clear();
    const int clickState = GetClickState();
    if (clickState == 0 || clickState == 1) {
        const float w = GetGuiW();
        DrawDot({w / 2, GetGuiH() / 2}, w / 2, clickState == 1 ? kThumbPressed : kThumbReleased);
    }
}

// The registry.

void uiScrollCircle::InitScrollCircleMap(HGUI parent, ScrollCallBack* callback) {
    if (!parent) {
        return;
    }
    auto* dial = new uiScrollCircle();
    if (!dial->Create("uiScrollCircle", kDialSize, kDialSize, parent, nullptr)) {
        dial->RemoveSelf(TRUE);
        return;
    }
    parent->AppendChild(dial, 0, 0);
    dial->SetScrollRange(kFullTurn);
    dial->SetScrollAngel(0);
    dial->SetDragDrop(TRUE);
    // layoutThumb sets the dial's own visibility from the thumb's, so hiding must follow the calls
    // that set range and angle.
    dial->SetVisible(FALSE);
    dial->SetCallBack(callback);
    dial->InsertMap(kScrollRotation);
}

uiScrollCircle* uiScrollCircle::GetScrollCircle(SCROLL_TYPE type) {
    const auto found = ms_mapScrollCircle.find(type);
    return found == ms_mapScrollCircle.end() ? nullptr : static_cast<uiScrollCircle*>(found->second.get());
}

void uiScrollCircle::ClearScrollCircleMap() {
    ms_mapScrollCircle.clear();
}

void uiScrollCircle::InsertMap(SCROLL_TYPE type) {
    type_ = type;
    if (!GetScrollCircle(type)) {
        ms_mapScrollCircle[type] = GuiLink(this);
    }
}

// Angles.

float uiScrollCircle::R2D(double radians) {
    // For atan2's -180 to 180 degrees the difference runs from -90 to 270, and negatives need a
    // full turn: pi, the left, gives -90 and then 270. A tiny negative can round to exactly 360 in
    // the sum, which is returned as 0.
    double degrees = 90 - radians * 180 / kPi;
    if (degrees < 0) {
        degrees += kFullTurn;
    }
    return degrees == kFullTurn ? 0 : static_cast<float>(degrees);
}

double uiScrollCircle::D2R(float degrees) {
    // Angles past 270 are taken one turn back so that the result stays within half a turn of 0:
    // 300 becomes -60 and yields 150 degrees, in radians.
    const double turned = degrees > 270 ? degrees - kFullTurn : degrees;
    return (90 - turned) * kPi / 180;
}

// The dial.

BOOL uiScrollCircle::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) {
    if (!uiDrawCtrl::Create(caption, w, h, owner, param)) {
        return FALSE;
    }
    if (!thumb_) {
        auto* thumb = new uiBtnCircleMove();
        if (!thumb->Create("BtnMove", kThumbSize, kThumbSize, this, nullptr)) {
            // A missing thumb does not fail the creation, which is why the other methods test for
            // it; a missing label does.
            thumb->RemoveSelf(TRUE);
        } else {
            AppendChild(thumb, 0, 0);
            thumb->SetDragDrop(TRUE);
            thumb_ = thumb;
        }
    }
    if (thumb_ && !label_ && !(label_ = MakeThumbLabel(*thumb_, *this, "ScrollCircleBMText", kLabelFontSize))) {
        return FALSE;
    }
    drawDial();
    return TRUE;
}

void uiScrollCircle::drawDial() {
    Clear();
    const float w = GetGuiW();
    const tagPoint centre{w / 2, GetGuiH() / 2};
    DrawDot(centre, w / 2, kDial);
    // The inner disc leaves a band as wide as the thumb, 120 - 48 = 72 for its radius, so the
    // thumb has to exist before this is drawn.
    DrawDot(centre, w / 2 - (thumb_ ? thumb_->GetGuiW() : 0), kRing);
}

bool uiScrollCircle::SetScrollRange(float range) {
    range_ = range > 0 ? range : 0;
    if (thumb_) {
        ShowThumb(*this, *thumb_, range_ > 0);
    }
    return SetScrollAngel(angle_);
}

bool uiScrollCircle::SetScrollAngel(float angle) {
    angle_ = range_ > 0 ? std::min(std::max(angle, 0.0f), range_) : 0;
    layoutThumb();
    return true;
}

void uiScrollCircle::layoutThumb() {
    if (!thumb_) {
        return;
    }
    const float r = GetGuiW() / 2;
    const float half = thumb_->GetGuiW() / 2;
    const double a = D2R(angle_);
    // The thumb's centre runs at 120 - 24 = 96 from the middle, which keeps its outer edge on the
    // rim. At 90 degrees a is 0, the centre lies at (216, 120) and the corner at (192, 96). The
    // sine is subtracted because y grows downwards.
    const double rho = r - half;
    thumb_->SetStartPos(static_cast<float>(r + std::cos(a) * rho) - half,
                        static_cast<float>(r - std::sin(a) * rho) - half);
    ShowPickerValue(label_, angle_, decimals_);
    thumb_->SetVisible(range_ > 0 ? TRUE : FALSE);
    SetVisible(thumb_->IsRender());
}

void uiScrollCircle::OnChildDragTest(HGUI child, Point* proposed, const Point& /*start*/) {
    if (!thumb_ || child != thumb_ || !proposed) {
        return;
    }
    const float half = thumb_->GetGuiW() / 2;
    const Point centre(proposed->x + half, proposed->y + half);
    Rect dial;
    GetWorldRectInScale(dial);
    const float radius = (dial.right - dial.left) / 2;
    const Point middle(dial.left + radius, dial.top + radius);
    // The direction from the middle alone decides; the distance is replaced. With an unscaled dial
    // at the origin, a thumb centre dragged to (120, 10) gives angle 0 and is put at (120, 24).
    const double a = std::atan2(middle.y - centre.y, centre.x - middle.x);
    const float angle = R2D(a);
    proposed->x = static_cast<float>(middle.x + std::cos(a) * (radius - half)) - half;
    proposed->y = static_cast<float>(middle.y - std::sin(a) * (radius - half)) - half;
    if (angle != angle_) {
        angle_ = angle;
        ShowPickerValue(label_, angle_, decimals_);
        if (callback_) {
            callback_->OnScrollCallBack(type_, angle_);
        }
    }
}

void uiScrollCircle::OnChildDragStart(HGUI child) {
    if (child == thumb_ && callback_) {
        callback_->OnScrollState(type_, kScrollDragStart);
    }
}

void uiScrollCircle::OnChildDragDrop(HGUI child) {
    if (child == thumb_ && callback_) {
        callback_->OnScrollState(type_, kScrollDragDrop);
    }
}
