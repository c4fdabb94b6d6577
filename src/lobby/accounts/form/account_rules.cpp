#include "lobby/accounts/form/account_rules.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr size_t kNumberLength = 11;
constexpr size_t kMinPassword = 4;
constexpr size_t kMaxPassword = 20;

}  // namespace

namespace account_rules {

std::string mobileNumber(const std::string& number) {
    if (number.empty()) {
        return "请输入手机号码";
    }
    if (number.size() != kNumberLength) {
        return "请输入11位手机号码";
    }
    if (!std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) {
        return "号码中含有非法字符";
    }
    return {};
}

std::string shortPassword(const std::string& password) {
    if (password.size() < kMinPassword || password.size() > kMaxPassword) {
        return "长度必须是4-20个字符";
    }
    if (!std::ranges::all_of(password, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; })) {
        return "密码只能由数字或字母组成";
    }
    return {};
}

std::string repeatedShortPassword(const std::string& repeated, const std::string& first) {
    if (std::string refusal = shortPassword(repeated); !refusal.empty()) {
        return refusal;
    }
    return first.empty() || first != repeated ? "两次密码输入不一致" : "";
}

}  // namespace account_rules
