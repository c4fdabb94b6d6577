// A widget's frame animation: attaching it, measuring it and showing single frames.
#include "engine/render/texture_cache.h"
#include "gui/core/nodes/nine_slice_sprite_ex.h"
#include "gui/core/nodes/sprite_ex.h"
#include "gui/core/resources/res_mgr.h"
#include "gui/core/widget/gui_atr.h"
#include "gui/core/widget/node_to_gui.h"

namespace {

// The frame shown, or frame 0.
const AniFrame* measuredFrame(const CGAtr& record, BOOL current) {
    // The recorded index is read on each call, so the measure follows the frame now shown, while
    // frame 0 gives a result that does not depend on playback.
    return CResMgr::instance()->getAniFrame(record.GetResName(), current ? static_cast<UINT>(record.GetAniIndex()) : 0);
}

}  // namespace

BOOL GUI::AttachAnimate(LPCSTR name, BOOL keepSize) {
    return AttachAnimate(name, 0, 0, keepSize);
}

BOOL GUI::AttachAnimate(LPCSTR name, UINT frame, UINT total, BOOL keepSize) {
    requireNode();
    // The hook runs ahead of the name check, so it also sees the attachments that fail below,
    // including one with a null name.
    OnAttachAnimate(name, frame, total, keepSize);
    if (!name || !CResMgr::instance()->defineWritablePicture(name)) {
        return FALSE;
    }
    // The name is recorded before the node's type is known. A widget whose node is neither of the
    // two kinds below keeps the new name although FALSE is returned.
    m_lpAtr->SetResName(name);
    if (auto* sprite = nodeAs<CSpriteEx>(*this)) {
        return CNodeToGUI::updateTexture(sprite, static_cast<int>(frame), keepSize);
    }
    auto* slices = nodeAs<CNineSliceSpriteEx>(*this);
    if (!slices) {
        return FALSE;
    }
    // The size has to be read before the node is initialised again, as that may replace it; with
    // keepSize it is put back whether or not the initialisation succeeded.
    const engine::Size size = slices->contentSize();
    const bool built = slices->initWithResource(this, m_lpAtr->GetResName());
    if (keepSize) {
        slices->setContentSize(size);
    }
    return built;
}

BOOL GUI::AttachTexture(LPCSTR name, LONG x, LONG y, LONG w, LONG h, FLOAT offsetX, FLOAT offsetY, BYTE alpha,
                        DWORD extra, BOOL keepSize) {
    requireNode();
    OnAttachTexture(name, x, y, w, h, offsetX, offsetY, alpha, extra, keepSize);
    return CNodeToGUI::updateTexture(GetNode(), name, static_cast<float>(x), static_cast<float>(y),
                                     static_cast<float>(w), static_cast<float>(h), offsetX, offsetY, alpha, keepSize);
}

BOOL GUI::DetachAnimate() {
    requireNode();
    m_lpAtr->SetResName("");
    if (auto* sprite = nodeAs<CSpriteEx>(*this)) {
        sprite->setTexture(nullptr);
        sprite->setTextureRect({});
    } else if (auto* slices = nodeAs<CNineSliceSpriteEx>(*this); slices && slices->getBatchNode()) {
        slices->getBatchNode()->setTexture(nullptr);
        slices->releaseSprites();
    }
    // GoAniFrame skips a frame that equals the recorded index. With the old number left here,
    // asking for that same frame after a new attachment could be taken for one already shown.
    m_lpAtr->SetAniIndex(CGAtr::kNoFrame);
    // Unlike the attach hooks, this one runs last and finds the widget already stripped of its
    // picture and index.
    OnDetachAnimate();
    return TRUE;
}

void GUI::ReleaseUnusedTexture() {
    engine::TextureCache::instance().removeUnused();
}

BOOL GUI::AdjustSizeByAni(BOOL current) {
    engine::Node& node = requireNode();
    const AniFrame* frame = measuredFrame(*m_lpAtr, current);
    if (!frame) {
        return FALSE;
    }
    node.setContentSize({frame->rect.width(), frame->rect.height()});
    return TRUE;
}

LONG GUI::GetAniW(BOOL current) const {
    const AniFrame* frame = measuredFrame(*m_lpAtr, current);
    // An animation or frame that cannot be found measures 0, which a caller cannot tell from an
    // empty frame.
    return frame ? wholePixels(frame->rect.width()) : 0;
}

LONG GUI::GetAniH(BOOL current) const {
    const AniFrame* frame = measuredFrame(*m_lpAtr, current);
    return frame ? wholePixels(frame->rect.height()) : 0;
}

UINT GUI::GetAniFrameTotal() const {
    const Animate* animate = CResMgr::instance()->getAnimate(m_lpAtr->GetResName());
    return animate ? static_cast<UINT>(animate->frames.size()) : 0;
}

LONG GUI::GetAniFrameFocus() const {
    return m_lpAtr->GetAniIndex();
}

void GUI::GoAniFrame(LONG frame, BOOL mute, BOOL keepSize) {
    const Animate* animate = CResMgr::instance()->getAnimate(m_lpAtr->GetResName());
    // Only the upper bound is tested here. With 5 frames, frame 5 returns without running the
    // hook, while a negative frame goes on to the hook and is dropped after it.
    if (!animate || frame >= static_cast<LONG>(animate->frames.size())) {
        return;
    }
    // The hook gets the wanted frame and the one still shown, so it must run before the texture
    // changes. It also runs when the frame turns out to be the current one.
    OnGoAniFrame(frame, GetAniFrameFocus());
    // A played animation on a hidden widget skips both the redraw and the sound. Without a played
    // action, a hidden widget still changes its frame.
    if (frame < 0 || frame == GetAniFrameFocus() || (IsAniPlaying() && !IsVisible())) {
        return;
    }
    CNodeToGUI::updateTexture(GetNode(), frame, keepSize);
    if (!mute) {
        PlayEffect(animate->frames[static_cast<size_t>(frame)].effectName.c_str(), FALSE);
    }
}
