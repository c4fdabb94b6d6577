// One row of a uiListBox: a picture with a row button, a text, and an open button that slides the delete button out.
#pragma once

#include "gui/bindings/widgets/button.h"

class uiBMText;
class uiCrop;
class uiListBox;

class uiItem : public GUI {
public:
    explicit uiItem(uiListBox* list) : list_(list) {}

    void ShowDeleteBtn(BOOL show);
    void setIndex(LONG index) { index_ = index; }

    // Null where the list has no template.
    const uiButton* rowButton() const { return rowButton_; }
    const uiButton* openButton() const { return openButton_; }
    const uiButton* deleteButton() const { return deleteButton_; }
    uiBMText* text() const { return text_; }

    // Builds the missing parts, and closes the delete button of a reused row.
    BOOL OnCreate(LONG w, LONG h) override;
    LONG OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) override;

private:
    std::unique_ptr<uiButton> copyButton(LPCSTR caption, const uiButton* model);
    uiButton* addButton(LPCSTR caption, const uiButton* model);
    void addDeleteButton(const uiButton* model);
    void placeLike(GUI& part, const GUI& model);
    void stopSliding();

    uiListBox* list_;
    uiButton* rowButton_ = nullptr;
    uiButton* openButton_ = nullptr;
    uiButton* deleteButton_ = nullptr;
    // Holds the delete button, and is as wide as that has slid out.
    uiCrop* crop_ = nullptr;
    uiBMText* text_ = nullptr;
    LONG index_ = -1;
    bool deleteShown_ = false;
};
