// The lobby's data model: what the screens, the lobby manager, the web requests and analytics share.
// It belongs to the GL thread. A query that answers false leaves its output alone, unless it says otherwise.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/types.h"
#include "lobby/net/records/match_records.h"
#include "platform/model/features.h"
#include "platform/model/game_records.h"
#include "platform/model/match_info.h"
#include "platform/model/match_ranking.h"

// The names under which the room client versions are kept.
namespace RoomClientName {
constexpr const char* kGameRoomSr = "GameRoomSR";
constexpr const char* kGameRoomOne = "GameRoomOne";
constexpr const char* kGameRoom2 = "GameRoom2";
constexpr const char* kMatchSignup = "MatchSignup";
}  // namespace RoomClientName

class CGameData {
public:
    using Texts = std::vector<std::string>;
    using Ids = std::vector<int32_t>;
    using ComRooms = std::map<int32_t, std::string>;
    using ClientVersions = std::map<std::string, int32_t>;
    // Keyed by GetUserID.
    using Players = std::map<int64_t, TPLAYERINFO>;
    using SignupPlayers = std::map<int64_t, TMATCHSIGNUPPLAYERINFO>;
    using MatchPlayers = std::map<int64_t, TMATCHPLAYERINFO>;

    // In place of the id of a group, a room or a match.
    static constexpr int32_t kNone = -1;
    // The player types: which amount the game is played for.
    static constexpr int32_t kScorePlayer = 1;
    static constexpr int32_t kWealthPlayer = 2;
    static constexpr int32_t kScoreAndWealthPlayer = 4;
    // What GetMatchMode answers. The periodic modes are those of a match's mode kinds 2 and 1.
    enum MatchMode : int32_t { kNoMatch = 0, kContinuousMode = 1, kPeriodicKindTwoMode = 2, kPeriodicKindOneMode = 3 };
    static constexpr int32_t kAllRanks = -1;

    // Lives as long as the process.
    static CGameData* shareGameData();
    // The caller owns the result.
    static CGameData* CreateGameData();
    virtual ~CGameData() = default;

    // Restores the defaults. The player, the room, the game list, the activities and the matches stay.
    virtual void Reset();

    // The device.

    virtual bool Identify(std::string& identity);
    virtual int32_t GetOSVersion();
    virtual BOOL IsTVMode();

    // This installation.

    void SetGameID(int32_t value) { values_.gameId = value; }
    int32_t GetGameID() const { return values_.gameId; }
    void SetGameKeyword(std::string text);
    const std::string& GetGameKeyword() const { return values_.gameKeyword; }
    void SetDefAreaID(int32_t value) { values_.defAreaId = value; }
    int32_t GetDefAreaID() const { return values_.defAreaId; }
    void SetDefAreaTypeID(int32_t value) { values_.defAreaTypeId = value; }
    int32_t GetDefAreaTypeID() const { return values_.defAreaTypeId; }
    void SetGameType(std::string text) { values_.gameType = std::move(text); }
    const std::string& GetGameType() const { return values_.gameType; }
    void SetGameChannelType(std::string text) { values_.channelType = std::move(text); }
    const std::string& GetGameChannelType() const { return values_.channelType; }
    void SetIsNewUnique(bool value) { values_.isNewUnique = value; }
    bool GetIsNewUnique() const { return values_.isNewUnique; }
    void SetGameVersion(int32_t value) { values_.gameVersion = value; }
    int32_t GetGameVersion() const { return values_.gameVersion; }
    void SetLobbyVersion(std::string text) { values_.lobbyVersion = std::move(text); }
    const std::string& GetLobbyVersion() const { return values_.lobbyVersion; }
    void SetSdkAndroidIDs(std::string text) { values_.sdkAndroidIds = std::move(text); }
    const std::string& GetSdkAndroidIDs() const { return values_.sdkAndroidIds; }
    void SetTalkingDataID(std::string text) { values_.talkingDataId = std::move(text); }
    const std::string& GetTalkingDataID() const { return values_.talkingDataId; }
    void SetVQTalkingDataID(std::string text) { values_.vqTalkingDataId = std::move(text); }
    const std::string& GetVQTalkingDataID() const { return values_.vqTalkingDataId; }
    void SetVQTalkingDataGroupID(std::string text) { values_.vqTalkingDataGroupId = std::move(text); }
    const std::string& GetVQTalkingDataGroupID() const { return values_.vqTalkingDataGroupId; }
    void SetVQRegisterID(std::string text) { values_.vqRegisterId = std::move(text); }
    const std::string& GetVQRegisterID() const { return values_.vqRegisterId; }
    void SetHttpSecretToken(std::string text) { values_.httpSecretToken = std::move(text); }
    const std::string& GetHttpSecretToken() const { return values_.httpSecretToken; }
    void SetSigninType(int32_t value) { values_.signinType = value; }
    int32_t GetSigninType() const { return values_.signinType; }

