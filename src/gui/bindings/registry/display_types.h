// The layout types "Number", "Clock" and "MessageBox".
#pragma once

#include "gui/bindings/registry/typed_binding.h"
#include "gui/bindings/widgets/clock.h"
#include "gui/bindings/widgets/message_box.h"
#include "gui/bindings/widgets/number.h"

class CNumberCfg : public TypedCfg {
public:
    // Stays text in the record and becomes an integer only when it is applied. That keeps an empty
    // value, which sets no number, distinct from "0", which does.
    std::string text;

protected:
    void readFields(const FieldReader& read) override;
};

class CCfgNumber : public TypedBinding<uiNumber, CNumberCfg> {
protected:
    void applyAttributes(const AttributeChoice& wanted, const CNumberCfg& record) override;
};

class CClockCfg : public TypedCfg {
public:
    // Starts from the widget's own default, so the record and uiClock cannot drift apart when that
    // constant changes.
    UINT effectTime = uiClock::kDefaultWarningTime;
    std::string effect;

protected:
    void readFields(const FieldReader& read) override;
};

class CCfgClock : public TypedBinding<uiClock, CClockCfg> {
public:
    // Builds the children, then hands the clock its parts by fixed keys, which the layout has to
    // use as well.
    bool CreateChildren() override;

protected:
    void applyAttributes(const AttributeChoice& wanted, const CClockCfg& record) override;
};

class CMessageBoxCfg : public TypedCfg {
public:
    BOOL reverseCenter = FALSE;
    // Counts from the creation of the box, not from its showing.
    UINT outTime = 0;

protected:
    void readFields(const FieldReader& read) override;
};

class CCfgMessageBox : public TypedBinding<uiMessageBox, CMessageBoxCfg> {
public:
    // Links the three buttons and the countdown after the children are built.
    bool CreateChildren() override;

protected:
    void applyAttributes(const AttributeChoice& wanted, const CMessageBoxCfg& record) override;
};
