// What this game draws in a way of its own.
#include <algorithm>

#include "client/logic/c_mah_logic_ex.h"
#include "client/logic/logic_keys.h"
#include "client/shell/face_frame.h"
#include "client/shell/round_loading.h"
#include "client/tiles/out_mah_ui.h"
#include "client/tiles/player_mah_ui.h"

namespace {

constexpr BYTE kFaded = 150;
constexpr BYTE kOpaque = 255;
constexpr FLOAT kFullCircle = 100;
constexpr LONG kForEver = -1;

// By the frame of a tile's face.
constexpr const char* kTileNames[] = {"一万", "二万", "三万", "四万", "五万", "六万", "七万", "八万",
                                      "九万", "东风", "南风", "西风", "北风", "红中", "发财", "白板"};
// ShowMissionPanel takes the length of this table as its bound for kind, so a new mission type
// needs its text here.
constexpr const char* kMissionTexts[] = {"吃", "碰", "杠", "首家听牌", "加倍一次", "加倍两次"};  // by MissionType
constexpr const char* kMultipleTexts[] = {"乘一倍", "乘二倍", "乘三倍", "乘四倍", "乘五倍", "乘六倍"};

// Relies on chow, pung and kong being the lowest values of MissionType.
bool isMeldMission(int kind) {
    return kind <= MissionType::kKong;
}

// A tile is named just for a meld mission, as in 碰 followed by 东风. The three ranges are the
// characters, the winds and the dragons, 9 + 4 + 3 = 16 tiles, as many as kTileNames holds; the
// test keeps other tiles from indexing past its end. The caller must have checked kind.
std::string missionText(int kind, Tile tile) {
    const bool isInPlay = (tile >= makeTile(Suit::kCharacters, 1) && tile <= kSuitLastCode[Suit::kCharacters]) ||
                          (tile >= TileCode::kEast && tile <= TileCode::kNorth) ||
                          (tile >= TileCode::kRed && tile <= TileCode::kWhite);
    return std::string(kMissionTexts[kind]) + (isMeldMission(kind) && isInPlay ? kTileNames[GoAniFrameMah(tile)] : "");
}

}  // namespace

void CCMahLogicEx::ClearTable() {
    if (!check()) {
        return;
    }
    // The row reuses its tiles, so one left faded would come back faded in the next game.
    SetOutMahsAlpha255();
    CCMahLogic::ClearTable();
    // Takes back the open layout that OnMsgPlayerMah gives the opponent's hand.
    setOpponentGather(kPlaceLooks[Place::kTop].hand);
    ShowMissionPanel(false);
    ShowAddFunNum(kNoSeat, 0, false);
    // The marks point at positions in the old discards; left in place they would fade tiles of the
    // new ones.
    getmdx()->cpg_idxs.fill({});
    hide({TableKey::kDrawnPanel, numberedKey(TableKey::kBanker, kOwnLocal),
          numberedKey(TableKey::kBanker, kOpponentLocal)});
}

void CCMahLogicEx::setOpponentGather(BYTE gather) {
    // A control that is missing or of another type gives a null pointer, and the call then does
    // nothing. The drawn tile is set along with the hand so that both stand or lie alike.
    if (auto* tiles = dynamic_cast<PlayerMahUI*>(GetCfgGui(numberedKey(TableKey::kPlayerTiles, kOpponentLocal)))) {
        tiles->SetStandMahGatherID(gather);
        tiles->GetDanFangUI()->SetGatherID(gather);
    }
}

// Clocks.

uiRoundLoading* CCMahLogicEx::clockOf(int local) {
    // The clock is built at the first call that finds its holder. The holder then owns it and the
    // link merely refers to it. If the animation cannot be loaded, the clock is destroyed, the
    // link stays empty and the next call tries again. Callers must expect null, and local must be
    // a valid index into clocks_.
    GuiLink& link = clocks_[static_cast<size_t>(local)];
    GUI* holder = GetCfgGui(numberedKey(TableKey::kClockHolder, local));
    if (holder && !link) {
        auto clock = std::make_unique<uiRoundLoading>();
        if (clock->FromAnimate("时钟方形读条", "Game.Time", 0, 0, nullptr, nullptr)) {
            link = clock.get();
            holder->AppendChild(clock.release(), 0, 0);
        }
    }
    return static_cast<uiRoundLoading*>(link.get());
}

