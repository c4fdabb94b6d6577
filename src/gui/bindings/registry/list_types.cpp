/*
 * Connects the list box and the scroll bar to their layout attributes and to the child widgets
 * they work with. A table for each type fills its record, and the bar's table also applies the
 * record to the widget. Both types find their parts by key in CreateChildren, after the base has
 * built the children. The rest lets a TV remote drive the bar: OnCommand follows the focus, and
 * OnKeyDown either gives the keys back or moves the thumb.
 */
#include "gui/bindings/registry/list_types.h"

#include "gui/bindings/registry/attribute_table.h"
#include "gui/bindings/widgets/button.h"
#include "gui/config/controls/ui_bm_text.h"

namespace {

constexpr FLOAT kPixelsPerKey = 20;

using Look = uiListBox::Look;

// Applied together, as one look.
constexpr AttributeTable kListBoxAttributes{
    attribute("ResTop", memberOf<&CListBoxCfg::look, &Look::top>),
    attribute("ResCenter", memberOf<&CListBoxCfg::look, &Look::center>),
    attribute("ResBottom", memberOf<&CListBoxCfg::look, &Look::bottom>),
    attribute("DisX", memberOf<&CListBoxCfg::look, &Look::gap, &Point::x>),
    attribute("DisY", memberOf<&CListBoxCfg::look, &Look::gap, &Point::y>),
};

constexpr AttributeTable kScrollBarAttributes{
    attribute("Vertical", &CScrollBarCfg::vertical, &CCfgScrollBar::SetVertical),
    // The bar takes its first range once it has its parts (CreateChildren).
    together(
        [](CCfgScrollBar& bar, const CScrollBarCfg& record) {
            // SetScrollRange takes all three values at once, so an update of the page or the line
            // alone sends the other from the record too, and sets the range to kDefaultRange
            // again.
            bar.SetScrollRange(CCfgScrollBar::kDefaultRange, record.page, record.line);
        },
        attribute("ScrollPage", &CScrollBarCfg::page, nullptr, Applied::kOnUpdate),
        attribute("ScrollLine", &CScrollBarCfg::line, nullptr, Applied::kOnUpdate)),
};

}  // namespace

void CListBoxCfg::readFields(const FieldReader& read) {
    kListBoxAttributes.read(read, *this);
}

bool CCfgListBox::CreateChildren() {
    const bool created = CBinder::CreateChildren();
    // Each part is asked for by key and by widget type, so a template has to match in both.
    SetLPOpenButton(findChild<uiButton>("KW_LIST_ITEM_OPEN"));
    SetLPHoverButton(findChild<uiButton>("KW_LIST_ITEM_HOVER"));
    SetLPDeleteButton(findChild<uiButton>("KW_LIST_ITEM_DELETE"));
    SetLPText(findChild<uiBMText>("KW_LIST_ITEM_TEXT"));
    return created;
}

void CScrollBarCfg::readFields(const FieldReader& read) {
    kScrollBarAttributes.read(read, *this);
}

void CCfgScrollBar::applyAttributes(const AttributeChoice& wanted, const CScrollBarCfg& record) {
    kScrollBarAttributes.apply(wanted, record, *this);
}

bool CCfgScrollBar::CreateChildren() {
    const bool created = CBinder::CreateChildren();
    setParts({.back = FindGuiFromChild(ScrollBarKey::kBack),
              .thumb = FindGuiFromChild(ScrollBarKey::kThumb),
              .on = FindGuiFromChild(ScrollBarKey::kOn)});
    // Needs the record to be present by the time the children are created, and comes after
    // setParts so that the bar knows its thumb when the range arrives.
    SetScrollRange(kDefaultRange, record()->page, record()->line);
    return created;
}

void CCfgScrollBar::RefreshTVFocus() {
    // Without a thumb there is nothing to focus, and the ring stays where it is.
    if (GUI* focused = GetFocusGui()) {
        SetTVCircleFocus(focused);
    }
}

void CCfgScrollBar::OnKeyDown(UINT key, UINT /*flags*/) {
    if (!takesKeys()) {
        return;
    }
    // Up and down leave the bar whichever way it runs. Left and right act only on a bar along x
    // that has a thumb, so a vertical bar ignores them.
    if (key == KeyCode::kUp || key == KeyCode::kDown) {
        handKeysBack(TvDirection::ofKey(key));
    } else if ((key == KeyCode::kLeft || key == KeyCode::kRight) && axis().isX() && thumb()) {
        nudgeThumb(key == KeyCode::kLeft ? -kPixelsPerKey : kPixelsPerKey);
    }
}

// Plays a key press as a short drag: test, move, drop. With the thumb at x = 100, left proposes x
// = 80, and OnChildDragTest gets the address of that place, so it can change it before the thumb
// moves. The ring is refreshed last, to follow the thumb to its final place. The caller checks
// that there is a thumb.
void CCfgScrollBar::nudgeThumb(FLOAT distance) {
    const Point current = thumb()->GetWorldPos();
    Point place = current + Point(distance, 0);
    OnChildDragTest(thumb(), &place, current);
    thumb()->SetWorldPos(place);
    OnChildDragDrop(thumb());
    RefreshTVFocus();
}

LONG CCfgScrollBar::OnCommand(HGUI sender, UINT command, CommandParam wparam, CommandParam lparam) {
    // Commands other than the remote's focus go on to the plain scroll bar. The focus command ends
    // here.
    if (command != Command::kTVKeyFocus) {
        return uiScrollBar::OnCommand(sender, command, wparam, lparam);
    }
    if (followTvFocus(lparam)) {
        RefreshTVFocus();
    }
    return 0;
}
