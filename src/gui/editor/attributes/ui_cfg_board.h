// The attribute board: the property sheet of the picked widget along the bottom of the editor. Its rows show every
// layout attribute of the widget's record; an edit goes straight into the record and the live widget, and is tracked
// so that the whole set can be reverted when another widget is picked, or committed to the edit history with
// "保存修改".
//
// The board reaches the binding and its record through weak links: a screen that releases them leaves the board
// empty rather than dangling.
#pragma once

#include <array>
#include <map>
#include <string>

#include "gui/config/record/weak_link.h"
#include "gui/core/widget/gui_link.h"
#include "gui/editor/attributes/cfg_rows.h"
#include "gui/editor/attributes/ui_cfg_item.h"
#include "gui/editor/kit/editor_commands.h"
#include "gui/editor/kit/ui_draw_crop.h"

class CBinder;
class uiBrowse;
class uiNode;

class uiCfgBoard : public uiDrawCrop {
public:
    DECLARE_RUNTIME_CLASS(uiCfgBoard);

    static constexpr size_t kRowCount = 33;

    BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) override;
    // Makes the save button beside the board, once.
    BOOL OnCreate(LONG w, LONG h) override;
    BOOL OnUpdate(FLOAT /*dt*/) override { return FALSE; }
    LONG OnChildCommand(HGUI child, UINT cmd, CommandParam wparam, CommandParam lparam) override;

    // Rows.

    // Makes the rows and pickers that do not stand yet; a row that fails stops the rest until the next call.
    void CreateAllItem();
    uiCfgItem* GetItem(const std::string& name) const;
    uiAlign* GetPicker(CfgRows::Picker picker) const { return pickers_[picker]; }
    uiCfgItem* GetOffsetXItem() const { return GetItem("OffsetX"); }
    uiCfgItem* GetOffsetYItem() const { return GetItem("OffsetY"); }
    uiNode* GetSaveButton() const;

    // The binding shown.

    // Reverts the unsaved edits of the binding shown before, unless it is the same binding and force is off.
    void SetBoardWithBinder(CBinder* binding, bool force);
    CBinder* GetCurBinder() const { return binding_.get(); }

    // Display texts, valid until the next call; null for a name that no row shows.
    static LPCSTR GetStringFromCfg(const std::string& name, CCfg* record);
    // The number in the row with at most that many decimals (0 to 6), trailing zeros dropped.
    static void CheckNumber(uiCfgItem* row, int decimals);
    void CheckRes();
    void CheckSize();
    void SetPosAlignItemText(uiAlign::ALIGN_TYPE point, uiAlign* picker);
    void SetSizeAlignItemText(uiAlign::ALIGN_TYPE point, uiCfgItem* row);

    // Change tracking and commit.

    // Writes one attribute into the record and the live widget. Unless restoring, the value from before its first
    // change is kept, the shell hears of it (1027) and the save button shows.
    void SaveChange(const std::string& name, const std::string& value, bool restoring);
    // Brings every attribute changed since the last commit back to its exact value from before.
    void Reset();
    // Pushes the changes as one entry of the edit history. False without a binding.
    bool SaveCfgChange();
    // The attributes of that entry: offsets and sizes merged into the pairs that the files hold.
    bool TransCfgBoardAttsMap(std::map<std::string, std::string>& out, CCfg* record) const;

    // Exact texts of the values from before the first uncommitted change, and the latest text of every change.
    const std::map<std::string, std::string>& oldValues() const { return oldValues_; }
    const std::map<std::string, std::string>& newValues() const { return newValues_; }

private:
    CCfg* record() const;
    void setText(const std::string& name, const std::string& text);
    const CfgRows::Row* rowOf(const GUI* child) const;
    void onRowCommitted(const CfgRows::Row& row, uiCfgItem& item);
    void showPlace(CCfg& shown);
    void showCornerPickers(CCfg& shown);
    // Shows or hides the rows that the table shows only at that time.
    void showRows(LayoutAttributes::Shown when, bool shown);
    void layoutChanged() { SendChildCommand(Command::kLayoutChanged, 0, 0); }

    std::array<uiCfgItem*, kRowCount> items_{};
    std::array<uiAlign*, CfgRows::kPickerCount> pickers_{};
    GuiLink saveButton_;
    std::map<std::string, std::string> oldValues_;
    std::map<std::string, std::string> newValues_;
    uiBrowse* panel_ = nullptr;
    WeakLink<CBinder> binding_;
};
