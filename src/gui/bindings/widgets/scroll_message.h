// A message of the marquee, and the text form in which logic and servers write one:
//
//     format|argument[,colour]|...|colour|repeat count
//
// There is one argument for each "%s" of the format; the last two fields are optional. A text without "|" is shown as
// it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/types.h"

// Characters from start up to end that have a colour of their own.
struct TextIndexColorUiRoot {
    UINT start = 0;
    UINT end = 0;
    DWORD color = 0;
};

struct ScrollTextMsgUiRoot {
    static constexpr DWORD kWhite = 0xFFFFFFFF;

    int32_t repeat = 1;
    std::string text;
    DWORD color = kWhite;
    std::vector<TextIndexColorUiRoot> ranges;
};

// Nothing for an empty text and for a format whose argument is missing or empty.
std::optional<ScrollTextMsgUiRoot> parseScrollMessage(std::string_view source);
