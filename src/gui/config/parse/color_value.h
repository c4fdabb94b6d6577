// A 32-bit attribute that a layout may write in hexadecimal ("0xFF888888"): the colours and the border styles.
// It is a type of its own because a plain DWORD field would be read as a decimal number.
#pragma once

#include "base/types.h"

struct ColorValue {
    constexpr ColorValue(DWORD bits = 0) : value(bits) {}
    constexpr operator DWORD() const { return value; }

    DWORD value;
};
