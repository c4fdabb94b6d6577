#include "gui/bindings/registry/display_types.h"

#include "base/text.h"

void CCfgNumber::applyAttributes(const AttributeChoice& wanted, const CNumberCfg& record) {
    if (wanted("Text") && !record.text.empty()) {
        SetNumber(leadingInteger(record.text), FALSE);
    }
}

void CClockCfg::readFields(const FieldReader& read) {
    read("EffectTime", effectTime);
    read("Effect", effect);
}

bool CCfgClock::CreateChildren() {
    const bool created = CBinder::CreateChildren();
    setParts({.tens = FindGuiFromChild("KW_LEFT_NUM"),
              .ones = FindGuiFromChild("KW_RIGHT_NUM"),
              .flash = FindGuiFromChild("KW_BLINK_BACK"),
              .pointer = FindGuiFromChild("KW_ASPECT")});
    return created;
}

void CCfgClock::applyAttributes(const AttributeChoice& wanted, const CClockCfg& record) {
    if (wanted("Effect")) {
        setWarningSound(record.effect);
    }
    if (wanted("EffectTime")) {
        setWarningTime(record.effectTime);
    }
}

void CMessageBoxCfg::readFields(const FieldReader& read) {
    read("ReverseCenter", reverseCenter);
    read("OutTime", outTime);
}

bool CCfgMessageBox::CreateChildren() {
    const bool created = CBinder::CreateChildren();
    setParts({.ok = FindGuiFromChild("KW_MESSAGE_BOX_OK"),
              .cancel = FindGuiFromChild("KW_MESSAGE_BOX_CANCEL"),
              .close = FindGuiFromChild("KW_MESSAGE_BOX_CLOSE"),
              .countdown = FindGuiFromChild("KW_MESSAGE_BOX_OUTTEXT")});
    return created;
}

void CCfgMessageBox::applyAttributes(const AttributeChoice& wanted, const CMessageBoxCfg& record) {
    if (wanted("ReverseCenter")) {
        setRecentre(record.reverseCenter);
    }
    if (wanted("OutTime")) {
        SetOutTime(record.outTime, 0);
    }
}
