// What every transfer has in common, the HTTP client's and the downloads' alike.
#pragma once

#include <curl/curl.h>

#include <chrono>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

constexpr std::chrono::seconds kHttpConnectTimeout{30};
// A transfer may take as long as it needs, but one that moves less than this for that long has failed: a slow link
// still finishes a large download, and a dead one ends.
constexpr long kHttpLowSpeedBytesPerSecond = 1024;
constexpr std::chrono::seconds kHttpLowSpeedTime{30};

// Owns a libcurl easy handle.
using Transfer = std::unique_ptr<void, void (*)(void*)>;

// A handle for the address, with a connect time-out, the low-speed limit and without signals. It speaks http and
// https only and verifies certificates. One that starts on https follows redirects to https only. Null when libcurl
// cannot provide that. Any thread may call.
Transfer makeTransfer(const std::string& url);

// The certificates to trust in place of the system's, as for a private authority; empty for the system's. Set it before
// any transfer starts.
void setTrustedCertificates(std::string file);

// What a log line shows of an address: not its query, which may carry a signature or a session, and no more of the
// rest than of any text from outside, since a server may name it.
std::string loggedAddress(std::string_view url);

// Performs the transfer and logs why it failed, naming a redirect that would have left https. A caller that bounds the
// transfer itself names the results that it explains, which are not logged.
CURLcode performTransfer(const Transfer& transfer, const std::string& url,
                         std::initializer_list<CURLcode> explainedByCaller = {});

}  // namespace engine
