/*
 * Presents the animations of the resource manager in whole numbers, through views that own
 * nothing. AnimateByResname points one shared ResAniInfo at the animation of a name, and
 * AniUnitByIndex points one shared ResAniUnit at a frame of it. The setters write straight into
 * the manager's data, so every later lookup of that animation sees the change.
 */
#include "gui/core/resources/ani_view.h"

#include <utility>

#include "gui/core/resources/res_mgr.h"

namespace {

constexpr BYTE kAlphaWithoutFrame = 255;

}  // namespace

LONG ResAniUnit::SetDelayTime(LONG ticks) {
    return frame_ ? std::exchange(frame_->delay, ticks) : 0;
}

LONG ResAniUnit::GetDelayTime() const {
    return frame_ ? frame_->delay : 0;
}

LONG ResAniUnit::SetOffsetX(LONG x) {
    // The stored offset already contains the animation's shift, so the new value replaces the sum
    // of both.
    return frame_ ? wholePixels(std::exchange(frame_->offset.x, static_cast<float>(x))) : 0;
}

LONG ResAniUnit::GetOffsetX() const {
    return frame_ ? wholePixels(frame_->offset.x) : 0;
}

LONG ResAniUnit::SetOffsetY(LONG y) {
    return frame_ ? wholePixels(std::exchange(frame_->offset.y, static_cast<float>(y))) : 0;
}

LONG ResAniUnit::GetOffsetY() const {
    return frame_ ? wholePixels(frame_->offset.y) : 0;
}

BOOL ResAniUnit::SetTexture(LPCSTR name) {
    if (frame_ && name) {
        frame_->textureName = name;
    }
    return FALSE;
}

LPCSTR ResAniUnit::GetTexture() const {
    return frame_ ? frame_->textureName.c_str() : nullptr;
}

BOOL ResAniUnit::HasTexture() const {
    return frame_ && !frame_->textureName.empty();
}

BOOL ResAniUnit::SetSurface(LONG x, LONG y, LONG w, LONG h) {
    if (!frame_) {
        return FALSE;
    }
    frame_->rect = tagRect(tagPoint(static_cast<float>(x), static_cast<float>(y)),
                           tagSize(static_cast<float>(w), static_cast<float>(h)));
    return TRUE;
}

LONG ResAniUnit::GetSurfaceX() const {
    return frame_ ? wholePixels(frame_->rect.left) : 0;
}

LONG ResAniUnit::GetSurfaceY() const {
    return frame_ ? wholePixels(frame_->rect.top) : 0;
}

LONG ResAniUnit::GetSurfaceW() const {
    return frame_ ? wholePixels(frame_->rect.width()) : 0;
}

LONG ResAniUnit::GetSurfaceH() const {
    return frame_ ? wholePixels(frame_->rect.height()) : 0;
}

BYTE ResAniUnit::SetAlpha(BYTE alpha) {
    // The field is wider than a byte and only its low eight bits count: a stored 256 is returned
    // as 0.
    return frame_ ? static_cast<BYTE>(std::exchange(frame_->alpha, alpha)) : kAlphaWithoutFrame;
}

BYTE ResAniUnit::GetAlpha() const {
    return frame_ ? static_cast<BYTE>(frame_->alpha) : kAlphaWithoutFrame;
}

LPCSTR ResAniUnit::SetEffect(LPCSTR name) {
    if (frame_ && name) {
        frame_->effectName = name;
    }
    return name;
}

LPCSTR ResAniUnit::GetEffect() const {
    return frame_ ? frame_->effectName.c_str() : nullptr;
}

BOOL ResAniUnit::HasEffect() const {
    return frame_ && !frame_->effectName.empty();
}

void ResAniInfo::SetAniSize(LONG w, LONG h) {
    if (animate_) {
        // Only the animation's own size changes; the rectangles of its frames stay as they are.
        animate_->size.width = static_cast<float>(w);
        animate_->size.height = static_cast<float>(h);
    }
}

LONG ResAniInfo::GetAniSizeW() const {
    return animate_ ? wholePixels(animate_->size.width) : 0;
}

LONG ResAniInfo::GetAniSizeH() const {
    return animate_ ? wholePixels(animate_->size.height) : 0;
}

LONG ResAniInfo::QueryAniSafeW(UINT) const {
    return GetAniSizeW();
}

LONG ResAniInfo::QueryAniSafeH(UINT) const {
    return GetAniSizeH();
}

UINT ResAniInfo::GetTotalFrames() const {
    return animate_ ? static_cast<UINT>(animate_->frames.size()) : 0;
}

UINT ResAniInfo::GetCountFrames() const {
    return GetTotalFrames();
}

AniUnit* ResAniInfo::AniUnitByIndex(UINT index) const {
    if (!animate_ || index >= animate_->frames.size()) {
        return nullptr;
    }
    // The view is shared by all ResAniInfo objects. Whoever compares two frames must read the
    // values of the first before asking for the second, since both calls return the same pointer.
    static ResAniUnit view;
    view.SetAniFrame(&animate_->frames[index]);
    return &view;
}

AniUnit* ResAniInfo::AniUnitCreate(UINT) {
    return nullptr;
}

BOOL ResAniInfo::AniUnitErase(UINT) {
    return FALSE;
}

BOOL ResAniInfo::AniUnitClear() {
    return FALSE;
}

ResAniInfo* AnimateByResname(std::string_view name) {
    Animate* animate = CResMgr::instance()->getAnimate(name);
    if (!animate) {
        return nullptr;
    }
    // A call redirects this view but not the shared frame view, which keeps its last frame until
    // AniUnitByIndex is called with a valid index.
    static ResAniInfo view;
    view.SetAnimate(animate);
    return &view;
}
