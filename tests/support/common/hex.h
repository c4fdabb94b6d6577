// Bytes as text, so that a test can show a body the way a capture does: "01 0d ff".
#pragma once

#include <string>
#include <string_view>

#include "base/format.h"

inline std::string toSpacedHex(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        text += formatText(text.empty() ? "%02x" : " %02x", static_cast<unsigned char>(byte));
    }
    return text;
}

inline std::string fromSpacedHex(std::string_view text) {
    std::string bytes;
    for (size_t position = 0; position + 2 <= text.size(); position += 3) {
        bytes.push_back(static_cast<char>(std::stoi(std::string(text.substr(position, 2)), nullptr, 16)));
    }
    return bytes;
}
