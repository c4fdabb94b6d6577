#include "lobby/services/store/credited_orders.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "base/format.h"
#include "base/log.h"
#include "platform/stored_values.h"

namespace {

// The stored score is written with 64 bits; an unreadable text adds to 0.
int64_t scoreOf(const std::string& text) {
    int64_t score = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
    if (error == std::errc::result_out_of_range) {
        return text.starts_with('-') ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    return error == std::errc() ? score : 0;
}

int64_t saturatingSum(int64_t score, int64_t deposit) {
    int64_t sum = 0;
    if (__builtin_add_overflow(score, deposit, &sum)) {
        return deposit > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return sum;
}

// How the record holds the order: the id itself, or the digest of a long one, which no server can make another id
// give. Should the digest fail, the whole id is kept: a record too long beats an order credited twice.
std::string keptId(const std::string& orderId) {
    if (orderId.size() <= CreditedOrders::kLongestKeptId) {
        return orderId;
    }
    std::array<unsigned char, 32> digest{};
    unsigned int length = 0;
    if (EVP_Digest(orderId.data(), orderId.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
        return orderId;
    }
    return {reinterpret_cast<const char*>(digest.data()), length};
}

// The record is a line for each text, in hexadecimal, since an order id may hold any byte and the store takes no
// zero byte: the score before the unfinished credit, the score after it, then the credited orders, oldest first.
constexpr size_t kFiguresBeforeOrders = 2;
constexpr char kDigits[] = "0123456789abcdef";

void appendLine(std::string& record, const std::string& text) {
    for (const unsigned char byte : text) {
        record += kDigits[byte >> 4];
        record += kDigits[byte & 0xf];
    }
    record += '\n';
}

std::optional<std::string> textOf(std::string_view line) {
    if (line.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string text;
    for (size_t at = 0; at < line.size(); at += 2) {
        unsigned byte = 0;
        const auto [end, error] = std::from_chars(line.data() + at, line.data() + at + 2, byte, 16);
        if (error != std::errc() || end != line.data() + at + 2) {
            return std::nullopt;
        }
        text += static_cast<char>(byte);
    }
    return text;
}

std::optional<std::vector<std::string>> textsOf(std::string_view record) {
    std::vector<std::string> texts;
    while (!record.empty()) {
        const size_t end = record.find('\n');
        std::optional<std::string> text = end == std::string_view::npos ? std::nullopt : textOf(record.substr(0, end));
        if (!text) {
            return std::nullopt;
        }
        texts.push_back(std::move(*text));
        record.remove_prefix(end + 1);
    }
    if (texts.size() < kFiguresBeforeOrders) {
        return std::nullopt;
    }
    return texts;
}

}  // namespace

CreditedOrders CreditedOrders::load() {
    CreditedOrders record;
    const std::string text = stored::load(stored::kCreditedOrders);
    if (text.empty()) {
        return record;
    }
    const std::optional<std::vector<std::string>> fields = textsOf(text);
    if (!fields) {
        WriteLog(0, "CStore:已入账订单的记录无法读取");
        return record;
    }
    record.orders_.assign(fields->begin() + kFiguresBeforeOrders, fields->end());
    const Unfinished unfinished{(*fields)[0], (*fields)[1]};
    if (!unfinished.after.empty()) {
        // Only a score that nothing has written since: a newer one came from the server, which knows the credit.
        if (stored::load(stored::kCurrentScore) == unfinished.before) {
            stored::save(stored::kCurrentScore, unfinished.after);
            WriteLog(0, "CStore:补上未写完的加分:%s", unfinished.after.c_str());
        }
        record.save({});
    }
    return record;
}

bool CreditedOrders::holds(const std::string& orderId) const {
    return std::find(orders_.begin(), orders_.end(), keptId(orderId)) != orders_.end();
}

void CreditedOrders::credit(const std::string& orderId, int64_t deposit) {
    orders_.push_back(keptId(orderId));
    while (orders_.size() > kKept) {
        orders_.pop_front();
    }
    const std::string before = stored::load(stored::kCurrentScore);
    if (before.empty()) {
        save({});
        return;
    }
    const Unfinished unfinished{before,
                                formatText("%lld", static_cast<long long>(saturatingSum(scoreOf(before), deposit)))};
    save(unfinished);
    stored::save(stored::kCurrentScore, unfinished.after);
    save({});
}

void CreditedOrders::save(const Unfinished& unfinished) const {
    std::string record;
    appendLine(record, unfinished.before);
    appendLine(record, unfinished.after);
    for (const std::string& order : orders_) {
        appendLine(record, order);
    }
    stored::save(stored::kCreditedOrders, record);
}
