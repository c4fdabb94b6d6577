#include "engine/http/transfer.h"

#include <curl/curl.h>

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr int kMaxRedirects = 5;

// libcurl reads its numeric options as the C type long, whatever was passed.
bool setNumber(CURL* handle, CURLoption option, long number) {
    return curl_easy_setopt(handle, option, number) == CURLE_OK;
}

bool setText(CURL* handle, CURLoption option, const char* text) {
    return curl_easy_setopt(handle, option, text) == CURLE_OK;
}

}  // namespace

Transfer makeTransfer(const std::string& url) {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Transfer transfer(initialised ? curl_easy_init() : nullptr, curl_easy_cleanup);
    CURL* const handle = transfer.get();
    const bool ready =
        handle && setText(handle, CURLOPT_URL, url.c_str()) && setText(handle, CURLOPT_PROTOCOLS_STR, kProtocols) &&
        setText(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) && setNumber(handle, CURLOPT_FOLLOWLOCATION, 1) &&
        setNumber(handle, CURLOPT_MAXREDIRS, kMaxRedirects) && setNumber(handle, CURLOPT_SSL_VERIFYPEER, 1) &&
        setNumber(handle, CURLOPT_SSL_VERIFYHOST, 2) && setNumber(handle, CURLOPT_NOSIGNAL, 1) &&
        setNumber(handle, CURLOPT_CONNECTTIMEOUT, kHttpConnectTimeout.count()) &&
        setNumber(handle, CURLOPT_TIMEOUT, kHttpReadTimeout.count());
    if (!ready) {
        transfer.reset();
    }
    return transfer;
}

}  // namespace engine
