// Everything on the table that is not a tile: buttons, clock, dice, names and winds.
#include "client/logic/c_mah_logic.h"
#include "client/logic/logic_keys.h"
#include "client/tiles/commands.h"
#include "lobby/services/hint.h"
#include "table/protocol/steps.h"

namespace {

// ShowClock and KillClock must use the same id, or the countdown could not be stopped.
constexpr UINT kTurnClockId = 0;

// Each button goes with the powers that make it appear. One bit of a joined mask is enough, so
// holding kReadyC alone shows the wait button.
constexpr std::pair<const char*, int32_t> kActionButtons[] = {
    {TableKey::kPassButton, Power::kPass},
    {TableKey::kChowButton, Power::kChow},
    {TableKey::kPungButton, Power::kPung},
    {TableKey::kWinButton, Power::kWin},
    {TableKey::kKongButton, Power::kAnyKong},
    {TableKey::kWaitButton, Power::kReadyT | Power::kReadyC | Power::kReadyP},
    {TableKey::kReplaceButton, Power::kReplace},
};

}  // namespace

// Between hands.

void CCMahLogic::hideTiles() {
    ShowPlayerMahs(everySeat(), false, SeatRedraw::kClear);
    ShowOutMahs(everySeat(), false, DiscardRedraw::kClear);
    ShowFlowers(everySeat(), false);
    ShowWall(false);
    ShowShowingMah(false, ShownFlight::kHide, kNoSeat);
    ShowCombList(false);
}

void CCMahLogic::hideWinds() {
    ShowQuanFeng(false);
    ShowMenFeng(false);
    ShowLaoZhuang(false);
}

// Takes everything of a hand off the screen. OnPlayerStart calls it for the own player and
// OnMsgStartGame for everybody, so it has to work when there is nothing to hide.
void CCMahLogic::ClearTable() {
    hideTiles();
    hideWinds();
    ShowWaitSign(everySeat(), false);
    ShowActionPanel(false);
    ShowBaseScore(false);
    ShowEndPanel(false);
    KillClock(everySeat());
    HideToSpecfUIs();
    HideSpecfUIs();
    HideSpecfWallUIs();
}

// Buttons.

void CCMahLogic::ShowActionPanel(bool show) {
    if (!show) {
        return hide({TableKey::kActionPanel});
    }
    // Outside the playing step a request to show leaves the panel as it is; only show == false
    // hides it there.
    if (!isStep(GameStep::kPlayMah)) {
        return;
    }
    // The buttons are set first, because the row is arranged around those that are visible. With
    // none, the list of meld choices goes away along with the panel.
    if (showActionButtons()) {
        shell_->ArrangeCfgGui(TableKey::kActionRow);
        place(TableKey::kActionPanel);
    } else {
        hide({TableKey::kMeldChoices, TableKey::kActionPanel});
    }
}

// Goes through all the buttons without stopping at the first match, so that those no longer
// allowed are hidden as well.
bool CCMahLogic::showActionButtons() {
    bool any = false;
    for (const auto& [key, power] : kActionButtons) {
        SetRender(key, HaveActionPower(power));
        any |= HaveActionPower(power);
    }
    return any;
}

bool CCMahLogic::ShowBtn(Key key, bool visible, bool enabled) {
    if (check()) {
        SetRender(key, visible);
        SetEnabled(key, enabled);
    }
    return check();
}

void CCMahLogic::SetTrust(bool on) {
    if (!check() || IsSelfLooker()) {
        return;
    }
    // The choice is stored even when no hand is running, but the panel and its end button appear
    // only during one. A watcher changes neither.
    getmd()->settrust(GetMySeatNo(), on);
    SetRender(TableKey::kTrustPanel, IsGameing() && on);
    SetRender(TableKey::kEndTrustButton, IsGameing() && on);
    SetEnabled(TableKey::kTrustButton, IsGameing() && !on);
}

// Clock and dice.

void CCMahLogic::ShowClock(int local, int seconds) {
    SetClock(TableKey::kTurnClock, static_cast<int16_t>(local), kTurnClockId, static_cast<UINT>(seconds));
    place(TableKey::kTurnClock);
}

// The seat is ignored because all share one clock. The qualified name is needed to reach the
// version with a key and an id, which this method's own name hides.
void CCMahLogic::KillClock(int /*local*/) {
    LCCFunc::KillClock(TableKey::kTurnClock, kTurnClockId);
}

