// The animations of a row: the deal, the sort, the drawn tile and the jokers' flight.
#include "base/clock.h"
#include "client/tiles/hand_mah_ui.h"
#include "gui/bindings/widgets/widget_tools.h"
#include "gui/core/animation/ticks.h"

namespace {

constexpr LONG kDropHeight = 100;
constexpr size_t kDealGroup = 4;
constexpr UINT kDealTicks = 12;
// This counts from the landing of the group before, because the next group is only started then.
constexpr UINT kDealPauseTicks = 30;
constexpr DWORD kSortPauseMs = 500;
constexpr UINT kSortTicks = 20;
constexpr UINT kDrawTicks = 40;
constexpr UINT kJokerTicks = 20;
constexpr LONG kJokerDropHeight = 50;

}  // namespace

void HandMahUI::StopMahMoving() {
    for (MahUI* tile : tiles_) {
        tile->StopAction();
    }
}

// Every tile here gets the same duration and delay, so flyLast_, left at the last one, lands
// together with the rest. Its kMoveFinish makes OnChildCommand call FlyNext4Mah with end. When end
// is the size of the row, that call closes the flight instead of starting a group.
void HandMahUI::dropIn(size_t start, size_t end, UINT frames, UINT delay) {
    for (size_t index = start; index < end; ++index) {
        flyLast_ = tiles_[index];
        flyLast_->FlyMah(frames, kDropHeight, MahUI::kFadeIn, delay);
    }
    nextFly_ = end;
}

void HandMahUI::FlyTakeFirstMahs() {
    // All tiles vanish first; FadeMah shows each one again when its own group starts.
    for (MahUI* tile : tiles_) {
        tile->SetVisible(FALSE);
    }
    if (tiles_.size() >= kDealGroup) {
        FlyNext4Mah(0);
    }
}

void HandMahUI::waitForTheClock() {
    GetAtr()->SetUpdateQuiet(typeid(HandMahUI), false);
}

void HandMahUI::FlyNext4Mah(size_t start) {
    // With 13 tiles the groups start at 0, 4, 8 and 12, the last cut to one tile by std::min, and
    // the call with 13 ends the flight.
    if (start >= tiles_.size()) {
        // Cleared before the command goes out, so that a handler which starts another flight at
        // once keeps its values.
        nextFly_.reset();
        flyLast_ = nullptr;
        SendChildCommand(Command::kRowStepOver, reinterpret_cast<CommandParam>(this), 0);
        return;
    }
    const UINT delay = start == 0 ? 0 : kDealPauseTicks;
    dropIn(start, std::min(start + kDealGroup, tiles_.size()), kDealTicks, delay);
    // The sound is due when the delay is over and the drop begins, not at the landing.
    soundDue_ = GetTickCount() + delay * 1000 / kTicksPerSecond;
    waitForTheClock();
}

void HandMahUI::FlySortMahs(SortStep step) {
    if (step == SortStep::kPause) {
        // Nothing moves in this step. OnUpdate ends it and sends kRowStepOver with 1, while a drop
        // ends through FlyNext4Mah with 0.
        sortStart_ = GetTickCount();
        waitForTheClock();
    } else if (tiles_.empty()) {
        // An empty row has no landing to wait for, so this reports the end at once.
        FlyNext4Mah(0);
    } else {
        dropIn(0, tiles_.size(), kSortTicks, 0);
        soundDue_ = GetTickCount();
        waitForTheClock();
    }
}

void HandMahUI::FlyLastMah() {
    if (!tiles_.empty()) {
        dropIn(tiles_.size() - 1, tiles_.size(), kDrawTicks, 0);
    }
}

