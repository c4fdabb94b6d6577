/*
 * Ties the layout attributes of both button types to their widgets through one table each. A
 * record reads itself with its table, and the widget applies the same rows from that record, so a
 * new attribute needs a field and a row but no further code. Creation is separate: `createWidget`
 * takes caption and picture from the record.
 */
#include "gui/bindings/registry/button_types.h"

#include "gui/bindings/registry/attribute_table.h"

namespace {

// Both types have these.
constexpr const char* kEnable = "Enable";
constexpr const char* kEffect = "Effect";

constexpr AttributeTable kButtonAttributes{
    attribute(kEnable, &CButtonCfg::enable, &CCfgButton::SetEnabled),
    attribute("PushColor", &CButtonCfg::pushColor, &CCfgButton::setPressColor),
    attribute("PushScale", &CButtonCfg::pushScale, &CCfgButton::setPressScale),
    attribute(kEffect, &CButtonCfg::effect, &CCfgButton::setClickSound),
};

// Rows run in order, so the button has its radio group by the time its check is set.
constexpr AttributeTable kPushButtonAttributes{
    attribute(kEnable, &CPushButtonCfg::enable, &CCfgPushButton::setEnabled),
    attribute("Radio", &CPushButtonCfg::radio, &CCfgPushButton::setRadioGroup),
    attribute("Check", &CPushButtonCfg::check,
              [](CCfgPushButton& button, BOOL check) { button.SetCheck(static_cast<UINT>(check), TRUE); }),
    attribute(kEffect, &CPushButtonCfg::effect, &CCfgPushButton::setClickSound),
};

}  // namespace

void CButtonCfg::readFields(const FieldReader& read) {
    kButtonAttributes.read(read, *this);
}

bool CCfgButton::createWidget(GUI* owner) {
    // A button without a picture is still made, at zero size; CCfgPushButton has no such branch.
    if (record()->GetRes().empty()) {
        return createAs(CreationForm::kZeroSize, owner);
    }
    return FromAnimate(record()->GetCaption().c_str(), record()->GetRes().c_str(), owner);
}

void CCfgButton::applyAttributes(const AttributeChoice& wanted, const CButtonCfg& record) {
    kButtonAttributes.apply(wanted, record, *this);
}

void CPushButtonCfg::readFields(const FieldReader& read) {
    kPushButtonAttributes.read(read, *this);
}

bool CCfgPushButton::createWidget(GUI* owner) {
    return FromAnimate(record()->GetCaption().c_str(), record()->GetRes().c_str(), owner);
}

void CCfgPushButton::applyAttributes(const AttributeChoice& wanted, const CPushButtonCfg& record) {
    kPushButtonAttributes.apply(wanted, record, *this);
}