// Stops both clocks whatever place is given.
void CCMahLogicEx::KillClock(int /*local*/) {
    for (const int local : {kOpponentLocal, kOwnLocal}) {
        if (uiRoundLoading* clock = clockOf(local)) {
            clock->SetRender(FALSE);
        }
        hide({numberedKey(TableKey::kClockHolder, local)});
    }
}

void CCMahLogicEx::ShowClock(int local, int seconds) {
    // Both clocks stop before one starts, so at most one runs. A time below 1 or an unknown place
    // therefore amounts to stopping them.
    KillClock(everySeat());
    if (seconds < 1 || (local != kOpponentLocal && local != kOwnLocal)) {
        return;
    }
    if (uiRoundLoading* clock = clockOf(local)) {
        SetRender(numberedKey(TableKey::kClockHolder, local), TRUE);
        clock->DoLoading(static_cast<FLOAT>(seconds), kFullCircle, 0, TRUE);
        clock->SetRender(TRUE);
    }
}

// Actions.

bool CCMahLogicEx::showActionButtons() {
    // Both answers are fetched before they are combined: in a single || expression the right to
    // double would keep the base class from showing its own buttons.
    const bool mayDouble = HaveActionPower(Power::kDouble);
    const bool anyOther = CCMahLogic::showActionButtons();
    SetRender(TableKey::kDoubleButton, mayDouble);
    for (const auto& [button, glow] : {std::pair{TableKey::kWinButton, "KW_ACT_BTN_HU_LIGHT"},
                                       std::pair{TableKey::kDoubleButton, "KW_ACT_BTN_ADDFAN_LIGHT"}}) {
        // The base class has already decided about the win button, so its glow restarts just where
        // the button is visible.
        if (IsRender(button)) {
            ReStartAni(glow, kForEver, 1, FALSE);
        }
    }
    return mayDouble || anyOther;
}

// A call is three animations at once: a backdrop, the word, and its echo.
bool CCMahLogicEx::startCall(const std::string& key) {
    const std::array layers = {GetCfgGui("ANITYPE_BACK"), GetCfgGui(key + "OUT"), GetCfgGui(key)};
    // All three layers must exist before one is started, so a call is never half shown.
    if (std::ranges::count(layers, nullptr) != 0) {
        return false;
    }
    for (GUI* layer : layers) {
        layer->ReStartAni(1, 1, FALSE, FALSE);
        layer->SetRender(TRUE);
    }
    return true;
}

void CCMahLogicEx::PlayAniAndSound(int seat, const std::string& key, const char* maleSound, const char* femaleSound) {
    // startCall stands first in the condition, so the animation runs even when the seat has no
    // player; the sound needs both.
    if (const IPLAYER* player = GetPlayerBySeat(seat); startCall(key) && player) {
        GUI::PlayEffect(player->IsMale() ? maleSound : femaleSound, FALSE);
    }
}

// The row of discards.

OutMahUI* CCMahLogicEx::discardRow() {
    return check() ? dynamic_cast<OutMahUI*>(GetCfgGui(TableKey::kDiscardRow)) : nullptr;
}

bool CCMahLogicEx::followsOwnKong() const {
    const uint8_t state = getmd()->getstate(1);
    return state == GameState::kConcealedKong || state == GameState::kAddedKong;
}

