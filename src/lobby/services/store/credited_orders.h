// The orders whose deposits were added to the stored score. A status reply may come twice, late, or after a restart;
// each order is credited once, whatever arrives.
//
// The record lies in the key/value store beside the score, under a key of its own: the score's key holds only the
// decimal that the table and the lobby read and write. The key/value store writes one key a call, so a credit writes
// the record with the order and the score before and after it, then the score, then the record without the two
// figures. A run that ends between these writes leaves the figures behind, and the next load finishes the credit when
// the score still reads as before it. However the program ends, it has recorded the order and credited its score, or
// done neither.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

class CreditedOrders {
public:
    // A status reply names the order that its request asked for; the replies that come again are those of the latest
    // orders.
    static constexpr size_t kKept = 32;
    // The server chooses the ids, of any length. A longer one is kept as its SHA-256 digest, so that the record stays
    // small whatever the server sends.
    static constexpr size_t kLongestKeptId = 64;

    // The record as stored, after finishing a credit that an earlier run left between its writes. A record that
    // cannot be read counts as empty.
    static CreditedOrders load();

    bool holds(const std::string& orderId) const;
    // Adds the deposit to the stored score, when a score is stored, and records the order. The sum saturates.
    void credit(const std::string& orderId, int64_t deposit);

private:
    // The stored score before and after a credit whose score may not be written yet; empty when there is none.
    struct Unfinished {
        std::string before;
        std::string after;
    };

    void save(const Unfinished& unfinished) const;

    std::deque<std::string> orders_;
};
