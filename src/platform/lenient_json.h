// Reads the JSON replies of the platform's web services without trusting their shape.
//
// Nothing here throws. A member that is missing, or of a kind that cannot stand for what is asked, is absent:
// its number is 0, its text empty. Numbers and numeric texts read as each other ("12000" and 12000 alike),
// integers saturate at the bounds of the type asked for, and a reply that is not a JSON object is no reply.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/types.h"

class LenientJson {
public:
    // Nothing when the text is not a whole JSON object (an array, a bare value, damaged or too deeply nested).
    static std::optional<LenientJson> parse(std::string_view text);
    // A web reply: nothing when the request failed (any status but success), or its text is missing or no JSON object.
    static std::optional<LenientJson> reply(LONG status, const char* text);
    // An absent value.
    LenientJson() = default;

    // A member of an object, an element of an array; absent on any other kind.
    LenientJson operator[](std::string_view name) const;
    LenientJson operator[](size_t index) const;

    bool exists() const { return node_ != nullptr && !node_->isNull(); }
    bool isObject() const { return node_ != nullptr && node_->isObject(); }
    bool isArray() const { return node_ != nullptr && node_->isArray(); }
    // The elements of an array or the members of an object; 0 for anything else.
    size_t size() const;
    // An object's member names, in the reader's order (sorted); empty for anything else.
    std::vector<std::string> memberNames() const;

    // A text as it is, a number as its shortest decimal text, true and false as "true" and "false".
    std::optional<std::string> text() const;
    std::string textOr(std::string_view fallback = {}) const;
    // A number, or a text that holds one whole (a decimal is cut toward zero), saturating at the bounds.
    std::optional<int64_t> int64() const;
    int64_t int64Or(int64_t fallback = 0) const { return int64().value_or(fallback); }
    int32_t int32Or(int32_t fallback = 0) const;
    // A finite number, or a text that holds one whole.
    std::optional<double> real() const;
    double realOr(double fallback = 0) const { return real().value_or(fallback); }
    // true, a non-zero number, or the texts "true" and "1"; anything else is false.
    bool flag() const;

    // The underlying value, for a writer; null when absent.
    const Json::Value& value() const;

private:
    LenientJson(std::shared_ptr<const Json::Value> root, const Json::Value* node)
        : root_(std::move(root)), node_(node) {}

    std::shared_ptr<const Json::Value> root_;
    const Json::Value* node_ = nullptr;
};
