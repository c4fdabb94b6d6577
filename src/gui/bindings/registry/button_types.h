// The layout types "Button" and "PushButton".
#pragma once

#include "gui/bindings/registry/typed_binding.h"
#include "gui/bindings/widgets/push_button.h"

// Each field has its row in kButtonAttributes; a field added here without one would be neither
// read nor applied.
class CButtonCfg : public TypedCfg {
public:
    BOOL enable = TRUE;
    // Taken from the widget's constants, as is the color, so that record and widget cannot drift
    // apart.
    float pushScale = uiButton::kDefaultPressScale;
    ColorValue pushColor = uiButton::kDefaultPressColor;
    std::string effect;

protected:
    void readFields(const FieldReader& read) override;
};

class CCfgButton : public TypedBinding<uiButton, CButtonCfg> {
protected:
    bool createWidget(GUI* owner) override;
    void applyAttributes(const AttributeChoice& wanted, const CButtonCfg& record) override;
};

class CPushButtonCfg : public TypedCfg {
public:
    BOOL enable = TRUE;
    BOOL check = FALSE;
    // Starts outside any radio group, and is applied before `check`.
    LONG radio = uiPushButton::kNoRadioGroup;
    std::string effect;

protected:
    void readFields(const FieldReader& read) override;
};

// Cannot be created without a picture.
class CCfgPushButton : public TypedBinding<uiPushButton, CPushButtonCfg> {
protected:
    bool createWidget(GUI* owner) override;
    // Serves creation and updates alike; `wanted` decides which rows run.
    void applyAttributes(const AttributeChoice& wanted, const CPushButtonCfg& record) override;
};
