/*
 * Splits texts at a separator and joins them again; replacing is a split at the search text
 * followed by a join with the replacement.
 */
#include "base/base_func.h"

#include <utility>

// Each result is composed apart and then moved, since callers may pass an element of the output as the input.

void CBaseFunc::stovs(std::string_view text, std::string_view separator, Texts& texts) {
    Texts found;
    if (!text.empty() && !separator.empty()) {
        // Matches are taken from the left and do not overlap: replacing "aa" by "b" in "aaa" gives
        // "ba".
        for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
            found.emplace_back(text.substr(0, end));
            text.remove_prefix(end + separator.size());
        }
        // The rest counts even when empty, so "a," gives "a" and "".
        found.emplace_back(text);
    }
    texts = std::move(found);
}

void CBaseFunc::vstos(const Texts& texts, std::string_view separator, std::string& text) {
    std::string joined;
    for (size_t i = 0; i < texts.size(); ++i) {
        joined.append(i == 0 ? "" : separator).append(texts[i]);
    }
    text = std::move(joined);
}

void CBaseFunc::md_stovs(std::string_view text, Texts& texts) {
    if (!text.empty()) {
        stovs(text.substr(1), text.substr(0, 1), texts);
    }
}

void CBaseFunc::md_vstos(const Texts& texts, std::string_view separator, std::string& text) {
    std::string joined;
    vstos(texts, separator, joined);
    // An empty list gives the separator alone, which md_stovs reads back as an empty list.
    text = std::string(separator) + joined;
}

std::string CBaseFunc::replace(std::string& text, std::string_view search, std::string_view replacement) {
    if (!search.empty()) {
        Texts between;
        stovs(text, search, between);
        vstos(between, replacement, text);
    }
    return text;
}
