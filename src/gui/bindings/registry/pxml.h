// Reads typed attributes from the data files that are no layouts, with the value syntax of the layouts.
#pragma once

#include <type_traits>

#include "gui/config/record/cfg.h"

class CPXML {
public:
    virtual ~CPXML() = default;

    // Null without the element or the attribute.
    const char* GetAttribute(const TiXmlElement* element, const char* name) const {
        return CLCFG::GetAttribute(element, name);
    }

    template <typename Value>
    bool GetAttribute(const TiXmlElement* element, const char* name, Value& out,
                      const std::type_identity_t<Value>& fallback) const {
        return Attribute(GetAttribute(element, name), out, fallback);
    }

    // `out` first takes the fallback. False when the text is null or no keyword of the type.
    template <typename Value>
    bool Attribute(const char* text, Value& out, const std::type_identity_t<Value>& fallback) const {
        if constexpr (std::is_same_v<Value, TextLayout>) {
            // Only layouts may give a text layout as a number.
            if (text && (*text < 'A' || *text > 'Z')) {
                text = nullptr;
            }
        }
        return CCfg::Attribute(text, out, fallback);
    }
};
