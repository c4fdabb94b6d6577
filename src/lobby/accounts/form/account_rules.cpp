#include "lobby/accounts/form/account_rules.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "bridge/sys_func.h"

namespace {

constexpr size_t kNumberLength = 11;
constexpr size_t kMinPassword = 4;
constexpr size_t kMaxPassword = 20;
constexpr size_t kMaxGameNameBytes = 10;

struct FirstCharacterRule {
    bool (*refuses)(unsigned char);
    const char* reason;
};

constexpr auto kFirstCharacterRules = std::to_array<FirstCharacterRule>({
    {[](unsigned char c) { return std::isdigit(c) != 0; }, "第一位不得为数字"},
    {[](unsigned char c) { return c == '#'; }, "第一位不得为井号"},
    {[](unsigned char c) { return c == '*'; }, "第一位不得为星号"},
    {[](unsigned char c) { return c == '_'; }, "第一位不得为下划线"},
});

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

std::string gameName(const std::string& name) {
    if (name.empty()) {
        return {};
    }
    for (const FirstCharacterRule& rule : kFirstCharacterRules) {
        if (rule.refuses(static_cast<unsigned char>(name.front()))) {
            return rule.reason;
        }
    }
    std::string converted;
    SysFunc::UTF_8ToGB_18030_2000(name.c_str(), converted);
    if (converted.empty() || converted.size() > kMaxGameNameBytes) {
        return "不得超过5个中文或10个字符";
    }
    return {};
}

}  // namespace account_rules
