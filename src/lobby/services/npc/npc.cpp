// The NPCs on the lobby's screen, their gift bags, and what is kept of them.
#include "lobby/services/npc/npc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/base_func.h"
#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "bridge/sys_func.h"
#include "gui/bindings/widgets/commands.h"
#include "gui/config/binder/commands.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/net/lobby.h"
#include "lobby/services/model.h"
#include "lobby/services/module_factory.h"
#include "platform/analytics/data_collect.h"
#include "platform/stored_values.h"

namespace {

// Runs the NPCs that walk about the lobby's screen and the gift bags they turn into when clicked.
// Server time decides whether a new day starts, which clears the screen and brings the day's NPC,
// or whether a random one may appear. From there the widget commands drive it: the end of a walk
// starts the walk back, a click hides the NPC and may drop a bag, and a click on the bag asks for
// its content. The lists of what is shown live in memory and are mirrored in stored values, from
// which they can be shown again. SetShellView must come first, as it resets the state and measures
// the pool in which the NPCs walk.
constexpr const char* kPoolKey = "KW_NPC_ANI_POOL";
// These formats work both ways: keyOf writes a type into them and typeIn reads it back from a
// widget's key.
constexpr const char* kNpcFormat = "KW_NPC_ANI_%d";
constexpr const char* kChangeFormat = "KW_NPC_TO_GIFT_BAG_ANI_%d";
constexpr const char* kBagFormat = "KW_NPC_GIFT_BAG_%d";
constexpr const char* kFingerFormat = "KW_NPC_FINGER_ANI_%d";
constexpr const char* kPrizeFormat = "KW_GIFT_BAG_VALUE_ANI_%d";

constexpr UINT kBagAnimation = 143;
constexpr UINT kFingerAnimation = 146;
constexpr UINT kPrizeAnimation = 147;
// The walk's action goes by the same id as the command that reports its end, so StopAction with it
// stops the walk.
constexpr UINT kMoveAction = Command::kMoveFinish;
constexpr UINT kScaleFrames = 10;
constexpr float kPressedScale = 0.6f;
// Two pixels a frame: a walk of 500 pixels takes 250 frames.
constexpr float kFramesPerPixel = 0.5f;
constexpr float kFallbackPoolWidth = 960;
// Draws are taken modulo this, and as a chance it means certainty, since no remainder exceeds it.
constexpr int kPercent = 100;
constexpr int kBagSpread = 500;
constexpr int kBagLeft = 100;

std::string keyOf(const char* format, int type) {
    return formatText(format, type);
}

// The type in a key of that form, or nothing.
std::optional<int> typeIn(std::string_view key, const char* format) {
    int type = 0;
    char rest = 0;
    // sscanf needs a terminated string, which a string_view does not promise.
    const std::string text(key);
    // The added %c catches whatever follows the number. "KW_NPC_ANI_7" fills one field and gives
    // 7, "KW_NPC_ANI_7x" fills two and gives nothing, and "KW_NPC_ANI_POOL" fills none.
    return std::sscanf(text.c_str(), (std::string(format) + "%c").c_str(), &type, &rest) == 1 ? std::optional(type)
                                                                                              : std::nullopt;
}

int64_t storedNumber(const std::string& key, int64_t absent) {
    std::string text;
    // The absent value stands in only when nothing is stored; stored text that does not start with
    // a number reads as 0.
    return SysFunc::LoadStringData(key.c_str(), text) ? std::atoll(text.c_str()) : absent;
}

void reportTouch(const char* eventId, const char* name, const char* typeField, const std::string& key,
                 const char* counted) {
    CDataCollect& collector = *CDataCollect::sharedData();
    // One touch makes two reports: an event with the widget's key and the current scene, and an
    // entry for the button label under the NPC module.
    collector.onCustomTimesEveVQ(eventId, name,
                                 {{"事件类型", name}, {typeField, key}, {"场景", collector.sceneName()}});
    collector.pushDatas_Range("NPC模块", CDataCollect::kButtonLabel, CDataCollect::kButtonRanges, counted);
}

}  // namespace

