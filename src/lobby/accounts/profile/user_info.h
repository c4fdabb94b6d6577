// The player's own data on the lobby and the user centre: nickname, sex, money, ids, games and win rate. It keeps
// them in the key/value store, so that they show before the lobby has answered.
#pragma once

#include "lobby/net/records/player_records.h"
#include "lobby/services/hint.h"
#include "platform/http/request_kinds.h"

class CLobby30;

namespace ProfileKey {

constexpr const char* kNickname = "KW_GUI_SELF_NICKNAME";
constexpr const char* kSexWord = "KW_GUI_SELF_SEX2";
constexpr const char* kScore = "KW_GUI_SELF_SCORE";
constexpr const char* kScoreII = "KW_GUI_SELF_SCORE_II";
constexpr const char* kId = "KW_GUI_SELF_ID";
constexpr const char* kGameCount = "KW_GUI_SELF_GAME_COUNT";
constexpr const char* kWin = "KW_GUI_SELF_WIN";
constexpr const char* kProvince = "KW_TEXT_PROVINCE";
constexpr const char* kCity = "KW_TEXT_CITY";

}  // namespace ProfileKey

class CUserInfo : public HintedModule {
public:
    // The caller owns the result: the game's variant, once the game has named it.
    static CUserInfo* CreateUserInfo();
    static void ReleaseUserInfo(CUserInfo* module);

    CUserInfo();

    virtual bool OnUpdate(float dt);
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual int OnRespHttpResult(HTTPREQTYPES /*kind*/, LONG /*status*/, const char* /*text*/) { return 1; }
    virtual void OnRespPlayerData(int flag, const TLOBBYPLAYERDATA& player);
    virtual void OnRespPlayerGameData(int flag, int value, const TPLAYERGAMEDATA& data);
    virtual bool OnRespTempSession(bool ok, int kind, const std::string& session);
    // True when the name is refused, with the reason.
    virtual bool CheckNameError(std::string& error);
    virtual bool CheckPlayerGameData(const TPLAYERGAMEDATA& data);
    // Only a player whose game data have arrived has a user centre.
    virtual bool CheckCanGoUserInfoScene();
    virtual void SuccessOnRespPlayerData(const TLOBBYPLAYERDATA& player);
    virtual void SuccessOnRespPlayerGameData(int flag, const TPLAYERGAMEDATA& data);

    // Each hides its widget with 0; with 1 it fills it from the store and shows it.

    virtual void ShowPlayerData(BOOL show);
    virtual void ShowSelfSex(BOOL show);
    virtual void ShowSelfNickName(BOOL show);
    virtual void ShowSelfMoney(BOOL show);
    virtual void ShowSelfScore(BOOL show);
    virtual void ShowSelfScoreII(BOOL show);
    virtual void ShowSelfID(BOOL show);
    virtual void ShowSelfWin(BOOL show);
    virtual void ShowSelfGameCount(BOOL show);

    virtual void SaveSelfMoney(const TPLAYERGAMEDATA& data);
    virtual void SaveSelfScore(int64_t score);
    virtual void SaveSelfScoreII(int64_t score);
    virtual void SaveSelfNickName(const std::string& nickname);
    virtual void SaveSelfSex(char sex);

    virtual void OnRespModifyUserInfoEx(int flag, const std::string& text);
    virtual void OnRespModifyUserInfo(int flag, const std::string& text);
    virtual void OnRespUserInfoEx(int flag, const std::string& text, const std::string& numberId,
                                  const std::string& province, const std::string& city);

    // The own game data.

    static int32_t GetSelfBrandID();
    static int32_t GetSelfNumID();
    static int32_t GetSelfWin();
    static int32_t GetSelfLost();
    static int32_t GetSelfPeace();
    static int32_t GetSelfEscape();
    static bool GetSelfNewPlayer();

protected:
    CLobby30* lobby() const { return lobby_; }
    // The own numeric id as text; empty without a lobby connection.
    std::string ownNumber() const;

private:
    CLobby30* lobby_ = nullptr;
};
