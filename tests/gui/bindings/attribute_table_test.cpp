// When the rows of an attribute table read and apply, on creation and on an update of one attribute.
#include <gtest/gtest.h>

#include "gui/bindings/registry/attribute_table.h"

namespace {

// Each field suits another form of row: a plain number, a member of a member, a byte read as a
// BOOL, and a text.
struct Record {
    LONG size = 0;
    Point margin;
    BYTE flag = 0;
    std::string next;
};

// Logs each call as text, so one comparison checks which rows applied, their values and their
// order.
struct Widget {
    std::vector<std::string> calls;
    void setSize(LONG size) { calls.push_back("size " + std::to_string(size)); }
};

constexpr AttributeTable kAttributes{
    attribute("Size", &Record::size, &Widget::setSize),
    together(
        [](Widget& widget, const Record& record) {
            // The group's function gets the whole record, and logs only x, so an update of MarginY
            // alone still shows "margin 5".
            widget.calls.push_back("margin " + std::to_string(wholePixels(record.margin.x)));
        },
        attribute("MarginX", memberOf<&Record::margin, &Point::x>),
        attribute("MarginY", memberOf<&Record::margin, &Point::y>)),
    attribute(
        "Flag", readAs<BOOL>(&Record::flag),
        [](Widget& widget, BYTE flag) { widget.calls.push_back("flag " + std::to_string(flag)); },
        Applied::kOnCreation),
    attribute(
        "Next", &Record::next, [](Widget& widget, const std::string& next) { widget.calls.push_back(next); },
        Applied::kOnUpdate),
};

// An empty choice stands for creation, a name for an update of that attribute. The widget is
// fresh, so the result holds this one call's effects only.
std::vector<std::string> applied(const AttributeChoice& wanted, const Record& record) {
    Widget widget;
    kAttributes.apply(wanted, record, widget);
    return widget.calls;
}

TEST(AttributeTable, ReadsEachAttributeByTheFormOfItsRow) {
    Record record;
    // The record is kept from pair to pair while each pair has its own reader, so foundAny answers
    // for that name alone.
    for (const auto& [name, value] : {std::pair{"Size", "12"}, {"MarginY", "7"}, {"Flag", "yes"}, {"Next", "KW_B"}}) {
        const FieldReader read(name, value);
        kAttributes.read(read, record);
        EXPECT_TRUE(read.foundAny()) << name;
    }
    EXPECT_EQ(record.size, 12);
    EXPECT_EQ(record.margin.y, 7);
    EXPECT_EQ(record.flag, 1);  // a BOOL's word, not the leading number of a BYTE
    EXPECT_EQ(record.next, "KW_B");

    // No row has this name, so the 12 read before must survive the 3.
    const FieldReader unknown("Sise", "3");
    kAttributes.read(unknown, record);
    EXPECT_FALSE(unknown.foundAny());
    EXPECT_EQ(record.size, 12);
}

TEST(AttributeTable, AppliesInOrderOnCreationAndOnlyTheChangedRowOnAnUpdate) {
    const Record record{.size = 3, .margin = {5, 6}, .flag = 1, .next = "KW_B"};
    // "Next" is missing because its row applies on updates only; "Flag" is the reverse case below.
    EXPECT_EQ(applied({}, record), (std::vector<std::string>{"size 3", "margin 5", "flag 1"}));
    EXPECT_EQ(applied({"Size"}, record), std::vector<std::string>{"size 3"});
    EXPECT_EQ(applied({"MarginY"}, record), std::vector<std::string>{"margin 5"});
    EXPECT_EQ(applied({"Flag"}, record), std::vector<std::string>{});
    EXPECT_EQ(applied({"Next"}, record), std::vector<std::string>{"KW_B"});
}

}  // namespace