void CCMahLogic::ThrowChip(const TCHIPGROUP& thrown) {
    // Each die has its own widget, numbered in the order thrown: faces 3 and 5 put face 3 on die 0
    // and face 5 on die 1.
    for (int die = 0; const uint8_t face : thrown.dice) {
        const std::string key = numberedKey(TableKey::kDie, die++);
        SetChipAni(key, numberedKey("Game.Chip", face), 1);
        place(key);
        ReStartAni(key, 1, 1, FALSE);
    }
}

// The seats.

void CCMahLogic::ShowPlayerName(int local, bool show) {
    // local may be one seat or everySeat(); forLocal runs the body for each seat meant. A seat
    // without a player is skipped when showing, while hiding needs no player.
    forLocal(local, [&](int each) {
        const std::string key = numberedKey(TableKey::kPlayerName, each);
        if (!show) {
            hide({key});
        } else if (IPLAYER* player = nullptr; shell_->GetPlayingPlayerBySeat(GetSeatByLocal(each), player)) {
            SetText(key, player->getNickName());
            place(key);
        }
    });
}

void CCMahLogic::ShowPlayerReady(int local, bool show) {
    forLocal(local, [&](int each) {
        // Hiding skips the lookup, so the sign of a player who has already left can still be
        // removed.
        if (IPLAYER* player = nullptr; !show || shell_->GetPlayingPlayerBySeat(GetSeatByLocal(each), player)) {
            place(numberedKey(TableKey::kPlayerReady, each), show);
        }
    });
}

void CCMahLogic::ShowWaitSign(int local, bool show) {
    forLocal(local, [&](int each) {
        const Seat seat = GetSeatByLocal(each);
        // A request to show is only a wish: the sign appears just for seats that the data holds as
        // waiting or just waiting.
        if (!show || getmd()->iswaiting(seat) || getmd()->is_just_waiting(seat)) {
            place(numberedKey(TableKey::kWaitSign, each), show);
        }
    });
}

// Winds, banker and stake.

void CCMahLogic::ShowQuanFeng(bool show) {
    const Tile wind = check() ? getmd()->get_quan_feng() : TileCode::kNone;
    // A failed check() gives kNone and ends up here too, as does a wind not yet set, so the frame
    // below starts at 0 for East and is never negative.
    if (!show || wind < TileCode::kEast || wind > TileCode::kNorth) {
        return hide({TableKey::kPrevailingWind});
    }
    GoAniFrame(TableKey::kPrevailingWind, wind - TileCode::kEast);
    place(TableKey::kPrevailingWind);
}

void CCMahLogic::ShowMenFeng(bool show) {
    if (!show) {
        return forLocal(everySeat(), [this](int each) { hide({numberedKey(TableKey::kSeatWind, each)}); });
    }
    // Starts at the banker with wind 0 and follows the judge's seat order, giving the next seat
    // wind 1 and so on. The loop ends after one round, or at once when the banker is not a valid
    // seat.
    Seat seat = check() ? getmd()->getbanker() : kNoSeat;
    for (int wind = 0; wind < get_max_player() && checkseat(seat); ++wind) {
        ShowMenFeng(GetLocalBySeat(seat), wind);
        seat = judge_->nextseat(seat);
    }
}

void CCMahLogic::ShowMenFeng(int local, int wind) {
    forLocal(local, [&](int each) {
        const std::string key = numberedKey(TableKey::kSeatWind, each);
        GoAniFrame(key, wind);
        place(key);
    });
}

void CCMahLogic::ShowLaoZhuang(bool show) {
    if (!show) {
        forLocal(everySeat(), [this](int each) { hide({numberedKey(TableKey::kBankerStreak, each)}); });
    } else if (check() && getmd()->get_lao_zhuang() > 0) {
        const std::string key = numberedKey(TableKey::kBankerStreak, GetLocalBySeat(getmd()->getbanker()));
        GoAniFrame(key, getmd()->get_lao_zhuang() - 1);
        place(key);
    }
}

void CCMahLogic::ShowBaseScore(bool show) {
    if (!show || !check()) {
        return hide({TableKey::kBaseScore, TableKey::kBaseScoreBack});
    }
    // A layout may show it as digits or as text.
    SetNumberUI(TableKey::kBaseScore, getmd()->get_base_score(), FALSE, 0);
    // Repeats the number as text for the second kind of layout, so both calls must be given the
    // same score.
    SetText(TableKey::kBaseScore, std::to_string(getmd()->get_base_score()));
    SetRender(TableKey::kBaseScoreBack, TRUE);
    place(TableKey::kBaseScore);
}

void CCMahLogic::PushMovingMsg(Text text) {
    SetMovingText(HintKey::kMovingText, text);
}
