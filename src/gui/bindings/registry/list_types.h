// The layout types "ListBox" and "ScrollBar".
#pragma once

#include "gui/bindings/registry/typed_binding.h"
#include "gui/bindings/widgets/list_box.h"
#include "gui/bindings/widgets/scroll_bar.h"

class CListBoxCfg : public TypedCfg {
public:
    uiListBox::Look look;

protected:
    void readFields(const FieldReader& read) override;
};

class CCfgListBox : public TypedBinding<uiListBox, CListBoxCfg> {
public:
    bool CreateChildren() override;

protected:
    void applyAttributes(const AttributeChoice& /*wanted*/, const CListBoxCfg& record) override {
        setLook(record.look);
    }
};

// The parts of a scroll bar, found by their keys among its children.
namespace ScrollBarKey {

constexpr const char* kBack = "KW_SCROLL_BTN_LAST";
constexpr const char* kThumb = "KW_SCROLL_BTN_MOVE";
constexpr const char* kOn = "KW_SCROLL_BTN_NEXT";

}  // namespace ScrollBarKey

class CScrollBarCfg : public TypedCfg {
public:
    LONG page = uiScrollBar::kDefaultPage;
    LONG line = uiScrollBar::kDefaultLine;
    BOOL vertical = FALSE;

protected:
    void readFields(const FieldReader& read) override;
};

// The remote's left and right move the thumb of a horizontal bar; up and down leave the bar.
class CCfgScrollBar : public TypedBinding<uiScrollBar, CScrollBarCfg> {
public:
    GUI* GetFocusGui() const { return thumb(); }
    void RefreshTVFocus();

    bool CreateChildren() override;
    void OnKeyDown(UINT key, UINT flags) override;
    LONG OnCommand(HGUI sender, UINT command, CommandParam wparam, CommandParam lparam) override;

protected:
    void applyAttributes(const AttributeChoice& wanted, const CScrollBarCfg& record) override;

private:
    void nudgeThumb(FLOAT distance);
};
