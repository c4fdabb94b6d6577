// A version number "type.year.month.day", packed into the 32 bits that the servers compare.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Appends the non-empty texts between the separators.
bool DivideString(std::string_view text, char separator, std::vector<std::string>& texts);

// An invalid number is all zeros and has no text.
class CVerNumber {
public:
    // Dots or commas divide the text, which is kept as it was given.
    explicit CVerNumber(std::string_view text);
    explicit CVerNumber(int32_t packed);
    CVerNumber(int32_t type, int32_t year, int32_t month, int32_t day);

    explicit operator int32_t() const { return packed_; }
    explicit operator std::string() const { return text_; }

    bool isValid() const { return packed_ != 0; }
    int32_t getType() const;
    int32_t getYear() const;
    int32_t getMonth() const;
    int32_t getDay() const;

    bool operator==(const CVerNumber& other) const { return packed_ == other.packed_; }
    std::strong_ordering operator<=>(const CVerNumber& other) const { return packed_ <=> other.packed_; }

private:
    int32_t packed_ = 0;
    std::string text_;
};
