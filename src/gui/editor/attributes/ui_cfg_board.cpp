#include "gui/editor/attributes/ui_cfg_board.h"

#include <cstdlib>

#include "base/format.h"
#include "gui/bindings/widgets/browse.h"
#include "gui/config/binder/binder.h"
#include "gui/config/record/cfg.h"
#include "gui/editor/kit/editor_commands.h"
#include "gui/editor/kit/ui_node.h"
#include "gui/editor/resources/ui_res_board.h"
#include "gui/editor/util/editor_text.h"

DEFINE_RUNTIME_CLASS(uiCfgBoard, uiDrawCrop);

namespace {

using CfgRows::Row;

constexpr LONG kRowHeight = 24;
constexpr float kLinePitch = 36;
constexpr float kRowsHeight = 168;
constexpr float kPickerDrop = 4;
constexpr LONG kPickerSide = 56;
constexpr DWORD kStrip = 0xff000000;
constexpr float kStripHeight = 2;
constexpr DWORD kBody = 0xff181818;
constexpr LONG kSaveWidth = 80;
constexpr LONG kSaveHeight = 32;
constexpr float kUpperPart = 0.6666667F;
constexpr int kMaxDecimals = 6;
constexpr char kPointNames[][3] = {"LT", "CT", "RT", "LC", "CC", "RC", "LB", "CB", "RB"};
constexpr char kHorAlign[] = "HorAlign";
constexpr char kVerAlign[] = "VerAlign";
constexpr char kStartSizeAlign[] = "StartSizeAlign";
constexpr char kEndSizeAlign[] = "EndSizeAlign";

LayoutAttributes::Shown shownOf(const Row& row) {
    return CfgRows::attributeOf(row).shown;
}

std::string textOf(uiCfgItem* item) {
    const char* text = item ? item->GetText() : nullptr;
    return text ? text : "";
}

void showWidget(GUI* widget, bool shown) {
    if (widget) {
        widget->SetVisible(shown ? TRUE : FALSE);
    }
}

}  // namespace

BOOL uiCfgBoard::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) {
    const BOOL created = uiDrawCrop::Create(caption, w, h, owner, param);
    if (!created) {
        return created;
    }
    if (!panel_) {
        auto* panel = new uiBrowse();
        if (!panel->Create("uiPanel", 2 * w, h, nullptr, nullptr)) {
            panel->RemoveSelf(TRUE);
            return created;
        }
        AppendChild(panel, 0, 0);
        panel->SetAutoScroll(TRUE);
        panel->SetScrollSizeStyle(1);
        panel->EnableScrollHor(TRUE);
        panel->EnableScrollVer(FALSE);
        panel->SetAdjustMove(FALSE);
        panel->SetVertical(FALSE);
        panel_ = panel;
    }
    CreateAllItem();
    Clear();
    const auto width = static_cast<float>(w);
    const auto height = static_cast<float>(h);
    const tagPoint strip[] = {{0, 0}, {width, 0}, {width, kStripHeight}, {0, kStripHeight}};
    const tagPoint body[] = {{0, kStripHeight}, {width, kStripHeight}, {width, height}, {0, height}};
    DrawPolygon(strip, std::size(strip), kStrip, 0, 0);
    DrawPolygon(body, std::size(body), kBody, 0, 0);
    return created;
}

void uiCfgBoard::CreateAllItem() {
    if (!panel_) {
        return;
    }
    const float top = (GetGuiH() - kRowsHeight) / 2;
    const auto rows = CfgRows::rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        for (int p = 0; p < CfgRows::kPickerCount; ++p) {
            const auto picker = static_cast<CfgRows::Picker>(p);
            if (pickers_[p] || std::string(CfgRows::pickerPlace(picker).before) != row.name) {
                continue;
            }
            auto* align = new uiAlign();
            align->Create("uiAlign", kPickerSide, kPickerSide, nullptr, nullptr);
            panel_->AppendChild(align, CfgRows::pickerPlace(picker).x, top + kPickerDrop);
            align->SetOwner(this);
            pickers_[p] = align;
        }
        if (items_[i]) {
            continue;
        }
        auto* item = new uiCfgItem();
        if (!item->Create(row.caption, row.width, kRowHeight, nullptr, nullptr)) {
            item->RemoveSelf(TRUE);
            return;
        }
        panel_->AppendChild(item, row.x, top + kLinePitch * static_cast<float>(row.line - 1));
        item->SetOwner(this);
        item->SetUserData(const_cast<Row*>(&row));
        switch (row.editor) {
            case CfgRows::Editor::kMenu:
                item->InitWithMenu(uiMenu::GetMenu(row.menu));
                break;
            case CfgRows::Editor::kText:
                item->InitWithEdit(row.mode);
                break;
            case CfgRows::Editor::kResources:
                item->InitWithResBoard(uiResBoard::shareResBoard());
                break;
        }
        if (shownOf(row) == LayoutAttributes::Shown::kWithFixedSize) {
            item->SetVisible(FALSE);
        }
        items_[i] = item;
    }
}