    void AddRoomClientVersion(const std::string& name, int32_t version);
    int32_t GetRoomClientVersion(const std::string& name) const;
    void GetRoomClientVersions(ClientVersions& versions) const { versions = values_.roomClientVersions; }
    void ClearRoomClientVersion() { values_.roomClientVersions.clear(); }

    // The lobby servers. Setting them shuffles all but the first.

    void SetSRSDatas(const std::vector<TSRSDATA>& servers);
    bool GetSRSDatas(std::vector<TSRSDATA>& servers) const;
    bool GetSRSData(int32_t index, TSRSDATA& server) const;
    int32_t GetSRSDataCnt() const { return static_cast<int32_t>(values_.servers.size()); }

    // The feature switches.

    void setOpen(Feature feature, bool on) { values_.features[static_cast<size_t>(feature)] = on; }
    bool isOpen(Feature feature) const { return values_.features[static_cast<size_t>(feature)]; }
    // Also stores the value, which then holds over every later lobby data file.
    void SetActiveBtnSwhitch(const std::string& key, const std::string& value);
    // Applies the first of the game's "hidegui" rules that names this version and channel.
    void SetHideGui();

    void SetIsOpenBindMobilePhone(bool on) { setOpen(Feature::kBindMobilePhone, on); }
    bool GetIsOpenBindMobilePhone() const { return isOpen(Feature::kBindMobilePhone); }
    void SetIsOpenChangePassword(bool on) { setOpen(Feature::kChangePassword, on); }
    bool GetIsOpenChangePassword() const { return isOpen(Feature::kChangePassword); }
    void SetIsOpenChangeNickName(bool on) { setOpen(Feature::kChangeNickName, on); }
    bool GetIsOpenChangeNickName() const { return isOpen(Feature::kChangeNickName); }
    void SetIsOpenSignin(bool on) { setOpen(Feature::kSignin, on); }
    bool GetIsOpenSignin() const { return isOpen(Feature::kSignin); }
    void SetIsOpenStore(bool on) { setOpen(Feature::kStore, on); }
    bool GetIsOpenStore() const { return isOpen(Feature::kStore); }
    void SetIsOpenActivity(bool on) { setOpen(Feature::kActivity, on); }
    bool GetIsOpenActivity() const { return isOpen(Feature::kActivity); }
    void SetIsOpenBank(bool on) { setOpen(Feature::kBank, on); }
    bool GetIsOpenBank() const { return isOpen(Feature::kBank); }
    void SetIsOpenAnnounce(bool on) { setOpen(Feature::kAnnounce, on); }
    bool GetIsOpenAnnounce() const { return isOpen(Feature::kAnnounce); }
    void SetIsOpenLogin(bool on) { setOpen(Feature::kLogin, on); }
    bool GetIsOpenLogin() const { return isOpen(Feature::kLogin); }
    void SetIsOpenHelp(bool on) { setOpen(Feature::kHelp, on); }
    bool GetIsOpenHelp() const { return isOpen(Feature::kHelp); }
    void SetIsOpenDefend(bool on) { setOpen(Feature::kDefend, on); }
    bool GetisOpenDefend() const { return isOpen(Feature::kDefend); }
    void SetIsOpenRetrievePassword(bool on) { setOpen(Feature::kRetrievePassword, on); }
    bool GetisOpenRetrievePassword() const { return isOpen(Feature::kRetrievePassword); }
    void SetIsOpenRegister(bool on) { setOpen(Feature::kRegister, on); }
    bool GetisOpenRegister() const { return isOpen(Feature::kRegister); }
    void SetIsOpenChangeHeadPortrait(bool on) { setOpen(Feature::kChangeHeadPortrait, on); }
    bool GetIsOpenChangeHeadPortrait() const { return isOpen(Feature::kChangeHeadPortrait); }
    void SetIsOpenProp(bool on) { setOpen(Feature::kProp, on); }
    bool GetisOpenProp() const { return isOpen(Feature::kProp); }

