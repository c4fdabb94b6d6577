/*
 * Takes a guest request apart as a receiving service would. The arguments are Base64 over a
 * byte-wise shift by a repeating key, with JSON inside; the signature is an MD5 over three body
 * fields and the key. The two checks are independent, so a test can ask for either alone.
 */
#include "support/web/guest_args.h"

#include <json/reader.h>
#include <openssl/evp.h>

#include <memory>
#include <sstream>

namespace {

std::string rawField(const std::string& body, const std::string& name) {
    std::istringstream pairs(body);
    for (std::string pair; std::getline(pairs, pair, '&');) {
        // The "=" keeps "args" from matching a longer name. The value is returned undecoded, and a
        // missing field looks like an empty one.
        if (pair.starts_with(name + "=")) {
            return pair.substr(name.size() + 1);
        }
    }
    return {};
}

std::optional<std::string> fromBase64(const std::string& text) {
    static const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        if (c == '=') {
            break;
        }
        const size_t value = kAlphabet.find(c);
        if (value == std::string::npos) {
            return std::nullopt;
        }
        // Six bits go in per character, and a byte comes out once eight are waiting. "TW" is 19
        // and 22, together 1238; shifted right by 4 that is 77, "M", with four bits left over.
        bits = (bits << 6) | static_cast<uint32_t>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes.push_back(static_cast<char>((bits >> count) & 0xff));
        }
    }
    return bytes;
}

}  // namespace

std::string md5Hex(const std::string& text) {
    unsigned char digest[16];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int at = 0; at < length; ++at) {
        hex += kDigits[digest[at] >> 4];
        hex += kDigits[digest[at] & 0xf];
    }
    return hex;
}

std::optional<Json::Value> decipheredArgs(const WebRequest& request, const std::string& key) {
    const std::optional<std::string> sealed = fromBase64(request.field("args"));
    // An empty key must stop here, as the modulo below would divide by zero.
    if (!sealed || key.empty()) {
        return std::nullopt;
    }
    std::string text = *sealed;
    for (size_t at = 0; at < text.size(); ++at) {
        // The cast wraps modulo 256: byte 220 less key byte 97 gives 123, "{".
        text[at] = static_cast<char>(text[at] - key[at % key.size()]);
    }
    Json::Value args;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    if (!reader->parse(text.data(), text.data() + text.size(), &args, nullptr) || !args.isObject()) {
        return std::nullopt;
    }
    return args;
}

bool guestSignatureHolds(const WebRequest& request, const std::string& key) {
    const std::string& body = request.body;
    // Signs the values as they stand in the body, in this fixed order whatever theirs:
    // "token=t&args=x&appid=1" with key "k" hashes "appid=1|args=x|token=t|k".
    return rawField(body, "signature") ==
           md5Hex("appid=" + rawField(body, "appid") + "|args=" + rawField(body, "args") +
                  "|token=" + rawField(body, "token") + "|" + key);
}
