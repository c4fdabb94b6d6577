#include "gui/bindings/registry/panel_types.h"

#include <algorithm>
#include <utility>

#include "gui/bindings/registry/attribute_table.h"
#include "gui/bindings/widgets/widget_tools.h"
#include "gui/config/container/cfg_ui.h"
#include "gui/config/tv/tv_tool.h"

namespace {

// Every item but the last shows its divider, if its template has one.
void showDivider(CBinder* item, BOOL shown) {
    if (GUI* divider = item ? item->FindGuiFromChildWithSubKey("KW_DISLINE") : nullptr) {
        divider->SetRender(shown);
    }
}

void replayTap(GUI& widget) {
    widget.OnMouseEnter();
    widget.SendChildCommand(Command::kMouseEnter, 0, 0);
    pressInMiddle(widget, PressState::kDown);
    pressInMiddle(widget, PressState::kUp);
    widget.OnMouseLeave();
    widget.SendChildCommand(Command::kMouseLeave, 0, 0);
    pressInMiddle(widget, PressState::kClick);
}

constexpr AttributeTable kPanelAttributes{
    attribute("DisX", memberOf<&CPanelCfg::step, &Point::x>, &CCfgPanel::SetDistanceX),
    attribute("DisY", memberOf<&CPanelCfg::step, &Point::y>, &CCfgPanel::SetDistanceY),
    together([](CCfgPanel& panel, const CPanelCfg& record) { panel.setMargin(record.margin); },
             attribute("StartXHor", memberOf<&CPanelCfg::margin, &Point::x>),
             attribute("StartYVer", memberOf<&CPanelCfg::margin, &Point::y>)),
    // One of the attributes of every type, which the common record reads.
    together([](CCfgPanel& panel, const CPanelCfg& record) { panel.setAnimatesInView(record.GetPlayAni()); },
             attribute("PlayAni", nullptr)),
    attribute("AutoScroll", &CPanelCfg::autoScroll, &CCfgPanel::SetAutoScroll),
    attribute("SizeStyle", &CPanelCfg::sizeStyle, &CCfgPanel::SetScrollSizeStyle),
    attribute("HorScroll", &CPanelCfg::horScroll, &CCfgPanel::EnableScrollHor),
    attribute("VerScroll", &CPanelCfg::verScroll, &CCfgPanel::EnableScrollVer),
    attribute("Vertical", &CPanelCfg::vertical, &CCfgPanel::SetVertical),
    attribute("DisType", &CPanelCfg::addsItemSize,
              [](CCfgPanel& panel, BYTE adds) { panel.setAddsItemSize(adds != 0); }),
    together([](CCfgPanel& panel,
                const CPanelCfg& record) { panel.setViewExtension(record.topExtension, record.bottomExtension); },
             attribute("StartAniDis", &CPanelCfg::topExtension), attribute("EndAniDis", &CPanelCfg::bottomExtension)),
};

}  // namespace

// Attributes.

void CPanelCfg::readFields(const FieldReader& read) {
    kPanelAttributes.read(read, *this);
}

// Unlike other types, a panel takes its own attributes before the common ones.
bool CCfgPanel::UpdateAllAttribute() {
    if (record()) {
        applyAttributes({}, *record());
    }
    return WidgetBinder::UpdateAllAttribute();
}

void CCfgPanel::applyAttributes(const AttributeChoice& wanted, const CPanelCfg& record) {
    kPanelAttributes.apply(wanted, record, *this);
}

// Dynamic items.

bool CCfgPanel::AppendItem(const std::string& templateType, const std::string& key, int value) {
    ReleaseItem(key);
    CBinder* item = GetCfgUI() ? GetCfgUI()->AppendDUI(templateType, key, this, nullptr) : nullptr;
    if (!item) {
        return false;
    }
    if (!dynamicItems_.empty()) {
        showDivider(dynamicItems_.back().binding, TRUE);
    }
    showDivider(item, FALSE);
    dynamicItems_.push_back({key, item});

    GUI* widget = item->GetGui();
    widget->SetCaption(key.c_str());
    widget->SetVisible(TRUE);
    arrangeItems();
    widget->SetCapture(FALSE);
    if (isItemTappable()) {
        InsertGuiVector(widget);
        InsertGuiKey(widget, key.c_str());
    }
    addButtonsOf(*item, value);
    widget->SetUserData(value);
    CalGuiInParent();
    if (holdsTheRing()) {
        RefreshTVFocus();
    }
    return true;
}

// While the remote's keys are the list's, or while the remote's focus is on the list itself, as on a list that was
// empty when the focus came and left the keys to the remote. A list that fills while the focus is elsewhere, or while
// it is hidden, must not take the ring from the widget that OK would press.
bool CCfgPanel::holdsTheRing() {
    const uiTVTool* remote = GetTVTool();
    return takesKeys() || (remote && remote->GetKeyFocusGui() == this && remote->IsVisibleGUI(this));
}

