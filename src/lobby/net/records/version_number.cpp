#include "lobby/net/records/version_number.h"

#include "base/base_func.h"
#include "base/format.h"

namespace {

struct Field {
    int shift;
    int bits;
    int32_t lowest;
    int32_t highest;

    bool admits(int32_t value) const { return value >= lowest && value <= highest; }
    int32_t of(int32_t packed) const { return (packed >> shift) & ((1 << bits) - 1); }
};

constexpr Field kType{22, 10, 0, 2};
constexpr Field kYear{9, 13, 2000, 8191};
constexpr Field kMonth{5, 4, 1, 12};
constexpr Field kDay{0, 5, 1, 31};
constexpr size_t kFieldCount = 4;

}  // namespace

bool DivideString(std::string_view text, char separator, std::vector<std::string>& texts) {
    CBaseFunc::Texts all;
    CBaseFunc::stovs(text, {&separator, 1}, all);
    std::erase(all, "");
    texts.insert(texts.end(), all.begin(), all.end());
    return true;
}

CVerNumber::CVerNumber(std::string_view text) {
    std::vector<std::string> numbers;
    DivideString(text, '.', numbers);
    if (numbers.size() < kFieldCount) {
        numbers.clear();
        DivideString(text, ',', numbers);
    }
    if (numbers.size() >= kFieldCount) {
        *this = {leadingInteger(numbers[0]), leadingInteger(numbers[1]), leadingInteger(numbers[2]),
                 leadingInteger(numbers[3])};
    }
    if (isValid()) {
        text_ = text;
    }
}

CVerNumber::CVerNumber(int32_t packed)
    : CVerNumber(kType.of(packed), kYear.of(packed), kMonth.of(packed), kDay.of(packed)) {}

CVerNumber::CVerNumber(int32_t type, int32_t year, int32_t month, int32_t day) {
    if (kType.admits(type) && kYear.admits(year) && kMonth.admits(month) && kDay.admits(day)) {
        packed_ = type << kType.shift | year << kYear.shift | month << kMonth.shift | day << kDay.shift;
        text_ = formatText("%d.%d.%d.%d", type, year, month, day);
    }
}

int32_t CVerNumber::getType() const {
    return kType.of(packed_);
}

int32_t CVerNumber::getYear() const {
    return kYear.of(packed_);
}

int32_t CVerNumber::getMonth() const {
    return kMonth.of(packed_);
}

int32_t CVerNumber::getDay() const {
    return kDay.of(packed_);
}
