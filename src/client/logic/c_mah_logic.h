// A mahjong hand as one player's client sees it. It mirrors the table's messages in a judge of its own, draws by
// naming widgets on the event bus, and turns taps into requests.
//
// A seat is the table's number; a local seat is a place on the screen, where the own player is always kOwnLocal.
// Given as either, the player count means every seat.
//
// An offline table answers a request before the send returns, so every operation sends last.
#pragma once

#include <optional>

#include "client/logic/local_state.h"
#include "client/rules/c_mah_judge.h"
#include "client/shell/main_wnd.h"
#include "mahjong/store/mah_data.h"
#include "mahjong/tiles/mah_base_func.h"
#include "table/protocol/mahjong_messages.h"

// Where a tile hint applies.
namespace HintArea {
constexpr BYTE kMelds = 0;
constexpr BYTE kDiscards = 1;
}  // namespace HintArea

class CCMahLogic : public CMahBaseFunc, public LCCFunc {
public:
    static CCMahLogic* create_mah_logic(MainWnd* shell);
    static void release_mah_logic(CCMahLogic* logic) { delete logic; }

    CCMahLogic() = default;
    CCMahLogic(const CCMahLogic&) = delete;
    CCMahLogic& operator=(const CCMahLogic&) = delete;
    ~CCMahLogic() override;

    // Set-up, parts and seats (logic_core.cpp).

    void oncreate(MainWnd* shell);
    void init() { OnInit(); }
    bool set_max_player(int16_t count);
    int16_t get_max_player() const { return check() ? getmd()->get_max_player() : kDefaultSeatCount; }

    CCMahJudge* getmj() const { return judge_; }
    CMahData* getmd() const { return judge_ ? judge_->getmd() : nullptr; }
    CMahRule* getmr() const { return judge_ ? judge_->getmr() : nullptr; }
    CMahFan* getmf() const { return judge_ ? judge_->getmf() : nullptr; }
    MainWnd* getfw() const { return shell_; }
    CCLML* getgld() { return &local_; }
    bool check() const { return shell_ && getmd() && getmr() && getmf(); }
    bool checkseat(int seat) const { return check() && seat >= 0 && seat < get_max_player(); }

    Seat GetMySeatNo() const;
    Seat GetSeatByLocal(int local) const;
    int GetLocalBySeat(int seat, int baseSeat = kNoSeat) const;  // as seen from the base seat, or else the own
    IPLAYER* GetSelfPlayer() const { return shell_ ? shell_->selfPlayer() : nullptr; }
    IPLAYER* GetPlayerBySeat(int seat) const;
    IPLAYER* GetPlayerByLocal(int local) const { return GetPlayerBySeat(GetSeatByLocal(local)); }
    void GetNickName(int seat, std::string& name) const;
    bool IsSelfLooker() const { return GetSelfPlayer() && GetSelfPlayer()->isWatcher(); }
    bool IsGameing() const;
    bool HaveActionPower(int32_t mask) const;

    // Sounds and animations.

    void ClearMahSound() { local_.tileSounds.clear(); }
    void AppendMahSound(Tile tile, bool male, const std::string& name) { local_.tileSounds.append(tile, male, name); }
    bool GetMahSound(Tile tile, bool male, std::string& name) const { return local_.tileSounds.pick(tile, male, name); }
    void PlayMahSound(int local, Tile tile) { playSound(local_.tileSounds, local, tile); }
    void ClearActSound() { local_.actionSounds.clear(); }
    void AppendActSound(int32_t act, bool male, const std::string& name) {
        local_.actionSounds.append(act, male, name);
    }
    bool GetActSound(int32_t act, bool male, std::string& name) const {
        return local_.actionSounds.pick(act, male, name);
    }
    void PlayActSound(int local, int32_t action) { playSound(local_.actionSounds, local, action); }
    void ClearActAni() { local_.actionAnimations.clear(); }
    void AppendActAni(int32_t act, bool male, const std::string& key) {
        local_.actionAnimations.append(act, male, key);
    }
    bool GetActAni(int32_t act, bool male, std::string& key) const {
        return local_.actionAnimations.pick(act, male, key);
    }
    void PlayActAni(int local, int32_t action);

    void SetWaitAniKey(Key key) { local_.waitAniKey = key; }
    void ClearWaitAniKey() { local_.waitAniKey.clear(); }
    bool TestWaitAniKey(Key key) const { return key == local_.waitAniKey; }