// Tells whether the daily hour has been passed between two times. A later year or month counts
// whatever the hour, and an earlier one does not count.
bool npc_day::isNewDay(int64_t previous, int64_t now, int hour) {
    const CalendarTime before = toCalendar(previous);
    const CalendarTime after = toCalendar(now);
    if (before.year != after.year) {
        return after.year > before.year;
    }
    if (before.month != after.month) {
        return after.month > before.month;
    }
    if (before.day != after.day) {
        // With the hour at 5, going from 23:00 to 03:00 the next day is still the same day, but
        // going on to 06:00 is a new one. So is 04:00 to 03:00 the next day, as 5 o'clock lay
        // between.
        return before.hour <= hour || after.hour >= hour;
    }
    // Within one date the hour itself must be crossed: 04:00 to 05:00 is a new day, 05:00 to 09:00
    // is not.
    return after.hour >= hour && before.hour < hour;
}

CNPC* CNPC::CreateNPC() {
    return ModuleFactory<CNPC>::create();
}

void CNPC::ReleaseNPC(CNPC* npc) {
    delete npc;
}

void CNPC::SetShellView(IGameShell* shell, IGameView* view) {
    // The base class takes the view before the pool widget is arranged and measured through it.
    HintedModule::SetShellView(shell, view);
    Reset();
    InitNPCAniPool();
}

void CNPC::Reset() {
    random_.seed(currentSeconds());
    // The default for a player with nothing stored; LoadPrizePoolHadMenory at the end replaces it
    // when there is a record. That record's key holds the player's area and number, so the
    // player's data must be in the model by now.
    prizePool_ = 1;
    // Only the lists in memory are emptied. The stored ones remain for ShowAllShowedNPC and
    // ShowAllShowedGiftBag.
    npcs_.clear();
    giftBags_.clear();
    pendingGiftBag_ = 0;
    dayNpcTouched_ = false;
    dayNpcShown_ = false;
    fingerShown_ = false;
    LoadPrizePoolHadMenory();
}

void CNPC::InitNPCAniPool() {
    ArrangeCfgGui(kPoolKey);
    tagSize size;
    GetSize(kPoolKey, size);
    // A height of 0 marks a pool that could not be measured, and poolFor tests for it. Otherwise
    // the height is also the y at which NPCs and restored bags are placed.
    pool_ = size.width > 0 && size.height > 0 ? Pool{size.width, size.height} : Pool{kFallbackPoolWidth, 0};
}

bool CNPC::OnUpdate(float dt) {
    hint().OnUpdate(dt);
    return true;
}

CNPC::Pool CNPC::poolFor(const std::string& widget) {
    if (pool_.width > 0 && pool_.height > 0) {
        return pool_;
    }
    tagPoint own;
    GetStartPos(widget, own);
    // Without a measured pool the widget keeps its own y from the layout.
    return {kFallbackPoolWidth, own.y};
}

// Commands.

int CNPC::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    // While the function is closed the hints do not get the command either.
    if (!gameData().GetIsOpenNPCFunction()) {
        return 0;
    }
    const std::optional<int> npc = typeIn(key, kNpcFormat);
    const std::optional<int> bag = typeIn(key, kBagFormat);
    if (command == Command::kMoveFinish && npc) {
        // The lowest bit tells which way the finished walk went and the rest is the type. For type
        // 7, 15 is the end of a walk to the right, so it turns left; 14 turns it right.
        const auto notifyId = static_cast<int>(wparam);
        (notifyId % 2 != 0) ? RunNPC2Left(notifyId / 2) : RunNPC2Right(notifyId / 2);
    } else if (command == Command::kMouseLButton && npc && wparam == PressState::kDown) {
        // A press shrinks the NPC and holds it still. The click that may follow replaces it, and
        // when the mouse leaves it grows back and walks on.
        AutoScaleTo(std::string(key), kScaleFrames, kPressedScale, kPressedScale, 0, 0);
        StopAction(std::string(key), kMoveAction);
        StopAni(std::string(key), FALSE);
        reportTouch("80500", "NPC点击事件", "NPC类型", std::string(key), "点击NPC");
    } else if (command == Command::kMouseLButton && npc && wparam == PressState::kClick) {
        ShowFingerAni(*npc, false);
        // The change animation plays for each click, before the draw decides whether a bag is
        // really left behind.
        ChangeNPC2GiftBag(*npc);
        HideNPC(*npc);
        if (RandCreateGiftBag(*npc)) {
            ShowGiftBag(*npc);
        }
    } else if (command == Command::kMouseLButton && bag && wparam == PressState::kClick) {
        constexpr int kOpenSeconds = 15;
        hint().ShowLoading(TRUE, kOpenSeconds, "正在玩命为你打开礼包中...");
        ReqContentOfTheGiftBag(*bag);
        reportTouch("80502", "NPC包裹点击事件", "包裹类型类型", std::string(key), "包裹点击");
    } else if (command == Command::kMouseLeave && npc) {
        AutoScaleTo(std::string(key), kScaleFrames, 1.0f, 1.0f, 0, 0);
        walkEitherWay(*npc);
        if (*npc == gameData().GetDayNPCType()) {
            // Set in memory only; SaveIsHadTouchTheDayNPCToLocal is what stores it.
            dayNpcTouched_ = true;
        }
    } else if (command == Command::kAniPlayFinish && typeIn(key, kPrizeFormat)) {
        // The prize animation has ended, so the player's data is asked for again. There may be no
        // lobby at this moment.
        if (CLobby30* lobby = CLobbyManager::shareLobbyManager()->GetLobby()) {
            lobby->ReqPlayerGameData();
        }
    }
    hint().OnUICommand(key, command, wparam, lparam);
    return 0;
}

