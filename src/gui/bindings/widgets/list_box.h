// A vertical list of text rows that the player can choose and delete. Rows are copied from four template widgets, and
// removed rows wait for reuse. It sends Command::kListItemChoose and Command::kListItemDelete.
#pragma once

#include <string>
#include <vector>

#include "gui/bindings/widgets/commands.h"
#include "gui/core/widget/gui.h"
#include "gui/core/widget/gui_link.h"

class uiBMText;
class uiButton;
class uiItem;

class uiListBox : public GUI {
public:
    DECLARE_RUNTIME_CLASS(uiListBox);

    struct Look {
        // The pictures of the rows. The middle one also stands in for the other two; a single row is a bottom row.
        std::string top;
        std::string center;
        std::string bottom;
        // Each row lies x further right, and y below the row above. The gaps are not part of the list's height.
        Point gap;
    };

    ~uiListBox() override;

    // Counts from the next insertion or deletion on.
    void setLook(const Look& look) { look_ = look; }

    // An index out of range appends. Gives the index used, also when there is no picture and so no row.
    LONG InsertItem(LPCSTR text, LONG index);
    BOOL DeleteItem(UINT index);
    void DeleteAllItems();
    // Gives every row its picture, its place and its index.
    virtual void UpdateListRes();

    // Null past the end.
    uiItem* GetItem(UINT index) const { return index < rows_.size() ? rows_[index] : nullptr; }
    uiBMText* GetTextCtrl(UINT index) const;
    LPCSTR GetItemText(UINT index) const;

    // Setting a template hides it. Rows are built without the parts that have none.

    void SetLPHoverButton(uiButton* button);
    void SetLPOpenButton(uiButton* button);
    void SetLPDeleteButton(uiButton* button);
    void SetLPText(uiBMText* text);
    uiButton* GetLPHoverButton() const;
    uiButton* GetLPOpenButton() const;
    uiButton* GetLPDeleteButton() const;
    uiBMText* GetLPText() const;

    // An empty list has no height.
    BOOL OnSizing(LONG& w, LONG& h) override { return (w == 0) != (h == 0); }
    LONG OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) override;

private:
    const std::string& pictureOf(size_t index, size_t count) const;
    uiItem* takeRow(const std::string& picture);
    void shelve(uiItem* row);
    void onRowClick(const uiItem& row, const GUI* button, UINT index);

    Look look_;
    std::vector<uiItem*> rows_;
    // In no tree, and owned by the list.
    std::vector<GuiLink> spareRows_;
    GuiLink hoverTemplate_;
    GuiLink openTemplate_;
    GuiLink deleteTemplate_;
    GuiLink textTemplate_;
};
