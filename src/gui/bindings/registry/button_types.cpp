#include "gui/bindings/registry/button_types.h"

void CButtonCfg::readFields(const FieldReader& read) {
    read("Enable", enable);
    read("PushScale", pushScale);
    read("PushColor", pushColor);
    read("Effect", effect);
}

bool CCfgButton::createWidget(GUI* owner) {
    if (record()->GetRes().empty()) {
        return createAs(CreationForm::kZeroSize, owner);
    }
    return FromAnimate(record()->GetCaption().c_str(), record()->GetRes().c_str(), owner);
}

void CCfgButton::applyAttributes(const AttributeChoice& wanted, const CButtonCfg& record) {
    if (wanted("Enable")) {
        SetEnabled(record.enable);
    }
    if (wanted("PushColor")) {
        setPressColor(record.pushColor);
    }
    if (wanted("PushScale")) {
        setPressScale(record.pushScale);
    }
    if (wanted("Effect")) {
        setClickSound(record.effect);
    }
}

void CPushButtonCfg::readFields(const FieldReader& read) {
    read("Enable", enable);
    read("Check", check);
    read("Radio", radio);
    read("Effect", effect);
}

bool CCfgPushButton::createWidget(GUI* owner) {
    return FromAnimate(record()->GetCaption().c_str(), record()->GetRes().c_str(), owner);
}

void CCfgPushButton::applyAttributes(const AttributeChoice& wanted, const CPushButtonCfg& record) {
    if (wanted("Enable")) {
        setEnabled(record.enable);
    }
    if (wanted("Radio")) {
        setRadioGroup(record.radio);
    }
    if (wanted("Check")) {
        SetCheck(static_cast<UINT>(record.check), TRUE);
    }
    if (wanted("Effect")) {
        setClickSound(record.effect);
    }
}
