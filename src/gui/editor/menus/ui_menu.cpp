/*
 * Builds the shared menus from fixed lists of texts, lays their entries out in columns and reports
 * the clicked entry to the current callback as text. InitMenuMap must run before GetMenu can find
 * anything; it creates each menu hidden under the root and keeps a link to it in ms_mapMenu.
 * CreateMenuNode and InsertMenuNode share one column rule, so a change to either must be made in
 * both. A menu hides itself on a press outside it and just before it calls back.
 */
#include "gui/editor/menus/ui_menu.h"

#include <algorithm>
#include <map>

#include "gui/config/controls/ui_bm_text.h"
#include "gui/core/animation/gui_animation.h"
#include "gui/core/widget/gui_link.h"
#include "gui/editor/kit/editor_commands.h"
#include "gui/editor/kit/kit_drawing.h"
#include "gui/editor/kit/ui_node.h"

DEFINE_RUNTIME_CLASS(uiMenu, uiDrawCtrl);

namespace {

constexpr LONG kMenuWidth = 140;
constexpr LONG kRowHeight = 32;
constexpr LONG kInsertedFontSize = 10;
constexpr DWORD kBackground = 0x33000000;
constexpr DWORD kEntryReleased = 0xcc181818;
constexpr DWORD kEntryPressed = 0xcc3d3d3d;
constexpr DWORD kEntryBorder = 0xcc000000;
constexpr char kNewAnimation[] = "+";

struct MenuRow {
    int type;
    std::vector<std::string> texts;
    TextLayout layout;
};

// The leading "+" also keeps the list from being empty, which uiMenu::Create refuses and which
// would end InitMenuMap before the later menus. The ids are those known when the menus are built;
// later ones have to be added with InsertMenuNode.
std::vector<std::string> animationIds() {
    std::vector<std::string> ids = {kNewAnimation};
    GUIAnimation::Map animations;
    GUIAnimation::GetAnimationMap(animations);
    for (const auto& [key, animation] : animations) {
        // Compact keys stand in the map too; they all hold a "G".
        if (key.find('G') == std::string::npos) {
            ids.push_back(key);
        }
    }
    return ids;
}

// The texts are more than labels: OnChildCommand hands the clicked one to the callback unchanged,
// so respelling an entry changes what the callbacks receive.
std::vector<MenuRow> menuRows() {
    const std::vector<std::string> sizeAligns = {"LT", "LC", "LB", "CT", "CC", "CB", "RT", "RC", "RB"};
    return {
        {uiMenu::kWidgetTypes,
         {"Gui",         "Button",     "StyleCtrl", "EditCtrl",   "BMText",     "TextCtrl",  "ListBox", "Number",
          "PushButton",  "MovingText", "DragCard",  "PlayCard",   "Clock",      "PlayerMah", "OutMah",  "ShowingMah",
          "CombMahList", "CardsList",  "Buffer",    "MessageBox", "PlayerFace", "ScrollBar", "Crop"},
         TextLayout::kStart},
        {uiMenu::kTrueFalse, {"T", "F"}, TextLayout::kCenter},
        {uiMenu::kHorAlign, {"LL", "LC", "LR", "CL", "CC", "CR", "RL", "RC", "RR"}, TextLayout::kCenter},
        {uiMenu::kVerAlign, {"TT", "TC", "TB", "CT", "CC", "CB", "BT", "BC", "BB"}, TextLayout::kCenter},
        {uiMenu::kSizeAlign, sizeAligns, TextLayout::kCenter},
        {uiMenu::kEasings,
         {"INSTANT", "LINERA", "CUBICIN", "CUBICOUT", "CUBICINOUT", "ELASTICIN", "ELASTICOUT", "ELASTICINOUT",
          "BOUNCEIN", "BOUNCEOUT", "BOUNCEINOUT", "BACKIN", "BACKOUT", "BACKINOUT"},
         TextLayout::kCenter},
        {uiMenu::kAnimationIds, animationIds(), TextLayout::kCenter},
        {uiMenu::kKeyframeProperties,
         {"Pos", "DeltaPos", "Alpha", "AlphaWithChild", "Scale", "Rotation", "Frame", "Color", "Sound"},
         TextLayout::kCenter},
        {uiMenu::kAnimatedProperties, {"Pos", "Alpha", "Scale", "Rotation", "Frame", "Color"}, TextLayout::kCenter},
        {uiMenu::kFrameEdits, {"添加桢", "删除桢"}, TextLayout::kCenter},
    };
}

}  // namespace

