// What the player does: notifications of the widgets, and the requests that they lead to.
#include <algorithm>

#include "base/format.h"
#include "client/logic/c_mah_logic.h"
#include "client/logic/logic_keys.h"
#include "client/tiles/commands.h"
#include "client/tiles/meld_list_type.h"
#include "gui/bindings/events/tile_events.h"
#include "gui/bindings/widgets/commands.h"
#include "gui/config/binder/commands.h"
#include "gui/core/widget/commands.h"
#include "mahjong/rule/mah_rule.h"
#include "platform/analytics/data_collect.h"

namespace {

constexpr UINT kSecondButtonPress = 37;
constexpr int32_t kRobotLevels = 10;
constexpr int32_t kRobotStartPosition = 100;

}  // namespace

int CCMahLogic::OnFrameworkCreated() {
    // The fill starts as wide as the track. OnRobotScroll then cuts it down to the position,
    // unless the slider has no range yet, in which case the full width stays.
    if (tagSize track; GetSize(TableKey::kRobotTrack, track)) {
        SetSize(TableKey::kRobotFill, track.width, track.height);
        Arrange(TableKey::kRobotFill);
    }
    // Besides drawing, this call sends the level, so the table hears the starting strength before
    // the player touches the slider.
    OnRobotScroll(kRobotStartPosition);
    SetScrollBarPos(TableKey::kRobotSlider, kRobotStartPosition);
    return 0;
}

// Notifications.

int CCMahLogic::OnNotifyMessage(UINT command, CommandParam wparam, CommandParam lparam, Key key) {
    if (!check()) {
        return 0;
    }
    // Read for every command, but it is a tile only in the branches that use it. For kMeldChoice
    // the same lparam carries a pointer.
    const auto tile = static_cast<Tile>(lparam);
    // This branch and the next go by the command alone, whatever the key, so they must stay ahead
    // of the branches that compare keys.
    if (command == Command::kAniPlayFinish) {
        if (!key.empty() && TestWaitAniKey(key)) {
            SendEndWait();
        }
    } else if (command == Command::kTileChosen) {
        OnHintMahExist(wparam == 1, tile);
    } else if (key == TableKey::kOwnTiles) {
        onOwnTiles(command, lparam);
    } else if (key == TableKey::kTrustPanel && (command == Command::kMouseLButton || command == kSecondButtonPress)) {
        hide({key});
        SendTrust(false);
    } else if (key == TableKey::kRobotPanel && command == Command::kMouseLButton && wparam == PressState::kDown) {
        hide({key});
    } else if (key == TableKey::kRobotSlider && command == Command::kHorizontalScroll) {
        OnRobotScroll(static_cast<int32_t>(wparam));
    } else if (key == TableKey::kMeldChoices && command == Command::kMeldChoice && lparam != 0) {
        // The list passes the mouse command in wparam and the address of its meld in lparam. A
        // zero lparam fails the condition and ends in onButton, which has no entry for this key.
        OnCombListCommand(static_cast<BYTE>(wparam), *paramToPointer<const TCOMB_C>(lparam));
    } else if (key == TableKey::kPalette && command == Command::kTilePlayed) {
        OnToSpecfMahClick(tile);
    } else if (key == TableKey::kPicked && command == Command::kTilePlayed) {
        OnSpecfMahClick(tile);
    } else {
        onButton(command, key);
    }
    return 0;
}

void CCMahLogic::onButton(UINT command, Key key) {
    using L = CCMahLogic;
    // A button without enter or leave handlers ignores the hovering mouse. Calls through these
    // member pointers still dispatch virtually, so an entry such as OnBtnHuClick reaches the
    // override of a derived logic.
    struct Button {
        Key key;
        void (L::*click)();
        void (L::*enter)() = nullptr;
        void (L::*leave)() = nullptr;
    };
    static constexpr Button kButtons[] = {
        {TableKey::kChowButton, &L::OnBtnChowClick, &L::OnBtnChowEnter, &L::OnBtnChowLeave},
        {TableKey::kPungButton, &L::OnBtnPungClick, &L::OnBtnPungEnter, &L::OnBtnPungLeave},
        {TableKey::kKongButton, &L::OnBtnKongClick, &L::OnBtnKongEnter, &L::OnBtnKongLeave},
        {TableKey::kWinButton, &L::OnBtnHuClick, &L::OnBtnHuEnter, &L::OnBtnHuLeave},
        {TableKey::kWaitButton, &L::OnBtnWaitClick, &L::OnBtnWaitEnter, &L::OnBtnWaitLeave},
        {TableKey::kReplaceButton, &L::OnBtnReplaceClick},
        {TableKey::kPassButton, &L::OnBtnCancelClick},
        {TableKey::kTrustButton, &L::onTrustButton},
        {TableKey::kEndTrustButton, &L::onEndTrustButton},
        {TableKey::kPickHandButton, &L::OnBtnSpecfHand},
        {TableKey::kPickDrawnButton, &L::OnBtnSpecfDF},
        {TableKey::kPickEndButton, &L::OnBtnSpecfEnd},
        {TableKey::kPickAgainButton, &L::OnBtnSpecfReq},
        {TableKey::kPickWallButton, &L::OnBtnSpecfWall},
        {"KW_BTN_ROBOT", &L::OnBtnRobot},
        {CCfgCombMahListUI::kCancelButton, &L::OnBtnCombCancel},
        {"KW_BTN_OUT", &L::OnBtnOut},
    };
    const auto* button = std::ranges::find(kButtons, key, &Button::key);
    if (button == std::end(kButtons)) {
        return;
    }
    // Any other command gives a null action, as does a handler left out of the table, hence the
    // test before the call.
    const auto action = command == Command::kButtonClick  ? button->click
                        : command == Command::kMouseEnter ? button->enter
                        : command == Command::kMouseLeave ? button->leave
                                                          : nullptr;
    if (action) {
        (this->*action)();
    }
}

