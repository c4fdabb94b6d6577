// The attributes of a layout type as one table, which the record walks to read them and the binding walks to apply
// them, so that each attribute is named once:
//
//     constexpr AttributeTable kClockAttributes{
//         attribute("Effect", &CClockCfg::effect, &CCfgClock::setWarningSound),
//         attribute("EffectTime", &CClockCfg::effectTime, &CCfgClock::setWarningTime),
//     };
//
//     void CClockCfg::readFields(const FieldReader& read) { kClockAttributes.read(read, *this); }
//
//     void CCfgClock::applyAttributes(const AttributeChoice& wanted, const CClockCfg& record) {
//         kClockAttributes.apply(wanted, record, *this);
//     }
//
// A row's field is a member of the record, or `memberOf<...>` for one inside a member. Its setter is a member function
// of the widget, or a function of the widget and the value. Attributes that one setter takes together are a group
// (`together`). A row without a setter is only read, and the code after the walk applies it. Rows are applied in
// their order, which is that of creation.
#pragma once

#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>

#include "gui/bindings/registry/typed_binding.h"

// When a row's setter runs.
enum class Applied {
    kWhenWanted,  // on creation, and on an update of the attribute
    kOnUpdate,    // only on an update of the attribute
    kOnCreation,  // only on creation: an update shows once the widget is built again
};

template <typename Field, typename Setter>
struct AttributeRow {
    const char* name;
    // Null for an attribute that the common record reads.
    Field field;
    Setter setter;
    Applied applied;

    bool isDue(const AttributeChoice& wanted) const {
        switch (applied) {
            case Applied::kOnUpdate:
                return wanted.changed == name;
            case Applied::kOnCreation:
                return wanted.isCreation();
            case Applied::kWhenWanted:
                break;
        }
        return wanted(name);
    }

    template <typename Record>
    void read(const FieldReader& reader, Record& record) const {
        if constexpr (requires { field.readInto(reader, name, record); }) {
            field.readInto(reader, name, record);
        } else if constexpr (!std::is_null_pointer_v<Field>) {
            reader(name, std::invoke(field, record));
        }
    }

    template <typename Record, typename Widget>
    void apply(const AttributeChoice& wanted, const Record& record, Widget& widget) const {
        if constexpr (!std::is_null_pointer_v<Setter>) {
            if (isDue(wanted)) {
                std::invoke(setter, widget, std::invoke(field, record));
            }
        }
    }
};

template <typename Field, typename Setter = std::nullptr_t>
constexpr AttributeRow<Field, Setter> attribute(const char* name, Field field, Setter setter = nullptr,
                                                Applied applied = Applied::kWhenWanted) {
    return {name, field, setter, applied};
}

// Rows without setters of their own, whose values one setter takes from the whole record. It runs once when any
// of them is due.
template <typename Setter, typename... Rows>
struct AttributeGroup {
    Setter setter;
    std::tuple<Rows...> rows;

    template <typename Record>
    void read(const FieldReader& reader, Record& record) const {
        std::apply([&](const auto&... row) { (row.read(reader, record), ...); }, rows);
    }

    template <typename Record, typename Widget>
    void apply(const AttributeChoice& wanted, const Record& record, Widget& widget) const {
        if (std::apply([&](const auto&... row) { return (row.isDue(wanted) || ...); }, rows)) {
            std::invoke(setter, widget, record);
        }
    }
};

template <typename Setter, typename... Rows>
constexpr AttributeGroup<Setter, Rows...> together(Setter setter, Rows... rows) {
    return {setter, {rows...}};
}

// The field at the end of a path of members: memberOf<&CPanelCfg::margin, &Point::x>.
template <auto... path>
inline constexpr auto memberOf = [](auto& record) -> auto& {
    return (record.*....*path);
};

// A field that the layout writes in the form of `Text`: the attribute is parsed as that, and converted.
template <typename Text, typename Field>
struct ReadAs {
    Field field;

    template <typename Record>
    auto& operator()(Record& record) const {
        return std::invoke(field, record);
    }

    template <typename Record>
    void readInto(const FieldReader& reader, const char* name, Record& record) const {
        if (Text value{}; reader(name, value)) {
            auto& stored = std::invoke(field, record);
            stored = static_cast<std::remove_reference_t<decltype(stored)>>(value);
        }
    }
};

template <typename Text, typename Field>
constexpr ReadAs<Text, Field> readAs(Field field) {
    return {field};
}

template <typename... Rows>
struct AttributeTable {
    std::tuple<Rows...> rows;

    constexpr explicit AttributeTable(Rows... row) : rows(row...) {}
    constexpr explicit AttributeTable(std::tuple<Rows...> joined) : rows(joined) {}

    template <typename Record>
    void read(const FieldReader& reader, Record& record) const {
        std::apply([&](const auto&... row) { (row.read(reader, record), ...); }, rows);
    }

    template <typename Record, typename Widget>
    void apply(const AttributeChoice& wanted, const Record& record, Widget& widget) const {
        std::apply([&](const auto&... row) { (row.apply(wanted, record, widget), ...); }, rows);
    }

    // This table's rows, then those of `more`.
    template <typename... More>
    constexpr AttributeTable<Rows..., More...> operator+(const AttributeTable<More...>& more) const {
        return AttributeTable<Rows..., More...>(std::tuple_cat(rows, more.rows));
    }
};
