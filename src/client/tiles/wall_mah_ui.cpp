/*
 * Shows a wall as four rows of tiles, two for each layer. SetMahs splits the places into a lower
 * and an upper layer, and fill cuts each layer into runs with a gap between them. A rebuild hands
 * the look to the rows, updates them and places each by its first stack. OnCreate makes the rows,
 * so it must run before tiles are set.
 */
#include "client/tiles/wall_mah_ui.h"

#include "gui/bindings/widgets/widget_tools.h"

DEFINE_RUNTIME_CLASS(WallMahUI, GUI);

BOOL WallMahUI::OnCreate(LONG /*w*/, LONG /*h*/) {
    // The upper layer is drawn last.
    for (Run* run : {&lower_[0], &lower_[1], &upper_[0], &upper_[1]}) {
        if (!run->row) {
            run->row = addChild<HandMahUI>(*this, "Mahjong", 1);
            run->row->SetVisible(FALSE);
        }
    }
    return TRUE;
}

void WallMahUI::SetLocal(BYTE place) {
    if (place != local_) {
        local_ = place;
        SetMahParam(paramOfPlace(GetGroupID(), std::min(place, Place::kTop), &PlaceLook::wall));
        markDirty();
    }
}

void WallMahUI::DeleteAllMahjongs() {
    for (HandMahUI* row : rows()) {
        row->DeleteAllMahjongs();
        row->SetVisible(FALSE);
    }
}

void WallMahUI::SetMahs(std::span<const TMAH_C> places, BYTE group, BYTE place) {
    // Set directly, because SetLocal does nothing for an unchanged place and would miss a new
    // group.
    local_ = place;
    SetMahParam(paramOfPlace(group, std::min(place, Place::kTop), &PlaceLook::wall));
    SetMahs(places);
}

void WallMahUI::SetMahs(std::span<const TMAH_C> places) {
    DeleteAllMahjongs();
    // Seven places make three stacks; the odd last one is dropped.
    stacks_ = places.size() / 2;
    ShownTiles lower;
    ShownTiles upper;
    lower.reserve(stacks_);
    upper.reserve(stacks_);
    for (size_t stack = 0; stack < stacks_; ++stack) {
        lower.push_back(places[2 * stack]);
        upper.push_back(places[2 * stack + 1]);
        // A lone tile lies at the bottom: a stack given as 0 and 25 becomes 25 below and 0 above.
        if (lower.back().mah == 0) {
            std::swap(lower.back(), upper.back());
        }
    }
    // The order of a row counts as its tiles are added.
    for (HandMahUI* row : rows()) {
        row->SetMahParam(GetMahParam());
    }
    fill(lower_, lower);
    fill(upper_, upper);
    markDirty();
}

// Codes 0, 5, 5, 0, 7 give a run of two from stack 1 and a run of one from stack 4, as the second
// search begins where the first run ended. Without a second run that row gets no tiles and is
// hidden.
void WallMahUI::fill(Layer& layer, const ShownTiles& stacks) {
    const auto isEmpty = [](const TMAH_C& place) { return place.mah == 0; };
    auto end = stacks.begin();
    for (Run& run : layer) {
        const auto start = std::find_if_not(end, stacks.end(), isEmpty);
        end = std::find_if(start, stacks.end(), isEmpty);
        run.firstStack = static_cast<size_t>(start - stacks.begin());
        run.row->SetMahs({start, end});
        run.row->SetVisible(start != end);
    }
}

void WallMahUI::rebuild() {
    for (HandMahUI* row : rows()) {
        row->SetMahParam(GetMahParam());
        row->UpdateMahUI();
    }
    ArrangeMahjongPosition();
}

void WallMahUI::ArrangeMahjongPosition() {
    if (!gather()) {
        return;
    }
    const Axis& axis = local_ == Place::kLeft || local_ == Place::kRight ? kAxisY : kAxisX;
    const bool fromFarEnd = local_ == Place::kRight || local_ == Place::kTop;
    const Point step = gather()->step();
    const FLOAT overlap = gather()->MahDisOverlap;

    Size size(step.x, step.y);
    // With a step of 30 by 40, an overlap of 12 and 17 stacks, a wall along x measures 510 by 52.
    axis.of(size) *= static_cast<FLOAT>(stacks_);
    size.height += overlap;
    SetSize(size);
    for (const Layer* layer : {&lower_, &upper_}) {
        for (const Run& run : *layer) {
            // From the far end a run is placed by its last tile: of 17 stacks, a run of 5 from
            // stack 2 starts at 17 - 2 - 5 = 10.
            const size_t stack = fromFarEnd ? stacks_ - run.firstStack - run.row->GetMahCount() : run.firstStack;
            Point place(0, (layer == &lower_ ? overlap : 0) - (axis.isX() ? kRowLift : 0));
            axis.of(place) += axis.of(step) * static_cast<FLOAT>(stack);
            run.row->SetStartPos(place);
        }
    }
}
