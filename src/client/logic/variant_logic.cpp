// This game's set-up, messages and buttons.
#include "base/text.h"
#include "bridge/sys_func.h"
#include "client/logic/c_mah_logic_ex.h"
#include "client/logic/logic_keys.h"
#include "client/tiles/commands.h"
#include "client/tiles/mah_param.h"
#include "gui/core/widget/gui.h"
#include "mahjong/variant/rule_setup.h"
#include "platform/stored_values.h"
#include "table/protocol/steps.h"

namespace {

constexpr FLOAT kWallRise = 100;
constexpr UINT kWallRiseFrames = 30;

constexpr std::pair<uint8_t, const char*> kSuitVoices[] = {
    {Suit::kCharacters, "Wan"}, {Suit::kBamboos, "Tiao"}, {Suit::kDots, "Tong"}};

constexpr std::pair<Tile, const char*> kHonourVoices[] = {
    {TileCode::kEast, "DongFeng"}, {TileCode::kSouth, "NanFeng"}, {TileCode::kWest, "XiFeng"},
    {TileCode::kNorth, "BeiFeng"}, {TileCode::kRed, "HongZhong"}, {TileCode::kGreen, "FaCai"},
    {TileCode::kWhite, "BaiBan"},
};

// Ties an action to its voice, which is appended to the speaker's prefix, and to the key of its
// animation.
struct Call {
    int32_t action;
    const char* voice;
    const char* animation;
};

// The three kinds of kong share one voice and one animation but need separate rows, since sounds
// and animations are registered by action.
constexpr Call kCalls[] = {
    {Power::kChow, "Chow", "ANITYPE_CHOW"},        {Power::kPung, "Pung", "ANITYPE_PUNG"},
    {Power::kExposedKong, "Kong", "ANITYPE_KONG"}, {Power::kConcealedKong, "Kong", "ANITYPE_KONG"},
    {Power::kAddedKong, "Kong", "ANITYPE_KONG"},   {Power::kWin, "Hu", "ANITYPE_MJJ"},
};

}  // namespace

// Set-up.

CCMahLogic* CCMahLogic::create_mah_logic(MainWnd* shell) {
    // The caller owns the returned pointer; CreateGameLogic puts it into a unique_ptr at once.
    // Until oncreate has returned, the local unique_ptr holds the logic, so an exception there
    // does not leak it.
    auto logic = std::make_unique<CCMahLogicEx>();
    logic->oncreate(shell);
    return logic.release();
}

void CCMahLogicEx::OnInit() {
    if (!check()) {
        return;
    }
    setUpRules(*getmd(), *getmr(), *getmf());
    // Sounds are registered for each speaker. The male voice for the third tile of the characters
    // gets the key that numberedKey makes of Game.snd_M_Wan and 3. The animations are the same for
    // both speakers but are registered for each.
    for (const bool male : {true, false}) {
        const std::string speaker = male ? "Game.snd_M_" : "Game.snd_W_";
        for (const auto& [suit, voice] : kSuitVoices) {
            for (int rank = 1; rank <= kRanksPerSuit; ++rank) {
                AppendMahSound(makeTile(suit, rank), male, numberedKey(speaker + voice, rank));
            }
        }
        for (const auto& [tile, voice] : kHonourVoices) {
            AppendMahSound(tile, male, speaker + voice);
        }
        for (const Call& call : kCalls) {
            AppendActSound(call.action, male, speaker + call.voice);
            AppendActAni(call.action, male, call.animation);
        }
    }
}

int CCMahLogicEx::OnFrameworkCreated() {
    KillClock(everySeat());
    return CCMahLogic::OnFrameworkCreated();
}

bool CCMahLogicEx::IsAutoStart() {
    std::string stored;
    SysFunc::LoadStringData(stored::kAutoStart, stored);
    // The setting is stored as text; a leading number other than 0 switches it on.
    return leadingInteger(stored) != 0;
}

int CCMahLogicEx::OnMahLogicMsg(uint16_t id, const char* data, uint16_t length) {
    using L = CCMahLogicEx;
    // dispatch tries this game's own messages first. Its answer is optional because 0 is a proper
    // result of a handler: just an empty answer means that none matched and the base class must
    // take the message.
    const auto answer =
        dispatch(*this, id, data, length, &L::OnMsgResult, &L::OnMsgBankerShow, &L::OnMsgWallUp, &L::OnMsgMissionShow,
                 &L::OnMsgMission, &L::OnMsgCpgIdx, &L::OnMsgCanHuFan, &L::OnMsgAddFan, &L::OnMsgCWait, &L::OnMsgPWait);
    const int handled = answer ? *answer : CCMahLogic::OnMahLogicMsg(id, data, length);
    // A claim leaves the discard that it took in the row: it fades with the claim, not with the row's next redraw.
    if (id == TableMsg::kAction || id == TableMsg::kCpgIdx) {
        fadeClaimedDiscards();
    }
    return handled;
}

// The opening.

int CCMahLogicEx::OnMsgStartGame(const msgStartGame& message) {
    GUI::PlayEffect("Game.snd_start", FALSE);
    return CCMahLogic::OnMsgStartGame(message);
}

