#include "base/charset.h"

#include <iconv.h>

#include <cstdint>

std::string IConvConvert(const char* fromCharset, const char* toCharset, std::string_view text) {
    constexpr size_t kCapacity = 2048;
    iconv_t converter = iconv_open(toCharset, fromCharset);
    if (reinterpret_cast<intptr_t>(converter) == -1) {
        return {};
    }
    std::string source(text.substr(0, text.find('\0')));
    char converted[kCapacity];
    char* input = source.data();
    char* output = converted;
    size_t inputLeft = source.size();
    size_t outputLeft = kCapacity;
    const bool failed = iconv(converter, &input, &inputLeft, &output, &outputLeft) == static_cast<size_t>(-1);
    iconv_close(converter);
    return failed ? std::string() : std::string(converted, output);
}

std::string gb2312ToUtf8(std::string_view text) {
    return IConvConvert("gb2312", "utf-8", text);
}

std::string utf8ToGb2312(std::string_view text) {
    return IConvConvert("utf-8", "gb2312", text);
}
