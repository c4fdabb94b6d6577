/*
 * Shows one enlarged tile over its backdrop and animates it towards a discard area, a meld or a
 * hand. SetMahjong stores the tile and marks the look dirty, and rebuild lays it out on the next
 * update or at the start of a flight. A flight into the discards or a meld hides the real target,
 * keeps a link to it and starts the child's animations; their finish commands come back through
 * OnChildCommand to land, which reveals the target and hides this widget. The backdrop's blink
 * runs beside this as a small state machine, driven by OnUpdate and the fade commands. OnCreate
 * has to come before a tile is set, as the children are used unchecked.
 */
#include "client/tiles/showing_mahjong.h"

#include <utility>

#include "client/tiles/out_mah_ui.h"
#include "client/tiles/player_mah_ui.h"
#include "gui/bindings/widgets/widget_tools.h"

namespace {

constexpr UINT kBlinkTicks = 45;
// A discard is held up for this long before it flies.
constexpr UINT kHoldTicks = 40;
// Runs on the backdrop's own timer, while the tile's hold is counted in ticks; changing one does
// not move the other.
constexpr float kHoldMs = 667;
constexpr UINT kFlightTicks = 20;
constexpr UINT kTurnTicks = 15;
constexpr UINT kShortTicks = 10;

// The tiles of the left and the right seat lie on their side, and so do the turned tiles of the own melds.
FLOAT angleOfGather(BYTE gather) {
    // An angle other than 0 also tells the flight code that the target tile lies on its side.
    switch (gather) {
        case Gather::kLeftHand:
        case Gather::kLeftMelds:
        case Gather::kLeftWall:
        case Gather::kBottomFromRight:
            return 90;
        case Gather::kRightHand:
        case Gather::kRightMelds:
        case Gather::kRightWall:
        case Gather::kBottomFromLeft:
            return 270;
        default:
            return 0;
    }
}

}  // namespace

DEFINE_RUNTIME_CLASS(ShowingMahjong, GUI);

ShowingMahjong::ShowingMahjong() {
    SetGatherID(kPlaceLooks[Place::kBottom].melds);
}

BOOL ShowingMahjong::OnCreate(LONG /*w*/, LONG /*h*/) {
    // A second creation must not add the children again.
    if (!tileWidget_) {
        shadow_ = addChild(*this, "Shadow");
        shadow_->SetCapture(FALSE);
        tileWidget_ = addChild<MahUI>(*this, "Mahjong");
    }
    return TRUE;
}

bool ShowingMahjong::SetMahjong(const TMAH_C& tile) {
    tile_ = tile;
    // A flight ends with the tile faded out, so the fade is undone before the next tile is shown.
    tileWidget_->cancelFade();
    blink_ = Blink::kDue;
    MahBackAutoBlink();
    markDirty();
    return tileWidget_->SetMah(tile);
}

void ShowingMahjong::rebuild() {
    // Without a tile there is nothing to lay out; SetMahjong marks the look dirty again when one
    // comes.
    if (tile_.mah == 0) {
        return;
    }
    UpdateShadow();
    tileWidget_->SetGroupID(GetGroupID());
    tileWidget_->SetGatherID(GetGatherID());
    tileWidget_->UpdateMahUI();
    SetSize(MahUI::tileSize(GetGroupID(), GetGatherID()));
    // Brings the tile back from wherever its last flight took it.
    tileWidget_->SetStartPos(0, 0);
}

bool ShowingMahjong::UpdateShadow() {
    const tagMahGroupConfig* group = MahUI::GetmahGroupConfig(GetGroupID());
    if (tile_.mah == 0 || !group) {
        return false;
    }
    replacePicture(*shadow_, group->ResShadowShowingMah);
    shadow_->SetStartPos(group->ShadowShowingMahOffset);
    shadow_->SetRender(TRUE);
    return true;
}

// The backdrop.

void ShowingMahjong::MahBackAutoBlink() {
    // Without a linked back the blink stays due, and OnUpdate keeps asking until there is one.
    if (blinkBack_ && blink_ == Blink::kDue) {
        blinkBack_->SetVisible(TRUE);
        blinkBack_->SetAlpha(0, FALSE);
        blinkBack_->AutoFaceOut(kBlinkTicks, 0, FALSE, TRUE, 0);
        blink_ = Blink::kRunning;
    }
}

void ShowingMahjong::hideBackdrop() {
    shadow_->SetRender(FALSE);
    if (blinkBack_) {
        blinkBack_->SetVisible(FALSE);
        blinkBack_->StopAction(Command::kFadeFinish);
    }
    // Off rather than due, or the next update would start the blink again.
    blink_ = Blink::kOff;
}

void ShowingMahjong::OnGameTickTimer() {
    if (backdropTimer_.IsTimeUp()) {
        // Stopped first, so the backdrop is hidden once for each start.
        backdropTimer_.StopTickCount();
        hideBackdrop();
    }
}

BOOL ShowingMahjong::OnUpdate(FLOAT dt) {
    TileHolder::OnUpdate(dt);
    OnGameTickTimer();
    MahBackAutoBlink();
    return TRUE;
}

// Flights.

void ShowingMahjong::hide() {
    backdropTimer_.StopTickCount();
    SetRender(FALSE);
}

