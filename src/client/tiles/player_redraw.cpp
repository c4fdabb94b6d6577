// The kinds of redraw of a seat's area, among them the deal and the sort.
#include <utility>

#include "client/tiles/player_mah_ui.h"

namespace {

// A drawn tile that was given stays as it is. Otherwise the last tile of the hand takes its place:
// 14 and 0 become 13 and 1.
void splitLastTile(ShownTiles& hand, ShownTiles& drawn) {
    if (drawn.empty() && !hand.empty()) {
        drawn.push_back(hand.back());
        hand.pop_back();
    }
}

}  // namespace

void PlayerMahUI::SetMahs(ShownMelds& melds, ShownTiles& hand, ShownTiles& drawn, BYTE kind) {
    // A kUnlessAnimating redraw that meets a deal or a sort is dropped, not kept for later. Kinds
    // above kClear are ignored.
    if (kind > SeatRedraw::kClear || (kind == SeatRedraw::kUnlessAnimating && isAnimating())) {
        return;
    }
    // Must come before startSort, which saves the current gather as the one to stand up with.
    // After an interrupted sort that would be the lying one.
    abandonAnimation();
    updateKind_ = kind;
    const bool marksOnly = kind == SeatRedraw::kDisabledFlags || kind == SeatRedraw::kJokers;
    // If the row shows 13 tiles and the list brings 14, the last one is on show as the drawn tile,
    // so the marks are split the same way.
    if (kind == SeatRedraw::kSplitDrawn || (marksOnly && GetHandMahCount() + 1 == hand.size())) {
        splitLastTile(hand, drawn);
    }

    switch (kind) {
        case SeatRedraw::kDeal:
            ReSetMahs(melds, hand, drawn);
            updateNow();
            hand_->FlyTakeFirstMahs();
            break;
        case SeatRedraw::kSort:
            startSort(melds, hand, drawn);
            break;
        case SeatRedraw::kSplitDrawn:
        case SeatRedraw::kAtOnce:
            ReSetMahs(melds, hand, drawn);
            updateNow();
            break;
        case SeatRedraw::kDisabledFlags:
            hand_->SetDisable(hand);
            danFang_->SetDisable(drawn);
            break;
        case SeatRedraw::kJokers:
            // If the number of melds differs from what is shown, none of them is touched.
            for (size_t index = 0; melds.size() == combs_.size() && index < melds.size(); ++index) {
                combs_[index]->SetJoker(melds[index]);
            }
            hand_->FlyJokerMah(hand);
            danFang_->FlyJokerMah(drawn);
            break;
        case SeatRedraw::kDrawnTile:
            // With a drawn tile only its row is refilled, and the melds and the hand on show stay.
            drawn.empty() ? ReSetMahs(melds, hand, drawn) : ReSetDanFang(drawn);
            updateNow();
            danFang_->FlyLastMah();
            break;
        case SeatRedraw::kClear:
            DeleteAllMahjongs();
            break;
        default:
            ReSetMahs(melds, hand, drawn);
            // The layout waits for the next UpdateMahUI, which OnUpdate calls.
            dirty_ = true;
    }

    if (isAnimating()) {
        touchesHeld_ = true;
        SetCapture(FALSE);
        // fillRow has just shown the drawn tile. It stays hidden until its row is filled again,
        // which standSortedHand does in a sort.
        danFang_->SetVisible(FALSE);
    }
}

void PlayerMahUI::startSort(const ShownMelds& melds, const ShownTiles& hand, const ShownTiles& drawn) {
    // Saves the standing gather and puts the lying one in its place in one step. The real tiles
    // wait in sorted_ while the row holds only backs.
    sorted_ = {hand, std::exchange(standParam_.gather, layout_.lyingGather)};
    ShownTiles faceDown = hand;
    for (TMAH_C& tile : faceDown) {
        tile.mah = MahUI::GetMahVal(kBackFaceKey);
    }
    ReSetCombMahs(melds);
    ReSetHandMahs(faceDown);
    ReSetDanFang(drawn);
    updateNow();
    hand_->FlySortMahs(HandMahUI::SortStep::kPause);
}

// Shows the standing tiles as they really are.
void PlayerMahUI::standSortedHand() {
    // After a deal there is nothing in sorted_, so the row is simply refilled with its own tiles
    // and the current gather.
    const SortedHand standing = sorted_.value_or(SortedHand{GetHandMahs(), standParam_.gather});
    sorted_.reset();
    standParam_.gather = standing.gather;
    ReSetHandMahs(standing.tiles);
    ReSetDanFang(danFang_->GetMahs());
    updateNow();
}

// The table does not wait for a slow client, so any redraw may come in the middle of a deal or a sort.
void PlayerMahUI::abandonAnimation() {
    if (std::exchange(touchesHeld_, false)) {
        SetCapture(TRUE);
        standSortedHand();
    }
}

void PlayerMahUI::onHandStepOver(bool afterPause) {
    const auto self = reinterpret_cast<CommandParam>(this);
    if (afterPause) {
        // A pause that ends after the sort was given up finds sorted_ empty and starts nothing.
        if (sorted_) {
            standSortedHand();
            hand_->FlySortMahs(HandMahUI::SortStep::kDropIn);
            danFang_->FlyLastMah();
        }
    } else if (updateKind_ == SeatRedraw::kDeal) {
        // Reset before the command goes out, so that a kUnlessAnimating redraw sent in answer is
        // not dropped and the kind it sets is not overwritten.
        updateKind_ = SeatRedraw::kPlain;
        SendChildCommand(Command::kDealOver, self, 0);
    } else if (updateKind_ == SeatRedraw::kSort) {
        updateKind_ = SeatRedraw::kPlain;
        touchesHeld_ = false;
        SetCapture(TRUE);
        SendChildCommand(Command::kSortOver, self, 0);
    }
}

LONG PlayerMahUI::OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) {
    // A non-zero lparam means that the pause has ended. The row's own command is passed on
    // afterwards, so kDealOver or kSortOver goes out ahead of it.
    if (command == Command::kRowStepOver && child == hand_) {
        onHandStepOver(lparam != 0);
    }
    SendChildCommand(command, wparam, lparam);
    return 0;
}
