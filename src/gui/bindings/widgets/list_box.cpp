#include "gui/bindings/widgets/list_box.h"

#include <algorithm>

#include "base/text.h"
#include "gui/bindings/widgets/button.h"
#include "gui/bindings/widgets/list_item.h"
#include "gui/bindings/widgets/widget_tools.h"
#include "gui/config/controls/ui_bm_text.h"

DEFINE_RUNTIME_CLASS(uiListBox, GUI);

uiListBox::~uiListBox() {
    for (const GuiLink& row : spareRows_) {
        delete row.get();
    }
}

// Rows.

const std::string& uiListBox::pictureOf(size_t index, size_t count) const {
    const std::string& own = index + 1 == count ? look_.bottom : index == 0 ? look_.top : look_.center;
    return own.empty() ? look_.center : own;
}

uiItem* uiListBox::takeRow(const std::string& picture) {
    if (spareRows_.empty()) {
        auto row = std::make_unique<uiItem>(this);
        return row->FromAnimate("ListBack", picture.c_str(), 0, 0, nullptr, nullptr) ? row.release() : nullptr;
    }
    auto* row = static_cast<uiItem*>(spareRows_.back().get());
    row->DetachAnimate();
    if (!row->AttachAnimate(picture.c_str(), FALSE)) {
        return nullptr;
    }
    spareRows_.pop_back();
    return row;
}

void uiListBox::shelve(uiItem* row) {
    RemoveChild(row, FALSE);
    spareRows_.emplace_back(row);
}

LONG uiListBox::InsertItem(LPCSTR text, LONG index) {
    const auto count = static_cast<LONG>(rows_.size());
    if (index < 0 || index > count) {
        index = count;
    }
    const std::string& picture = pictureOf(index, count + 1);
    uiItem* row = picture.empty() ? nullptr : takeRow(picture);
    if (!row) {
        return index;
    }
    row->SetRender(TRUE);
    SetSize(wholePixels(std::max(row->GetGuiW(), GetGuiW())), wholePixels(GetGuiH() + row->GetGuiH()));
    AppendChild(row, 0, 0);
    rows_.insert(rows_.begin() + index, row);
    if (row->text()) {
        row->text()->SetText(text, 0);
    }
    UpdateListRes();
    return index;
}

BOOL uiListBox::DeleteItem(UINT index) {
    uiItem* row = GetItem(index);
    if (!row) {
        return FALSE;
    }
    shelve(row);
    SetSize(wholePixels(GetGuiW()), wholePixels(GetGuiH() - row->GetGuiH()));
    rows_.erase(rows_.begin() + index);
    UpdateListRes();
    return TRUE;
}

void uiListBox::DeleteAllItems() {
    for (uiItem* row : rows_) {
        shelve(row);
    }
    rows_.clear();
    SetSize(wholePixels(GetGuiW()), 0);
}

void uiListBox::UpdateListRes() {
    Point place;
    for (size_t index = 0; index < rows_.size(); ++index) {
        uiItem* row = rows_[index];
        const std::string& picture = pictureOf(index, rows_.size());
        if (picture != textOrEmpty(row->GetResName())) {
            row->AttachAnimate(picture.c_str(), FALSE);
        }
        row->SetStartPos(place);
        row->setIndex(static_cast<LONG>(index));
        place = place + look_.gap + Point(0, row->GetGuiH());
    }
}

uiBMText* uiListBox::GetTextCtrl(UINT index) const {
    return GetItem(index) ? GetItem(index)->text() : nullptr;
}

LPCSTR uiListBox::GetItemText(UINT index) const {
    return GetTextCtrl(index) ? GetTextCtrl(index)->GetText() : nullptr;
}

LONG uiListBox::OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) {
    const auto* row = dynamic_cast<uiItem*>(child);
    if (command == Command::kListRowClick && row) {
        onRowClick(*row, reinterpret_cast<const GUI*>(wparam), static_cast<UINT>(lparam));
    }
    return GUI::OnChildCommand(child, command, wparam, lparam);
}

void uiListBox::onRowClick(const uiItem& row, const GUI* button, UINT index) {
    if (button == row.rowButton()) {
        SendChildCommand(Command::kListItemChoose, index, 0);
    } else if (button == row.openButton()) {
        for (uiItem* other : rows_) {
            if (other != &row) {
                other->ShowDeleteBtn(FALSE);
            }
        }
    } else if (button == row.deleteButton()) {
        SendChildCommand(Command::kListItemDelete, index, 0);
        DeleteItem(index);
    }
}

// Templates.

void uiListBox::SetLPHoverButton(uiButton* button) {
    hoverTemplate_ = hiddenTemplate(button);
}

void uiListBox::SetLPOpenButton(uiButton* button) {
    openTemplate_ = hiddenTemplate(button);
}

void uiListBox::SetLPDeleteButton(uiButton* button) {
    deleteTemplate_ = hiddenTemplate(button);
}

void uiListBox::SetLPText(uiBMText* text) {
    textTemplate_ = hiddenTemplate(text);
}

uiButton* uiListBox::GetLPHoverButton() const {
    return static_cast<uiButton*>(hoverTemplate_.get());
}

uiButton* uiListBox::GetLPOpenButton() const {
    return static_cast<uiButton*>(openTemplate_.get());
}

uiButton* uiListBox::GetLPDeleteButton() const {
    return static_cast<uiButton*>(deleteTemplate_.get());
}

uiBMText* uiListBox::GetLPText() const {
    return static_cast<uiBMText*>(textTemplate_.get());
}