void CCMahLogic::onOwnTiles(UINT command, CommandParam lparam) {
    if (command == Command::kTilePlayed) {
        OnSelfMahClick(static_cast<Tile>(lparam));
    } else if (command == Command::kDealOver) {
        // The judge's copy of the hand is sorted before the redraw, which takes its tiles from
        // there. The table is told that the wait is over on kSortOver, not here.
        judge_->orderhand(GetMySeatNo());
        ShowPlayerMahs(kOwnLocal, true, SeatRedraw::kSort);
    } else if (command == Command::kSortOver) {
        SendEndWait();
        SetTVKeyFocus(TableKey::kOwnTiles);
    }
}

void CCMahLogic::OnSelfMahClick(Tile tile) {
    // Input is switched off before the request goes out, so that a second click cannot play
    // another tile while the answer is pending.
    SetEnableOut(TableKey::kOwnTiles, FALSE);
    SendPlay(tile);
}

void CCMahLogic::OnBtnOut() {
    OutChosenMahs(TableKey::kOwnTiles);
}

// Claims.

MeldList CCMahLogic::possibleClaims(ClaimTest test) const {
    // Stays empty when the table is not ready, which the callers treat like having nothing to
    // claim.
    MeldList melds;
    if (check()) {
        (judge_->*test)(GetMySeatNo(), melds);
    }
    return melds;
}

void CCMahLogic::previewClaims(ClaimTest test) {
    if (IsGameing()) {
        TestCombs(possibleClaims(test));
    }
}

void CCMahLogic::endPreview() {
    ShowPlayerMahs(kOwnLocal, true, SeatRedraw::kDisabledFlags);
}

// A single meld is previewed on the hand itself. Several open the choice list, where hovering over
// one leads to TestComb through OnCombListCommand.
void CCMahLogic::TestCombs(const MeldList& melds) {
    if (melds.size() == 1) {
        TestComb(melds.front());
    } else if (!melds.empty()) {
        ShowCombList(melds);
    }
}

// Disables the own tiles that the meld would not use. It works on what the widget shows at this
// moment, and writes the same tiles back with only their flags changed.
void CCMahLogic::TestComb(const TCOMB& meld) {
    ClientInterface::EVENT::BASIC::EventRequestPlayerMahsData shown;
    if (!RequestPlayerMahsData(TableKey::kOwnTiles, shown) || shown.answered != 1) {
        return;
    }
    ShownTiles hand;
    ShownTiles drawn;
    EventTMahsToMahs(shown.hand, shown.handCount, hand);
    EventTMahsToMahs(shown.drawn.value.tiles, shown.drawn.value.count, drawn);

    // What the hand must supply is the meld without the claimed tile. For 4-5-6 with the 5
    // claimed, 4 and 6 remain. Each match below uses up one entry, so in a hand of 4, 4, 6, 7 the
    // first 4 and the 6 stay enabled, while the second 4 and the 7 are disabled.
    TileList needed = meld.held;
    delmahs(needed, meld.claimed);
    // The drawn tile is matched before the hand. If one 5 is needed and both have one, the drawn 5
    // stays enabled and the one in the hand is disabled.
    if (drawn.size() == 1) {
        drawn.front().disable = !delmah(needed, drawn.front().mah);
    }
    for (TMAH_C& tile : hand) {
        tile.disable = !delmah(needed, tile.mah);
    }
    SetPlayerMahs(TableKey::kOwnTiles, {}, hand, drawn, SeatRedraw::kDisabledFlags);
}

// Sends the claim at once when only one meld is possible, and otherwise lets the player choose.
// The action panel is closed first; OnBtnCombCancel opens it again if he backs out of the list.
void CCMahLogic::claim(ClaimTest test) {
    ShowActionPanel(false);
    const MeldList melds = possibleClaims(test);
    if (melds.size() == 1) {
        SendAction(melds.front());
    } else if (!melds.empty()) {
        ShowCombList(melds);
    }
}

