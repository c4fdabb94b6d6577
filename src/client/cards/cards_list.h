// A panel of several lines of cards, each with a name. A touch on a line reports its value with
// Command::kCardsListChoose, and closes the panel.
#pragma once

#include "client/cards/drag_cards.h"
#include "gui/config/controls/ui_bm_text.h"
#include "gui/config/controls/ui_style_ctrl.h"

struct PlayCardsItem {
    uiDragCards* line = nullptr;
    uiBMText* name = nullptr;  // null without a template
    LONG value = 0;
};

class uiCardsList : public uiStyleCtrl {
public:
    DECLARE_RUNTIME_CLASS(uiCardsList);

    // These count for the lines that are appended later.
    void SetColsSpacing(LONG spacing) { spacing_ = spacing; }
    void SetDefGroupID(BYTE group) { group_ = group; }
    // The margin is the same on opposite sides.
    void setLayout(const Point& margin, FLOAT lineStep);
    // The names copy this text's look. Setting it hides it.
    void SetLPNameText(uiBMText* text);
    uiBMText* GetLPNameText() const { return static_cast<uiBMText*>(nameTemplate_.get()); }
    void setCloseButton(GUI* button) { closeButton_ = button; }

    void AppendOneItem(const Cards& values, const std::string& name, LONG value);
    void ClearItems();
    void ArrangePossition();

    PlayCardsItem GetOneItem();
    // Only a line with a name is kept for reuse; any other is released, and gives false.
    bool RecycOneItem(const PlayCardsItem& item);

    void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;
    LONG OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) override;

private:
    FLOAT lineStep_ = 150;
    Point margin_ = {10, 10};
    GuiLink closeButton_;
    std::vector<PlayCardsItem> items_;
    // Hidden children.
    std::vector<PlayCardsItem> pool_;
    LONG spacing_ = 20;
    BYTE group_ = 0;
    GuiLink nameTemplate_;
};
