// The library's own run-time class records, which GUI::TestKindOf compares by name.
#pragma once

#include "base/types.h"

struct RuntimeClassInfo {
    LPCSTR className;
    UINT objectSize;
    RuntimeClassInfo* baseClass;  // a root class names itself

    LPCSTR GetClassName() const { return className; }
    RuntimeClassInfo* GetBaseClassInfo() const { return baseClass; }
};

// In the public section of a widget class: declares its record, `class<Name>`, and the two accessors.
#define DECLARE_RUNTIME_CLASS(Name)                          \
    static RuntimeClassInfo* GetThisClassInfo() {            \
        return &class##Name;                                 \
    }                                                        \
    RuntimeClassInfo* GetRuntimeClassInfo() const override { \
        return &class##Name;                                 \
    }                                                        \
    static RuntimeClassInfo class##Name

// In the class's source file.
#define DEFINE_RUNTIME_CLASS(Name, Base) \
    constinit RuntimeClassInfo Name::class##Name = {#Name, sizeof(Name), &Base::class##Base}