// NPCs.

void CNPC::JudgeIsNeedUpDataNPCAndGiftBagData(int64_t serverTime) {
    // The old time must be read before the new one is stored; the other way round, both would be
    // equal and no new day would be found.
    const int64_t previous = GetSvrTime();
    SetSvrTime(serverTime);
    if (npc_day::isNewDay(previous, serverTime, gameData().GetNPCUpDataTime())) {
        // The clearing comes first, as it would otherwise take the day's NPC away again.
        UpDataNPCAndGiftBagData();
        ShowNPC(gameData().GetDayNPCType());
        dayNpcShown_ = true;
        SaveIsHadShowedTheDayNPCToLoacl();
    } else if (const int type = RandCreateNPC(); type != -1) {
        ShowNPC(type);
    }
}

void CNPC::UpDataNPCAndGiftBagData() {
    // The loop runs over a copy, because HideNPC erases from npcs_ itself. The other loops over
    // Types(...) that hide things do the same.
    for (const int type : Types(npcs_)) {
        HideNPC(type);
    }
    for (const int type : Types(giftBags_)) {
        HideGiftBag(type);
    }
    SysFunc::RemoveData(stored::kShownNpcs);
    SysFunc::RemoveData(stored::kShownGiftBags);
    prizePool_ = 1;
    SavePrizePoolHadMenory();
    // Until the next bag drops, NPCs and bags get the full chance again.
    ResetTadayIsFirstOpenApp();
}

// A draw above the chance fails, so a chance of 0 still lets a draw of 0 pass.
int CNPC::RandCreateNPC() {
    CGameData::Ids types;
    gameData().GetRandNPCTypeList(types);
    // A full screen ends it before any draw is made.
    if (static_cast<int>(npcs_.size()) >= gameData().GetMaxNPCCountOnSameTime()) {
        return -1;
    }
    // "First open" lasts until a gift bag has dropped, not just for one start of the game. During
    // it the chance is 100, which no draw exceeds.
    const int chance = LoadTadayIsFirstOpenApp() ? kPercent : gameData().GetRandNPCProbability();
    if (random_.next() % kPercent > chance || types.empty()) {
        return -1;
    }
    return types[static_cast<size_t>(random_.next()) % types.size()];
}

void CNPC::ShowNPC(int type) {
    // A type is on the screen at most once, as its widget key is made from the type.
    if (std::ranges::find(npcs_, type) != npcs_.end()) {
        return;
    }
    AddShowedNPC(type);
    const std::string key = keyOf(kNpcFormat, type);
    tagSize size;
    GetSize(key, size);
    const Pool pool = poolFor(key);
    const auto room = static_cast<int>(pool.width - size.width);
    // A pool of 960 and an NPC of 160 leave 800, so x is drawn from 0 to 799. Without room to
    // spare the NPC starts at 0, which also avoids a remainder by 0.
    const int x = room > 0 ? random_.next() % room : 0;
    SetStartPos(key, static_cast<float>(x), std::trunc(pool.height));
    walkEitherWay(type);
}

// An odd draw walks left.
void CNPC::walkEitherWay(int type) {
    if (random_.next() % 2 != 0) {
        RunNPC2Left(type);
    } else {
        RunNPC2Right(type);
    }
}