bool HandMahUI::FlyJokerMah(const ShownTiles& tiles) {
    if (tiles.size() != tiles_.size()) {
        return false;
    }
    // Tiles are matched by code and not by position, so the copy may be in another order than the
    // row.
    ShownTiles marked = tiles;
    std::erase_if(marked, [](const TMAH_C& tile) { return tile.joker != 1; });
    Tiles others;
    jokers_.clear();
    for (MahUI* tile : tiles_) {
        (_erase(marked, tile->GetMah().mah) ? jokers_ : others).push_back(tile);
    }
    for (MahUI* joker : jokers_) {
        joker->SetJoker(1);
    }
    // Both parts keep their order: a row of 5, 7, 9 with 9 marked becomes 9, 5, 7. If the jokers
    // already stand in front, nothing flies.
    others.insert(others.begin(), jokers_.begin(), jokers_.end());
    if (others != tiles_) {
        tiles_ = others;
        // The row takes no input during the flight; the final step switches it on again.
        SetCapture(FALSE);
        FlyJokerMah(JokerStep::kFadeOut);
    }
    return true;
}

void HandMahUI::FlyJokerMah(JokerStep step) {
    jokerStep_ = step;
    if (step == JokerStep::kFadeOut) {
        for (MahUI* joker : jokers_) {
            joker->FlyMah(kJokerTicks, 0, MahUI::kFadeOut, 0);
            flyLast_ = joker;
        }
    } else if (step == JokerStep::kRegroup && gather()) {
        for (size_t index = 0; index < tiles_.size(); ++index) {
            MahUI* tile = tiles_[index];
            // The row already has its new order, so the jokers own the first places. They wait
            // kJokerTicks, just as long as the other tiles need to slide aside.
            const Point place = placeOf(index);
            if (index < jokers_.size()) {
                // FlyMah takes the current start position as its goal, so the new place must be
                // set first.
                tile->SetStartPos(place);
                tile->BringToBottom();
                tile->FlyMah(kJokerTicks, kJokerDropHeight, MahUI::kFadeIn, kJokerTicks);
            } else {
                tile->AutoSlowDownMoveTo(place.x, place.y, kJokerTicks, 0);
            }
        }
    } else {
        jokerStep_ = JokerStep::kNone;
        flyLast_ = nullptr;
        SetCapture(TRUE);
    }
}

BOOL HandMahUI::OnUpdate(FLOAT dt) {
    TileStrip::OnUpdate(dt);
    // The unsigned difference stays right when the tick count wraps. A pause begun at 1000 ends
    // with the first update at 1501 or later.
    if (sortStart_ && GetTickCount() - *sortStart_ > kSortPauseMs) {
        // Reset first, as the handler of the command may begin a new pause.
        sortStart_.reset();
        SendChildCommand(Command::kRowStepOver, reinterpret_cast<CommandParam>(this), 1);
    }
    if (soundDue_ && *soundDue_ < GetTickCount()) {
        soundDue_.reset();
        playSound(putDownEffect_);
    }
    // Quiet while the tiles lie laid out and neither the sort's pause nor a sound waits on the clock.
    GetAtr()->SetUpdateQuiet(typeid(HandMahUI), !isDirty() && !sortStart_ && !soundDue_);
    return TRUE;
}

LONG HandMahUI::OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam /*lparam*/) {
    auto* tile = dynamic_cast<MahUI*>(child);
    if (!tile) {
        return 0;
    }
    // flyLast_ is still the last joker in both steps, so its fade-out leads to the regrouping and
    // its fade-in to the end. In the other flights jokerStep_ is kNone and fades are ignored.
    if (command == Command::kFadeFinish && tile == flyLast_ && jokerStep_ != JokerStep::kNone) {
        FlyJokerMah(jokerStep_ == JokerStep::kFadeOut ? JokerStep::kRegroup : JokerStep::kDone);
    } else if (command == Command::kMoveFinish && tile == flyLast_ && nextFly_) {
        FlyNext4Mah(*nextFly_);
    } else if (command == Command::kMouseLButton && wparam == PressState::kDown) {
        press(*tile);
    }
    return 0;
}
