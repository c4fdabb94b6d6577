/*
 * Supplies the functions that carry one property of a widget to text and back, and the table that
 * groups them by sequence type. A value leaves the widget through read and format, and returns
 * through parse and apply. Both directions meet in PropertyValue, so a row works only when its
 * four functions use the same members of it. The functions keep no state between calls.
 */
#include "gui/editor/animation/animated_property.h"

#include <cstdlib>

#include "gui/core/widget/geometry_text.h"
#include "gui/core/widget/gui.h"
#include "gui/editor/util/editor_text.h"

namespace {

// The members not named here keep their zero defaults. Equality compares all three, so a stray
// value in an unused one would make equal points differ.
PropertyValue pointValue(float x, float y) {
    return {.x = x, .y = y};
}
PropertyValue wholeValue(uint32_t whole) {
    return {.whole = whole};
}

PropertyValue parsePoint(const std::string& text) {
    const PointStruct point(text.c_str());
    return pointValue(point.x, point.y);
}
// Text that does not start with a number gives 0.
PropertyValue parseFloat(const std::string& text) {
    return pointValue(std::strtof(text.c_str(), nullptr), 0);
}
// Frames and colours are decimal; a colour's 32 bits do not fit a signed 32-bit number.
PropertyValue parseWhole(const std::string& text) {
    // The text 4294967295 is read in 64 bits and narrowed to 0xFFFFFFFF; -1 ends as the same bits.
    return wholeValue(static_cast<uint32_t>(std::strtoll(text.c_str(), nullptr, 10)));
}
PropertyValue parseByte(const std::string& text) {
    // Keeps the low eight bits and does not clamp: 300 becomes 44.
    return wholeValue(parseWhole(text).whole & 0xFF);
}

std::string formatPointF2(const PropertyValue& value) {
    return FormatPointF2(value.x, value.y);
}
std::string formatPointF1(const PropertyValue& value) {
    return FormatPointF1(value.x, value.y);
}
std::string formatRotation(const PropertyValue& value) {
    return FormatWhole(value.x);
}
std::string formatFrame(const PropertyValue& value) {
    // The cast restores the sign of a frame that was stored unsigned: 0xFFFFFFFF is passed on as
    // -1.
    return FormatInt(static_cast<int32_t>(value.whole));
}
std::string formatAlpha(const PropertyValue& value) {
    return FormatByte(value.whole);
}
std::string formatColor(const PropertyValue& value) {
    return FormatColor(value.whole);
}

PropertyValue readPosition(const GUI& widget) {
    const Point position = widget.GetStartPos();
    return pointValue(position.x, position.y);
}
PropertyValue readScale(const GUI& widget) {
    return pointValue(widget.GetScaleX(), widget.GetScaleY());
}
PropertyValue readRotation(const GUI& widget) {
    return pointValue(widget.GetRotation(), 0);
}
PropertyValue readFrame(const GUI& widget) {
    return wholeValue(static_cast<uint32_t>(widget.GetAniFrameFocus()));
}
PropertyValue readAlpha(const GUI& widget) {
    return wholeValue(widget.GetAlpha());
}
PropertyValue readColor(const GUI& widget) {
    return wholeValue(widget.GetColor());
}
PropertyValue readAnchor(const GUI& widget) {
    const Point anchor = widget.GetAnchorPoint();
    return pointValue(anchor.x, anchor.y);
}

void applyPosition(GUI& widget, const PropertyValue& value) {
    widget.SetStartPos(value.x, value.y);
}
// The value is a displacement here, so applying it twice moves the widget twice, whereas
// applyPosition can be repeated without further effect.
void applyDelta(GUI& widget, const PropertyValue& value) {
    MoveBy(widget, value, false);
}
void applyScale(GUI& widget, const PropertyValue& value) {
    widget.SetScaleX(value.x);
    widget.SetScaleY(value.y);
}
void applyRotation(GUI& widget, const PropertyValue& value) {
    widget.SetRotation(value.x);
}
void applyFrame(GUI& widget, const PropertyValue& value) {
    widget.GoAniFrame(static_cast<LONG>(value.whole), FALSE, FALSE);
}
void applyAlpha(GUI& widget, const PropertyValue& value) {
    widget.SetAlpha(static_cast<BYTE>(value.whole), FALSE);
}
void applyAlphaWithChild(GUI& widget, const PropertyValue& value) {
    widget.SetAlpha(static_cast<BYTE>(value.whole), TRUE);
}
void applyColor(GUI& widget, const PropertyValue& value) {
    widget.SetColor(value.whole);
}
void applyAnchor(GUI& widget, const PropertyValue& value) {
    widget.SetAnchorPoint(Point(value.x, value.y));
}

// The entries follow the member order of AnimatedProperty: type, read, apply, format, parse. Pos
// and DeltaPos differ only in how they are applied, and so do the two alpha rows. A new type needs
// a row here before FindAnimatedProperty can return it.
constexpr AnimatedProperty kProperties[] = {
    {GUISequenceType::Pos, readPosition, applyPosition, formatPointF2, parsePoint},
    {GUISequenceType::DeltaPos, readPosition, applyDelta, formatPointF2, parsePoint},
    {GUISequenceType::Scale, readScale, applyScale, formatPointF2, parsePoint},
    {GUISequenceType::Rotation, readRotation, applyRotation, formatRotation, parseFloat},
    {GUISequenceType::Frame, readFrame, applyFrame, formatFrame, parseWhole},
    {GUISequenceType::Alpha, readAlpha, applyAlpha, formatAlpha, parseByte},
    {GUISequenceType::AlphaWithChild, readAlpha, applyAlphaWithChild, formatAlpha, parseByte},
    {GUISequenceType::Color, readColor, applyColor, formatColor, parseWhole},
    {GUISequenceType::Anchor, readAnchor, applyAnchor, formatPointF1, parsePoint},
};

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// must not free it.
const AnimatedProperty* FindAnimatedProperty(GUISequenceType type) {
    for (const AnimatedProperty& row : kProperties) {
        if (row.type == type) {
            return &row;
        }
    }
    return nullptr;
}

// Going back negates both coordinates: a delta of (5, -3) is passed as (-5, 3), which cancels the
// same step forward.
void MoveBy(GUI& widget, const PropertyValue& delta, bool back) {
    widget.SetOffset(back ? -delta.x : delta.x, back ? -delta.y : delta.y);
}