    // From the shell (logic_messages.cpp). A malformed record throws agproexception.

    int OnPlayerData(UserId user, int value);
    int OnPlayerEnter(UserId user, bool relink);
    int OnPlayerLeave(UserId user, const std::string& reason);
    int OnPlayerStart(UserId user, uint32_t value);
    int OnPlayerTimer(UserId /*user*/, uint32_t /*value*/, uint32_t /*seconds*/) { return 0; }
    int OnGameTimer(int32_t /*id*/, int32_t /*count*/) { return 0; }
    int OnReceivePacket(uint16_t id, const char* data, uint16_t length) { return OnMahLogicMsg(id, data, length); }
    virtual int OnMahLogicMsg(uint16_t id, const char* data, uint16_t length);

    // From the player (logic_actions.cpp).

    virtual int OnFrameworkCreated();
    int OnNotifyMessage(UINT command, CommandParam wparam, CommandParam lparam, Key key);
    void OnSelfMahClick(Tile tile);
    void OnCombListCommand(UINT command, const TCOMB_C& shown);
    void OnRobotScroll(int32_t position);

    void OnBtnChowEnter() { previewClaims(&MahJudge::testchow); }
    void OnBtnPungEnter() { previewClaims(&MahJudge::testpung); }
    void OnBtnKongEnter() { previewClaims(&MahJudge::testkong); }
    void OnBtnChowLeave() { endPreview(); }
    void OnBtnPungLeave() { endPreview(); }
    void OnBtnKongLeave() { endPreview(); }
    // A declaration or a win has nothing to preview.
    void OnBtnWaitEnter() {}
    void OnBtnWaitLeave() {}
    void OnBtnHuEnter() {}
    void OnBtnHuLeave() {}
    void OnBtnChowClick();
    void OnBtnPungClick() { claim(&MahJudge::testpung); }
    void OnBtnKongClick() { claim(&MahJudge::testkong); }
    virtual void OnBtnWaitClick();
    virtual void OnBtnHuClick();
    void OnBtnCancelClick();
    void OnBtnReplaceClick();
    void OnBtnCombCancel();
    void OnBtnOut();
    void OnBtnRobot();

    // Shows in the own hand which tiles a meld would use; several melds are offered as a list.
    void TestComb(const TCOMB& meld);
    void TestCombs(const MeldList& melds);

    // Requests. A watcher sends none but the robot's level, and a move needs its power.

    void SendEndWait();
    void SendTrust(bool on) { request(msgTrust{ownSeat(), on}); }
    void SendAction(const TCOMB& meld);
    void SendPlay(Tile tile);
    void SendCancel() { request(msgCancel{ownSeat()}, Power::kPass); }
    void SendHu() { request(msgHu{ownSeat()}, Power::kWin); }
    void SendTWait() { request(msgTWait{ownSeat()}, Power::kReadyT); }
    void SendReplace(Tile tile) { request(msgReplace{ownSeat(), tile}, Power::kReplace); }
    void SendRobotLevel(uint8_t level) { SendStreamPacket(msgRobotLevel{level}); }

    // Arranging tiles (logic_arranging.cpp).

    void OnToSpecfMahClick(Tile tile);
    bool OnSpecfMahClick(Tile tile);
    void OnBtnSpecfHand();
    void OnBtnSpecfDF();
    void OnBtnSpecfWall();
    void OnBtnSpecfReq();
    void OnBtnSpecfEnd();
    void SendSpecfReq();
    void SendSpecfHand();
    void SendSpecfDf();
    void SendSpecfWall();
    void SendSpecfEnd();
    void ShowToSpecfMahs();
    void ShowSpecfMahs();
    void HideToSpecfUIs();
    void HideSpecfUIs();
    void HideSpecfWallUIs();

    // Tiles on the table (logic_tiles.cpp).

    void ShowPlayerMahs(int local, bool show, BYTE redraw);  // a SeatRedraw
    void ShowPlayerMahs(Key key, const MeldList& melds, const TileList& hand, const TileList& drawn,
                        const TileList& limits, Seat seat);
    void ShowHandMahs(Key key, const TileList& tiles);
    virtual void ShowOutMahs(int local, bool show, BYTE redraw);  // a DiscardRedraw
    void ShowOutMahs(Key key, const TileList& tiles);
    void ShowFlowers(int local, bool show);
    void ShowWall(bool show);
    void ShowWall(int local, const TileList& tiles, bool show);
    void ShowShowingMah(bool show, BYTE flight, int seat);  // a ShownFlight
    void ShowCombList(bool show);
    void ShowCombList(const MeldList& melds);
    void OnHintMahExist(bool show, Tile tile);
    void ShowHintMahsExist(int local, bool show, BYTE area);
    void ShowHintMahsAlready4(int local, BYTE area);
    bool CheckAlready4(Tile tile) const;

