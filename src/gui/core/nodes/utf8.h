// Counting and cutting UTF-8 texts by character. A character starts at every byte that is no continuation byte, so
// damaged texts are safe. A null text counts as empty.
#pragma once

#include <string>

#include "base/types.h"

UINT GetUTF8CharCount(LPCSTR text);
// Where character n starts; the byte length when the text has no such character.
UINT GetUTF8CharOffset(LPCSTR text, UINT n);
UINT GetUTF8FirstCharLength(LPCSTR text);
// Of the last character within the first len bytes. 0 when they reach past the text or hold no start of a character.
UINT GetUTF8LastCharLength(LPCSTR text, UINT len);

// At most `count` characters from the start.
std::string firstCharacters(const std::string& text, UINT count);
// `addition` put in at a byte offset. An offset beyond the end appends.
std::string withInsertion(std::string text, UINT offset, LPCSTR addition);
