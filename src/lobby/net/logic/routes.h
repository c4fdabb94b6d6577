// The dispatch table: a row for each message that the client understands, kept beside the handlers of its family.
#pragma once

#include <span>

#include "lobby/net/logic/lobby_logic.h"

struct Route {
    uint16_t id;
    const char* traceName;
    const char* caption;  // for the log; null where the message is frequent or its handler tells more
    void (*deliver)(CLobbyLogic& lobby, bistream& body);
};

// Decodes a Protocol::family::Message and hands it to the overload of receive() in the file that holds the row.
#define VELMORA_ROUTE(family, id, Message, caption)                                                                 \
    Route {                                                                                                         \
        Protocol::family::id, "[TRY]Protocol::" #family "::" #id, caption, [](CLobbyLogic& lobby, bistream& body) { \
            Protocol::family::Message message;                                                                      \
            body >> message;                                                                                        \
            receive(lobby, message);                                                                                \
        }                                                                                                           \
    }

std::span<const Route> linkRoutes();
std::span<const Route> toolRoutes();
std::span<const Route> roomRoutes();
std::span<const Route> matchRoutes();
