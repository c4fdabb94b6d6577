#include "lobby/net/records/session_id.h"

#include <charconv>

#include "base/base_func.h"
#include "base/format.h"

void CAgSessionID::CSplitString::Split(std::string_view text, std::string_view separator) {
    CBaseFunc::stovs(text, separator, texts_);
    if (texts_.empty()) {
        texts_.emplace_back(text);
    }
}

std::string CAgSessionID::StrID() const {
    const Bytes& b = bytes_;
    return formatText("{%02X%02X%02X%02X-%02X%02X-%02x%02x-%02X%02X-%02X%02X%02X%02X%02X%02X}", b[3], b[2], b[1], b[0],
                      b[5], b[4], b[7], b[6], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
}

bool CAgSessionID::StrToGUID(std::string_view text, Bytes& bytes) {
    constexpr size_t kTextLength = 38;
    constexpr size_t kGroupLengths[] = {8, 4, 4, 4, 12};
    // Where each pair of digits goes: the first three groups are numbers.
    constexpr size_t kByteOrder[] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

    if (text.size() != kTextLength || text.front() != '{' || text.back() != '}') {
        return false;
    }
    std::string digits(text.substr(1, kTextLength - 2));
    CSplitString groups;
    groups.Split(digits, "-");
    if (digits.find_first_not_of("0123456789abcdefABCDEF-") != std::string::npos ||
        groups.getCount() != std::size(kGroupLengths)) {
        return false;
    }
    for (size_t group = 0; group < groups.getCount(); ++group) {
        if (groups.get(group).size() != kGroupLengths[group]) {
            return false;
        }
    }
    string_replace(digits, "-", "");
    for (size_t pair = 0; pair < bytes.size(); ++pair) {
        bytes[kByteOrder[pair]] = static_cast<uint8_t>(HexToDWORD(digits.substr(2 * pair, 2)));
    }
    return true;
}

uint32_t CAgSessionID::HexToDWORD(std::string_view text) {
    uint32_t value = 0;
    for (const char& character : text.substr(0, 8)) {
        uint32_t digit = 0;
        std::from_chars(&character, &character + 1, digit, 16);
        value = value * 16 + digit;
    }
    return value;
}

void CAgSessionID::string_replace(std::string& text, std::string_view from, std::string_view to) {
    CBaseFunc::replace(text, from, to);
}
