// The attributes that the records of every widget type share, as one table: how the binder brings a changed one to
// its widget, whether the widget is then laid out again, and where the layout editor's attribute board fills in the
// row of one and when it shows it. The board's rows (gui/editor/attributes/cfg_rows.cpp) name the attributes they
// edit, and take the rest from here.
//
// The names are those of the layout files and their updates, and the board's names for the halves of a pair
// ("OffsetX", "SizeW"), which it edits one by one.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

class CBinder;
class CCfg;
class GUI;

namespace LayoutAttributes {

// When the attribute board shows the row of an attribute.
enum class Shown : uint8_t {
    kAlways,
    // While the widget has a picture.
    kWithPicture,
    // While the size follows the corners of the parent: the fixed size is off.
    kWithCorners,
    // While the size is fixed; and before the board shows a widget.
    kWithFixedSize,
};

struct Attribute {
    std::string_view name;
    // Brings the record's value to the widget; null for one that only the layout follows, or nothing.
    void (*apply)(CBinder& binding, GUI& widget, const CCfg& record, bool arrange);
    // The widget is laid out again after a change.
    bool arranges;
    // The attribute that the board applies when it changes this one; empty for the attribute itself.
    std::string_view appliedAs;
    // When the board shows a widget, it fills in its rows in this order, from 1; 0 for an attribute without a row.
    int boardFill;
    Shown shown;
};

std::span<const Attribute> all();
// Null for a name that no row has.
const Attribute* find(std::string_view name);

// Both scales of the record to the widget.
void applyScale(GUI& widget, const CCfg& record);

}  // namespace LayoutAttributes