int CCMahLogicEx::OnMsgWallUp(const msgWallUp& /*message*/) {
    ShowWall(true);
    forLocal(everySeat(), [this](int local) {
        const std::string key = numberedKey(TableKey::kWall, local);
        // The wall's resting position is read first, then the wall is set kWallRise further along
        // y and moved back to rest over kWallRiseFrames frames. A wall without a start position is
        // shown where it is.
        if (tagPoint rest; GetStartPos(key, rest)) {
            SetStartPos(key, rest.x, rest.y + kWallRise);
            AutoSlowDownMoveTo(key, rest.x, rest.y, kWallRiseFrames, 0, 0);
        }
    });
    return 0;
}

int CCMahLogicEx::OnMsgThrowChip(const msgThrowChip& message) {
    // The second throw is recorded here just when its dice have real faces; the base class gets
    // the message in either case.
    if (isStep(GameStep::kThrowChip2) && hasRealFaces(message)) {
        getmd()->addchips(GameStep::kThrowChip2, {message.dice.to<std::vector<uint8_t>>(), message.seat});
    }
    return CCMahLogic::OnMsgThrowChip(message);
}

int CCMahLogicEx::OnMsgPanData(const msgPanData& message) {
    const bool ownsBank = message.banker == GetMySeatNo();
    SetRender(numberedKey(TableKey::kBanker, kOwnLocal), ownsBank);
    SetRender(numberedKey(TableKey::kBanker, kOpponentLocal), !ownsBank);
    return CCMahLogic::OnMsgPanData(message);
}

int CCMahLogicEx::OnMsgMission(const msgMission& message) {
    // The message counts extra multiples from 0 while the panel counts from 1, so a multiplier of
    // 0 arrives as 1 and selects the first text.
    ShowMissionPanel(true, message.type, message.multiplier + 1, message.tile, message.done != 0, message.seat);
    return 0;
}

// Play.

int CCMahLogicEx::OnMsgPlayerMah(const msgPlayerMah& message) {
    // The base class handles the message before the redraw, because ShowPlayerMahs draws from the
    // game data.
    const int answer = CCMahLogic::OnMsgPlayerMah(message);
    if (isStep(GameStep::kPlayMah) && checkseat(message.seat) && message.seat != GetMySeatNo()) {
        setOpponentGather(kPlaceLooks[Place::kTop].melds);  // he lays his hand open
        ShowPlayerMahs(GetLocalBySeat(message.seat), true, SeatRedraw::kPlain);
    }
    return answer;
}

int CCMahLogicEx::OnMsgPlay(const msgPlay& message) {
    const int local = GetLocalBySeat(message.seat);
    // The order matters: the play is entered and the discard recorded before anything is drawn,
    // since ShowOutMahs and ShowPlayerMahs read the data. The discard goes into the list of the
    // seat that played it and into the list of all played tiles.
    getmj()->play(message.seat, message.tile);
    if (CMahData& data = *getmd(); data.getstate(0) == GameState::kDiscarded) {
        data.addout(data.get_just_seat(), data.get_just_played());
        data.add_all_played(data.get_just_played());
    }
    // The player's tiles are enabled after any discard and disabled again if it was his own, so in
    // the end they stay enabled just after the opponent's.
    SetEnableOut(TableKey::kOwnTiles, TRUE);
    ShowOutMahs(local, true, DiscardRedraw::kPlain);
    ShowPlayerMahs(local, true, SeatRedraw::kPlain);
    if (local == kOwnLocal) {
        SetEnableOut(TableKey::kOwnTiles, FALSE);
        // In an online game this clears the flag; offline the right side is true and the flag
        // keeps its value.
        ownDiscardSent_ &= !getfw()->IsOnlineGame();
    }
    ShowHintMahsAlready4(local, HintArea::kMelds);
    PlayMahSound(local, message.tile);
    return 1;
}

int CCMahLogicEx::OnMsgCpgIdx(const msgCpgIdx& message) {
    if (!checkseat(message.seat)) {
        return 0;
    }
    std::vector<TCPGIDXS>& marks = getmdx()->cpg_idxs[message.seat];
    // Each message replaces the seat's marks as a whole, so they are cleared first and a count of
    // 0 leaves none.
    marks.clear();
    // The count comes from the message, so it is capped at the length of the array it indexes.
    for (size_t i = 0; i < std::min<size_t>(message.count, std::size(message.indices)); ++i) {
        marks.push_back({message.indices[i], message.types[i]});
    }
    return 0;
}

int CCMahLogicEx::OnMsgCanHuFan(const msgCanHuFan& message) {
    // When both values are 0 the panel is left as it is, not hidden.
    if (message.maxFan != 0 || message.maxScore != 0) {
        ShowCanHuFanPanel(true, message.seat, message.maxFan, message.maxScore);
    }
    return 0;
}

