// This game's table logic, the object that a host creates for one table. It reads the game's rules, takes the
// requests that the game adds, and turns the end of a hand, or an escape from it, into scores.
#pragma once

#include "mahjong/tiles/codes.h"
#include "mahjong/tiles/tile.h"
#include "table/flow/game_hooks.h"
#include "table/framework/base_logic.h"
#include "table/game/mah_logic_switch.h"
#include "table/protocol/variant_messages.h"

class CGameLogic : public CBaseLogic, public CSMahLogicSwitch, public GameHooks {
public:
    // One value for each seat.
    using Scores = std::span<int64_t>;

    CGameLogic();

    // The host's calls; all others come after onCreate.

    int32_t onCreate(ITable* table, const std::string& rule) override;
    int32_t onUserWireBreak(UserRef user, int32_t seconds) override;
    int32_t onReciveServerCommand(UserRef user, int32_t command, const std::string& text) override;
    void OnTimer() override;

    // Fixed answers.

    const GameRules& rules() const override { return rules_; }
    CBaseLogic* GetLpBaseLogic() override { return this; }
    int16_t GetMaxPlayerCount() override { return kSeatCount; }
    int32_t GetMaxPlayers() override { return kSeatCount; }
    int32_t GetMinPlayers() override { return kSeatCount; }
    uint32_t GetWaitLastReadyTime() override;
    uint32_t GetTalkColor(uint8_t type) override;
    void GetPlayerShowItems(std::span<char> ids, std::span<char> widths, uint8_t& count) override;

    // Coming and going.

    void OnEnterGame(UserRef user, bool isWatcher) override;
    void OnPlayerStart(UserRef user) override { CSMahLogicSwitch::OnPlayerStart(user); }
    void OnStartGame() override;
    void OnEndGame() override { CSMahLogicSwitch::OnEndGame(); }
    void OnExitNormal(UserRef user) override;
    void OnLookerExit(UserRef /*user*/) override {}
    void OnLookerWatchAllowTypeChange(UserRef /*watcher*/, bool /*allowed*/) override {}
    void OnPlayerWatchAllowTypeChange(UserRef /*player*/, uint8_t /*type*/) override {}

    // Requests.

    bool OnGamePacket(UserRef user, uint16_t id, const char* data, uint16_t length) override;
    void OnMessageBox(UserRef user, const msgMessageBox& record, size_t size) override;
    // Those that this game adds; the others are the hand flow's.
    void OnGameLogicMsg(UserRef user, uint16_t id, const char* data, uint16_t length);
    void OnMsgTest(UserRef /*user*/, const msgTest& /*request*/) {}
    void OnMsgAddFan(UserRef user, const msgAddFan& request);
    void OnMsgCWait(UserRef user, const msgCWait& request);
    void OnMsgPWait(UserRef user, const msgPWait& request);
    void OnMsgEmotion(UserRef user, const msgEmotion& request);
    void OnMsgActChoose(UserRef user, const msgActChoose& request);
    // Whether he plays on that seat.
    static bool CheckPlayer(const UserRef& user, Seat seat);

    // Settlement.

    bool OnWinLostResult() override;
    // Settles his escape from the running hand.
    void OnExitForc(UserRef user) override;
    bool EndGame(TALLY* tallies, int32_t count) override;
    // Appends each seat's hand and melds to its discard log.
    void RecordMahs();
    void GetMissionDescrip(Seat seat, std::string& text) const;

    // Nobody loses more than he owns, and the winners share what is paid. True when their wins were scaled down.
    static bool DealWealthNotEnough(std::span<const int64_t> wealth, Scores changes, Scores charges);
    // Nobody wins more than he owns. True when a win was cut.
    static bool DealWealthYiXiaoBoDa(std::span<const int64_t> wealth, Scores changes, Scores charges);
    // Gives the excess back to the losers in equal shares.
    static void DealWealthYiXiaoBoDa(Scores changes, int64_t excess);
    // Takes the charges out of the changes, at a table that keeps scores from going negative; true at such a table.
    bool DealServicePay(Scores changes, std::span<const int64_t> charges);

    // Diagnostics.

    void TestInitGame() override;
    void TestSendInfo(int32_t pauseInfo) override;
    void CheckStateInfo(int32_t /*step*/) override {}
    void CheckBreakInfo() override;
    void TestShowMission();

private:
    using SeatScores = std::array<int64_t, kSeatCount>;

    // What a hand does to the seats' accounts.
    struct Settlement {
        SeatScores changes{};
        SeatScores charges{};
        SeatScores subScores{};
    };

    // How near the opponent of an escaper was to winning.
    struct Prospect {
        int32_t wallPlace = 0;  // of his first winning tile, from 1; 0 when he was not ready
        Tile tile = TileCode::kNone;
    };

    void readRules(const std::string& rule);
    void hint(const UserRef& to, const std::string& text);
    void debugLine(const std::string& line) const;
    bool isHandStuck() const;

    msgResult scoreHand();
    Settlement settleHand();
    int64_t capped(int64_t change) const;
    int64_t serviceChargeOf(const CLogicPlayer& player) const;
    SeatScores wealthOfSeats() const;
    bool forgivesLosses() const;
    Prospect valueEscape(Seat escaper, Seat opponent, Settlement& settlement);
    TALLY makeTally(const CLogicPlayer& player, const Settlement& settlement, int64_t points,
                    const std::string& remark) const;

    GameRules rules_;
    int64_t handStartTime_;  // 0 once the hand has been given up as stuck
};
