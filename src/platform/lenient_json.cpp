#include "platform/lenient_json.h"

#include "platform/http/request_kinds.h"
#include "platform/json_object.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

template <typename Integer>
Integer saturated(double value) {
    if (value >= static_cast<double>(std::numeric_limits<Integer>::max())) {
        return std::numeric_limits<Integer>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<Integer>::min())) {
        return std::numeric_limits<Integer>::min();
    }
    return static_cast<Integer>(value);
}

// The whole text as a number; a too long integer saturates by its sign.
std::optional<double> numberIn(std::string_view text, std::optional<int64_t>* whole) {
    const char* end = text.data() + text.size();
    int64_t integer = 0;
    const auto [integerEnd, integerError] = std::from_chars(text.data(), end, integer);
    if (integerEnd == end && integerError == std::errc()) {
        *whole = integer;
        return static_cast<double>(integer);
    }
    if (integerEnd == end && integerError == std::errc::result_out_of_range) {
        const bool negative = text.front() == '-';
        *whole = negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
        return negative ? -HUGE_VAL : HUGE_VAL;
    }
    double real = 0;
    const auto [realEnd, realError] = std::from_chars(text.data(), end, real);
    if (text.empty() || realEnd != end || (realError != std::errc() && realError != std::errc::result_out_of_range) ||
        std::isnan(real)) {
        return std::nullopt;
    }
    if (realError == std::errc::result_out_of_range) {
        real = text.front() == '-' ? -HUGE_VAL : HUGE_VAL;
    }
    *whole = saturated<int64_t>(std::trunc(real));
    return real;
}

}  // namespace

std::optional<LenientJson> LenientJson::parse(std::string_view text) {
    std::optional<Json::Value> object = parseJsonObject(text);
    if (!object) {
        return std::nullopt;
    }
    auto root = std::make_shared<const Json::Value>(std::move(*object));
    const Json::Value* node = root.get();
    return LenientJson(std::move(root), node);
}

std::optional<LenientJson> LenientJson::reply(LONG status, const char* text) {
    if (status != kHttpSucceeded || text == nullptr) {
        return std::nullopt;
    }
    return parse(text);
}

LenientJson LenientJson::operator[](std::string_view name) const {
    if (!isObject()) {
        return {};
    }
    return {root_, node_->find(name.data(), name.data() + name.size())};
}

LenientJson LenientJson::operator[](size_t index) const {
    if (!isArray() || index >= node_->size()) {
        return {};
    }
    return {root_, &(*node_)[static_cast<Json::ArrayIndex>(index)]};
}

size_t LenientJson::size() const {
    return isObject() || isArray() ? node_->size() : 0;
}

std::vector<std::string> LenientJson::memberNames() const {
    return isObject() ? node_->getMemberNames() : std::vector<std::string>();
}

std::optional<std::string> LenientJson::text() const {
    if (node_ == nullptr) {
        return std::nullopt;
    }
    if (node_->isString()) {
        return node_->asString();
    }
    if (node_->isBool()) {
        return node_->asBool() ? "true" : "false";
    }
    if (node_->isInt64()) {
        return std::to_string(node_->asInt64());
    }
    if (node_->isUInt64()) {
        return std::to_string(node_->asUInt64());
    }
    if (node_->isDouble()) {
        char digits[32];
        const auto [end, error] = std::to_chars(digits, digits + sizeof digits, node_->asDouble());
        if (error == std::errc()) {
            return std::string(digits, end);
        }
    }
    return std::nullopt;
}

std::string LenientJson::textOr(std::string_view fallback) const {
    std::optional<std::string> value = text();
    return value ? std::move(*value) : std::string(fallback);
}

std::optional<int64_t> LenientJson::int64() const {
    if (node_ == nullptr) {
        return std::nullopt;
    }
    if (node_->isInt64()) {
        return node_->asInt64();
    }
    if (node_->isUInt64()) {
        return std::numeric_limits<int64_t>::max();
    }
    if (node_->isDouble()) {
        const double value = node_->asDouble();
        return std::isnan(value) ? std::nullopt : std::optional<int64_t>(saturated<int64_t>(std::trunc(value)));
    }
    if (node_->isString()) {
        std::optional<int64_t> whole;
        numberIn(node_->asString(), &whole);
        return whole;
    }
    return std::nullopt;
}

int32_t LenientJson::int32Or(int32_t fallback) const {
    const std::optional<int64_t> value = int64();
    if (!value) {
        return fallback;
    }
    if (*value > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    if (*value < std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(*value);
}

std::optional<double> LenientJson::real() const {
    if (node_ == nullptr) {
        return std::nullopt;
    }
    if (node_->isNumeric() && !node_->isBool()) {
        return node_->asDouble();
    }
    if (node_->isString()) {
        std::optional<int64_t> whole;
        const std::optional<double> value = numberIn(node_->asString(), &whole);
        if (value && std::isfinite(*value)) {
            return value;
        }
    }
    return std::nullopt;
}

bool LenientJson::flag() const {
    if (node_ == nullptr) {
        return false;
    }
    if (node_->isBool()) {
        return node_->asBool();
    }
    if (node_->isString()) {
        return node_->asString() == "true" || node_->asString() == "1";
    }
    return real().value_or(0) != 0;
}

const Json::Value& LenientJson::value() const {
    return node_ != nullptr ? *node_ : Json::Value::nullSingleton();
}
