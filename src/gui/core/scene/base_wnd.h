// The base of a framework window: it makes a scene layer under a node and hands its root widget to the subclass.
#pragma once

#include "gui/core/widget/runtime_class.h"

namespace engine {
class Node;
}

class CBaseScene;
class GUI;

class BaseWnd {
public:
    virtual ~BaseWnd() = default;

    static RuntimeClassInfo classBaseWnd;
    static RuntimeClassInfo* GetThisClassInfo() { return &classBaseWnd; }
    virtual RuntimeClassInfo* GetRuntimeClassInfo() const { return &classBaseWnd; }
    virtual LPCSTR GetWindowClassName() const { return nullptr; }

    // The parent holds the result. Null without a parent.
    CBaseScene* Create(engine::Node* parent);
    // The layer fills the window and goes with its parent, so these have nothing to do.
    BOOL Resize(LONG /*x*/, LONG /*y*/, LONG /*w*/, LONG /*h*/, BOOL, BOOL) { return TRUE; }
    BOOL Destroy() { return TRUE; }

    virtual BOOL OnFrameworkLoad(GUI* /*root*/) { return TRUE; }
    virtual BOOL OnFrameworkInit(GUI* /*root*/) { return TRUE; }
    virtual BOOL OnFrameworkShow(GUI* /*root*/) { return TRUE; }
    virtual BOOL OnFrameworkExit(GUI* /*root*/) { return TRUE; }
};