void CNPC::RunNPC2Left(int type) {
    walk(type, false);
}

void CNPC::RunNPC2Right(int type) {
    walk(type, true);
}

// 120 pixels a second, to the pool's end and back.
void CNPC::walk(int type, bool toRight) {
    const std::string key = keyOf(kNpcFormat, type);
    // An earlier walk may still be under way and would pull the widget along with the new one.
    StopAction(key, kMoveAction);
    SetFlipX(key, toRight);
    ReStartAni(key, -1, 1, FALSE);
    // The finger points at the first NPC to walk after a Reset, and only while the day's first bag
    // has not dropped.
    if (LoadTadayIsFirstOpenApp() && !fingerShown_) {
        fingerShown_ = true;
        ShowFingerAni(type, true);
    }
    tagPoint start;
    tagSize size;
    GetStartPos(key, start);
    GetSize(key, size);
    if (toRight) {
        const float end = pool_.width - size.width;
        // The end is the pool's width less the NPC's: 960 and 160 give 800, and from x 300 that
        // takes 250 frames. An NPC beyond the end gets 0, as a negative float must not be
        // converted to an unsigned number.
        const auto frames = static_cast<UINT>(std::max(0.0f, std::trunc((end - start.x) * kFramesPerPixel)));
        // The last argument comes back as the wparam of kMoveFinish: twice the type, plus 1 for a
        // walk to the right. OnUICommand takes it apart, so both must change together.
        AutoMoveTo(key, end, start.y, frames, 0, static_cast<UINT>(2 * type + 1));
    } else {
        AutoMoveTo(key, 0, start.y, static_cast<UINT>(std::max(0.0f, std::trunc(start.x * kFramesPerPixel))), 0,
                   static_cast<UINT>(2 * type));
    }
}

void CNPC::ShowFingerAni(int type, bool show) {
    const std::string key = keyOf(kFingerFormat, type);
    SetRender(key, show);
    if (show) {
        ReStartAniByID(key, kFingerAnimation);
    } else {
        StopAni(key, FALSE);
    }
}

void CNPC::HideNPC(int type) {
    DeleteShowedNPC(type);
    const std::string key = keyOf(kNpcFormat, type);
    StopAni(key, FALSE);
    StopAction(key, kMoveAction);
    SetRender(key, FALSE);
}

void CNPC::HideAllNPC() {
    for (const int type : Types(npcs_)) {
        HideNPC(type);
    }
    // HideNPC shortens the list in memory alone, so the stored one is removed here.
    SysFunc::RemoveData(stored::kShownNpcs);
}

void CNPC::ShowAllShowedNPC() {
    Types stored;
    // The stored list is read in full first, because each ShowNPC below overwrites it with npcs_.
    LoadShowedNPCFromLocal(stored);
    // Goes from the last stored to the first, "3#5#7#" giving 7, 5, 3, and ends at the first type
    // that is on the screen already.
    for (auto type = stored.rbegin(); type != stored.rend(); ++type) {
        if (std::ranges::find(npcs_, *type) != npcs_.end()) {
            break;
        }
        ShowNPC(*type);
    }
}

void CNPC::ChangeNPC2GiftBag(int type) {
    const std::string key = keyOf(kChangeFormat, type);
    SetReference(key, keyOf(kNpcFormat, type));
    ReStartAni(key, 1, 1, FALSE);
}

void CNPC::SetReference(const std::string& target, const std::string& reference) {
    tagPoint place;
    tagSize referenceSize;
    tagSize targetSize;
    GetWorldPos(reference, place);
    GetSize(reference, referenceSize);
    GetSize(target, targetSize);
    // Lays the target's centre on the reference's: a reference at x 100 and 80 wide puts a target
    // 40 wide at 120. World positions are used, so the two need not share a parent.
    SetWorldPos(target, place.x + referenceSize.width / 2 - targetSize.width / 2,
                place.y + referenceSize.height / 2 - targetSize.height / 2);
}

// Gift bags.

bool CNPC::RandCreateGiftBag(int type) {
    // The least time between two bags of one type, set in minutes: 10 means 600 seconds. A type
    // without a record counts from 0 and so passes.
    if (currentSeconds() - GetShowGiftBagTime(type) < int64_t{gameData().GetDropGiftBagShortestTime()} * 60) {
        return false;
    }
    const int chance = LoadTadayIsFirstOpenApp() ? kPercent : gameData().GetRandGiftBagProbability();
    // An empty prize pool refuses the bag even when the draw, or the full chance of the first
    // open, would allow it.
    if (random_.next() % kPercent > chance || prizePool_ == 0) {
        return false;
    }
    // The first bag granted ends the first open, and from here on the model's chances apply.
    SaveTadayIsFirstOpenApp();
    return true;
}