    // From the scene data file.

    void SetBankFineTuneNumber(int32_t value) { values_.bankFineTuneNumber = value; }
    int32_t GetBankFineTuneNumber() const { return values_.bankFineTuneNumber; }
    void SetBankMinimumNumber(int32_t value) { values_.bankMinimumNumber = value; }
    int32_t GetBankMinimumNumber() const { return values_.bankMinimumNumber; }
    void SetIsMutiConsole(bool value) { values_.isMutiConsole = value; }
    bool GetIsMutiConsole() const { return values_.isMutiConsole; }
    void SetIsOpenNPCFunction(bool value) { values_.isOpenNpcFunction = value; }
    bool GetIsOpenNPCFunction() const { return values_.isOpenNpcFunction; }
    void SetPlayerType(int32_t value) { values_.playerType = value; }
    int32_t GetPlayerType() const { return values_.playerType; }
    void SetQuickRegistAccountType(int32_t value) { values_.quickRegistAccountType = value; }
    int32_t GetQuickRegistAccountType() const { return values_.quickRegistAccountType; }
    void SetLocalGroupInfos(std::vector<TLOCALGROUPINFO> list) { values_.localGroups = std::move(list); }
    const std::vector<TLOCALGROUPINFO>& GetLocalGroupInfos() const { return values_.localGroups; }
    void SetExtraAreaInfos(std::vector<TEXTRAAREAINFO> list) { values_.extraAreas = std::move(list); }
    const std::vector<TEXTRAAREAINFO>& GetExtraAreaInfos() const { return values_.extraAreas; }
    void SetResNames(Texts list) { values_.resNames = std::move(list); }
    const Texts& GetResNames() const { return values_.resNames; }
    void SetTipTexts(Texts list) { values_.tipTexts = std::move(list); }
    const Texts& GetTipTexts() const { return values_.tipTexts; }
    void SetHelpTexts(Texts list) { values_.helpTexts = std::move(list); }
    const Texts& GetHelpTexts() const { return values_.helpTexts; }
    void SetLocalHideSign(Texts list) { values_.localHideSigns = std::move(list); }
    const Texts& GetLocalHideSign() const { return values_.localHideSigns; }

    // What the screens leave for each other.

