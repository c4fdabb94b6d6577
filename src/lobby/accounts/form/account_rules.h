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

}  // namespace account_rules
