// The rules that several account panels check a field by. Each gives the reason for a refusal, or the empty text.
#pragma once

#include <string>

namespace account_rules {

// 11 digits.
std::string mobileNumber(const std::string& number);
// Letters and digits, 4 to 20 of them: the rule of a password change or retrieval.
std::string shortPassword(const std::string& password);
// The same rule, and the same text as the first entry.
std::string repeatedShortPassword(const std::string& repeated, const std::string& first);
// A game name that the profile or the fill-up registers: no digit, '#', '*' or '_' first, and at most 10 bytes in the
// lobby's charset. A name outside that charset converts to nothing and fails the length rule with it. The empty name
// is each panel's own case.
std::string gameName(const std::string& name);
// A nickname that a registration or a change registers: 4 to 16 bytes in the lobby's charset, and no space. A name
// outside that charset converts to nothing and is too short with it, unless it is too long for the rule whatever its
// characters. The empty name is each panel's own case.
std::string nickname(const std::string& name);

}  // namespace account_rules
