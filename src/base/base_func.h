// Number and text conversions, splitting and joining: the base of the mahjong classes and of several lobby classes.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

class CBaseFunc {
public:
    using Texts = std::vector<std::string>;

    virtual ~CBaseFunc() = default;

    // Numbers and texts. Numbers are written and read as signed 32-bit decimals.

    template <typename Number>
    static std::string ntos(Number number) {
        return std::to_string(static_cast<int32_t>(number));
    }

    static int32_t ston(std::string_view text) { return leadingInteger(text); }

    template <typename Number>
    static void ston(std::string_view text, Number& number) {
        number = static_cast<Number>(ston(text));
    }

    // Splitting and joining. n separators give n + 1 texts; an empty text or separator gives none.

    static void stovs(std::string_view text, std::string_view separator, Texts& texts);
    static void vstos(const Texts& texts, std::string_view separator, std::string& text);

    // The forms that carry their separator as the first character. An empty text leaves the list as it was.
    static void md_stovs(std::string_view text, Texts& texts);
    static void md_vstos(const Texts& texts, std::string_view separator, std::string& text);

    template <typename Numbers>
    static void stovn(std::string_view text, std::string_view separator, Numbers& numbers) {
        Texts texts;
        stovs(text, separator, texts);
        numbers.clear();
        for (const std::string& digits : texts) {
            numbers.push_back(static_cast<typename Numbers::value_type>(ston(digits)));
        }
    }

    template <typename Numbers>
    static void vntovs(const Numbers& numbers, Texts& texts) {
        texts.clear();
        for (const auto number : numbers) {
            texts.push_back(ntos(number));
        }
    }

    template <typename Numbers>
    static void vntos(const Numbers& numbers, std::string_view separator, std::string& text) {
        Texts texts;
        vntovs(numbers, texts);
        vstos(texts, separator, text);
    }

    // Replaces every occurrence in place and returns a copy. An empty search text changes nothing.
    static std::string replace(std::string& text, std::string_view search, std::string_view replacement);

    // Arrays and lists.

    template <typename Element, typename Count, typename List>
    static void arr_vct(const Element* array, Count count, List& list) {
        list.assign(array, array + std::max<Count>(count, 0));
    }

    // Copies as many elements as the array holds; count is how many that were.
    template <typename List, typename Count>
    static void vct_arr(const List& list, std::span<typename List::value_type> array, Count& count) {
        const size_t copied = std::min<size_t>(list.size(), array.size());
        std::copy_n(list.begin(), copied, array.begin());
        count = static_cast<Count>(copied);
    }
};
