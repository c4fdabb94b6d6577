#include "table/game/module.h"

#include "table/game/game_logic.h"

namespace {

constexpr uint32_t kInterfaceVersion = 0x01110505;

// The host matches whole keys, so the three that end in a blank are never found: offline there is no service charge,
// and five doublings are allowed.
constexpr const char* kOfflineRule =
    "BasePlayTypeScore='1000';ServicePay ='10';ServicePayVip ='8';AddCap ='3';IsChat='1';IsMission='1';"
    "MaxScore='150000';MissionRat='30'";

}  // namespace

uint32_t GetInterfaceVersion() {
    return kInterfaceVersion;
}

IGameLogic* CreateGameLogicObject() {
    return new CGameLogic;
}

void DestoryGameLogicObject(IGameLogic* logic) {
    delete logic;
}

int32_t IConsoleServer::GetMaxPlayerCount() {
    return kSeatCount;
}

int32_t IConsoleServer::GetMinPlayerCount() {
    return kSeatCount;
}

IGameLogic* IConsoleServer::CreateGameLogic() {
    return CreateGameLogicObject();
}

void IConsoleServer::GetGameRule(std::string& rule) {
    rule = kOfflineRule;
}
