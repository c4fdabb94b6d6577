#include "lobby/accounts/form/account_rules.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "base/utf8.h"
#include "bridge/sys_func.h"

namespace {

constexpr size_t kNumberLength = 11;
constexpr size_t kMinPassword = 4;
constexpr size_t kMaxPassword = 20;
constexpr size_t kMaxGameNameBytes = 10;
constexpr size_t kMinNicknameBytes = 4;
constexpr size_t kMaxNicknameBytes = 16;
// The lobby's charset writes ASCII in one byte and every other character in two.
constexpr char32_t kFirstWideCharacter = 0x80;
constexpr size_t kWideCharacterBytes = 2;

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

// The bytes that the text takes in the lobby's charset: what the conversion gives for it, also where the conversion
// gives nothing because the result passes its buffer.
size_t lobbyBytes(std::string_view text) {
    size_t bytes = 0;
    while (!text.empty()) {
        bytes += takeCodePoint(text) < kFirstWideCharacter ? 1 : kWideCharacterBytes;
    }
    return bytes;
}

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

std::string nickname(const std::string& name) {
    if (lobbyBytes(name) > kMaxNicknameBytes) {
        return "不得超过8个中文或16个字符";
    }
    std::string converted;
    SysFunc::UTF_8ToGB_18030_2000(name.c_str(), converted);
    if (converted.size() < kMinNicknameBytes) {
        return "不得少于2个中文或4个字符";
    }
    if (name.find(' ') != std::string::npos) {
        return "您的昵称包含非法字符";
    }
    return {};
}

}  // namespace account_rules
