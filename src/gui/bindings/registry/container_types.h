// The layout types "Buffer" and "Crop".
#pragma once

#include "gui/bindings/registry/typed_binding.h"
#include "gui/bindings/widgets/buffer.h"
#include "gui/bindings/widgets/crop.h"

class CBufferCfg : public TypedCfg {
public:
    Point gap;

protected:
    void readFields(const FieldReader& read) override {
        read("DisX", gap.x);
        read("DisY", gap.y);
    }
};

// Both bases have an Arrange, and they stay apart: the widget's lines the children up, the binder's places the widget.
class CCfgBuffer : public TypedBinding<uiBuffer, CBufferCfg> {
protected:
    void applyAttributes(const AttributeChoice& /*wanted*/, const CBufferCfg& record) override { setGap(record.gap); }
};

class CCropCfg : public CCfg {};

class CCfgCrop : public Binding<uiCrop, CCropCfg> {};
