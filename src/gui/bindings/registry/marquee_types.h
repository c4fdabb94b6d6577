// The layout types "ScrollText" and "MovingText".
#pragma once

#include "gui/bindings/registry/typed_binding.h"
#include "gui/bindings/widgets/moving_text.h"
#include "gui/bindings/widgets/scroll_text.h"

class CScrollTextCfg : public TypedCfg {
public:
    LONG fontSize = 16;
    float moveSpeed = 1;

protected:
    void readFields(const FieldReader& read) override;
};

class CCfgScrollText : public TypedBinding<uiScrollText, CScrollTextCfg> {
protected:
    void applyAttributes(const AttributeChoice& wanted, const CScrollTextCfg& record) override;
};

class CMovingTextCfg : public TypedCfg {
public:
    // Its colour is not read: see textColor.
    uiMovingText::Settings settings;
    ColorValue textColor = 0xFF0000FF;
    // Kept for the editor. The lines are in the bitmap font, and appear at once.
    std::string fontName = "宋体";
    LONG fadeInFrames = 0;

protected:
    void readFields(const FieldReader& read) override;
};

class CCfgMovingText : public TypedBinding<uiMovingText, CMovingTextCfg> {
protected:
    bool createWidget(GUI* owner) override { return createAs(CreationForm::kZeroSize, owner); }
    void applyAttributes(const AttributeChoice& wanted, const CMovingTextCfg& record) override;
};