void CCMahLogic::OnBtnChowClick() {
    if (IsGameing()) {
        claim(&MahJudge::testchow);
    }
}

void CCMahLogic::OnCombListCommand(UINT command, const TCOMB_C& shown) {
    if (!IsGameing()) {
        return;
    }
    // The list works with the display form of a meld, while requests and previews need the plain
    // one.
    const TCOMB meld = COMBC_COMB(shown);
    if (command == Command::kMouseLButton) {
        hideChoices();
        SendAction(meld);
    } else if (command == Command::kMouseEnter) {
        TestComb(meld);
    } else if (command == Command::kMouseLeave) {
        // Leaving an entry redraws the hand from the game's data, which replaces the tiles that
        // TestComb wrote into the widget.
        ShowPlayerMahs(kOwnLocal, true, SeatRedraw::kPlain);
    }
}

void CCMahLogic::OnBtnCombCancel() {
    ShowCombList(false);
    ShowActionPanel(true);
}

// The other actions.

void CCMahLogic::hideChoices() {
    hide({TableKey::kMeldChoices});
    ShowActionPanel(false);
}

void CCMahLogic::OnBtnWaitClick() {
    hideChoices();
    SendTWait();
}

void CCMahLogic::OnBtnHuClick() {
    hideChoices();
    SendHu();
}

void CCMahLogic::OnBtnCancelClick() {
    hideChoices();
    SendCancel();
}

// Replaces one flower for each click: the first that findhuas reports among the standing tiles.
// Without a hand or a flower nothing is sent.
void CCMahLogic::OnBtnReplaceClick() {
    hideChoices();
    TileList standing;
    TileList flowers;
    if (check() && getmd()->getstands(GetMySeatNo(), standing)) {
        getmr()->findhuas(standing, flowers);
    }
    if (!flowers.empty()) {
        SendReplace(flowers.front());
    }
}

void CCMahLogic::onTrustButton() {
    // The request comes first, and the usage statistics after it do not affect play.
    SendTrust(true);
    CDataCollect& collector = *CDataCollect::sharedData();
    const std::string scene = collector.sceneName();
    collector.onCustomTimesEveVQ("80615", "游戏场景按钮事件",
                                 {{CDataCollect::kButtonLabel, "托管按钮"}, {"场景", scene}});
    collector.pushDatas_Range(scene, CDataCollect::kButtonLabel, CDataCollect::kButtonRanges, "托管按钮:");
}

// The robot's strength.

void CCMahLogic::OnBtnRobot() {
    // The robot's strength can be changed only in a game that is not online.
    if (check() && !shell_->IsOnlineGame()) {
        SetRender(TableKey::kRobotPanel, TRUE);
    }
}

void CCMahLogic::OnRobotScroll(int32_t position) {
    const int32_t range = GetScrollBarRange(TableKey::kRobotSlider);
    // Both divisions below use the range, so a missing or empty slider must stop here.
    if (range <= 0) {
        return;
    }
    // Maps the position to levels 1 to 10. With a range of 100, position 0 gives 1, 35 gives 3 + 1
    // = 4, and 100 gives 11, which the clamp brings back to 10. The product is taken in 64 bits so
    // that a large position cannot overflow it.
    const int64_t tenths = int64_t{position} * kRobotLevels / range;
    const auto level = static_cast<uint8_t>(std::clamp<int64_t>(tenths + 1, 1, kRobotLevels));
    SendRobotLevel(level);
    SetText("KW_ROBOT_TEXT", formatText("Level  %d", level));
    if (tagSize track; GetSize(TableKey::kRobotTrack, track)) {
        // The fill takes the same share of the track as the position has of the range: 35 of 100
        // gives 35 percent of the width.
        SetSize(TableKey::kRobotFill, track.width * static_cast<FLOAT>(position) / static_cast<FLOAT>(range),
                track.height);
    }
    SetRender(TableKey::kRobotTrack, position != 0);
}

// Requests.

void CCMahLogic::SendEndWait() {
    if (check()) {
        // The step goes along with the seat, so the message names the step whose wait has ended.
        request(msgEndWait{static_cast<uint8_t>(getmd()->get_game_step_id()), ownSeat()});
    }
}

void CCMahLogic::SendAction(const TCOMB& meld) {
    if (IsGameing()) {
        request(msgAction{ownSeat(), Comb_Comb(meld)});
    }
}

void CCMahLogic::SendPlay(Tile tile) {
    if (mayRequest(Power::kDiscard)) {
        // Set only when the discard is permitted, and before the packet leaves, so that whatever
        // the sending sets off already sees the flag.
        ownDiscardSent_ = true;
        SendStreamPacket(msgPlay{ownSeat(), tile});
    }
}
