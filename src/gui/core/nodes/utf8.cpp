/*
 * Characters are found by their first bytes alone: the functions tell those from continuation
 * bytes, decode nothing, and build the cutting of a text on the same offset search.
 */
#include "gui/core/nodes/utf8.h"

#include <algorithm>

#include "base/text.h"
#include "engine/text/characters.h"

using engine::isContinuationByte;

UINT GetUTF8CharCount(LPCSTR text) {
    const std::string_view bytes = textOrEmpty(text);
    return static_cast<UINT>(bytes.size() - std::count_if(bytes.begin(), bytes.end(), isContinuationByte));
}

UINT GetUTF8CharOffset(LPCSTR text, UINT n) {
    const std::string_view bytes = textOrEmpty(text);
    UINT offset = 0;
    for (UINT started = 0; offset < bytes.size(); ++offset) {
        // The counter rises at start bytes only, so the loop stops at the one with n starts before
        // it: in "añb", n = 2 passes a and ñ and stops at byte 3.
        if (!isContinuationByte(bytes[offset]) && started++ == n) {
            break;
        }
    }
    return offset;
}

UINT GetUTF8FirstCharLength(LPCSTR text) {
    return GetUTF8CharOffset(text, 1);
}

UINT GetUTF8LastCharLength(LPCSTR text, UINT len) {
    const std::string_view bytes = textOrEmpty(text);
    if (len > bytes.size()) {
        return 0;
    }
    for (UINT length = 1; length <= len; ++length) {
        if (!isContinuationByte(bytes[len - length])) {
            return length;
        }
    }
    return 0;
}

std::string firstCharacters(const std::string& text, UINT count) {
    return text.substr(0, GetUTF8CharOffset(text.c_str(), count));
}

std::string withInsertion(std::string text, UINT offset, LPCSTR addition) {
    text.insert(std::min<size_t>(offset, text.size()), textOrEmpty(addition));
    return text;
}
