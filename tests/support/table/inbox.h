// The table messages that one user has received.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "table/protocol/mahjong_messages.h"
#include "table/protocol/message.h"

// Keeps a user's messages as raw bytes in order of arrival and decodes them when a test asks. The
// typed queries pick bodies by the record's message id and decode those, so the other kinds are
// never touched. Nothing is consumed by reading; messages stay until clear.
class Inbox {
public:
    struct Message {
        uint16_t id;
        std::string body;

        bool operator==(const Message&) const = default;
    };

    // The length is passed on because a body may contain zero bytes.
    void add(uint16_t id, const char* data, size_t length) { messages.push_back({id, std::string(data, length)}); }
    void clear() { messages.clear(); }

    std::vector<int> ids() const {
        std::vector<int> found;
        for (const Message& message : messages) {
            found.push_back(message.id);
        }
        return found;
    }

    std::vector<std::string> bodies(uint16_t id) const {
        std::vector<std::string> found;
        for (const Message& message : messages) {
            if (message.id == id) {
                found.push_back(message.body);
            }
        }
        return found;
    }

    template <TableMessage Record>
    std::vector<Record> all() const {
        std::vector<Record> records;
        for (const std::string& body : bodies(Record::kMessageId)) {
            // A body that does not decode is not skipped: value() is called without a check.
            records.push_back(decodeMessage<Record>(body.data(), body.size()).value());
        }
        return records;
    }

    template <TableMessage Record>
    size_t count() const {
        // Counts by id without decoding.
        return bodies(Record::kMessageId).size();
    }

    // The GameStep of each msgGameStep, in order.
    std::vector<int> steps() const {
        std::vector<int> found;
        for (const msgGameStep& record : all<msgGameStep>()) {
            found.push_back(record.step);
        }
        return found;
    }

    // Throws when none has come.
    template <TableMessage Record>
    Record last() const {
        // Decodes all of the kind, so the earlier ones must be readable too.
        const std::vector<Record> records = all<Record>();
        if (records.empty()) {
            throw std::runtime_error("no message " + std::to_string(Record::kMessageId));
        }
        return records.back();
    }

    // Open to writers as well: OfflineGame appends here directly.
    std::vector<Message> messages;
};