BOOL uiCfgBoard::OnCreate(LONG /*w*/, LONG /*h*/) {
    GUI* parent = GetParent();
    if (!parent || saveButton_) {
        return TRUE;
    }
    uiNode* button = CreateTextButton(parent, "BtnSaveChange", kSaveWidth, kSaveHeight, "保存修改");
    if (!button) {
        return FALSE;
    }
    button->SetStartPos(parent->GetGuiW() / 2 - static_cast<float>(kSaveWidth) / 2,
                        parent->GetGuiH() * kUpperPart - static_cast<float>(kSaveHeight));
    button->SetOwner(this);
    button->SetVisible(FALSE);
    saveButton_ = GuiLink(button);
    return TRUE;
}

uiCfgItem* uiCfgBoard::GetItem(const std::string& name) const {
    const size_t index = CfgRows::indexOf(name);
    return index < items_.size() ? items_[index] : nullptr;
}

CCfg* uiCfgBoard::record() const {
    CBinder* binding = binding_.get();
    return binding ? binding->GetCfg() : nullptr;
}

void uiCfgBoard::setText(const std::string& name, const std::string& text) {
    if (uiCfgItem* item = GetItem(name)) {
        item->SetText(text.c_str());
    }
}

const Row* uiCfgBoard::rowOf(const GUI* child) const {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (child && items_[i] == child) {
            return &CfgRows::rows()[i];
        }
    }
    return nullptr;
}

// Showing a binding.

void uiCfgBoard::SetBoardWithBinder(CBinder* binding, bool force) {
    if (!force && binding == binding_.get()) {
        return;
    }
    Reset();
    binding_ = binding;
    CCfg* shown = record();
    if (!shown) {
        for (uiCfgItem* item : items_) {
            if (item) {
                item->SetText("");
            }
        }
        CheckRes();
        CheckSize();
        return;
    }
    for (const Row* row : CfgRows::rowsInFillOrder()) {
        const std::string_view name = row->name;
        if (name == kHorAlign) {
            showPlace(*shown);
        } else if (name != kVerAlign) {
            if (name == kStartSizeAlign) {
                showCornerPickers(*shown);
            }
            if (LPCSTR text = GetStringFromCfg(row->name, shown)) {
                setText(row->name, text);
            }
        }
    }
    CheckRes();
    CheckSize();
}

// Both alignments, and the pickers of the widget's place.
void uiCfgBoard::showPlace(CCfg& shown) {
    const std::string h = GetStringFromCfg(kHorAlign, &shown);
    const std::string v = GetStringFromCfg(kVerAlign, &shown);
    if (h.size() > 1) {
        setText(kHorAlign, h);
    }
    if (v.size() > 1) {
        setText(kVerAlign, v);
    }
    // A picker that moves sends 1026 now; the rows already hold the record's values, so nothing is tracked.
    if (h.size() > 1 && v.size() > 1) {
        if (uiAlign* reference = pickers_[CfgRows::kPositionReference]) {
            reference->SetAlignTypeWithString(std::string{h[0], v[0]});
        }
        if (uiAlign* own = pickers_[CfgRows::kPositionOwn]) {
            own->SetAlignTypeWithString(std::string{h[1], v[1]});
        }
    }
}

void uiCfgBoard::showCornerPickers(CCfg& shown) {
    if (uiAlign* start = pickers_[CfgRows::kSizeStart]) {
        start->SetAlignTypeWithString(GetStringFromCfg(kStartSizeAlign, &shown));
    }
    if (uiAlign* end = pickers_[CfgRows::kSizeEnd]) {
        end->SetAlignTypeWithString(GetStringFromCfg(kEndSizeAlign, &shown));
    }
}

LPCSTR uiCfgBoard::GetStringFromCfg(const std::string& name, CCfg* record) {
    static std::string shown;
    const Row* row = CfgRows::findRow(name);
    if (!row || !record || !record->GetLpCfg()) {
        return nullptr;
    }
    shown = CfgRows::displayText(*row, *record->GetLpCfg());
    return shown.c_str();
}

// Checks after an edit.

