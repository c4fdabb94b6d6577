// Hands a table message to the one of several handlers that takes its record.
#pragma once

#include "table/protocol/message.h"

// An id that no handler takes is ignored. A malformed body throws the stream's exception.
template <typename Receiver, TableMessage... Records>
void deliverMessage(Receiver& receiver, uint16_t id, const char* data, uint16_t length,
                    void (Receiver::*... handlers)(const Records&)) {
    const auto offer = [&]<typename Record>(void (Receiver::*handler)(const Record&)) {
        if (id == Record::kMessageId) {
            Record record;
            bistream in(data, length);
            in >> record;
            (receiver.*handler)(record);
        }
    };
    (offer(handlers), ...);
}