void CCfgPanel::FindButtonFromChild(CBinder& binding, Bindings& buttons) {
    if (dynamic_cast<uiButton*>(binding.GetGui())) {
        buttons.push_back(&binding);
    }
    for (CBinder* child : binding.GetChildren()) {
        FindButtonFromChild(*child, buttons);
    }
}

// The grid looks for the tapped widget from the end of its list, so these win over their item.
void CCfgPanel::addButtonsOf(CBinder& item, int value) {
    Bindings buttons;
    FindButtonFromChild(item, buttons);
    const GUI* previous = nullptr;
    for (CBinder* binding : buttons) {
        GUI* button = binding->GetGui();
        if (button->IsCapture()) {
            button->SetCapture(FALSE);
            if (isButtonTappable(*button, previous)) {
                InsertGuiVector(button);
            }
            const std::string& key = binding->GetCfg()->GetKey();
            if (const size_t slash = key.rfind('/'); slash != std::string::npos) {
                InsertGuiKey(button, key.c_str() + slash + 1);
            }
            button->SetUserData(value);
        }
        previous = button;
    }
}

// The grid's own list also holds the items' buttons, which must stay where they are.
bool CCfgPanel::ArrangeItems() {
    if (dynamicItems_.empty()) {
        return false;
    }
    arrangeItems();
    return true;
}

void CCfgPanel::arrangeItems() {
    std::vector<GUI*> widgets;
    for (const DynamicItem& item : dynamicItems_) {
        if (item.binding) {
            widgets.push_back(item.binding->GetGui());
        }
    }
    layOut(widgets);
}

bool CCfgPanel::ReleaseItem(const std::string& key) {
    const auto item = std::ranges::find(dynamicItems_, key, &DynamicItem::key);
    if (item == dynamicItems_.end() || !GetCfgUI()) {
        return false;
    }
    GetCfgUI()->Release(item->binding);
    arrangeItems();
    return true;
}

bool CCfgPanel::ClearItems() {
    for (const DynamicItem& item : std::exchange(dynamicItems_, {})) {
        if (GetCfgUI()) {
            GetCfgUI()->Release(item.binding);
        }
    }
    ClearGuiVector();
    return true;
}

// The container also releases items without asking the panel.
void CCfgPanel::onChildReleasing(CBinder& child) {
    std::erase_if(dynamicItems_, [&child](const DynamicItem& item) { return item.binding == &child; });
    Bindings listed = {&child};
    FindButtonFromChild(child, listed);
    for (CBinder* binding : listed) {
        EraseGuiVector(binding->GetGui());
    }
}

// The remote.

void CCfgPanel::RefreshTVFocus() {
    if (GUI* focused = GetFocusGui()) {
        SetTVCircleFocus(focused);
    }
}

void CCfgPanel::moveFocusTo(UINT index) {
    focus_ = index;
    RefreshTVFocus();
}

void CCfgPanel::OnKeyUp() {
    const UINT column = GetColCount();
    if (column == 0) {
        return;
    }
    if (focus_ % column == 0) {
        handKeysBack(TvDirection::kUp);
    } else {
        moveFocusTo(focus_ - 1);
    }
}

void CCfgPanel::OnKeyDown() {
    const UINT column = GetColCount();
    const UINT count = GetButtonCount();
    if (column == 0) {
        return;
    }
    if (focus_ % column == column - 1 || focus_ == count - 1) {
        handKeysBack(TvDirection::kDown);
    } else {
        // The focus lies past the end when items have gone since it last moved.
        moveFocusTo(focus_ < count ? focus_ + 1 : (focus_ + count - column + 1) % count);
    }
}

void CCfgPanel::OnKeyLeft() {
    if (const UINT count = GetButtonCount()) {
        moveFocusTo((count + focus_ - GetColCount()) % count);
    }
}

void CCfgPanel::OnKeyRight() {
    if (const UINT count = GetButtonCount()) {
        moveFocusTo((focus_ + GetColCount()) % count);
    }
}

void CCfgPanel::OnKeyOK() {
    if (GUI* focused = GetFocusGui()) {
        const Tap tap = tapOn(*focused);
        replayTap(*focused);
        report(tap);
    }
}

void CCfgPanel::OnKeyDown(UINT key, UINT /*flags*/) {
    if (!takesKeys()) {
        return;
    }
    switch (key) {
        case KeyCode::kUp:
            return OnKeyUp();
        case KeyCode::kDown:
            return OnKeyDown();
        case KeyCode::kLeft:
            return OnKeyLeft();
        case KeyCode::kRight:
            return OnKeyRight();
        case KeyCode::kCenter:
        case KeyCode::kEnter:
            return OnKeyOK();
        default:
            return;
    }
}

LONG CCfgPanel::OnCommand(HGUI sender, UINT command, CommandParam wparam, CommandParam lparam) {
    if (command != Command::kTVKeyFocus) {
        return uiBrowse::OnCommand(sender, command, wparam, lparam);
    }
    // An empty panel leaves the keys with the TV focus.
    if ((lparam == TvFocus::kLost || GetButtonCount() > 0) && followTvFocus(lparam)) {
        moveFocusTo(0);
    }
    return 0;
}