// Both seats share one row in this game, so the place and the kind of redraw are ignored. The row
// is hidden first and stays hidden when show is false or followsOwnKong holds.
void CCMahLogicEx::ShowOutMahs(int /*local*/, bool show, BYTE /*redraw*/) {
    OutMahUI* row = discardRow();
    if (!row) {
        return;
    }
    row->SetRender(FALSE);
    if (!show || followsOwnKong()) {
        return;
    }
    std::array<TileList, kSeatCount> discards;  // the banker's first
    // With banker 1 the loop reads seat 1 and then (1 + 1) % 2 = 0.
    for (int turn = 0; turn < kSeatCount; ++turn) {
        getmd()->getouts(static_cast<Seat>((getmd()->getbanker() + turn) % kSeatCount), discards[turn]);
    }
    TileList inOrder;
    // Deals the discards out in turn, the banker's before the other's: a1, a2 and b1 become a1,
    // b1, a2. The length test lets one seat be a tile ahead.
    for (size_t round = 0; round < std::max(discards[0].size(), discards[1].size()); ++round) {
        for (const TileList& tiles : discards) {
            if (round < tiles.size()) {
                inOrder.push_back(tiles[round]);
            }
        }
    }
    // The row reuses its tiles, so it is faded after it is filled.
    row->SetMahs(MAHS_MAHCS(inOrder), DiscardRedraw::kPlain);
    SetOutMahsAlpha255();
    UpdataOutCpgMahUI(everySeat(), true);
}

void CCMahLogicEx::UpdataOutCpgMahUI(int seat, bool show) {
    forLocal(GetLocalBySeat(seat > everySeat() ? kNoSeat : seat), [&](int local) {
        const Seat discarder = GetSeatByLocal(local);
        for (const TCPGIDXS& mark : getmdx()->cpg_idxs[discarder]) {
            // Turns a seat's own discard index into a position in the shared row, where the banker
            // has the even positions and the other seat the odd ones. The banker's index 1 gives 1
            // * 2 + 0 = 2, the other's index 0 gives 0 * 2 + 1 = 1.
            SetOutMahUIFlag(static_cast<size_t>(mark.idx * kSeatCount + (discarder != getmd()->getbanker())), show);
        }
    });
}

void CCMahLogicEx::fadeClaimedDiscards() {
    // Fading also places the row with show set to true, so a row hidden on purpose must be left
    // out or it would reappear.
    if (const OutMahUI* row = discardRow(); row && row->IsRender() && !followsOwnKong()) {
        UpdataOutCpgMahUI(everySeat(), true);
    }
}

void CCMahLogicEx::SetOutMahUIFlag(size_t position, bool show) {
    if (OutMahUI* row = discardRow()) {
        // A tile's first look would wipe the fading, and the row's new tiles get theirs with the next frame: so the
        // claimed discard would show at full strength beside the meld that took it.
        row->UpdateMahUI();
        // A position with no tile fades nothing. The tile is faded whatever show says, which
        // concerns the row alone.
        if (MahUI* tile = row->tileAt(position)) {
            tile->SetAlpha(kFaded, TRUE);
        }
        place(TableKey::kDiscardRow, show);
    }
}

void CCMahLogicEx::JustCpgMahTransparent() {
    // The last tile is asked for again after UpdateMahUI, whose first look must come before the
    // fading, as in SetOutMahUIFlag.
    if (OutMahUI* row = discardRow(); row && row->GetLastMah() && !followsOwnKong()) {
        row->UpdateMahUI();
        row->GetLastMah()->SetAlpha(kFaded, TRUE);
    }
}

void CCMahLogicEx::SetOutMahsAlpha255() {
    if (const OutMahUI* row = discardRow()) {
        // The first position without a tile ends the loop.
        for (size_t position = 0; MahUI* tile = row->tileAt(position); ++position) {
            tile->SetAlpha(kOpaque, TRUE);
        }
        place(TableKey::kDiscardRow);
    }
}

// The mission.

