/*
 * Connects two kinds of moving text to their layout attributes, each in its own way. A scroll text
 * passes its values to the widget through one setter per attribute. A moving text gathers most of
 * its values in a Settings object inside the record and hands the widget the whole set in a single
 * configure call.
 */
#include "gui/bindings/registry/marquee_types.h"

#include "gui/bindings/registry/attribute_table.h"

namespace {

using Settings = uiMovingText::Settings;

// Both types have it.
constexpr const char* kFontSize = "FontSize";

// Each attribute has its own setter, so the font size and the speed can be updated independently.
constexpr AttributeTable kScrollTextAttributes{
    attribute(kFontSize, &CScrollTextCfg::fontSize, &CCfgScrollText::setFontSize),
    attribute("MoveSpeed", &CScrollTextCfg::moveSpeed, &CCfgScrollText::setTicksPerPixel),
};

// Applied together, as one set of settings.
constexpr AttributeTable kMovingTextAttributes{
    attribute("LineLimit", memberOf<&CMovingTextCfg::settings, &Settings::lineLimit>),
    attribute("TextColor", &CMovingTextCfg::textColor),
    attribute("FontName", &CMovingTextCfg::fontName),
    attribute(kFontSize, memberOf<&CMovingTextCfg::settings, &Settings::fontSize>),
    attribute("Delay", memberOf<&CMovingTextCfg::settings, &Settings::delayMs>),
    attribute("MoveWidth", memberOf<&CMovingTextCfg::settings, &Settings::travel, &Point::x>),
    attribute("MoveHeight", memberOf<&CMovingTextCfg::settings, &Settings::travel, &Point::y>),
    attribute("MoveFrame", memberOf<&CMovingTextCfg::settings, &Settings::moveFrames>),
    attribute("FadeInFrame", &CMovingTextCfg::fadeInFrames),
    attribute("FadeOutFrame", memberOf<&CMovingTextCfg::settings, &Settings::fadeOutFrames>),
    attribute("DisX", memberOf<&CMovingTextCfg::settings, &Settings::gap, &Point::x>),
    attribute("DisY", memberOf<&CMovingTextCfg::settings, &Settings::gap, &Point::y>),
    attribute("DisType", memberOf<&CMovingTextCfg::settings, &Settings::gapType>),
};

}  // namespace

void CScrollTextCfg::readFields(const FieldReader& read) {
    kScrollTextAttributes.read(read, *this);
}

void CCfgScrollText::applyAttributes(const AttributeChoice& wanted, const CScrollTextCfg& record) {
    kScrollTextAttributes.apply(wanted, record, *this);
}

void CMovingTextCfg::readFields(const FieldReader& read) {
    kMovingTextAttributes.read(read, *this);
}

// The choice of attributes is ignored because configure takes the complete set. An update of
// "Delay" alone therefore also sends the travel, the gap and the colour again, with the values the
// record holds.
void CCfgMovingText::applyAttributes(const AttributeChoice& /*wanted*/, const CMovingTextCfg& record) {
    // Works on a copy, as the record is const and keeps its colour outside the settings. Without
    // the next line the widget would get the colour in Settings, which is not the one read from
    // "TextColor".
    Settings settings = record.settings;
    settings.textColor = record.textColor;
    configure(settings);
}