    // Between the rules' tiles and melds and those of the widgets.
    void SetJoker(TMAH_C& tile) const;
    void SetJoker(ShownTiles& tiles) const;
    TMAH_C MAH_MAHC(Tile tile) const;
    ShownTiles MAHS_MAHCS(const TileList& tiles) const;
    TCOMB_C COMB_COMBC(const TCOMB& meld, int baseSeat = kNoSeat) const;
    ShownMelds COMBS_COMBCS(const MeldList& melds, int baseSeat = kNoSeat) const;
    static Tile MAHC_MAH(const TMAH_C& tile) { return tile.mah; }
    static TileList MAHCS_MAHS(const ShownTiles& tiles);
    TCOMB COMBC_COMB(const TCOMB_C& meld) const;
    MeldList COMBCS_COMBS(const ShownMelds& melds) const;
    static TCOMB Comb_Comb(const msgComb& meld) { return fromMessageMeld(meld); }
    static msgComb Comb_Comb(const TCOMB& meld) { return toMessageMeld(meld); }
    static bool DISABLE_MAHC(ShownTiles& tiles, Tile tile);
    static bool DISABLE_MAHCS(ShownTiles& tiles, const TileList& unwanted);  // all of them, or none

    // Signs and panels (logic_signs.cpp).

    virtual void ClearTable();
    void ShowActionPanel(bool show);
    virtual void ShowClock(int local, int seconds);
    virtual void KillClock(int local);
    bool ShowBtn(Key key, bool visible, bool enabled);
    void SetTrust(bool on);
    void ShowPlayerName(int local, bool show);
    void ShowPlayerReady(int local, bool show);
    void ShowWaitSign(int local, bool show);
    void ThrowChip(const TCHIPGROUP& thrown);
    void ShowQuanFeng(bool show);
    void ShowMenFeng(bool show);
    void ShowMenFeng(int local, int wind);
    void ShowLaoZhuang(bool show);
    void ShowBaseScore(bool show);
    void PushMovingMsg(Text text);

    // The plain end panel (logic_end_panel.cpp).

    void ShowEndPanel(bool show);
    void SetEndMahs(Seat seat);
    void SetEndInfo(Seat seat);
    void SetFanInfo(Seat seat);
    void SetEndResult();

protected:
    virtual void OnInit() = 0;

    virtual int OnMsgStartGame(const msgStartGame& message);
    virtual int OnMsgEndGame(const msgEndGame& message);
    int OnMsgRelinkEnter(const msgRelinkEnter& /*message*/) { return redrawRunningHand(); }
    int OnMsgLookEnter(const msgLookerEnter& /*message*/) { return redrawRunningHand(); }
    int OnMsgTrust(const msgTrust& message);
    int OnMsgGameStep(const msgGameStep& message);
    int OnMsgPower(const msgPower& message);
    int OnMsgClock(const msgClock& message);
    virtual int OnMsgThrowChip(const msgThrowChip& message);
    int OnMsgTakeFirst(const msgTakeFirst& message);
    virtual int OnMsgPlayerMah(const msgPlayerMah& message);
    int OnMsgPlayerBack(const msgPlayerBack& message);
    int OnMsgWallMah(const msgWallMah& message);
    int OnMsgOpenWall(const msgOpenWall& message);
    int OnMsgInvldWall(const msgInvldWall& message);
    int OnMsgJoker(const msgJoker& message);
    int OnMsgAction(const msgAction& message);
    int OnMsgTake(const msgTake& message);
    virtual int OnMsgPlay(const msgPlay& message);
    virtual int OnMsgHu(const msgHu& message);
    int OnMsgHuEx(const msgHuEx& message);
    virtual int OnMsgPanData(const msgPanData& message);
    int OnMsgTurnData(const msgTurnData& message);
    int OnMsgFlower(const msgFlower& message);
    int OnMsgOutMah(const msgOutMah& message);
    int OnMsgSpecfData(const msgSpecfData& message);
    int OnMsgSpecfPower(const msgSpecfPower& message);
    int OnMsgSpecfEnd(const msgSpecfEnd& message);
    int OnMsgFanCnt(const msgFanCnt& message);
    int OnMsgEndResult(const msgEndResult& message);
    virtual int OnMsgTWait(const msgTWait& message);
    virtual int OnMsgJustWaiting(const msgJustWaiting& message);
    virtual int OnMsgWaiting(const msgWaiting& message);
    int OnMsgReplace(const msgReplace& message);
    int OnMsgPlayLmts(const msgPlayLmts& message);