void uiMenu::InitMenuMap(HGUI root) {
    // One dead link is enough to have the whole map cleared and built anew. The test for an empty
    // map is needed because std::all_of is true for an empty range.
    const bool standing = !ms_mapMenu.empty() && std::all_of(ms_mapMenu.begin(), ms_mapMenu.end(),
                                                             [](const auto& entry) { return bool(entry.second); });
    if (!root || standing) {
        return;
    }
    ms_mapMenu.clear();
    for (const MenuRow& row : menuRows()) {
        auto* menu = new uiMenu();
        if (!menu->Create("uiMenu", kMenuWidth, kRowHeight, row.texts, row.layout, root)) {
            menu->RemoveSelf(TRUE);
            return;
        }
        root->AppendChild(menu, 0, 0);
        menu->SetVisible(FALSE);
        ms_mapMenu[row.type] = GuiLink(menu);
    }
}

uiMenu* uiMenu::GetMenu(int type) {
    const auto found = ms_mapMenu.find(type);
    return found == ms_mapMenu.end() ? nullptr : static_cast<uiMenu*>(found->second.get());
}

void uiMenu::ClearMenuMap() {
    ms_mapMenu.clear();
}

BOOL uiMenu::Create(LPCSTR caption, LONG w, LONG h, const std::vector<std::string>& texts, TextLayout layout,
                    HGUI parent) {
    if (texts.empty()) {
        return FALSE;
    }
    // The base must be created first, since CreateMenuNode reads the column width from GetGuiW.
    const BOOL created = uiDrawCtrl::Create(caption, w, h, parent, nullptr);
    if (created) {
        CreateMenuNode(texts, layout);
    }
    return created;
}

// Only makes the entry and appends it as a child. The caller still has to place it and add it to
// entries_, which the search, the unchecking and the column rule work from.
uiNode* uiMenu::makeEntry(const std::string& text, LONG w, TextLayout layout) {
    auto* entry = new uiNode();
    if (!entry->Create("MenuNode", w, kRowHeight, nullptr, nullptr)) {
        entry->RemoveSelf(TRUE);
        return nullptr;
    }
    AppendChild(entry, 0, 0);
    if (uiBMText* label = entry->GetLPText()) {
        label->SetHorzLayout(layout);
    }
    entry->SetText(text.c_str());
    entry->SetDown_Up_BorderColor(kEntryReleased, kEntryPressed, kEntryBorder);
    return entry;
}

