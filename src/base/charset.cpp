#include "base/charset.h"

#include <iconv.h>

#include <cstdint>
#include <vector>

namespace {

// Opening a converter costs more than most conversions, and every hand's result converts a few names, so each thread
// keeps the last converter it opened for each pair of charsets, set back to its initial state before each use.
class Converters {
public:
    Converters() = default;
    Converters(const Converters&) = delete;
    Converters& operator=(const Converters&) = delete;
    ~Converters() {
        for (const Entry& entry : entries_) {
            iconv_close(entry.converter);
        }
    }

    // Null when iconv has no such conversion.
    iconv_t find(const char* fromCharset, const char* toCharset) {
        for (const Entry& entry : entries_) {
            if (entry.from == fromCharset && entry.to == toCharset) {
                iconv(entry.converter, nullptr, nullptr, nullptr, nullptr);
                return entry.converter;
            }
        }
        iconv_t converter = iconv_open(toCharset, fromCharset);
        if (reinterpret_cast<intptr_t>(converter) == -1) {
            return nullptr;
        }
        entries_.push_back({fromCharset, toCharset, converter});
        return converter;
    }

private:
    struct Entry {
        std::string from;
        std::string to;
        iconv_t converter;
    };
    std::vector<Entry> entries_;
};

}  // namespace

std::string IConvConvert(const char* fromCharset, const char* toCharset, std::string_view text) {
    constexpr size_t kCapacity = 2048;
    thread_local Converters converters;
    iconv_t converter = converters.find(fromCharset, toCharset);
    if (converter == nullptr) {
        return {};
    }
    std::string source(text.substr(0, text.find('\0')));
    char converted[kCapacity];
    char* input = source.data();
    char* output = converted;
    size_t inputLeft = source.size();
    size_t outputLeft = kCapacity;
    const bool failed = iconv(converter, &input, &inputLeft, &output, &outputLeft) == static_cast<size_t>(-1);
    return failed ? std::string() : std::string(converted, output);
}

std::string gb2312ToUtf8(std::string_view text) {
    return IConvConvert("gb2312", "utf-8", text);
}

std::string utf8ToGb2312(std::string_view text) {
    return IConvConvert("utf-8", "gb2312", text);
}
