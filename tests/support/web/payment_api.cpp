/*
 * Layers a signature check and a second set of scripts over `ScriptedWeb`, and builds the PNG that
 * it serves as pictures. The constructor gives the web one answerer for each API path; on a
 * request that answerer recomputes the digest where a signature is required, then lets `scripted`
 * choose the reply. The three script maps are shared by the caller's and the server's threads, so
 * they are touched under `mutex_`. Pictures bypass those maps and go straight to the web's own
 * script.
 */
#include "support/web/payment_api.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <cstdio>

namespace {

constexpr std::string_view kApiPrefix = "/v1";
const std::string kPicturesPrefix = "/pictures/";

// The server's digest, written apart from the client's.
std::string upperMd5(const std::string& text) {
    unsigned char digest[16];
    EVP_Digest(text.data(), text.size(), digest, nullptr, EVP_md5(), nullptr);
    std::string digits;
    char pair[3];
    for (const unsigned char byte : digest) {
        std::snprintf(pair, sizeof pair, "%02X", byte);
        digits += pair;
    }
    return digits;
}

// Of a query or a form, the pairs after the two that sign it, as they are on the wire, without "&" and "=".
std::string signedPairs(const WebRequest& request) {
    // A POST is signed over its whole body, a GET over what follows the `_signature` pair:
    // "app_key=a&_signature=S&x=1&y=2" leaves "&x=1&y=2" and, stripped, "x1y2". Nothing is
    // decoded, so percent escapes count as sent.
    std::string pairs = request.method == "GET" ? request.query : request.body;
    if (request.method == "GET") {
        const size_t signature = pairs.find("_signature=");
        const size_t next = signature == std::string::npos ? std::string::npos : pairs.find('&', signature);
        pairs = next == std::string::npos ? "" : pairs.substr(next);
    }
    std::erase_if(pairs, [](char letter) { return letter == '&' || letter == '='; });
    return pairs;
}

// A chunk is the data's length, a type of four letters, the data and a CRC. The CRC covers type
// and data but not the length, which is why those two are joined first.
void appendChunk(std::string& png, const char* type, const std::string& data) {
    const auto bigEndian = [&png](uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            png.push_back(static_cast<char>(value >> shift));
        }
    };
    bigEndian(static_cast<uint32_t>(data.size()));
    const std::string body = type + data;
    png += body;
    bigEndian(static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

// A product's picture: 96 by 96 pixels of one colour, as a PNG.
std::string pictureBytes() {
    constexpr uint32_t kSide = 96;
    std::string header;
    for (const uint32_t value : {kSide, kSide}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            header.push_back(static_cast<char>(value >> shift));
        }
    }
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB
    std::string rows;
    for (uint32_t row = 0; row < kSide; ++row) {
        // Each row opens with its filter type, 0 for none, so a row takes 1 + 96 x 3 = 289 bytes.
        rows.push_back('\0');
        for (uint32_t column = 0; column < kSide; ++column) {
            rows += "\xd8\x9a\x3a";
        }
    }
    // `compress` takes the room available and writes back the size it used, so the buffer starts
    // at the worst case and is cut afterwards.
    uLongf packedSize = compressBound(rows.size());
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
             rows.size());
    packed.resize(packedSize);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", "");
    return png;
}

}  // namespace

PaymentApi::PaymentApi(std::string token, std::string appKey, int port)
    : token_(std::move(token)), appKey_(std::move(appKey)), web(port) {
    for (const char* path : {kProducts, kOrder, kRemoveOrder, kOrderStatus}) {
        // The path is copied into the closure, which outlives this loop. The check comes first, so
        // a refused request uses up no queued reply.
        web.answerWith(path, [this, path = std::string(path)](const WebRequest& request) {
            if (!isSigned(request)) {
                ++refusals_;
                return WebReply{.body = R"({"code":403,"message":"签名错误"})", .status = 403};
            }
            return scripted(path, request);
        });
    }
    for (const char* path : {kSmsOrder, kSmsCode}) {
        web.answerWith(path,
                       [this, path = std::string(path)](const WebRequest& request) { return scripted(path, request); });
    }
}

bool PaymentApi::isSigned(const WebRequest& request) const {
    // Drops "/v1", so a GET of the products is hashed as "v1&/pay/products&GET&", then the token
    // and the signed pairs.
    const std::string path = request.path.substr(kApiPrefix.size());
    return request.field("app_key") == appKey_ &&
           request.field("_signature") ==
               upperMd5("v1&" + path + "&" + request.method + "&" + token_ + signedPairs(request));
}

WebReply PaymentApi::scripted(const std::string& path, const WebRequest& request) {
    ScriptedWeb::Answerer answerer;
    {
        const std::lock_guard lock(mutex_);
        if (auto& queue = queued_[path]; !queue.empty()) {
            WebReply reply = std::move(queue.front());
            queue.pop_front();
            return reply;
        }
        // An answerer outranks a standing reply, whichever of them was set later.
        if (const auto found = answerers_.find(path); found != answerers_.end()) {
            answerer = found->second;
        }
    }
    // Outside the lock, so that an answerer may take locks of its own.
    if (answerer) {
        return answerer(request);
    }
    const std::lock_guard lock(mutex_);
    const auto standing = standing_.find(path);
    return standing == standing_.end() ? WebReply{.body = "", .status = 404} : standing->second;
}

void PaymentApi::answer(const std::string& path, WebReply reply) {
    const std::lock_guard lock(mutex_);
    standing_[path] = std::move(reply);
}

void PaymentApi::answerWith(const std::string& path, ScriptedWeb::Answerer answerer) {
    const std::lock_guard lock(mutex_);
    answerers_[path] = std::move(answerer);
}

void PaymentApi::answerOnce(const std::string& path, WebReply reply) {
    const std::lock_guard lock(mutex_);
    queued_[path].push_back(std::move(reply));
}

std::string PaymentApi::servePicture(const std::string& name, std::chrono::milliseconds delay) {
    static const std::string bytes = pictureBytes();
    web.answer(kPicturesPrefix + name, WebReply{.body = bytes, .contentType = "image/png", .delay = delay});
    return root() + kPicturesPrefix + name;
}

// Takes the place of a picture served under the same name, and the other way round, since both set
// the path's one standing answer.
void PaymentApi::refusePicture(const std::string& name, std::chrono::milliseconds delay) {
    web.answer(kPicturesPrefix + name, WebReply{.body = "", .status = 404, .delay = delay});
}
