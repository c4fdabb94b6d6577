#include "support/web/payment_api.h"

#include <openssl/evp.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "support/common/paths.h"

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
    std::string pairs = request.method == "GET" ? request.query : request.body;
    if (request.method == "GET") {
        const size_t signature = pairs.find("_signature=");
        const size_t next = signature == std::string::npos ? std::string::npos : pairs.find('&', signature);
        pairs = next == std::string::npos ? "" : pairs.substr(next);
    }
    std::erase_if(pairs, [](char letter) { return letter == '&' || letter == '='; });
    return pairs;
}

// Any picture will do: the launch picture that the assets hold.
std::string pictureBytes() {
    std::ifstream file(assetsFolder() + "Default@2x.png", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

PaymentApi::PaymentApi(std::string token, std::string appKey) : token_(std::move(token)), appKey_(std::move(appKey)) {
    for (const char* path : {kProducts, kOrder, kRemoveOrder, kOrderStatus}) {
        web.answerWith(path, [this, path = std::string(path)](const WebRequest& request) {
            if (!isSigned(request)) {
                ++refusals_;
                return WebReply{.body = R"({"code":403,"message":"签名错误"})", .status = 403};
            }
            return scripted(path);
        });
    }
    for (const char* path : {kSmsOrder, kSmsCode}) {
        web.answerWith(path, [this, path = std::string(path)](const WebRequest&) { return scripted(path); });
    }
}

bool PaymentApi::isSigned(const WebRequest& request) const {
    const std::string path = request.path.substr(kApiPrefix.size());
    return request.field("app_key") == appKey_ &&
           request.field("_signature") ==
               upperMd5("v1&" + path + "&" + request.method + "&" + token_ + signedPairs(request));
}

WebReply PaymentApi::scripted(const std::string& path) {
    const std::lock_guard lock(mutex_);
    if (auto& queue = queued_[path]; !queue.empty()) {
        WebReply reply = std::move(queue.front());
        queue.pop_front();
        return reply;
    }
    const auto standing = standing_.find(path);
    return standing == standing_.end() ? WebReply{.body = "", .status = 404} : standing->second;
}

void PaymentApi::answer(const std::string& path, WebReply reply) {
    const std::lock_guard lock(mutex_);
    standing_[path] = std::move(reply);
}

void PaymentApi::answerOnce(const std::string& path, WebReply reply) {
    const std::lock_guard lock(mutex_);
    queued_[path].push_back(std::move(reply));
}

std::string PaymentApi::servePicture(const std::string& name) {
    static const std::string bytes = pictureBytes();
    web.answer(kPicturesPrefix + name, WebReply{.body = bytes, .contentType = "image/png"});
    return root() + kPicturesPrefix + name;
}

void PaymentApi::refusePicture(const std::string& name) {
    web.answer(kPicturesPrefix + name, WebReply{.body = "", .status = 404});
}
