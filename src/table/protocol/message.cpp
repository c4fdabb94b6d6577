/*
 * Streams a packed record piece by piece, the listed texts as strings and the bytes between them
 * raw; reading walks the same fields in the same order.
 */
#include "table/protocol/message.h"

#include "base/text.h"

bostream& writeWithTexts(bostream& out, const void* record, size_t size,
                         std::initializer_list<std::span<const char>> texts) {
    const char* next = static_cast<const char*>(record);
    const char* const end = next + size;
    for (const std::span<const char> text : texts) {
        // The field's last byte is left out, so a 128-byte field offers at most 127. Fields must
        // be listed by ascending address, since next only moves forward.
        out.write(next, text.data() - next) << fieldText(text.first(text.size() - 1));
        next = text.data() + text.size();
    }
    return out.write(next, end - next);
}

bistream& readWithTexts(bistream& in, void* record, size_t size, std::initializer_list<std::span<char>> texts) {
    char* next = static_cast<char*>(record);
    const char* const end = next + size;
    for (const std::span<char> text : texts) {
        in.read(next, text.data() - next).readText(text);
        next = text.data() + text.size();
    }
    return in.read(next, end - next);
}