void uiMenu::CreateMenuNode(const std::vector<std::string>& texts, TextLayout layout) {
    for (uiNode* entry : entries_) {
        entry->RemoveSelf(TRUE);
    }
    entries_.clear();
    const auto w = static_cast<LONG>(GetGuiW());
    float x = 0;
    float y = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        uiNode* entry = makeEntry(texts[i], w, layout);
        // A failed entry leaves x and y as they are, so the next one takes its place and no gap
        // appears.
        if (!entry) {
            continue;
        }
        entry->SetStartPos(x, y);
        entries_.push_back(entry);
        // Stops before the position moves on, so that a last entry at the foot of a column opens
        // no empty column: eleven texts stay in one column, 352 pixels high.
        if (i + 1 == texts.size()) {
            break;
        }
        const int index = static_cast<int>(i);
        // The column changes after index 10, 20 and so on. As index 0 is exempt, the first column
        // holds eleven rows and the following ones ten: the 23 widget types fall into 11, 10 and
        // 2.
        if (rowsPerColumn_ == 0 || index == 0 || index % rowsPerColumn_ != 0) {
            y += kRowHeight;
        } else {
            x += static_cast<float>(w);
            y = 0;
        }
    }
    // Here x is the left edge of the last column, so the width is x plus one column: 280 + 140 =
    // 420 for three. The height is that of the first column, the longest, with rowsPerColumn_ + 1
    // rows.
    if (x > 0) {
        SetSize(w + static_cast<LONG>(x), (rowsPerColumn_ + 1) * kRowHeight);
    } else {
        SetSize(w, static_cast<LONG>(entries_.size()) * kRowHeight);
    }
    Refresh();
}

uiNode* uiMenu::InsertMenuNode(const std::string& text, TextLayout layout) {
    if (uiNode* found = FindMenuNode(text)) {
        return found;
    }
    if (entries_.empty()) {
        return nullptr;
    }
    const uiNode* last = entries_.back();
    const int count = static_cast<int>(entries_.size());
    // Takes the width from the last entry, because the menu's own width spans all its columns.
    uiNode* entry = makeEntry(text, static_cast<LONG>(last->GetGuiW()), layout);
    if (!entry) {
        return nullptr;
    }
    // The rule of CreateMenuNode applied to the last entry's index, count - 1. With eleven entries
    // that is 10, so the new one starts a column at y = 0; with ten it is 9, and the new one goes
    // below at y = 320.
    const bool newColumn = rowsPerColumn_ != 0 && count - 1 != 0 && (count - 1) % rowsPerColumn_ == 0;
    const Point place = newColumn ? Point(last->GetStartPosX() + last->GetGuiW(), 0)
                                  : Point(last->GetStartPosX(), last->GetStartPosY() + kRowHeight);
    entry->SetStartPos(place);
    if (uiBMText* label = entry->GetLPText()) {
        label->SetFontSize(kInsertedFontSize);
    }
    entries_.push_back(entry);
    if (newColumn) {
        SetSize(static_cast<LONG>(place.x + entry->GetGuiW()), (rowsPerColumn_ + 1) * kRowHeight);
    } else if (place.x == 0) {
        SetSize(static_cast<LONG>(GetGuiW()), (count + 1) * kRowHeight);
    }
    Refresh();
    return entry;
}

uiNode* uiMenu::FindMenuNode(const std::string& text) const {
    for (uiNode* entry : entries_) {
        if (LPCSTR shown = entry->GetText(); shown && text == shown) {
            return entry;
        }
    }
    return nullptr;
}

void uiMenu::ClearFocusState() {
    for (uiNode* entry : entries_) {
        entry->SetCheck(false);
    }
}

void uiMenu::Refresh() {
    Clear();
    fillControl(*this, kBackground, 0);
}

void uiMenu::OnCursorDown(UINT /*cursor*/, FLOAT x, FLOAT y) {
    if (IsRender() && !TestPointIn(x, y)) {
        SetRender(FALSE);
    }
}

LONG uiMenu::OnChildCommand(HGUI child, UINT cmd, CommandParam /*wparam*/, CommandParam /*lparam*/) {
    auto* entry = dynamic_cast<uiNode*>(child);
    if (cmd != Command::kEditorClick || !entry) {
        return 0;
    }
    // The callback may refill the menu: hand it a copy of the text.
    const std::string text = entry->GetText() ? entry->GetText() : "";
    // Hidden before the callback, so that a callback which shows the menu again is not undone. The
    // text passed on is the local copy and is valid only during the call.
    SetRender(FALSE);
    if (callback_) {
        callback_->OnMenuCallBack(this, text.c_str());
    }
    return 0;
}
