// What every transfer has in common, the HTTP client's and the downloads' alike.
#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace engine {

constexpr std::chrono::seconds kHttpConnectTimeout{30};
constexpr std::chrono::seconds kHttpReadTimeout{60};

// Owns a libcurl easy handle.
using Transfer = std::unique_ptr<void, void (*)(void*)>;

// A handle for the address, with both time-outs and without signals. It speaks http and https only, also after a
// redirect, and verifies certificates. Null when libcurl cannot provide that. Any thread may call.
Transfer makeTransfer(const std::string& url);

}  // namespace engine
