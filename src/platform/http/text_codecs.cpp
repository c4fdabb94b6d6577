#include "platform/http/text_codecs.h"

#include "base/format.h"
#include "lobby/net/crypto/encryption.h"

namespace {

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kUrlSafe = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr int kBitsPerBase64Digit = 6;
constexpr uint32_t kBase64DigitMask = 0x3F;

void appendEscaped(std::string& text, unsigned char byte) {
    text += {'%', Dec2HexChar(byte >> 4), Dec2HexChar(byte & 0xF)};
}

}  // namespace

std::string base64_encode(const void* bytes, size_t length) {
    std::string text;
    uint32_t bits = 0;
    int count = 0;
    for (const unsigned char byte : std::span(static_cast<const unsigned char*>(bytes), length)) {
        bits = bits << 8 | byte;
        for (count += 8; count >= kBitsPerBase64Digit; count -= kBitsPerBase64Digit) {
            text += kBase64Alphabet[bits >> (count - kBitsPerBase64Digit) & kBase64DigitMask];
        }
    }
    if (count > 0) {
        text += kBase64Alphabet[bits << (kBitsPerBase64Digit - count) & kBase64DigitMask];
    }
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::string base64_decode(std::string_view text) {
    std::string bytes;
    uint32_t bits = 0;
    int count = 0;
    for (const char digit : text.substr(0, text.find_first_not_of(kBase64Alphabet))) {
        bits = bits << kBitsPerBase64Digit | static_cast<uint32_t>(kBase64Alphabet.find(digit));
        count += kBitsPerBase64Digit;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>(bits >> count);
        }
    }
    return bytes;
}

char Dec2HexChar(int16_t number) {
    return number >= 0 && number < std::ssize(kHexDigits) ? kHexDigits[static_cast<size_t>(number)] : '\0';
}

int16_t HexChar2Dec(char character) {
    const bool isLower = character >= 'a' && character <= 'f';
    const size_t value = kHexDigits.find(isLower ? static_cast<char>(character - 'a' + 'A') : character);
    return value == std::string_view::npos ? int16_t{-1} : static_cast<int16_t>(value);
}

std::string url_encode(std::string_view text) {
    std::string encoded;
    for (const char character : text) {
        if (kUrlSafe.find(character) != std::string_view::npos) {
            encoded += character;
        } else if (character == ' ') {
            encoded += '+';
        } else {
            appendEscaped(encoded, static_cast<unsigned char>(character));
        }
    }
    return encoded;
}

std::string url_decode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const bool isEscape = text[0] == '%' && text.size() >= 3;
        decoded += isEscape ? static_cast<char>(16 * HexChar2Dec(text[1]) + HexChar2Dec(text[2])) : text[0];
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return decoded;
}

std::string escapeQueryValue(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte <= ' ' || byte > '~' || std::string_view("&#+%").find(character) != std::string_view::npos) {
            appendEscaped(escaped, byte);
        } else {
            escaped += character;
        }
    }
    return escaped;
}

std::string md5_encode(std::string_view text) {
    std::string digits;
    for (const uint8_t byte : CAGEncryption::Md5Data(text.substr(0, text.find('\0')))) {
        digits += formatText("%02x", byte);
    }
    return digits;
}
