/*
 * Checks how LenientJson treats replies that are not shaped as expected. Its parse and reply give
 * a value just for text that is a complete object; the accessors then read numbers and numeric
 * strings as each other. Stepping into a missing member, a wrong type or an index past the end
 * gives an absent value that can be stepped into again, so callers may chain lookups and decide on
 * a fallback at the end.
 */
#include <gtest/gtest.h>

#include "platform/lenient_json.h"

#include "platform/http/request_kinds.h"

#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();

TEST(LenientJson, OnlyAWholeObjectIsAReply) {
    // Wrapped in an object below, these 10000 nested arrays are well-formed JSON and still have to
    // be refused, so correct syntax alone does not make a reply.
    std::string deep(10000, '[');
    deep.append(10000, ']');
    const std::string kTexts[] = {"", "[1,2]", "\"text\"", "12", "{\"a\":", "<html>", "{\"a\":" + deep + "}"};
    for (const std::string& text : kTexts) {
        EXPECT_FALSE(LenientJson::parse(text)) << text.substr(0, 20);
    }
    EXPECT_TRUE(LenientJson::parse("{}"));
}

TEST(LenientJson, AWebReplyNeedsASucceededRequestAndAnObject) {
    const char* const object = "{\"code\":0}";
    // The fallback of -1 differs from the expected 0, so a code that was not found could not pass
    // for success.
    EXPECT_EQ((*LenientJson::reply(kHttpSucceeded, object))["code"].int32Or(-1), 0);
    EXPECT_FALSE(LenientJson::reply(kHttpFailed, object));
    EXPECT_FALSE(LenientJson::reply(kHttpSucceeded, nullptr));
    EXPECT_FALSE(LenientJson::reply(kHttpSucceeded, "[1]"));
}

TEST(LenientJson, NumbersAndNumericTextsReadAsEachOther) {
    const LenientJson reply = *LenientJson::parse(R"({
        "int": 12000, "text": "12000", "price": 12.6, "priceText": "12.6", "negative": "-500",
        "huge": 99999999999999999999, "hugeText": "99999999999999999999", "tiny": "-99999999999999999999",
        "big": 3000000000, "mixed": "12ab", "empty": "", "yes": true, "null": null, "list": [1], "object": {}})");
    // An empty optional means that the accessor has no value at all; int32 is what int32Or gives
    // with its own fallback, 0.
    struct Case {
        const char* name;
        std::optional<int64_t> int64;
        int32_t int32;
        std::optional<std::string> text;
    };
    // Fractions are cut, not rounded: 12.6 reads as 12. Numbers beyond a type's range stop at its
    // limit, so 3000000000 is whole as int64 but INT32_MAX as int32. Text with trailing letters,
    // such as 12ab, is no number.
    const Case kCases[] = {
        {"int", 12000, 12000, "12000"},
        {"text", 12000, 12000, "12000"},
        {"price", 12, 12, "12.6"},
        {"priceText", 12, 12, "12.6"},
        {"negative", -500, -500, "-500"},
        {"huge", kMax64, INT32_MAX, "1e+20"},
        {"hugeText", kMax64, INT32_MAX, "99999999999999999999"},
        {"tiny", kMin64, INT32_MIN, "-99999999999999999999"},
        {"big", 3000000000, INT32_MAX, "3000000000"},
        {"mixed", std::nullopt, 0, "12ab"},
        {"empty", std::nullopt, 0, ""},
        {"yes", std::nullopt, 0, "true"},
        {"null", std::nullopt, 0, std::nullopt},
        {"list", std::nullopt, 0, std::nullopt},
        {"object", std::nullopt, 0, std::nullopt},
        {"missing", std::nullopt, 0, std::nullopt},
    };
    for (const Case& want : kCases) {
        EXPECT_EQ(reply[want.name].int64(), want.int64) << want.name;
        EXPECT_EQ(reply[want.name].int32Or(), want.int32) << want.name;
        EXPECT_EQ(reply[want.name].text(), want.text) << want.name;
    }
    EXPECT_DOUBLE_EQ(reply["priceText"].realOr(), 12.6);
    EXPECT_FALSE(reply["hugeText"].real().has_value() && reply["mixed"].real().has_value());
    EXPECT_TRUE(reply["yes"].flag());
    EXPECT_TRUE(reply["int"].flag());
    EXPECT_FALSE(reply["empty"].flag());
}

TEST(LenientJson, AShapeThatDiffersIsAbsentNotAnError) {
    const LenientJson reply =
        *LenientJson::parse(R"({"data": [{"id": 31}, "x"], "code": "0", "info": {"b": 1, "a": 2}})");
    EXPECT_EQ(reply["data"].size(), 2u);
    EXPECT_EQ(reply["data"][0]["id"].int64Or(), 31);
    EXPECT_FALSE(reply["data"][1]["id"].exists());
    EXPECT_FALSE(reply["data"]["id"].exists());
    EXPECT_FALSE(reply["data"][5].exists());
    // The code is a string, so the first step is already absent and the two after it go on from an
    // absent value.
    EXPECT_FALSE(reply["code"]["deeper"][3].exists());
    EXPECT_EQ(reply["code"].int64Or(-1), 0);
    // Names come back sorted: the text has b before a.
    EXPECT_EQ(reply["info"].memberNames(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(reply["missing"].textOr("none"), "none");
    EXPECT_TRUE(reply["missing"].value().isNull());
    EXPECT_EQ(LenientJson()["a"][0].size(), 0u);
}

}  // namespace
