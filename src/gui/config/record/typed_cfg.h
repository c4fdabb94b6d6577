// The base of the record classes of the widget types. A type reads its own attributes in readFields; the types of
// gui/bindings walk there the one table of their attributes that their binding applies (attribute_table.h).
#pragma once

#include <string_view>

#include "gui/config/record/cfg.h"

// Offers attribute texts to fields: all those of an XML element, or the single one of an update.
class FieldReader {
public:
    explicit FieldReader(const TiXmlElement* element) : element_(element) {}
    FieldReader(std::string_view name, const char* value) : name_(name), value_(value) {}

    // Parses the attribute by the field's type. False, with the field unchanged, when it is not on offer.
    template <typename Value>
    bool operator()(const char* name, Value& field) const {
        const char* text = textOf(name);
        if (text) {
            CCfg::Attribute(text, field, field);
            found_ = true;
        }
        return text != nullptr;
    }

    bool foundAny() const { return found_; }

private:
    const char* textOf(const char* name) const { return name == name_ ? value_ : CLCFG::GetAttribute(element_, name); }

    const TiXmlElement* element_ = nullptr;
    std::string_view name_;
    const char* value_ = nullptr;
    mutable bool found_ = false;
};

class TypedCfg : public CCfg {
public:
    bool OnLoadAttribute() override {
        readFields(FieldReader(GetLpCfg()->element));
        return true;
    }

    bool OnUpdateAttribute(const std::string& name, const std::string& value) override {
        readFields(FieldReader(name, value.c_str()));
        return true;
    }

protected:
    virtual void readFields(const FieldReader& read) = 0;
};
