// The events of the client interface that concern a screen as a whole. The records are packed and start zeroed;
// their texts end in a zero inside the field. They never leave the process, so pointers keep their full width.
#pragma once

#include <cstring>
#include <optional>

#include "base/types.h"

class GUI;

namespace EventId {
constexpr UINT kChildCmd = 1;
constexpr UINT kSetTVKeyFocus = 4;
constexpr UINT kStartCfgAni = 5;
constexpr UINT kLoadRes = 7;
constexpr UINT kCreateCfgGui = 8;
constexpr UINT kGetCfgGui = 9;
constexpr UINT kUpdateCfgGui = 10;
constexpr UINT kArrange = 15;
}  // namespace EventId

constexpr size_t kEventKeySize = 64;
constexpr size_t kEventFileSize = 256;

namespace ClientInterface::EVENT::BASIC {

#pragma pack(push, 1)

// The one event from view to shell: a command of the widget with that key.
struct EventChildCmd {
    static constexpr UINT kId = EventId::kChildCmd;
    void reset() { *this = {}; }

    char key[kEventKeySize] = {};
    UINT command = 0;
    CommandParam wparam = 0;
    CommandParam lparam = 0;
};

struct EventSetTVKeyFocus {
    static constexpr UINT kId = EventId::kSetTVKeyFocus;
    char key[kEventKeySize] = {};
};

// Answered with the time of the longest animation started, in milliseconds.
struct EventStartCfgAni {
    static constexpr UINT kId = EventId::kStartCfgAni;
    BOOL show = FALSE;
};

struct EventCreateCfgGui {
    static constexpr UINT kId = EventId::kCreateCfgGui;
    char file[kEventFileSize] = {};
    char key[kEventKeySize] = {};
    char id[kEventKeySize] = {};
};

// The view writes the widget. An empty key asks for the parent widget of the screen.
struct EventGetCfgGui {
    static constexpr UINT kId = EventId::kGetCfgGui;
    char key[kEventKeySize] = {};
    GUI* widget = nullptr;
};

struct EventUpdateCfgGui {
    static constexpr UINT kId = EventId::kUpdateCfgGui;
    char file[kEventFileSize] = {};
    char key[kEventKeySize] = {};
    char id[kEventKeySize] = {};
    BYTE reserved = 0;
};

// An empty key means the root.
struct EventArrange {
    static constexpr UINT kId = EventId::kArrange;
    char key[kEventKeySize] = {};
};

#pragma pack(pop)

static_assert(sizeof(EventChildCmd) == 68 + 2 * sizeof(void*));
static_assert(sizeof(EventSetTVKeyFocus) == 64);
static_assert(sizeof(EventStartCfgAni) == 1);
static_assert(sizeof(EventCreateCfgGui) == 384);
static_assert(sizeof(EventGetCfgGui) == 64 + sizeof(void*));
static_assert(sizeof(EventUpdateCfgGui) == 385);
static_assert(sizeof(EventArrange) == 64);

}  // namespace ClientInterface::EVENT::BASIC

// A copy of the record behind `data`; nothing when it is missing or the length is not exactly the record's.
template <typename Event>
std::optional<Event> readEvent(const char* data, UINT length) {
    if (!data || length != sizeof(Event)) {
        return std::nullopt;
    }
    Event event;
    std::memcpy(&event, data, sizeof event);
    return event;
}