    void SetHadLeaveRoom(int32_t value) { values_.hadLeaveRoom = value; }
    int32_t GetHadLeaveRoom() const { return values_.hadLeaveRoom; }
    void SetEnterRoomBtnType(int32_t value) { values_.enterRoomBtnType = value; }
    int32_t GetEnterRoomBtnType() const { return values_.enterRoomBtnType; }
    void SetCurSceneID(int32_t value) { values_.curSceneId = value; }
    int32_t GetCurSceneID() const { return values_.curSceneId; }
    void SetReqBindMobilePhoneReturn(bool value) { values_.reqBindMobilePhoneReturn = value; }
    bool GetReqBindMobilePhoneReturn() const { return values_.reqBindMobilePhoneReturn; }
    void SetIsTempGameScene(BOOL value) { values_.isTempGameScene = value; }
    BOOL GetIsTempGameScene() const { return values_.isTempGameScene; }
    void SetIsAppEnterBackground(BOOL value) { values_.isAppEnterBackground = value; }
    BOOL GetIsAppEnterBackground() const { return values_.isAppEnterBackground; }
    void SetAnnounceMSG(std::string text) { values_.announceMsg = std::move(text); }
    const std::string& GetAnnounceMSG() const { return values_.announceMsg; }
    void SetAliPayTVUseid(std::string text) { values_.aliPayTvUserId = std::move(text); }
    const std::string& GetAliPayTVUseid() const { return values_.aliPayTvUserId; }
    void SetTempGameSceneMatchID(int32_t matchId) { tempGameSceneMatchId_ = matchId; }
    int32_t GetTempGameSceneMatchID() const { return tempGameSceneMatchId_; }
    void SaveMinimumLivingStandardHintMsg(std::string text) { values_.allowanceHint = std::move(text); }
    const std::string& GetMinimumLivingStandardHintMsg() const { return values_.allowanceHint; }
    void ClearMinimumLivingStandardHintMsg() { values_.allowanceHint.clear(); }

    // The newest version, as the start-up requests tell it.

    void SetVersion(std::string text) { values_.newestVersion = std::move(text); }
    const std::string& GetVersion() const { return values_.newestVersion; }
    void SetUpdateContent(std::string text) { values_.updateContent = std::move(text); }
    const std::string& GetUpdateContent() const { return values_.updateContent; }
    void SetDownURL(std::string text) { values_.downUrl = std::move(text); }
    const std::string& GetDownURL() const { return values_.downUrl; }

    // The player.

    static int64_t GetUserID(int32_t areaid, int32_t numid) { return userKey(areaid, numid); }
    void SetSelfData(const TLOBBYPLAYERDATA& player) { self_ = player; }
    TLOBBYPLAYERDATA& GetSelfData() { return self_; }
    void SetSelfGameData(const TPLAYERGAMEDATA& standing) { selfGame_ = standing; }
    TPLAYERGAMEDATA& GetSelfGameData() { return selfGame_; }
    int32_t GetPlayerTypeScore(int32_t playerType) const;
    bool IsNewPlayer() const;

    // Flags in the key/value store.

    void SetLastEnterRoomAppID(int32_t appId);
    int32_t GetLastEnterRoomAppID() const;
    void RemoveLastEnterRoomAppID();
    void SetIsQuickAccount(const std::string& account);
    bool GetIsQuickAccount(const std::string& account) const;
    void DeleteIsQuickAccount(const std::string& account);
    void SetIsBindedMobilePhone(int32_t areaid, int32_t numid);
    bool GetIsBindedMobilePhone(int32_t areaid, int32_t numid) const;
    // Whether the layout of the current scene shows a widget, as "T" or "F". The first value stays.
    void SetDefGuiRender(const std::string& owner, const std::string& widget, const std::string& value);
    std::string GetDefGuiRender(const std::string& owner, const std::string& widget) const;
    void GetYuYueMatchKey(int32_t matchId, int32_t baseTime, std::string& key) const;
    void SetIsYuYueMatch(int32_t matchId, int32_t baseTime);
    bool GetIsYuYueMatch(int32_t matchId, int32_t baseTime) const;
    void RemoveYuYueMatch(int32_t matchId, int32_t baseTime);

    // The game list. Where ids repeat, the first room or group counts.

    void SetGameData(const TGAMEDATA& game);
    TGAMEDATA& GetGameData() { return game_; }
    std::vector<TGROUPDATA>& GetGroupDatas() { return game_.groups; }
    std::vector<TROOMDATA>& GetAllRoomDatas() { return game_.rooms; }
    void ClearGameData() { game_.Reset(); }
    bool GetGameExts(TextMap& extensions) const;

