/*
 * Ties the list of meld choices to its layout record and lets it be worked by keys. One attribute
 * table serves both directions: it reads a record from the layout and applies it to the widget.
 * The focus is a single index, where values below the number of candidates name a candidate and
 * the next value names the cancel button. Left and right keys and the TV focus command change it
 * through moveFocusTo, and GetFocusGui turns it into a widget.
 */
#include "client/tiles/meld_list_type.h"

#include "gui/bindings/widgets/widget_tools.h"

namespace {

using Spacing = CombMahListUI::Spacing;

constexpr auto kCombMahListAttributes =
    kStyleCtrlAttributes +
    AttributeTable{
        attribute("GroupID", &CCombMahListUICfg::group),
        attribute("GatherID", &CCombMahListUICfg::gather),
        attribute("DisX", memberOf<&CCombMahListUICfg::spacing, &Spacing::gap, &Point::x>),
        attribute("DisY", memberOf<&CCombMahListUICfg::spacing, &Spacing::gap, &Point::y>),
        attribute("StartXHor", memberOf<&CCombMahListUICfg::spacing, &Spacing::start, &Point::x>),
        attribute("StartYVer", memberOf<&CCombMahListUICfg::spacing, &Spacing::start, &Point::y>),
        attribute("EndXHor", memberOf<&CCombMahListUICfg::spacing, &Spacing::end, &Point::x>),
        attribute("EndYVer", memberOf<&CCombMahListUICfg::spacing, &Spacing::end, &Point::y>),
        attribute("SelEffect", &CCombMahListUICfg::selectEffect),
    };

}  // namespace

void CCombMahListUICfg::readFields(const FieldReader& read) {
    kCombMahListAttributes.read(read, *this);
}

// The spacing, group, gather and sound apply on creation and with every update, whatever it changed.
void CCfgCombMahListUI::applyAttributes(const AttributeChoice& wanted, const CCombMahListUICfg& record) {
    kCombMahListAttributes.apply(wanted, record, *this);
    setSpacing(record.spacing);
    SetGroupID(record.group);
    SetGatherID(record.gather);
    setSelectEffect(record.selectEffect);
}

void CCfgCombMahListUI::OnArrange() {
    SetPos();
    if (CBinder* button = cancelButton()) {
        button->Arrange();
    }
}

GUI* CCfgCombMahListUI::GetFocusGui() {
    if (focus_ < candidates().size()) {
        return candidates()[focus_];
    }
    // With an empty list the result is null, although focus_ 0 then equals the size 0. An index
    // left over from a longer list gives null as well.
    return !candidates().empty() && focus_ == candidates().size() && cancelButton() ? cancelButton()->GetGui()
                                                                                    : nullptr;
}

void CCfgCombMahListUI::moveFocusTo(size_t index) {
    focus_ = index;
    if (GUI* focused = GetFocusGui()) {
        SetTVCircleFocus(focused);
    }
}

void CCfgCombMahListUI::OnKeyDown(UINT key, UINT /*flags*/) {
    if (!takesKeys()) {
        return;
    }
    const size_t places = candidates().size() + 1;
    if (key == KeyCode::kUp || key == KeyCode::kDown) {
        handKeysBack(TvDirection::ofKey(key));
    } else if (key == KeyCode::kLeft || key == KeyCode::kRight) {
        // Going left adds places - 1, because subtracting 1 from an unsigned 0 would wrap. With 3
        // candidates there are 4 places: left from 0 gives (0 + 3) % 4 = 3, the cancel button, and
        // right from 3 gives 0.
        moveFocusTo((focus_ + (key == KeyCode::kLeft ? places - 1 : 1)) % places);
    } else if (GUI* focused = isOkKey(key) ? GetFocusGui() : nullptr) {
        for (const UINT state : {PressState::kDown, PressState::kUp, PressState::kClick}) {
            pressInMiddle(*focused, state);
        }
        focused->OnMouseLeave();
    }
}

LONG CCfgCombMahListUI::OnCommand(HGUI sender, UINT command, CommandParam wparam, CommandParam lparam) {
    if (command != Command::kTVKeyFocus) {
        return CombMahListUI::OnCommand(sender, command, wparam, lparam);
    }
    // An empty list does not take the focus, as it has no last candidate to start on. The loss of
    // focus still reaches followTvFocus.
    if ((lparam == TvFocus::kLost || !candidates().empty()) && followTvFocus(lparam)) {
        moveFocusTo(candidates().size() - 1);
    }
    return 0;
}