void CCMahLogicEx::showMissionTile(int kind, Tile tile) {
    constexpr const char* kSymbol = "KW_MISSION_MAH_BACK_EX";
    // Kinds fall in three groups: melds show the tile's face, ready and doubling missions show a
    // symbol, and higher kinds show neither. Frame 0 is the symbol for ready, frame 1 serves both
    // doublings.
    const bool hasSymbol = !isMeldMission(kind) && kind <= MissionType::kDoubleTwice;
    SetRender("KW_MISSION_MAH_BACK", isMeldMission(kind));
    SetRender(kSymbol, hasSymbol);
    if (isMeldMission(kind)) {
        GoAniFrame("KW_MISSION_MAH", GoAniFrameMah(tile));
    } else if (hasSymbol) {
        GoAniFrame(kSymbol, kind == MissionType::kDeclareReady ? 0 : 1);
    }
}

void CCMahLogicEx::ShowMissionPanel(bool show, int kind, int multiple, Tile tile, bool finished, int seat) {
    constexpr const char* kTask = "KW_MISSION_DES";
    constexpr const char* kReward = "KW_MISSION_DES_EX";
    if (!show) {
        return hide({TableKey::kMissionPanel});
    }
    showMissionTile(kind, tile);
    // Without both text controls the labels and marks are skipped, but the panel still appears. A
    // kind or multiple outside its table leaves the previous text and frame.
    if (GetCfgGui(kTask) && GetCfgGui(kReward)) {
        if (kind >= 0 && kind < std::ssize(kMissionTexts)) {
            GoAniFrame("KW_MISSION_TYPE", kind);
            SetText(kTask, missionText(kind, tile));
        }
        // The multiple counts from 1 and the table from 0: 2 selects frame 1 and 乘二倍.
        if (multiple >= 1 && multiple <= std::ssize(kMultipleTexts)) {
            GoAniFrame("KW_MISSION_NUM", multiple - 1);
            SetText(kReward, kMultipleTexts[multiple - 1]);
        }
        SetRender("KW_MISSION_FINISH_LOGO", finished);
        // The seat decides which mark shows: the lower one for the player himself, the upper one
        // for the opponent.
        SetRender("KW_MISSION_OVER_DOWN", GetLocalBySeat(seat) == kOwnLocal);
        SetRender("KW_MISSION_OVER_UP", GetLocalBySeat(seat) == kOpponentLocal);
    }
    place(TableKey::kMissionPanel);
}

// Doubling.

void CCMahLogicEx::ShowCanHuFanPanel(bool show, int seat, int32_t fans, int32_t amount) {
    constexpr const char* kGain = "KW_CAN_HU_FAN_TEXT_WIN";
    constexpr const char* kFans = "KW_CAN_HU_FAN_TEXT_FAN";
    constexpr const char* kLoss = "KW_CAN_HU_FAN_TEXT_LOSE";
    SetRender(TableKey::kWinPreview, show);
    if (!show || !GetCfgGui(kGain) || !GetCfgGui(kFans) || !GetCfgGui(kLoss)) {
        return;
    }
    // The player himself sees a gain with its fans, the opponent's case shows a loss with the
    // amount alone. One of the two parts is rendered and the other hidden, so the panel can change
    // sides without being closed.
    const bool own = seat == GetMySeatNo();
    SetText(own ? kGain : kLoss, std::to_string(amount));
    if (own) {
        SetText(kFans, std::to_string(fans));
    }
    SetRender("KW_CAN_HU_FAN_WIN", own);
    SetRender("KW_CAN_HU_FAN_LOSE", !own);
}

void CCMahLogicEx::ShowAddFunNum(int seat, int32_t number, bool show) {
    // Hiding clears both sides and ignores the seat, which is why ClearTable may pass kNoSeat.
    if (!show) {
        return hide(
            {numberedKey(TableKey::kDoublingsBack, kOpponentLocal), numberedKey(TableKey::kDoublingsBack, kOwnLocal)});
    }
    // Any seat but the player's own counts as the opponent's.
    const int local = seat == GetMySeatNo() ? kOwnLocal : kOpponentLocal;
    SetRender(numberedKey(TableKey::kDoublingsBack, local), TRUE);
    SetNumber(numberedKey(TableKey::kDoublings, local), number, FALSE);
}
