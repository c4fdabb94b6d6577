// The dispatch table: a row for each message that the client understands, kept beside the handlers of its family.
#pragma once

#include <span>

#include "lobby/net/logic/lobby_logic.h"

struct Route {
    uint16_t id;
    const char* traceName;
    void (*deliver)(CLobbyLogic& lobby, bistream& body);
};

// Decodes a Protocol::family::Message and hands it to the overload of receive() in the file that holds the row.
#define VELMORA_ROUTE(family, id, Message)                                                                 \
    Route {                                                                                                \
        Protocol::family::id, "[TRY]Protocol::" #family "::" #id, [](CLobbyLogic& lobby, bistream& body) { \
            Protocol::family::Message message;                                                             \
            body >> message;                                                                               \
            receive(lobby, message);                                                                       \
        }                                                                                                  \
    }

std::span<const Route> linkRoutes();
std::span<const Route> toolRoutes();
std::span<const Route> roomRoutes();
std::span<const Route> matchRoutes();
