// How the facades hand texts to the Java side and take them back.
#pragma once

#include "base/text.h"
#include "bridge/java_side.h"

namespace java {

inline String text(const char* textOrNull) {
    return String(textOrEmpty(textOrNull));
}

// An empty result means that there is none: the output then stays as it was.
inline bool takeIfPresent(String result, std::string& out) {
    if (result.empty()) {
        return false;
    }
    out = std::move(result);
    return true;
}

}  // namespace java