int CCMahLogicEx::OnMsgAddFan(const msgAddFan& message) {
    // The preview of a win goes before the doubling is shown.
    ShowCanHuFanPanel(false);
    ShowAddFunNum(message.seat, message.addFan, true);
    PlayAniAndSound(message.seat, "ANITYPE_ADD", "Game.snd_M_ADD", "Game.snd_W_ADD");
    return 0;
}

// Ready declarations.

int CCMahLogicEx::declareReady(Seat seat) {
    // twait is called just when there is a player of one's own, and 0 is its sign of success. On
    // another result nothing is drawn, though the answer is still 1.
    if (GetSelfPlayer() && getmj()->twait(seat, isOwnView(seat)) == 0) {
        const int declarer = GetLocalBySeat(seat);
        forLocal(everySeat(), [&](int local) {
            // All places are redrawn, but the declarer's alone with kDisabledFlags.
            ShowPlayerMahs(local, true, local == declarer ? SeatRedraw::kDisabledFlags : SeatRedraw::kPlain);
        });
        ShowWaitSign(declarer, true);
        PlayAniAndSound(seat, "ANITYPE_WAIT", "Game.snd_M_Wait", "Game.snd_W_Wait");
    }
    return 1;
}

// The player's own waits are counted when the declaration is his. The opponent's side waits are
// counted when both seats are waiting, whoever declared last, so the waiting flags must be up to
// date before this call.
void CCMahLogicEx::countWaits(Seat seat) {
    const Seat own = GetMySeatNo();
    if (seat == own) {
        ShowPlayerMahs(everySeat(), true, SeatRedraw::kPlain);
        getmjx()->count_waiting_mah(seat);
    }
    if (const Seat other = getmj()->nextseat(own); getmd()->iswaiting(own) && getmd()->iswaiting(other)) {
        getmjx()->count_sidewaiting_mah(other);
    }
}

// Unlike OnMsgWaiting this sets no waiting flag; it counts with the flags as they stand and then
// redraws both places.
int CCMahLogicEx::OnMsgJustWaiting(const msgJustWaiting& message) {
    if (GetSelfPlayer()) {
        countWaits(message.seat);
        ShowPlayerMahs(everySeat(), true, SeatRedraw::kPlain);
    }
    return 1;
}

int CCMahLogicEx::OnMsgWaiting(const msgWaiting& message) {
    if (GetSelfPlayer()) {
        // The flag is set before countWaits, which tests it for both seats.
        getmd()->setwaiting(message.seat, true);
        countWaits(message.seat);
    }
    return 1;
}

// The end.

int CCMahLogicEx::OnMsgHu(const msgHu& message) {
    // The trust panel, the preview and the clocks are put away before the base class shows the
    // win.
    hide({TableKey::kTrustPanel});
    ShowCanHuFanPanel(false);
    KillClock(everySeat());
    return CCMahLogic::OnMsgHu(message);
}

int CCMahLogicEx::OnMsgResult(const msgResult& /*message*/) {
    ShowActionPanel(false);
    ShowWall(false);
    // With show false this merely hides the shared row; the discards in the data stay.
    ShowOutMahs(everySeat(), false, DiscardRedraw::kClear);
    return 0;
}

int CCMahLogicEx::OnMsgEndGame(const msgEndGame& /*message*/) {
    KillClock(everySeat());
    // The judge ends the game before the redraw, so the tiles are drawn from the final state of
    // the data.
    getmj()->endgame();
    ShowPlayerMahs(everySeat(), true, SeatRedraw::kPlain);
    SetTrust(false);
    return 0;
}

// Buttons.

void CCMahLogicEx::OnBtnHuClick() {
    ShowCanHuFanPanel(false);
    CCMahLogic::OnBtnHuClick();
}

void CCMahLogicEx::OnBtnAddFanClick() {
    // Both panels close at the click, without waiting for the server's answer; the doubling itself
    // is shown by OnMsgAddFan.
    ShowActionPanel(false);
    ShowCanHuFanPanel(false);
    SendAddFan();
}

void CCMahLogicEx::SendAddFan() {
    // The request is tied to the power to double, the same one that showActionButtons tests for
    // the button.
    request(msgAddFan{.seat = GetMySeatNo()}, Power::kDouble);
}

void CCMahLogicEx::OnBtnWaitClick() {
    hideChoices();
    // The test comes before the preview is hidden, so a refused click leaves the preview on the
    // screen.
    if (!mayRequest(Power::kReadyT | Power::kReadyC | Power::kReadyP)) {
        return;
    }
    ShowCanHuFanPanel(false);
    // One declaration is sent per click, chosen in a fixed order: a player with both kReadyT and
    // kReadyC sends the T message. The P message is what remains when neither of those is held.
    if (HaveActionPower(Power::kReadyT)) {
        SendTWait();
    } else if (HaveActionPower(Power::kReadyC)) {
        SendStreamPacket(msgCWait{ownSeat()});
    } else {
        SendStreamPacket(msgPWait{ownSeat()});
    }
}

void CCMahLogicEx::OnEndBtnStartClick() {
    if (check()) {
        // The old game is cleared away before the player reports ready, so nothing of it is left
        // when the next one begins.
        ClearTable();
        getfw()->SetReadyStart();
    }
}
