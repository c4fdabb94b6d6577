// Giving a widget its sprite node, and what it knows of its resource.
#include <optional>

#include "gui/core/nodes/sprite_ex.h"
#include "gui/core/resources/res_mgr.h"
#include "gui/core/widget/gui_atr.h"
#include "gui/core/widget/gui_helpers.h"
#include "gui/core/widget/node_to_gui.h"

namespace {

// The widget's own sprite, or a new one. Null when its node is of another kind.
CSpriteEx* spriteFor(const GUI& widget) {
    return widget.GetNode() ? nodeAs<CSpriteEx>(widget) : CSpriteEx::create();
}

// That sprite showing an area of the file, or all of it. Null, with the widget's node untouched, on failure.
CSpriteEx* spriteShowing(const GUI& widget, LPCSTR file, const std::optional<engine::Rect>& area) {
    // A null file is turned down before spriteFor, so no sprite is created for it.
    CSpriteEx* sprite = file ? spriteFor(widget) : nullptr;
    if (!sprite) {
        return nullptr;
    }
    const bool loaded = area ? sprite->initWithFile(file, *area) : sprite->initWithFile(file);
    return loaded ? sprite : nullptr;
}

engine::Size sizeOf(LONG w, LONG h) {
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Only a width and height that are both 0 stand for the whole file, and x and y are then ignored.
// A size of 0 by 20 still makes an area.
std::optional<engine::Rect> areaOf(LONG x, LONG y, LONG w, LONG h) {
    if (w == 0 && h == 0) {
        return std::nullopt;
    }
    return engine::Rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace

void GUI::adoptNode(engine::Node& node, RenderSteps* steps, LPCSTR caption, HGUI owner) {
    m_lpAtr->moveToNode(node, steps);
    m_lpAtr->SetCaption(caption);
    m_lpAtr->SetOwner(owner);
}

// Makes a sprite without a picture. The caption and owner are set only after init has succeeded,
// so a failure leaves them as they were.
BOOL GUI::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void*) {
    CSpriteEx* sprite = spriteFor(*this);
    if (!sprite || !sprite->init()) {
        return FALSE;
    }
    sprite->setContentSize(sizeOf(w, h));
    adoptNode(*sprite, caption, owner);
    return TRUE;
}

// Shows frame 0 of the animation.
BOOL GUI::FromAnimate(LPCSTR caption, LPCSTR resName, LONG w, LONG h, HGUI owner, void* data) {
    return FromAnimateEx(caption, resName, 0, 0, w, h, owner, data);
}

BOOL GUI::FromAnimateEx(LPCSTR caption, LPCSTR resName, UINT frame, UINT, LONG w, LONG h, HGUI owner, void*) {
    const CResMgr& resources = *CResMgr::instance();
    const AniFrame* shown = resources.getAniFrame(textOrEmpty(resName), frame);
    if (!shown) {
        return FALSE;
    }
    // The frame's own rectangle picks its part of the texture, so several frames can share one
    // file.
    CSpriteEx* sprite =
        spriteShowing(*this, resources.getTexPath(shown->textureName), CNodeToGUI::getRect(shown->rect));
    if (!sprite) {
        return FALSE;
    }
    // One non-zero value is enough to replace the frame's size: 40 and 0 give a content size of 40
    // by 0, while 0 and 0 keep what the sprite got from the frame.
    if (w != 0 || h != 0) {
        sprite->setContentSize(sizeOf(w, h));
    }
    // Stored only after loading succeeded; the resource getters below look everything up by this
    // name.
    m_lpAtr->SetResName(resName);
    adoptNode(*sprite, caption, owner);
    return TRUE;
}

// Here the numbers choose an area of the texture, unlike in FromAnimateEx, where w and h set the
// widget's size.
BOOL GUI::FromTexture(LPCSTR caption, LPCSTR resName, LONG x, LONG y, LONG w, LONG h, HGUI owner, void*) {
    CSpriteEx* sprite = spriteShowing(*this, CResMgr::instance()->getTexPath(textOrEmpty(resName)), areaOf(x, y, w, h));
    if (!sprite) {
        return FALSE;
    }
    m_lpAtr->SetResName(resName);
    adoptNode(*sprite, caption, owner);
    return TRUE;
}

BOOL GUI::FromTexture(LPCSTR caption, LPCSTR resName, HGUI owner, void* data) {
    // Four zeros make areaOf return no area, so the whole texture is shown.
    return FromTexture(caption, resName, 0, 0, 0, 0, owner, data);
}

// Takes a file name under the writable path, not a resource name. It stores no resource name, so
// GetResName keeps giving the earlier one.
BOOL GUI::FromTextureEx(LPCSTR caption, LPCSTR fileName, LONG x, LONG y, LONG w, LONG h, HGUI owner, void*) {
    CSpriteEx* sprite = spriteShowing(*this, GetWritablePath(fileName), areaOf(x, y, w, h));
    if (!sprite) {
        return FALSE;
    }
    adoptNode(*sprite, caption, owner);
    return TRUE;
}

BOOL GUI::FromTextureEx(LPCSTR caption, LPCSTR fileName, HGUI owner, void* data) {
    return FromTextureEx(caption, fileName, 0, 0, 0, 0, owner, data);
}

LPCSTR GUI::GetResName() const {
    return m_lpAtr->GetResName();
}

LPCSTR GUI::GetResPath() const {
    return CResMgr::instance()->getAniFrameTexPath(GetResName(), 0);
}

LPCSTR GUI::GetResEffectName(LONG frame) const {
    const AniFrame* found = CResMgr::instance()->getAniFrame(GetResName(), static_cast<UINT>(frame));
    // The text belongs to the resource manager's frame, so the pointer is good only as long as
    // that frame is. A negative frame becomes a very large index in the cast.
    return found ? found->effectName.c_str() : nullptr;
}

LPCSTR GUI::GetResEffectPath(LONG frame) const {
    return GetResEffectPath(GetResEffectName(frame));
}

LPCSTR GUI::GetResEffectPath(LPCSTR name) {
    // Passes a missing effect name on as null, so the overload above needs no check of its own.
    return name ? CResMgr::instance()->getSndPath(name) : nullptr;
}

void GUI::GetAllRes(std::set<std::string>& names) {
    CResMgr::AnimateMap animations;
    CResMgr::instance()->getAllAnimate(animations);
    // The names replace what the caller's set held before; nothing is merged.
    names.clear();
    for (const auto& entry : animations) {
        names.insert(entry.first);
    }
}
