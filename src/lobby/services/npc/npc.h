// The lobby's NPCs: small characters that walk to and fro on the main screen. Touching one may turn it into a gift
// bag, and touching the bag asks the account web API for its prize. Once an NPC day a special one, the day NPC,
// comes in place of a random one; the day is decided by the server's time.
//
// The main screen owns it, and passes on its view, every frame, widget command, web reply and temporary session.
#pragma once

#include <string>
#include <vector>

#include <json/value.h>

#include "base/random.h"
#include "lobby/services/hint.h"
#include "platform/http/request_kinds.h"

constexpr HTTPREQTYPES EREQ_NPC_DAY_CHECK = 11;
constexpr HTTPREQTYPES EREQ_NPC_GIFT_BAG = 12;

namespace npc_day {

// Whether the server time `now` begins a new NPC day after `previous`, with days that begin at `hour` local time.
bool isNewDay(int64_t previous, int64_t now, int hour);

}  // namespace npc_day

class CNPC : public HintedModule {
public:
    using Types = std::vector<int>;

    // The temporary sessions of the day check and of a gift bag.
    static constexpr int kDaySession = 8;
    static constexpr int kGiftSession = 9;

    static CNPC* CreateNPC();
    static void ReleaseNPC(CNPC* npc);

    void SetShellView(IGameShell* shell, IGameView* view) override;

    virtual void Reset();
    virtual bool OnUpdate(float dt);
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);

    // The web requests.

    virtual bool ReqIsTouchedTheSignNPC();
    virtual bool ObtainIsTouchedTheSignNPC();
    virtual bool ParseIsTouchedTheSignNPC(LONG result, const char* text);
    virtual bool ReqContentOfTheGiftBag(int type);
    virtual bool ObtainContentOfTheGiftBag(int type);
    virtual bool ParseContentOfTheGiftBag(LONG result, const char* text);
    virtual bool OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text);
    virtual void OnRespTempSession(bool ok, int kind, const std::string& session);
    virtual std::string GetTheWebEncryptionKey(int32_t areaId);

    // NPCs and gift bags.

    virtual void ShowAllShowedNPC();
    virtual void ShowAllShowedGiftBag();
    // -1 for none.
    virtual int RandCreateNPC();
    virtual void ShowNPC(int type);
    virtual void HideNPC(int type);
    virtual void HideAllNPC();
    virtual void ChangeNPC2GiftBag(int type);
    virtual void RunNPC2Right(int type);
    virtual void RunNPC2Left(int type);
    virtual void ShowFingerAni(int type, bool show);
    virtual bool RandCreateGiftBag(int type);
    virtual void ShowGiftBag(int type);
    virtual void HideGiftBag(int type);
    virtual void HideAllGiftBag();
    virtual void ShowContentOfTheGiftBag(int type, int prize);
    virtual void PlayAllGiftBagAni();
    virtual void PlayGiftBagAni(int type);

    // The records.

    virtual void SetShowGiftBagTime(int type);
    virtual int64_t GetShowGiftBagTime(int type);
    virtual void SetSvrTime(int64_t seconds);
    virtual int64_t GetSvrTime();
    virtual void GetShowedNPC(Types& types);
    virtual void AddShowedNPC(int type);
    virtual void DeleteShowedNPC(int type);
    virtual void SaveShowedNPCToLocal();
    virtual void LoadShowedNPCFromLocal(Types& types);
    virtual void GetShowedGiftBag(Types& types);
    virtual void AddShowedGiftBag(int type);
    virtual void DeleteShowedGiftBag(int type);
    virtual void SaveShowedGiftBagToLocal();
    virtual void LoadShowedGiftBagFromLocal(Types& types);
    virtual void SaveIsHadTouchTheDayNPCToLocal();
    virtual void LoadIsHadTouchTheDayNPCFromLoacl();
    virtual void SavePrizePoolHadMenory();
    virtual void LoadPrizePoolHadMenory();
    virtual void SaveIsHadShowedTheDayNPCToLoacl();
    virtual void LoadIsHadShowedTheDayNPCFromLoacl();
    virtual void SaveTadayIsFirstOpenApp();
    virtual bool LoadTadayIsFirstOpenApp();
    virtual void ResetTadayIsFirstOpenApp();
    virtual void JudgeIsNeedUpDataNPCAndGiftBagData(int64_t serverTime);
    virtual void UpDataNPCAndGiftBagData();
    virtual void SetReference(const std::string& target, const std::string& reference);
    virtual void InitNPCAniPool();

    // State, for the screens and tests.

    int prizePool() const { return prizePool_; }
    int pendingGiftBag() const { return pendingGiftBag_; }
    bool dayNpcShown() const { return dayNpcShown_; }
    bool dayNpcTouched() const { return dayNpcTouched_; }

private:
    struct Pool {
        float width = 0;
        float height = 0;
    };

    bool sendSigned(HTTPREQTYPES kind, const char* path, const char* missingLog, Json::Value arguments);
    void walk(int type, bool toRight);
    void walkEitherWay(int type);
    // With a pool that has no size, 960 wide at the widget's own height.
    Pool poolFor(const std::string& widget);
    void saveList(const char* key, const Types& types);
    void loadList(const char* key, Types& types);
    std::string playerKey(const char* format);

    Pool pool_;
    Types npcs_;
    Types giftBags_;
    bool dayNpcTouched_ = false;
    bool dayNpcShown_ = false;
    int prizePool_ = 1;
    int pendingGiftBag_ = 0;
    bool fingerShown_ = false;
    RandomStream random_;
};