void CNPC::ShowGiftBag(int type) {
    if (std::ranges::find(giftBags_, type) != giftBags_.end()) {
        return;
    }
    AddShowedGiftBag(type);
    // Starts the waiting time that RandCreateGiftBag checks for this type.
    SetShowGiftBagTime(type);
    const std::string key = keyOf(kBagFormat, type);
    SetReference(key, keyOf(kNpcFormat, type));
    SetRender(key, TRUE);
    PlayGiftBagAni(type);
}

void CNPC::HideGiftBag(int type) {
    DeleteShowedGiftBag(type);
    SetRender(keyOf(kBagFormat, type), FALSE);
}

void CNPC::HideAllGiftBag() {
    for (const int type : Types(giftBags_)) {
        HideGiftBag(type);
    }
    // Needed when the list in memory is empty but an earlier one is still stored, since the loop
    // then does nothing.
    SysFunc::RemoveData(stored::kShownGiftBags);
}

void CNPC::ShowAllShowedGiftBag() {
    Types stored;
    LoadShowedGiftBagFromLocal(stored);
    for (auto type = stored.rbegin(); type != stored.rend(); ++type) {
        if (std::ranges::find(giftBags_, *type) != giftBags_.end()) {
            break;
        }
        // A bag shown again is not a new drop, so its time is not renewed as ShowGiftBag would do.
        AddShowedGiftBag(*type);
        const std::string key = keyOf(kBagFormat, *type);
        tagSize size;
        GetSize(key, size);
        const Pool pool = poolFor(key);
        // Its NPC's place is not known any more, so x is drawn anew from 100 to 599, or is 0 in a
        // pool no wider than the bag.
        const int x = pool.width > size.width ? kBagLeft + random_.next() % kBagSpread : 0;
        SetStartPos(key, static_cast<float>(x), std::trunc(pool.height));
        SetRender(key, TRUE);
        PlayGiftBagAni(*type);
    }
}

void CNPC::ShowContentOfTheGiftBag(int type, int prize) {
    const std::string key = keyOf(kPrizeFormat, type);
    // The prize rises from the bag's place. When its animation ends, OnUICommand asks for the
    // player's data.
    SetReference(key, keyOf(kBagFormat, type));
    hint().ReStartAniByID(key, prize, kPrizeAnimation);
}

void CNPC::PlayAllGiftBagAni() {
    for (const int type : Types(giftBags_)) {
        PlayGiftBagAni(type);
    }
}

void CNPC::PlayGiftBagAni(int type) {
    ReStartAniByID(keyOf(kBagFormat, type), kBagAnimation);
}

// The records.

void CNPC::SetShowGiftBagTime(int type) {
    // Kept by type alone and taken from this device's clock, while the server time and the prize
    // pool are kept for each player.
    stored::save(keyOf(stored::kGiftBagTouchedFormat, type), std::to_string(currentSeconds()));
}

int64_t CNPC::GetShowGiftBagTime(int type) {
    return storedNumber(keyOf(stored::kGiftBagTouchedFormat, type), 0);
}

std::string CNPC::playerKey(const char* format) {
    const TLOBBYPLAYERDATA& self = gameData().GetSelfData();
    // The area and the number keep the records of several players on one device apart. The format
    // must have a place for both.
    return formatText(format, self.areaid, self.numid);
}

void CNPC::SetSvrTime(int64_t seconds) {
    stored::save(playerKey(stored::kServerTimeFormat), std::to_string(seconds));
}

// Nothing stored makes it now, as the day decision reads it.
int64_t CNPC::GetSvrTime() {
    return storedNumber(playerKey(stored::kServerTimeFormat), currentSeconds());
}

void CNPC::GetShowedNPC(Types& types) {
    types = npcs_;
}

void CNPC::AddShowedNPC(int type) {
    // Does not look for duplicates; the callers check the list first.
    npcs_.push_back(type);
    SaveShowedNPCToLocal();
}

