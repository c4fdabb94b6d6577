// The attribute board's rows as one table: where each row stands, which editor it has, how its attribute is shown,
// read back into the record and checked after an edit. Display, parse and comparison all go through the row, so they
// cannot drift apart. What the binder does with the attribute, whether the widget's layout follows, when the board
// shows the row and in which order it fills it in come from the table of the layout's attributes
// (gui/config/binder/layout_attributes.h), under the row's name.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "gui/config/binder/layout_attributes.h"
#include "gui/config/controls/ui_edit_ctrl.h"
#include "gui/config/record/layout_store.h"

class CCfg;

namespace CfgRows {

// What a row's value box opens.
enum class Editor { kMenu, kText, kResources };
// What the board does to a row's text before it stores it.
enum class Check { kNone, kNumber, kResources, kSize };

// The record's field behind a row, as one of the reader kinds of the layout records.
using Field = std::variant<std::string& (*)(CLCFG&), BOOL& (*)(CLCFG&), float& (*)(CLCFG&), LONG& (*)(CLCFG&),
                           HOR_ALIGN& (*)(CLCFG&), VER_ALIGN& (*)(CLCFG&), SIZE_ALIGN& (*)(CLCFG&)>;

struct Row {
    const char* caption;  // empty for the second half of a pair
    const char* name;     // the attribute
    float x;              // left edge of the value box
    int line;             // 1 to 5, from the top of the column
    LONG width;
    Editor editor;
    int menu;  // uiMenu::MENU_TYPE, for menu rows
    EditCtrlInputMode mode;
    Field field;
    // printf format of a number's display text; null for texts, flags and alignments.
    const char* format;
    Check check;
};

// The four alignment pickers, by their place in the board.
enum Picker { kPositionReference, kPositionOwn, kSizeStart, kSizeEnd, kPickerCount };

struct PickerPlace {
    float x;
    // The row of the picker's column, before which it is made.
    const char* before;
};

// In the order in which the board makes them: column by column, top to bottom, each pair's first half first.
std::span<const Row> rows();
// In the order in which the board fills them in with a widget's values.
std::span<const Row* const> rowsInFillOrder();
// The row's attribute in the table of the layout's attributes.
const LayoutAttributes::Attribute& attributeOf(const Row& row);
// Live, a change of the row is applied under this name.
std::string appliedName(const Row& row);
// The widget is laid out again after a change of the row, and the shell hears of it (1028).
bool relayout(const Row& row);
const PickerPlace& pickerPlace(Picker picker);
// Null for a name that no row shows.
const Row* findRow(const std::string& name);
// The index of a row in rows(), by its attribute.
size_t indexOf(const std::string& name);

// The text a row shows for the record's value.
std::string displayText(const Row& row, CLCFG& store);
// The value itself, as a text that the row's reader brings back to exactly that value.
std::string exactText(const Row& row, CLCFG& store);
// Whether the text, read by the row's reader with the current value as default, leaves the value as it is.
bool readsAsCurrent(const Row& row, CLCFG& store, const std::string& text);
// Reads the text into the record's field.
void writeText(const Row& row, CLCFG& store, const std::string& text);

}  // namespace CfgRows