    bool GetRoomData(int32_t appId, TROOMDATA& room) const;
    bool GetRoomID(int32_t appId, int32_t& roomId) const;
    bool SetRoomOnlineCount(int32_t roomId, int32_t count);
    int32_t GetRoomOnlineCount(int32_t roomId) const;
    bool GetRoomExts(int32_t appId, TextMap& extensions) const;
    // These three append.
    bool GetAllRoomIDs(Ids& roomIds) const;
    bool GetAllRoomAppIDs(Ids& appIds) const;
    bool GetGroupIDs(Ids& groupIds) const;

    bool GetGroupData(int32_t groupId, TGROUPDATA& group) const;
    bool GetCurrentGroupData(TGROUPDATA& group) const { return GetGroupData(GetCurrentGroupID(), group); }
    int32_t GetGroupIDByRoomAppID(int32_t appId) const;
    // These two clear the list for an unknown group too.
    bool GetGroupRoomAppIDs(int32_t groupId, Ids& appIds) const;
    bool GetGroupRoomIDs(int32_t groupId, Ids& roomIds) const;
    int32_t GetGroupOnlineCount(int32_t groupId) const;
    bool GetGroupRoomDatas(int32_t groupId, std::vector<TROOMDATA>& rooms) const;
    bool GetGroupExts(int32_t groupId, TextMap& rules) const;
    bool GetGroupRoomExts(int32_t groupId, std::vector<TextMap>& extensions) const;
    void SetCurrentGroupID(int32_t value) { values_.currentGroupId = value; }
    int32_t GetCurrentGroupID() const { return values_.currentGroupId; }
    void SetSuitableGroupID(int32_t value) { values_.suitableGroupId = value; }
    int32_t GetSuitableGroupID() const { return values_.suitableGroupId; }

    // Keyed by a room's application id, or by the bank's.
    void SetComRooms(ComRooms rooms) { values_.comRooms = std::move(rooms); }
    void GetComRooms(ComRooms& rooms) const { rooms = values_.comRooms; }
    void GetComRoom(int32_t appId, std::string& text) const;
    void ClearComRoom() { values_.comRooms.clear(); }

    void SetActivityInfo(std::vector<TACTIVITYDATA> activities) { activities_ = std::move(activities); }
    int32_t GetActivitiesSum() const { return static_cast<int32_t>(activities_.size()); }
    bool GetActivityInfo(int32_t index, TACTIVITYDATA& activity) const;

    // Settings in the game's extension texts. Lists are appended to.

    bool GetAutoUpdateApkName(std::string& name) const;
    bool GetAutoUpdateIpaUrl(std::string& url) const;
    bool GetAutoUpdateApkUrl(std::string& url) const;
    bool GetAutoUpdateApkVersion(std::string& version) const;
    bool GetAutoUpdateMode(int32_t& mode) const;
    bool GetAutoUpdateChannel(Texts& channels) const;
    bool GetHintRechargeLowerMultiple(float& multiple) const;
    int32_t GetVirtualOnlineMultiple() const;
    int32_t GetDropGiftBagShortestTime() const;
    int32_t GetRandGiftBagProbability() const;
    int32_t GetMaxNPCCountOnSameTime() const;
    int32_t GetRandNPCProbability() const;
    int32_t GetDayNPCType() const;
    int32_t GetNPCUpDataTime() const;
    void GetRandNPCTypeList(Ids& types) const;
    int32_t GetBankRoomAppID() const;

    // The room that the player is in.

    void SetRoomInfo(const TROOMINFO& room) { room_ = room; }
    TROOMINFO& GetRoomInfo() { return room_; }
    int32_t GetRoomAppID() const { return room_.roomAppId; }
    void ClearRoomInfo() { room_.Reset(); }
    bool SetPlayerInfo(int32_t areaid, int32_t numid, const TPLAYERINFO& player);
    bool GetPlayerInfo(int32_t areaid, int32_t numid, TPLAYERINFO& player) const;
    Players& GetPlayerInfos() { return players_; }
    void ClearPlayerInfos() { players_.clear(); }