void ShowingMahjong::moveTileOver(const Point& corner, const Size& size, UINT frames, UINT delay) {
    // Centres the tile in the box: a tile 60 wide in a box 100 wide starts 20 in. A smaller box
    // gives a negative inset.
    const Point inset((size.width - tileWidget_->GetGuiW()) / 2, (size.height - tileWidget_->GetGuiH()) / 2);
    tileWidget_->FlyMah(frames, corner + inset, delay);
}

FLOAT ShowingMahjong::scaleFor(const tagMahParam& target) const {
    const Size size = MahUI::tileSize(target.group, target.gather);
    const FLOAT width = MahUI::MahUIWidth(GetGroupID(), GetGatherID());
    // For a tile on its side the picture's height is the tile's width. A 40 by 30 picture against
    // an own width of 60 gives 30 / 60 = 0.5. An own width of 0 leaves the scale at 1.
    return width > 0 ? (angleOfGather(target.gather) != 0 ? size.height : size.width) / width : 1;
}

void ShowingMahjong::FlyMahjong(OutMahUI* area, BYTE mode) {
    if (mode == ShownFlight::kHide) {
        hide();
    }
    if (!area || mode != ShownFlight::kIntoDiscards) {
        return;
    }
    // Lays out now, because the sizes below are measured on the current look.
    UpdateMahUI();
    backdropTimer_.StartTickCount(kHoldMs);
    discardTarget_ = area;
    MahUI* newest = area->GetLastMah();
    if (!newest) {
        return;
    }
    newest->SetRender(FALSE);
    const FLOAT angle = angleOfGather(area->GetGatherID());
    const FLOAT scale = scaleFor(area->GetMahParam());
    const Size size = MahUI::tileSize(area->GetGroupID(), area->GetGatherID());
    // Move and fade end at tick 40 + 20 = 60, turn and scale at 40 + 15 = 55, so the tile has its
    // final shape before it arrives.
    moveTileOver(newest->GetWorldPos(), angle != 0 ? Size(size.height, size.width) : size, kFlightTicks, kHoldTicks);
    tileWidget_->FadeMah(kFlightTicks, MahUI::kFadeOut, kHoldTicks);
    tileWidget_->AutoScaleTo(kTurnTicks, scale, scale, kHoldTicks, 0);
    tileWidget_->AutoRotateTo(kTurnTicks, angle, kHoldTicks, 0);
}

void ShowingMahjong::FlyMahjong(PlayerMahUI* seat, BYTE mode) {
    if (mode == ShownFlight::kHide) {
        hide();
    }
    if (!seat || (mode != ShownFlight::kIntoMeld && mode != ShownFlight::kOntoHand)) {
        return;
    }
    UpdateMahUI();
    // This flight has no hold, so the backdrop goes at once instead of by the timer.
    hideBackdrop();
    if (mode == ShownFlight::kOntoHand) {
        moveTileOver(seat->GetWorldPos(), seat->GetSize(), kShortTicks, 0);
        tileWidget_->FadeMah(kShortTicks, MahUI::kFadeOut, 0);
    } else if (CombMahUI* meld = seat->GetLastCombMah()) {
        meld->SetRender(FALSE);
        meldTarget_ = meld;
        const FLOAT scale = scaleFor(meld->GetMahParam());
        moveTileOver(meld->GetWorldPos(), meld->GetSize(), kFlightTicks, 0);
        // The fade starts at tick 10 and takes 10, ending together with the 20 ticks of the move.
        tileWidget_->FadeMah(kShortTicks, MahUI::kFadeOut, kShortTicks);
        tileWidget_->AutoScaleTo(kShortTicks, scale, scale, 0, 0);
    }
}

// The end of the move reveals a discard, the end of the fade a meld.
void ShowingMahjong::land(UINT command) {
    // Undoes the turn and scale of the flight for the next tile.
    tileWidget_->SetScale(1);
    tileWidget_->SetRotation(0);
    if (command == Command::kMoveFinish) {
        // Emptying the link as it is read keeps a later finish command from revealing the same
        // target twice.
        const auto* area = static_cast<OutMahUI*>(std::exchange(discardTarget_, {}).get());
        if (area && area->GetLastMah()) {
            area->GetLastMah()->SetRender(TRUE);
            playSound(area->putEffect());
        }
        shadow_->SetRender(TRUE);
    } else if (auto* meld = static_cast<CombMahUI*>(std::exchange(meldTarget_, {}).get())) {
        meld->SetRender(TRUE);
        meld->FlyMahs();
    }
    SetRender(FALSE);
}

LONG ShowingMahjong::OnChildCommand(HGUI child, UINT command, CommandParam /*wparam*/, CommandParam lparam) {
    if (child == tileWidget_ && (command == Command::kMoveFinish || command == Command::kFadeFinish)) {
        // The blink is handled only while running, so a fade that ends after hideBackdrop cannot
        // revive it. A finished fade back makes it due again, and the next update starts a new
        // round.
        land(command);
    } else if (child && child == blinkBack_.get() && command == Command::kFadeFinish && blink_ == Blink::kRunning) {
        const bool fadedIn = lparam != 0;
        if (fadedIn) {
            child->AutoFaceIn(kBlinkTicks, 0, FALSE, TRUE, 0);
        } else {
            child->SetVisible(FALSE);
            blink_ = Blink::kDue;
        }
    }
    return 0;
}