void uiCfgBoard::CheckNumber(uiCfgItem* row, int decimals) {
    const char* text = row ? row->GetText() : nullptr;
    if (!text || decimals < 0 || decimals > kMaxDecimals) {
        return;
    }
    const auto value = static_cast<float>(std::strtod(text, nullptr));
    std::string number = formatText("%0.*f", decimals, static_cast<double>(value));
    if (decimals > 0) {
        TrimNumber(number);
    }
    row->SetText(number.c_str());
}

void uiCfgBoard::CheckRes() {
    const bool picture = !textOf(GetItem("Res")).empty();
    showRows(LayoutAttributes::Shown::kWithPicture, picture);
}

void uiCfgBoard::CheckSize() {
    const bool spans = textOf(GetItem("FixSize")) == "F";
    showWidget(pickers_[CfgRows::kSizeStart], spans);
    showWidget(pickers_[CfgRows::kSizeEnd], spans);
    showRows(LayoutAttributes::Shown::kWithCorners, spans);
    showRows(LayoutAttributes::Shown::kWithFixedSize, !spans);
}

void uiCfgBoard::showRows(LayoutAttributes::Shown when, bool shown) {
    const auto rows = CfgRows::rows();
    for (size_t i = 0; i < rows.size() && i < items_.size(); ++i) {
        if (shownOf(rows[i]) == when) {
            showWidget(items_[i], shown);
        }
    }
}

void uiCfgBoard::SetPosAlignItemText(uiAlign::ALIGN_TYPE point, uiAlign* picker) {
    const size_t letter = picker == pickers_[CfgRows::kPositionOwn] ? 1 : 0;
    uiCfgItem* horizontal = GetItem(kHorAlign);
    uiCfgItem* vertical = GetItem(kVerAlign);
    std::string h = textOf(horizontal);
    std::string v = textOf(vertical);
    if (h.size() < 2 || v.size() < 2 || point < uiAlign::kLT || point > uiAlign::kRB) {
        return;
    }
    constexpr char kColumns[] = "LCR";
    constexpr char kLines[] = "TCB";
    h[letter] = kColumns[point % 3];
    v[letter] = kLines[point / 3];
    horizontal->SetText(h.c_str());
    vertical->SetText(v.c_str());
}

void uiCfgBoard::SetSizeAlignItemText(uiAlign::ALIGN_TYPE point, uiCfgItem* row) {
    if (row && point >= uiAlign::kLT && point <= uiAlign::kRB) {
        row->SetText(kPointNames[point]);
    }
}

// Commands.

void uiCfgBoard::onRowCommitted(const Row& row, uiCfgItem& item) {
    const GuiLink alive(this);
    switch (row.check) {
        case CfgRows::Check::kNumber:
            CheckNumber(&item, 2);
            break;
        case CfgRows::Check::kResources:
            CheckRes();
            break;
        case CfgRows::Check::kSize:
            CheckSize();
            break;
        case CfgRows::Check::kNone:
            break;
    }
    SaveChange(row.name, textOf(&item), false);
    if (alive && CfgRows::relayout(row)) {
        layoutChanged();
    }
}

LONG uiCfgBoard::OnChildCommand(HGUI child, UINT cmd, CommandParam wparam, CommandParam /*lparam*/) {
    if (cmd == Command::kRowCommitted) {
        if (const Row* row = rowOf(child)) {
            onRowCommitted(*row, *static_cast<uiCfgItem*>(child));
        }
    } else if (cmd == Command::kAlignPicked) {
        const auto point = static_cast<uiAlign::ALIGN_TYPE>(wparam);
        const GuiLink alive(this);
        if (child == pickers_[CfgRows::kPositionReference] || child == pickers_[CfgRows::kPositionOwn]) {
            SetPosAlignItemText(point, static_cast<uiAlign*>(child));
            SaveChange(kHorAlign, textOf(GetItem(kHorAlign)), false);
            SaveChange(kVerAlign, textOf(GetItem(kVerAlign)), false);
        } else if (child == pickers_[CfgRows::kSizeStart] || child == pickers_[CfgRows::kSizeEnd]) {
            const char* name = child == pickers_[CfgRows::kSizeStart] ? kStartSizeAlign : kEndSizeAlign;
            SetSizeAlignItemText(point, GetItem(name));
            SaveChange(name, textOf(GetItem(name)), false);
        } else {
            return 0;
        }
        if (alive) {
            layoutChanged();
        }
    } else if (cmd == Command::kEditorClick && child && child == saveButton_.get()) {
        child->SetVisible(FALSE);
        SaveCfgChange();
    }
    return 0;
}

uiNode* uiCfgBoard::GetSaveButton() const {
    return static_cast<uiNode*>(saveButton_.get());
}
