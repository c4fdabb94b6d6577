/*
 * Gives a widget a nine-slice node, either without a picture or with the slices of a resource.
 * Create and FromAnimate take the same path: find or make the node, then hand it to adoptNode with
 * the caption and owner. OnSizing later corrects proposed sizes, using the resource name that
 * FromAnimate recorded.
 */
#include "gui/config/controls/ui_style_ctrl.h"

#include <algorithm>

#include "gui/core/nodes/nine_slice_sprite_ex.h"
#include "gui/core/resources/res_mgr.h"
#include "gui/core/widget/gui_atr.h"

DEFINE_RUNTIME_CLASS(uiStyleCtrl, GUI);

namespace {

// With a minimum of 24, a length of 10 becomes 24 and a length of 30 stays 30.
LONG atLeast(LONG length, float minimum) {
    return std::max(length, static_cast<LONG>(minimum));
}

engine::Size sizeOf(LONG w, LONG h) {
    return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace

BOOL uiStyleCtrl::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* /*param*/) {
    auto* node = nodeAs<CNineSliceSpriteEx>(*this);
    if (node) {
        DetachAnimate();
    } else if (!GetNode()) {
        node = CNineSliceSpriteEx::create(this);
    }
    // Still null when the widget holds a node of another kind, because neither branch above then
    // sets it.
    if (!node) {
        return FALSE;
    }
    node->setContentSize(sizeOf(w, h));
    adoptNode(*node, caption, owner);
    return TRUE;
}

BOOL uiStyleCtrl::FromAnimate(LPCSTR caption, LPCSTR resName, LONG w, LONG h, HGUI owner, void* /*param*/) {
    m_lpAtr->SetResName(resName);
    // Read back from the attributes, so the node is built from the same name that OnSizing looks
    // up.
    const std::string name = m_lpAtr->GetResName();
    auto* node = nodeAs<CNineSliceSpriteEx>(*this);
    if (!GetNode()) {
        node = CNineSliceSpriteEx::create(this, name);
    } else if (node && !node->initWithResource(this, name)) {
        return FALSE;
    }
    if (!node) {
        return FALSE;
    }
    adoptNode(*node, caption, owner);
    // Asked for only now, because the minimum depends on the slices that the resource has just
    // supplied.
    const engine::Size minimum = node->getMinSize();
    node->setContentSize(sizeOf(atLeast(w, minimum.width), atLeast(h, minimum.height)));
    return TRUE;
}

BOOL uiStyleCtrl::OnSizing(LONG& w, LONG& h) {
    const auto* node = nodeAs<CNineSliceSpriteEx>(*this);
    const Animate* animate = node ? CResMgr::instance()->getAnimate(m_lpAtr->GetResName()) : nullptr;
    if (!animate) {
        return FALSE;
    }
    const engine::Size minimum = node->getMinSize(animate);
    // A 0 stands for the widget's present width, which is taken without the minimum; another value
    // is raised to it. The height follows the same rule on its own.
    w = w == 0 ? static_cast<LONG>(GetGuiW()) : atLeast(w, minimum.width);
    h = h == 0 ? static_cast<LONG>(GetGuiH()) : atLeast(h, minimum.height);
    return TRUE;
}

BOOL uiStyleCtrl::SetVertical(BOOL on) {
    return withNode([=](CNineSliceSpriteEx& node) {
        node.setVertical(on);
        return TRUE;
    });
}

BOOL uiStyleCtrl::IsVertical() const {
    return withNode(&CNineSliceSpriteEx::getVertical);
}