    // Matches.

    void ParseMatchList(const TMATCHLIST& entry);
    void SetMatchInfo(int32_t matchId, const TMATCHINFO& match) { matches_[matchId] = match; }
    bool GetMatchInfo(int32_t matchId, TMATCHINFO& match) const;
    int32_t GetMatchMode() const;
    void SetMMMatchInfo(const TMMMATCHINFO& match) { continuousMatch_ = match; }
    TMMMATCHINFO& GetMMMatchInfo() { return continuousMatch_; }
    void SetMatchSvrTime(int64_t value) { values_.matchServerTime = value; }
    int64_t GetMatchSvrTime() const { return values_.matchServerTime; }
    void SetIsGetAllMatchInfo(bool value) { values_.hasAllMatchInfos = value; }
    bool GetIsGetAllMatchInfo() const { return values_.hasAllMatchInfos; }
    void SetSignupMatch(int32_t matchId, int32_t state) { signupStates_[matchId] = state; }
    bool GetIsSignupMatch(int32_t matchId) const;
    void SetIsBeyondMatchExitNum(int32_t matchId, bool beyond) { beyondExitLimit_[matchId] = beyond; }
    bool GetIsBeyondMatchExitNum(int32_t matchId) const;

    // What the rooms' extension texts say of matches. Lists are appended to.

    int32_t GetMatchIDByRoomAppID(int32_t appId) const;
    int32_t GetCurMatchID() const { return GetMatchIDByRoomAppID(GetRoomAppID()); }
    int32_t GetRoomAppIdByMatchID(int32_t matchId) const;
    bool GetAllMatchIDs(Ids& matchIds) const;
    int32_t GetMatchAppID(int32_t matchId) const;
    void GetMatchPrizeInfo(int32_t matchId, Texts& prizes) const;
    int32_t GetMatchYuYueDelay(int32_t matchId) const;
    int32_t GetMatchRoomShowType(int32_t matchId) const;
    void GetMatchPushTime(int32_t matchId, Ids& times) const;
    void GetMatchTiShiTimes(int32_t matchId, Ids& times) const;

    // The players who have signed up.

    bool SetMatchSingupPlayerInfo(int32_t matchId, const TMATCHSIGNUPPLAYERINFO& player);
    bool DeleteMatchSingupPlayerInfo(int32_t matchId, const TMATCHSIGNUPPLAYERINFO& player);
    bool ClearMatchSingupPlayerInfos(int32_t matchId);
    bool GetMatchSingupPlayerInfos(int32_t matchId, SignupPlayers& players) const;
    int32_t GetMatchSingupPlayerCount(int32_t matchId) const;

    // The players of the running match, and their ranks. Only the last three operations change the ranking.

    bool SetMatchPlayerInfo(const TMATCHPLAYERINFO& player);
    bool DeleteMatchPlayerInfo(const TMATCHPLAYERINFO& player);
    bool GetMatchPlayerInfo(int32_t areaid, int32_t numid, TMATCHPLAYERINFO& player) const;
    bool GetSelfMatchInfo(TMATCHPLAYERINFO& player) const;
    bool GetMatchPlayerInfos(MatchPlayers& players) const;
    int32_t GetTotalMatchPlayerCount() const { return static_cast<int32_t>(matchPlayers_.size()); }
    void ClearMatchPlayerInfos() { matchPlayers_.clear(); }
    int32_t GetMatchPlayerRank(int32_t areaid, int32_t numid) const;
    int32_t GetSelfMatchRank() const { return GetMatchPlayerRank(self_.areaid, self_.numid); }
    // Appends. A limit of 0 gives one player.
    bool GetMatchRank(std::vector<TMATCHPLAYERINFO>& players, int32_t limit = kAllRanks) const;
    bool ClearMatchRank();
    // A rank of 0 takes the player out. False in a room that has no ranking.
    bool UpDataMatchRank(const TMATCHPLAYERINFO& player);
    // Scales every score by the continuous match's percentage.
    bool ResetMatchPlayerSource();

