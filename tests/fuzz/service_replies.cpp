// Feeds the readers of the lobby services' web replies: the play-time limit's, the announcements', the props' and
// the NPCs'. The first byte chooses the reply's kind.
#include "base/log.h"
#include "lobby/net/records/player_records.h"
#include "lobby/services/info/announce.h"
#include "lobby/services/npc/npc.h"
#include "lobby/services/playtime/defend.h"
#include "lobby/services/props/prop_logic.h"
#include "platform/model/game_data.h"
#include "support/common/fuzz_input.h"

namespace {

constexpr HTTPREQTYPES kKinds[] = {EREQ_DEFEND_SEND_INFO, EREQ_DEFEND_REAL_NAME, EREQ_DEFEND_PLAYER_INFO,
                                   EREQ_ANNOUNCE,         EREQ_PROP_LIST,        EREQ_PROP_USE,
                                   EREQ_NPC_DAY_CHECK,    EREQ_NPC_GIFT_BAG};

// The props' reader, without the downloads that a list reply would start.
class Props final : public CPropLogic {
public:
    bool DownLoadPropListConfigFile(const std::string& /*url*/, const std::string& /*localName*/) override {
        return false;
    }
    void ReqPlayerPropsData(int /*where*/) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        setLogSink({});
        CGameData& model = *CGameData::shareGameData();
        model.setOpen(Feature::kDefend, true);
        model.setOpen(Feature::kAnnounce, true);
        model.setOpen(Feature::kProp, true);
        model.SetIsOpenNPCFunction(true);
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
    CAnnounce announce;
    announce.OnRespHttpResult(kind, 0, reply.c_str());
    Props props;
    props.OnRespHttpResult(kind, 0, reply.c_str());
    CNPC npc;
    npc.ReqContentOfTheGiftBag(3);
    npc.OnRespHttpResult(kind, 0, reply.c_str());
    return 0;
}
