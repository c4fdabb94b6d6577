/*
 * Shows candidate melds side by side, each on its own background, and turns touches on them into
 * Command::kMeldChoice. Changes only set dirty_; the next OnUpdate refreshes the candidates and
 * then lays them out. items_ and melds_ run in parallel, so a candidate's index finds its meld.
 * backgrounds_ may be longer, because it survives ClearList, while candidates return to the pool.
 */
#include "client/tiles/comb_mah_list_ui.h"

#include <cmath>
#include <utility>

#include "gui/bindings/widgets/widget_tools.h"

namespace {

// The lower limit of the list's size, and its size when empty.
constexpr Size kSmallestList = {216, 86};
constexpr FLOAT kCandidateLift = 9;
constexpr FLOAT kEdgeMargin = 10;

}  // namespace

DEFINE_RUNTIME_CLASS(CombMahListUI, uiStyleCtrl);

void CombMahListUI::SetGroupID(BYTE group) {
    // The |= keeps a change that is still pending when the same value is set again.
    dirty_ |= std::exchange(param_.group, group) != group;
}

void CombMahListUI::SetGatherID(BYTE gather) {
    dirty_ |= std::exchange(param_.gather, gather) != gather;
}

// Fails before anything is added to the list when the group is unknown or the pool yields no
// candidate.
bool CombMahListUI::AddListItem(const TCOMB_C& meld, UINT /*value*/) {
    const tagMahGroupConfig* group = MahUI::GetmahGroupConfig(param_.group);
    CombMahUI* candidate = group ? GetOneCombMahUI(this) : nullptr;
    if (!candidate) {
        return false;
    }
    AppendChild(candidate, 0, 0);
    // As a meld of the player's own, so that no tile is turned.
    TCOMB_C shown = meld;
    shown.from = Place::kBottom;
    for (TMAH_C& tile : shown.mahs) {
        // Tiles are matched by code, so in a set of equal tiles each is marked. The |= keeps marks
        // that the meld already had.
        tile.disable |= !meld.gotMahs.empty() && tile.mah == meld.gotMahs.front().mah;
    }
    candidate->SetMahParam(param_);
    candidate->SetComb(shown);
    // Hidden until UpdateList has given it a place.
    candidate->SetRender(FALSE);
    items_.push_back(candidate);
    // The meld as it was passed in, not the altered copy, so that the owner gets back its true
    // source and flags.
    melds_.push_back(meld);

    // Backgrounds left from a longer list are reused; one is added only when this position is new.
    if (backgrounds_.size() < items_.size()) {
        backgrounds_.push_back(addChild(*this, "列表背景"));
        replacePicture(*backgrounds_.back(), group->ResCombListBack);
    }
    for (GUI* background : backgrounds_) {
        background->SetRender(FALSE);
    }
    dirty_ = true;
    return true;
}

void CombMahListUI::RecycleOneCombMahUI(CombMahUI* candidate) {
    // The tiles go first, so that the pool holds candidates without old contents.
    candidate->DeleteAllMahjongs();
    pool_.put(candidate);
}

void CombMahListUI::ClearList() {
    for (CombMahUI* candidate : std::exchange(items_, {})) {
        RecycleOneCombMahUI(candidate);
    }
    for (GUI* background : backgrounds_) {
        background->SetRender(FALSE);
    }
    melds_.clear();
}

void CombMahListUI::UpdateMahUI() {
    // Cleared before the work, so that a change made meanwhile is kept for the next update.
    if (!std::exchange(dirty_, false)) {
        return;
    }
    for (CombMahUI* candidate : items_) {
        candidate->SetGroupID(param_.group);
        candidate->UpdateMahUI();
        // After the look, which lets every enabled tile take touches.
        candidate->SetSubUICapture(false);
    }
    // Centres the candidates by their sizes, so it must follow the loop that refreshes them.
    UpdateList();
    OnArrange();
}

void CombMahListUI::UpdateList() {
    const auto count = static_cast<FLOAT>(items_.size());
    Size size = kSmallestList;
    if (!items_.empty()) {
        // The first background stands for all cells. With cells 100 wide and the default spacing,
        // two candidates need 2 * (100 + 10) + 20 = 240, while one needs 130 and gets the minimum
        // of 216.
        const Size cell = backgrounds_.front()->GetSize();
        const Point margins = spacing_.start + spacing_.end;
        size.width = std::max(size.width, count * (cell.width + spacing_.gap.x) + margins.x);
        size.height = std::max(size.height, cell.height + count * spacing_.gap.y + margins.y);
    }
    SetSize(wholePixels(size.width), wholePixels(size.height));

    // With the default top margin of 20 the row starts at 20 - 9 = 11.
    Point place = spacing_.start - Point(0, kCandidateLift);
    for (size_t index = 0; index < items_.size(); ++index) {
        GUI* background = backgrounds_[index];
        background->SetStartPos(place);
        background->SetRender(TRUE);
        // Half of the spare room goes on each side, which centres the candidate on its background.
        const Size slack(background->GetGuiW() - items_[index]->GetGuiW(),
                         background->GetGuiH() - items_[index]->GetGuiH());
        items_[index]->SetStartPos(place + Point(slack.width / 2, slack.height / 2));
        items_[index]->BringToTop();
        items_[index]->SetRender(TRUE);
        // A gap with a y part makes the row descend in steps; the height above allows for it.
        place = place + spacing_.gap + Point(background->GetGuiW(), 0);
    }
}

bool CombMahListUI::ShowList(LONG x, LONG y, GUI* bounds) {
    if (!bounds && !(bounds = GetParent())) {
        return false;
    }
    Rect box;
    bounds->GetWorldRectInScale(box);
    BringToTop();
    SetRender(TRUE);
    // With the right edge at 800 and a list 240 wide, x is at most 800 - 240 - 10 = 550.
    SetWorldPos(std::min(static_cast<FLOAT>(x), std::trunc(box.right - GetGuiW() - kEdgeMargin)),
                std::min(static_cast<FLOAT>(y), std::trunc(box.bottom - GetGuiH() - kEdgeMargin)));
    return true;
}

void CombMahListUI::SetEnabled(BOOL enabled) {
    SetRender(enabled);
    SetCapture(enabled);
}

bool CombMahListUI::CompareIntersect(const Point& point, const GUI* widget) {
    if (!widget) {
        return false;
    }
    const Rect spot(point, {});
    const Rect box(widget->GetWorldPos(), widget->GetSize());
    return IntersectRect(nullptr, &spot, &box);
}

BOOL CombMahListUI::OnUpdate(FLOAT dt) {
    UpdateMahUI();
    return uiStyleCtrl::OnUpdate(dt);
}

LONG CombMahListUI::OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam /*lparam*/) {
    // Commands from other children, such as a background, are ignored.
    const auto candidate = std::ranges::find(items_, child);
    if (candidate == items_.end()) {
        return 0;
    }
    // A copy: the logic clears the list while it handles a choice.
    const TCOMB_C meld = melds_[static_cast<size_t>(candidate - items_.begin())];
    const auto report = [&](UINT what) {
        SendChildCommand(Command::kMeldChoice, what, reinterpret_cast<CommandParam>(&meld));
    };
    // A press is reported as kMouseEnter, with the sound; a click and a leave are passed on under
    // their own command.
    if (command == Command::kMouseLButton && wparam == PressState::kDown) {
        playSound(selectEffect_);
        report(Command::kMouseEnter);
    } else if (command == Command::kMouseLeave || (command == Command::kMouseLButton && wparam == PressState::kClick)) {
        report(command);
    }
    return 0;
}
