// File paths as the engine resolves them, and tests on UTF-8 texts.
#pragma once

#include <string>

#include "base/types.h"

// Each result stays valid until the next call of the same function. GL thread only.
LPCSTR GetFullPath(LPCSTR name, LPCSTR = nullptr, UINT = 0);
LPCSTR GetWritablePath(LPCSTR name);

// True when the first maxChars characters (-1: all) are well-formed UTF-8 and not all ASCII.
BOOL IsWordsUTF8(LPCSTR text, int length, int maxChars);

// The library's texts are UTF-8 already, so this changes nothing.
BOOL ToUTF8(std::string& text);
