#include "gui/core/widget/gui_helpers.h"

#include "base/text.h"
#include "engine/files/file_system.h"

namespace {

constexpr int kAllCharacters = -1;
constexpr BYTE kFirstNonAscii = 0x80;
constexpr BYTE kFirstLeadByte = 0xC0;

bool isContinuation(BYTE byte) {
    return byte >= kFirstNonAscii && byte < kFirstLeadByte;
}

// Includes the five- and six-byte forms that UTF-8 once had.
int bytesAfterLead(BYTE lead) {
    struct LeadRange {
        BYTE last;
        int following;
    };
    constexpr LeadRange kLeads[] = {{0xDF, 1}, {0xEF, 2}, {0xF7, 3}, {0xFB, 4}, {0xFD, 5}, {0xFF, 4}};
    const LeadRange* range = kLeads;
    while (lead > range->last) {
        ++range;
    }
    return range->following;
}

}  // namespace

LPCSTR GetFullPath(LPCSTR name, LPCSTR, UINT) {
    static std::string path;
    path = engine::files::fullPath(textOrEmpty(name));
    return path.c_str();
}

LPCSTR GetWritablePath(LPCSTR name) {
    static std::string path;
    path = engine::files::writableFolder().append(textOrEmpty(name));
    return path.c_str();
}

BOOL IsWordsUTF8(LPCSTR text, int length, int maxChars) {
    int budget = maxChars == kAllCharacters ? length : maxChars;
    int expected = 0;
    bool allAscii = true;
    for (int i = 0; i < length; ++i) {
        if (budget <= 0) {
            return !allAscii;
        }
        const auto byte = static_cast<BYTE>(text[i]);
        if (isContinuation(byte) != (expected > 0)) {
            return FALSE;
        }
        if (expected > 0) {
            --expected;
            continue;
        }
        --budget;
        if (byte >= kFirstNonAscii) {
            allAscii = false;
            expected = bytesAfterLead(byte);
        }
    }
    return expected == 0 && !allAscii;
}

BOOL ToUTF8(std::string&) {
    return TRUE;
}
