#include <unordered_map>

#include "base/log.h"
#include "lobby/net/logic/routes.h"
#include "lobby/net/protocol/tool.h"

namespace {

const Route* findRoute(uint16_t id) {
    // Most packets in a row carry the same message, table messages above all, so the last route is kept.
    thread_local const Route* last = nullptr;
    if (last && last->id == id) {
        return last;
    }
    static const auto routes = [] {
        std::unordered_map<uint16_t, const Route*> byId;
        for (const std::span<const Route> family : {linkRoutes(), toolRoutes(), roomRoutes(), matchRoutes()}) {
            for (const Route& route : family) {
                byId.emplace(route.id, &route);
            }
        }
        return byId;
    }();
    const auto found = routes.find(id);
    if (found == routes.end()) {
        return nullptr;
    }
    last = found->second;
    return last;
}

}  // namespace

void CLobbyLogic::OnReceivePacket(uint16_t id, char* body, uint16_t length) {
    // The logout's reply needs no key, since nobody reads its body.
    if (cancelled_ && id != Protocol::V20::Tool::CMDT_RESPLOBBYPLAYERLEAVE) {
        return;
    }
    OnPacketDecrypt(body, body, length);
    const Route* route = findRoute(id);
    if (!route) {
        OnPacketDefault(static_cast<int16_t>(id), body, length);
        return;
    }
    OnPrintProtocol(route->traceName, static_cast<int16_t>(id), body, length);
    if (route->caption) {
        WriteLog(0, "%s", route->caption);
    }
    bistream stream(body, length);
    route->deliver(*this, stream);
}

void CLobbyLogic::OnPacketDefault(int16_t id, const char* body, int length) {
    listener().OnRespReceiveXY(id, body, length);
}
