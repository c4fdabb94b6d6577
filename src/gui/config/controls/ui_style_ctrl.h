// A stretchable picture, such as a frame or a panel, whose slices are the frames of a resource. It never becomes
// smaller than its slices need.
#pragma once

#include "gui/config/controls/node_control.h"

class CNineSliceSpriteEx;

class uiStyleCtrl : public NodeControl<CNineSliceSpriteEx> {
public:
    DECLARE_RUNTIME_CLASS(uiStyleCtrl);

    // Both use the widget's nine-slice node again, and refuse a node of another kind.
    BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) override;
    // The resource name is recorded even when this fails.
    BOOL FromAnimate(LPCSTR caption, LPCSTR resName, LONG w, LONG h, HGUI owner, void* param) override;

    BOOL OnSizing(LONG& w, LONG& h) override;

    // Lays two or three slices from top to bottom.
    BOOL SetVertical(BOOL on);
    BOOL IsVertical() const;
};
