#include "gui/bindings/registry/marquee_types.h"

void CScrollTextCfg::readFields(const FieldReader& read) {
    read("FontSize", fontSize);
    read("MoveSpeed", moveSpeed);
}

void CCfgScrollText::applyAttributes(const AttributeChoice& wanted, const CScrollTextCfg& record) {
    if (wanted("FontSize")) {
        setFontSize(record.fontSize);
    }
    if (wanted("MoveSpeed")) {
        setTicksPerPixel(record.moveSpeed);
    }
}

void CMovingTextCfg::readFields(const FieldReader& read) {
    read("LineLimit", settings.lineLimit);
    read("TextColor", textColor);
    read("FontName", fontName);
    read("FontSize", settings.fontSize);
    read("Delay", settings.delayMs);
    read("MoveWidth", settings.travel.x);
    read("MoveHeight", settings.travel.y);
    read("MoveFrame", settings.moveFrames);
    read("FadeInFrame", fadeInFrames);
    read("FadeOutFrame", settings.fadeOutFrames);
    read("DisX", settings.gap.x);
    read("DisY", settings.gap.y);
    read("DisType", settings.gapType);
}

void CCfgMovingText::applyAttributes(const AttributeChoice& /*wanted*/, const CMovingTextCfg& record) {
    Settings settings = record.settings;
    settings.textColor = record.textColor;
    configure(settings);
}