    // Where games differ within a step that they share.
    virtual void settleLastDiscard(int discarder);               // the next tile was drawn, so nobody claims it
    virtual void noteAllFourSeen(Seat seat, const TCOMB& meld);  // a meld was laid
    virtual bool showsPlayLimits(int /*local*/) const { return true; }
    virtual bool showActionButtons();  // false when there is none to show
    virtual void flyShownTile(Key key, BYTE flight, int seat);
    virtual void playCall(const std::string& key);  // the animation of a chow, a win and the like

    // Reads the record that has the id and answers as its handler does; nothing when no handler takes that id.
    template <typename Logic, typename... Records>
    static std::optional<int> dispatch(Logic& logic, uint16_t id, const char* data, uint16_t length,
                                       int (Logic::*... handlers)(const Records&)) {
        std::optional<int> answer;
        const auto offer = [&]<typename Record>(int (Logic::*handler)(const Record&)) {
            if (id == Record::kMessageId) {
                Record record;
                bistream in(data, length);
                in >> record;
                answer = logic.check() ? (logic.*handler)(record) : 0;
            }
        };
        (offer(handlers), ...);
        return answer;
    }

    template <typename Record>
    void SendStreamPacket(const Record& record) {
        if (shell_) {
            shell_->SendPacketToServer(record);
        }
    }

    template <typename Record>
    void request(const Record& record, int32_t power = Power::kNone) {
        if (mayRequest(power)) {
            SendStreamPacket(record);
        }
    }

    // Calls the action for one local seat, or for each.
    template <typename Action>
    void forLocal(int local, Action action) {
        for (int each = 0; check() && each < everySeat(); ++each) {
            if (local == each || local == everySeat()) {
                action(each);
            }
        }
    }

    int everySeat() const { return get_max_player(); }
    uint8_t ownSeat() const { return static_cast<uint8_t>(GetMySeatNo()); }
    bool isStep(int32_t step) const { return check() && getmd()->get_game_step_id() == step; }
    bool isOwnView(Seat seat) const { return seat == GetMySeatNo() && !IsSelfLooker(); }
    bool mayRequest(int32_t power) const;
    void place(Key key, bool show = true);  // shows or hides a widget, and lays it out
    void hide(std::initializer_list<Key> keys);
    void hideChoices();
    void flyLastDiscardAtEnd(uint8_t endType);
    static bool hasRealFaces(const msgThrowChip& message);

    CCLML local_{this};
    bool ownDiscardSent_ = false;  // until the table repeats it

private:
    using ClaimTest = bool (MahJudge::*)(Seat, MeldList&) const;

    void playSound(const CueTable& sounds, int local, int32_t key);
    IPLAYER* seatedPlayer(UserId user) const;
    int redrawRunningHand();
    void recordWin(Seat seat);
    void passTurnAfterWins();
    int declareWaiting(Seat seat, int (CCMahJudge::*declare)(Seat, bool), BYTE redraw);
    void onButton(UINT command, Key key);
    void onOwnTiles(UINT command, CommandParam lparam);
    void onTrustButton();
    void onEndTrustButton() { SendTrust(false); }
    MeldList possibleClaims(ClaimTest test) const;
    void previewClaims(ClaimTest test);
    void endPreview();
    void claim(ClaimTest test);
    bool moveTile(Tile tile, TileList& from, TileList& to);
    void submitPick(void (CCMahLogic::*send)());
    void closeArranging();
    void setSeatTiles(Key key, MeldList melds, const TileList& hand, const TileList& drawn, const TileList& limits,
                      int baseSeat, BYTE redraw);
    void hideTiles();
    void hideWinds();
    void addCell(Key list, int row, const std::string& column, const std::string& text);

    CCMahJudge* judge_ = nullptr;  // owned
    MainWnd* shell_ = nullptr;
};
