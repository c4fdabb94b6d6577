/*
 * Prepares libcurl easy handles and runs them to completion on the calling thread. makeTransfer()
 * returns a handle with the shared options set, the caller adds its own, and performTransfer()
 * blocks until the transfer ends and hands back libcurl's result. The certificate file is one
 * value for the whole process, read without a lock whenever a handle is made.
 */
#include "engine/http/transfer.h"

#include <strings.h>

#include <algorithm>

#include "base/log.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr const char* kSecureProtocols = "https";
constexpr int kMaxRedirects = 5;

// libcurl reads its numeric options as the C type long, whatever was passed.
bool setNumber(CURL* handle, CURLoption option, long number) {
    return curl_easy_setopt(handle, option, number) == CURLE_OK;
}

bool setText(CURL* handle, CURLoption option, const char* text) {
    return curl_easy_setopt(handle, option, text) == CURLE_OK;
}

bool isSecure(const char* url) {
    return strncasecmp(url, "https://", 8) == 0;
}

std::string& trustedCertificates() {
    static std::string file;
    return file;
}

}  // namespace

std::string loggedAddress(std::string_view url) {
    return loggedText(url.substr(0, url.find('?')));
}

void setTrustedCertificates(std::string file) {
    trustedCertificates() = std::move(file);
}

Transfer makeTransfer(const std::string& url) {
    // The static is initialised once, even when several threads arrive together. A failure is
    // remembered too, and later calls then return null.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Transfer transfer(initialised ? curl_easy_init() : nullptr, curl_easy_cleanup);
    CURL* const handle = transfer.get();
    // Chosen from the first address: one that starts on http may still be redirected to either
    // protocol.
    const char* const redirects = isSecure(url.c_str()) ? kSecureProtocols : kProtocols;
    // The handle is tested first, and the chain stops at the first option that is refused.
    const bool ready =
        handle && setText(handle, CURLOPT_URL, url.c_str()) && setText(handle, CURLOPT_PROTOCOLS_STR, kProtocols) &&
        setText(handle, CURLOPT_REDIR_PROTOCOLS_STR, redirects) && setNumber(handle, CURLOPT_FOLLOWLOCATION, 1) &&
        setNumber(handle, CURLOPT_MAXREDIRS, kMaxRedirects) && setNumber(handle, CURLOPT_SSL_VERIFYPEER, 1) &&
        setNumber(handle, CURLOPT_SSL_VERIFYHOST, 2) && setNumber(handle, CURLOPT_NOSIGNAL, 1) &&
        setNumber(handle, CURLOPT_CONNECTTIMEOUT, kHttpConnectTimeout.count()) &&
        setNumber(handle, CURLOPT_LOW_SPEED_LIMIT, kHttpLowSpeedBytesPerSecond) &&
        setNumber(handle, CURLOPT_LOW_SPEED_TIME, kHttpLowSpeedTime.count()) &&
        (trustedCertificates().empty() || setText(handle, CURLOPT_CAINFO, trustedCertificates().c_str()));
    if (!ready) {
        // Frees the handle, so that no caller gets one with only some of its limits.
        transfer.reset();
    }
    return transfer;
}

CURLcode performTransfer(const Transfer& transfer, const std::string& url,
                         std::initializer_list<CURLcode> explainedByCaller) {
    const CURLcode result = curl_easy_perform(transfer.get());
    // An abort by callback is the caller's own doing, so it goes unlogged like the results the
    // caller listed.
    if (result == CURLE_OK || result == CURLE_ABORTED_BY_CALLBACK ||
        std::find(explainedByCaller.begin(), explainedByCaller.end(), result) != explainedByCaller.end()) {
        return result;
    }
    const std::string address = loggedAddress(url);
    // Only a redirect can lead an https transfer to a protocol it does not speak.
    if (result == CURLE_UNSUPPORTED_PROTOCOL && isSecure(url.c_str())) {
        WriteLog(0, "HTTP: %s redirected to an address that is not https, which is refused", address.c_str());
    } else {
        WriteLog(0, "HTTP: the transfer of %s failed: %s", address.c_str(), curl_easy_strerror(result));
    }
    return result;
}

}  // namespace engine
