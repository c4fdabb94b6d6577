/*
 * Ties the layout attributes of a number, a clock and a message box to their widgets, with one
 * table for each type. The same table works in both steps: readFields fills the record by it, and
 * applyAttributes later hands the record's values to the widget by it, so an attribute is
 * described in one place. The clock and the message box also link themselves to their parts, which
 * they find by key among their children once those are built.
 */
#include "gui/bindings/registry/display_types.h"

#include "base/text.h"
#include "gui/bindings/registry/attribute_table.h"

namespace {

constexpr AttributeTable kNumberAttributes{
    attribute("Text", &CNumberCfg::text,
              [](CCfgNumber& number, const std::string& text) {
                  // An empty text leaves the widget at the number it has, so emptying "Text" in an
                  // update does not set it to zero.
                  if (!text.empty()) {
                      number.SetNumber(leadingInteger(text), FALSE);
                  }
              }),
};

constexpr AttributeTable kClockAttributes{
    attribute("Effect", &CClockCfg::effect, &CCfgClock::setWarningSound),
    attribute("EffectTime", &CClockCfg::effectTime, &CCfgClock::setWarningTime),
};

constexpr AttributeTable kMessageBoxAttributes{
    attribute("ReverseCenter", &CMessageBoxCfg::reverseCenter, &CCfgMessageBox::setRecentre),
    attribute("OutTime", &CMessageBoxCfg::outTime,
              [](CCfgMessageBox& box, UINT seconds) { box.SetOutTime(seconds, 0); }),
};

}  // namespace

void CNumberCfg::readFields(const FieldReader& read) {
    kNumberAttributes.read(read, *this);
}

void CCfgNumber::applyAttributes(const AttributeChoice& wanted, const CNumberCfg& record) {
    kNumberAttributes.apply(wanted, record, *this);
}

void CClockCfg::readFields(const FieldReader& read) {
    kClockAttributes.read(read, *this);
}

bool CCfgClock::CreateChildren() {
    // Runs first, because the lookups below search among the children it builds. Its result alone
    // is returned: the outcome of the lookups does not change it.
    const bool created = CBinder::CreateChildren();
    setParts({.tens = FindGuiFromChild("KW_LEFT_NUM"),
              .ones = FindGuiFromChild("KW_RIGHT_NUM"),
              .flash = FindGuiFromChild("KW_BLINK_BACK"),
              .pointer = FindGuiFromChild("KW_ASPECT")});
    return created;
}

void CCfgClock::applyAttributes(const AttributeChoice& wanted, const CClockCfg& record) {
    kClockAttributes.apply(wanted, record, *this);
}

void CMessageBoxCfg::readFields(const FieldReader& read) {
    kMessageBoxAttributes.read(read, *this);
}

bool CCfgMessageBox::CreateChildren() {
    // The buttons and the countdown are children too, so they can be looked up only after this
    // call.
    const bool created = CBinder::CreateChildren();
    setParts({.ok = FindGuiFromChild("KW_MESSAGE_BOX_OK"),
              .cancel = FindGuiFromChild("KW_MESSAGE_BOX_CANCEL"),
              .close = FindGuiFromChild("KW_MESSAGE_BOX_CLOSE"),
              .countdown = FindGuiFromChild("KW_MESSAGE_BOX_OUTTEXT")});
    return created;
}

void CCfgMessageBox::applyAttributes(const AttributeChoice& wanted, const CMessageBoxCfg& record) {
    kMessageBoxAttributes.apply(wanted, record, *this);
}