void CNPC::DeleteShowedNPC(int type) {
    if (const auto found = std::ranges::find(npcs_, type); found != npcs_.end()) {
        npcs_.erase(found);
    }
}

void CNPC::saveList(const char* key, const Types& types) {
    // An empty list is kept as no record at all.
    if (types.empty()) {
        SysFunc::RemoveData(key);
        return;
    }
    std::string text;
    for (const int type : types) {
        // Each type is followed by the separator, the last one too: 3 and 5 become "3#5#".
        text += std::to_string(type) + "#";
    }
    stored::save(key, text);
}

void CNPC::loadList(const char* key, Types& types) {
    std::string text;
    SysFunc::LoadStringData(key, text);
    CBaseFunc::Texts pieces;
    CBaseFunc::stovs(text, "#", pieces);
    for (const std::string& piece : pieces) {
        // The separator at the end can leave an empty piece, which is no type. What is read is
        // added to the types already in the list.
        if (!piece.empty()) {
            types.push_back(CBaseFunc::ston(piece));
        }
    }
}

void CNPC::SaveShowedNPCToLocal() {
    saveList(stored::kShownNpcs, npcs_);
}

void CNPC::LoadShowedNPCFromLocal(Types& types) {
    loadList(stored::kShownNpcs, types);
}

void CNPC::GetShowedGiftBag(Types& types) {
    types = giftBags_;
}

void CNPC::AddShowedGiftBag(int type) {
    giftBags_.push_back(type);
    SaveShowedGiftBagToLocal();
}

void CNPC::DeleteShowedGiftBag(int type) {
    WriteLog(0, "DeleteShowedGiftBag nType=%d", type);
    if (const auto found = std::ranges::find(giftBags_, type); found != giftBags_.end()) {
        WriteLog(0, "FIND  m_ShowedGiftBag SUCCESS");
        giftBags_.erase(found);
    }
    // Stored even when the type was not found, so that the record matches the list in memory
    // again.
    SaveShowedGiftBagToLocal();
}

void CNPC::SaveShowedGiftBagToLocal() {
    saveList(stored::kShownGiftBags, giftBags_);
}

void CNPC::LoadShowedGiftBagFromLocal(Types& types) {
    std::string text;
    SysFunc::LoadStringData(stored::kShownGiftBags, text);
    WriteLog(0, "LoadShowedGiftBagFromLocal %s", text.c_str());
    loadList(stored::kShownGiftBags, types);
}

void CNPC::SaveIsHadTouchTheDayNPCToLocal() {
    stored::save(stored::kDayNpcTouched, dayNpcTouched_ ? "1" : "0");
}

void CNPC::LoadIsHadTouchTheDayNPCFromLoacl() {
    std::string text;
    // With nothing stored the flag keeps the value it has.
    if (SysFunc::LoadStringData(stored::kDayNpcTouched, text)) {
        dayNpcTouched_ = std::atoi(text.c_str()) != 0;
    }
}

void CNPC::SavePrizePoolHadMenory() {
    stored::save(playerKey(stored::kPrizePoolFormat), std::to_string(prizePool_));
}

void CNPC::LoadPrizePoolHadMenory() {
    std::string text;
    // Likewise the pool keeps its value, the 1 that Reset has just set.
    if (SysFunc::LoadStringData(playerKey(stored::kPrizePoolFormat).c_str(), text)) {
        prizePool_ = std::atoi(text.c_str());
    }
}

void CNPC::SaveIsHadShowedTheDayNPCToLoacl() {
    stored::save(stored::kDayNpcShown, dayNpcShown_ ? "1" : "0");
}

void CNPC::LoadIsHadShowedTheDayNPCFromLoacl() {
    std::string text;
    if (SysFunc::LoadStringData(stored::kDayNpcShown, text)) {
        dayNpcShown_ = std::atoi(text.c_str()) != 0;
    }
}

void CNPC::SaveTadayIsFirstOpenApp() {
    stored::save(stored::kFirstOpenToday, "FALSE");
}

bool CNPC::LoadTadayIsFirstOpenApp() {
    std::string text;
    // Anything but the exact text "FALSE" counts as the first open, a missing record included, so
    // a new installation starts with the full chance.
    return !SysFunc::LoadStringData(stored::kFirstOpenToday, text) || text != "FALSE";
}

void CNPC::ResetTadayIsFirstOpenApp() {
    stored::save(stored::kFirstOpenToday, "TRUE");
}
