// Feeds the readers of the lobby services' web replies. The first byte chooses the reply's kind.
#include "base/log.h"
#include "lobby/net/records/player_records.h"
#include "lobby/services/playtime/defend.h"
#include "platform/model/game_data.h"
#include "support/common/fuzz_input.h"

namespace {

constexpr HTTPREQTYPES kKinds[] = {EREQ_DEFEND_SEND_INFO, EREQ_DEFEND_REAL_NAME, EREQ_DEFEND_PLAYER_INFO};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        setLogSink({});
        CGameData::shareGameData()->setOpen(Feature::kDefend, true);
        return true;
    }();
    (void)ready;
    FuzzInput input(data, size);
    const HTTPREQTYPES kind = kKinds[input.byte() % std::size(kKinds)];
    const std::string reply(input.bytes(size));
    // The limit does not apply to this one, so that a verified name logs nobody in again.
    CDefend defend;
    defend.SetDefend(0, TLOBBYPLAYERDATA{.areaid = 1, .adultMark = 1, .identityMark = 1});
    defend.OnRespHttpResult(kind, 0, reply.c_str());
    defend.OnUpdate(1.0f);
    defend.IsDefendOverTimes();
    return 0;
}