    // Texts.

    static void stovs(std::string_view text, std::string_view separator, Texts& texts);
    // Adds the pairs of "key=value;key=value" to the map.
    static void GetLuaValue(std::string_view text, TextMap& values);

private:
    // All that Reset restores.
    struct Values {
        int32_t gameId = 0;
        std::string gameKeyword;
        int32_t defAreaId = 0;
        int32_t defAreaTypeId = 0;
        std::string gameType;
        std::string channelType;
        bool isNewUnique = false;
        int32_t gameVersion = 0;
        std::string lobbyVersion;
        std::string sdkAndroidIds;
        std::string talkingDataId;
        std::string vqTalkingDataId;
        std::string vqTalkingDataGroupId;
        std::string vqRegisterId;
        std::string httpSecretToken;
        int32_t signinType = 0;

        int32_t bankFineTuneNumber = 0;
        int32_t bankMinimumNumber = 0;
        bool isMutiConsole = false;
        bool isOpenNpcFunction = false;
        int32_t playerType = kWealthPlayer;
        int32_t quickRegistAccountType = 1;
        std::vector<TLOCALGROUPINFO> localGroups;
        std::vector<TEXTRAAREAINFO> extraAreas;
        Texts resNames;
        Texts tipTexts;
        Texts helpTexts;
        Texts localHideSigns;

        int32_t hadLeaveRoom = 0;
        int32_t enterRoomBtnType = 0;
        int32_t curSceneId = 1;
        bool reqBindMobilePhoneReturn = false;
        BOOL isTempGameScene = FALSE;
        BOOL isAppEnterBackground = FALSE;
        std::string announceMsg;
        std::string aliPayTvUserId;

        std::string newestVersion;
        std::string updateContent;
        std::string downUrl;

        int32_t currentGroupId = kNone;
        int32_t suitableGroupId = kNone;

        int64_t matchServerTime = 0;
        bool hasAllMatchInfos = false;

        std::array<bool, kFeatures.size()> features{};
        ClientVersions roomClientVersions;
        std::vector<TSRSDATA> servers;
        ComRooms comRooms;
        std::string allowanceHint;
    };

    // Each is null when there is none.
    const TROOMDATA* findRoom(int32_t appId) const;
    const TGROUPDATA* findGroup(int32_t groupId) const;
    const std::string* roomExtension(int32_t appId, const char* key) const;
    const std::string* matchExtension(int32_t matchId, const char* key) const;
    MatchRanking* rankingForRoom(int32_t matchId);

    std::vector<const TROOMDATA*> roomsOf(const TGROUPDATA& group) const;
    const MatchRanking& rankingInUse() const;
    MatchRanking& rankingBy(RankRule rule);

    Values values_;
    TLOBBYPLAYERDATA self_;
    TPLAYERGAMEDATA selfGame_;
    TROOMINFO room_;
    Players players_;
    TGAMEDATA game_;
    std::vector<TACTIVITYDATA> activities_;

    std::map<int32_t, TMATCHINFO> matches_;
    std::map<int32_t, SignupPlayers> signupPlayers_;
    std::map<int32_t, int32_t> signupStates_;
    std::map<int32_t, bool> beyondExitLimit_;
    MatchPlayers matchPlayers_;
    std::array<MatchRanking, 3> rankings_ = {MatchRanking(RankRule::kScoreOnly), MatchRanking(RankRule::kMoreCounters),
                                             MatchRanking(RankRule::kFewerCounters)};
    TMMMATCHINFO continuousMatch_;
    int32_t tempGameSceneMatchId_ = 0;
};
