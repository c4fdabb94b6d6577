/*
 * Stacks named lines of cards in a panel that grows to fit them. AppendOneItem takes a line from
 * the pool or makes one, fills it, and arranges the whole panel again; ClearItems sends the lines
 * back. A press on the cards of a line reports its value and hides the panel.
 */
#include "client/cards/cards_list.h"

#include <algorithm>

#include "gui/bindings/widgets/widget_tools.h"

DEFINE_RUNTIME_CLASS(uiCardsList, uiStyleCtrl);

void uiCardsList::setLayout(const Point& margin, FLOAT lineStep) {
    margin_ = margin;
    lineStep_ = lineStep;
}

void uiCardsList::SetLPNameText(uiBMText* text) {
    nameTemplate_ = hiddenTemplate(text);
}

PlayCardsItem uiCardsList::GetOneItem() {
    PlayCardsItem item;
    if (pool_.empty()) {
        item.line = addChild<uiDragCards>(*this, "PlayCards");
        item.name = addTextLike(*item.line, "TypeName", GetLPNameText());
    } else {
        item = pool_.back();
        pool_.pop_back();
    }
    // Reused lines pass through here too, because the settings may have changed since they were
    // made.
    item.line->SetGroupID(group_, true);
    item.line->SetColsSpacing(static_cast<UINT>(spacing_));
    item.line->SetCapture(FALSE);
    item.line->SetRender(TRUE);
    return item;
}

bool uiCardsList::RecycOneItem(const PlayCardsItem& item) {
    if (item.line && item.name) {
        // A kept line stays a child of the panel and is merely hidden, so GetOneItem only has to
        // show it again.
        item.line->SetRender(FALSE);
        pool_.push_back(item);
    } else if (item.line) {
        item.line->RemoveSelf(TRUE);
    }
    return item.line && item.name;
}

void uiCardsList::AppendOneItem(const Cards& values, const std::string& name, LONG value) {
    PlayCardsItem& item = items_.emplace_back(GetOneItem());
    item.line->SetCards(values);
    if (item.name) {
        item.name->SetText(name.c_str());
    }
    item.value = value;
    // The sizes depend on the cards, so the arrangement comes after the line is filled.
    ArrangePossition();
}

void uiCardsList::ClearItems() {
    for (const PlayCardsItem& item : std::exchange(items_, {})) {
        RecycOneItem(item);
    }
}

void uiCardsList::ArrangePossition() {
    // An empty list keeps the old size. Going on would wrap size() - 1 and read a last item that
    // does not exist.
    if (items_.empty()) {
        return;
    }
    FLOAT width = 0;
    for (const PlayCardsItem& item : items_) {
        width = std::max(width, item.line->GetGuiW());
    }
    // Only the last line counts with its own height, the others with the step. Three lines at a
    // step of 150, the last 100 high, with margins of 10, give 2 * 150 + 100 + 20 = 420.
    const FLOAT height = static_cast<FLOAT>(items_.size() - 1) * lineStep_ + items_.back().line->GetGuiH();
    SetSize(Size(width + 2 * margin_.x, height + 2 * margin_.y));

    Point place = margin_;
    for (const PlayCardsItem& item : items_) {
        item.line->SetStartPos(place);
        place.y += lineStep_;
        if (const GUI* model = item.name ? GetLPNameText() : nullptr) {
            // The name is placed relative to its own line, with the alignment and offset that the
            // template has.
            item.name->SetReference(item.line, model->GetHorAlign(), model->GetVerAlign(), model->GetOffset());
            item.name->BringToTop();
        }
    }
}

void uiCardsList::OnMouseLButton(FLOAT /*x*/, FLOAT /*y*/, UINT state) {
    if (state != PressState::kDown) {
        return;
    }
    // A copy: the logic may refill the list.
    for (const PlayCardsItem& item : std::vector(items_)) {
        // The loop does not stop at a hit, so where lines overlap, each one under the cursor
        // reports.
        if (item.line->HintTestCards(GetCursorPos())) {
            SendChildCommand(Command::kCardsListChoose, item.value, 0);
            SetRender(FALSE);
        }
    }
}

LONG uiCardsList::OnChildCommand(HGUI child, UINT command, CommandParam /*wparam*/, CommandParam /*lparam*/) {
    // The check for a null child matters: an unset close button is null as well, and the two would
    // match.
    if (command == Command::kButtonClick && child && child == closeButton_.get()) {
        SetRender(FALSE);
    }
    return 0;
}
