#include "gui/bindings/registry/list_types.h"

#include "gui/bindings/widgets/button.h"
#include "gui/config/controls/ui_bm_text.h"

namespace {

constexpr FLOAT kPixelsPerKey = 20;

}  // namespace

void CListBoxCfg::readFields(const FieldReader& read) {
    read("ResTop", look.top);
    read("ResCenter", look.center);
    read("ResBottom", look.bottom);
    read("DisX", look.gap.x);
    read("DisY", look.gap.y);
}

bool CCfgListBox::CreateChildren() {
    const bool created = CBinder::CreateChildren();
    SetLPOpenButton(findChild<uiButton>("KW_LIST_ITEM_OPEN"));
    SetLPHoverButton(findChild<uiButton>("KW_LIST_ITEM_HOVER"));
    SetLPDeleteButton(findChild<uiButton>("KW_LIST_ITEM_DELETE"));
    SetLPText(findChild<uiBMText>("KW_LIST_ITEM_TEXT"));
    return created;
}

void CScrollBarCfg::readFields(const FieldReader& read) {
    read("ScrollPage", page);
    read("ScrollLine", line);
    read("Vertical", vertical);
}

void CCfgScrollBar::applyAttributes(const AttributeChoice& wanted, const CScrollBarCfg& record) {
    if (wanted("Vertical")) {
        SetVertical(record.vertical);
    }
    if (!wanted.isCreation() && (wanted("ScrollPage") || wanted("ScrollLine"))) {
        SetScrollRange(kDefaultRange, record.page, record.line);
    }
}

bool CCfgScrollBar::CreateChildren() {
    const bool created = CBinder::CreateChildren();
    setParts({.back = FindGuiFromChild("KW_SCROLL_BTN_LAST"),
              .thumb = FindGuiFromChild("KW_SCROLL_BTN_MOVE"),
              .on = FindGuiFromChild("KW_SCROLL_BTN_NEXT")});
    SetScrollRange(kDefaultRange, record()->page, record()->line);
    return created;
}

void CCfgScrollBar::RefreshTVFocus() {
    if (GUI* focused = GetFocusGui()) {
        SetTVCircleFocus(focused);
    }
}

void CCfgScrollBar::OnKeyDown(UINT key, UINT /*flags*/) {
    if (!takesKeys()) {
        return;
    }
    if (key == KeyCode::kUp || key == KeyCode::kDown) {
        handKeysBack(TvDirection::ofKey(key));
    } else if ((key == KeyCode::kLeft || key == KeyCode::kRight) && axis().isX() && thumb()) {
        nudgeThumb(key == KeyCode::kLeft ? -kPixelsPerKey : kPixelsPerKey);
    }
}

void CCfgScrollBar::nudgeThumb(FLOAT distance) {
    const Point current = thumb()->GetWorldPos();
    Point place = current + Point(distance, 0);
    OnChildDragTest(thumb(), &place, current);
    thumb()->SetWorldPos(place);
    OnChildDragDrop(thumb());
    RefreshTVFocus();
}

LONG CCfgScrollBar::OnCommand(HGUI sender, UINT command, CommandParam wparam, CommandParam lparam) {
    if (command != Command::kTVKeyFocus) {
        return uiScrollBar::OnCommand(sender, command, wparam, lparam);
    }
    if (followTvFocus(lparam)) {
        RefreshTVFocus();
    }
    return 0;
}
