// A session id: 16 bytes on the wire, and a braced hexadecimal text everywhere else.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CAgSessionID {
public:
    // A 32-bit and two 16-bit numbers, little-endian, then eight bytes.
    using Bytes = std::array<uint8_t, 16>;

    // Keeps empty texts, and gives one for an empty input.
    class CSplitString {
    public:
        void Split(std::string_view text, std::string_view separator);
        size_t getCount() const { return texts_.size(); }
        const std::string& get(size_t index) const { return texts_.at(index); }

    private:
        std::vector<std::string> texts_;
    };

    explicit CAgSessionID(const Bytes& bytes) : bytes_(bytes) {}
    // All zeros when the text is not a session id.
    explicit CAgSessionID(std::string_view text) { StrToGUID(text, bytes_); }

    const Bytes& ID() const { return bytes_; }
    // The third group is in lower case: the web services compare the text as it is.
    std::string StrID() const;

    // Leaves the bytes alone when the text is not a session id.
    static bool StrToGUID(std::string_view text, Bytes& bytes);
    // The first eight characters; one that is no hexadecimal digit counts as 0.
    static uint32_t HexToDWORD(std::string_view text);
    static void string_replace(std::string& text, std::string_view from, std::string_view to);

private:
    Bytes bytes_{};
};
