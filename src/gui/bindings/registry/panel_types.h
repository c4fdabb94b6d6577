// The layout types "Panel", "PanelEx" and "PanelMatchEx": the scrolling lists of the screens. Logic fills them with
// instances of the templates of "DUI.xml", and a TV remote walks through them.
#pragma once

#include <vector>

#include "gui/bindings/registry/typed_binding.h"
#include "gui/bindings/widgets/browse.h"

class CPanelCfg : public TypedCfg {
public:
    BOOL autoScroll = TRUE;
    UINT sizeStyle = ScrollSizeStyle::kInsideParent;
    BOOL horScroll = TRUE;
    BOOL verScroll = TRUE;
    BOOL vertical = FALSE;
    Point step = uiBrowse::kDefaultStep;
    Point margin = {30, 30};
    BYTE addsItemSize = 0;
    float topExtension = 0;
    float bottomExtension = 0;

protected:
    void readFields(const FieldReader& read) override;
};

class CPanelExCfg : public CPanelCfg {};
class CPanelMatchExCfg : public CPanelCfg {};

// A tap on an item reports the item's key, and one on a button inside it the button's key within the template.
class CCfgPanel : public TypedBinding<uiBrowse, CPanelCfg> {
public:
    // Replaces an item of the same key. The value comes back with every tap on the item or its buttons.
    virtual bool AppendItem(const std::string& templateType, const std::string& key, int value);
    virtual bool ReleaseItem(const std::string& key);
    virtual bool ClearItems();
    // Lays out the appended items alone, not the buttons within them that also take taps. False without items.
    bool ArrangeItems();

    // The remote's focus. Left and right step by a column and wrap; up and down leave the panel at a column's end.

    GUI* GetFocusGui() const { return GetButton(focus_); }
    void RefreshTVFocus();
    void OnKeyOK();
    void OnKeyUp();
    void OnKeyDown();
    void OnKeyLeft();
    void OnKeyRight();

    bool UpdateAllAttribute() override;
    void OnKeyDown(UINT key, UINT flags) override;
    using uiBrowse::OnKeyUp;
    LONG OnCommand(HGUI sender, UINT command, CommandParam wparam, CommandParam lparam) override;

protected:
    // Which widgets of a new item take taps. `previous` is the button found before, or null.
    virtual bool isItemTappable() const { return true; }
    virtual bool isButtonTappable(const GUI& /*button*/, const GUI* /*previous*/) const { return true; }

    void applyAttributes(const AttributeChoice& wanted, const CPanelCfg& record) override;
    void applyOwnAttributes() override {}
    void onChildReleasing(CBinder& child) override;

private:
    struct DynamicItem {
        std::string key;
        WeakLink<CBinder> binding;
    };

    static void FindButtonFromChild(CBinder& binding, Bindings& buttons);
    void arrangeItems();
    void addButtonsOf(CBinder& item, int value);
    void moveFocusTo(UINT index);
    bool holdsTheRing();

    // In the order of appending. The container owns them.
    std::vector<DynamicItem> dynamicItems_;
    UINT focus_ = 0;
};

// Only the buttons of an item take taps.
class CCfgPanelEx : public CCfgPanel {
protected:
    bool isItemTappable() const override { return false; }
};

// Only the first button of each row of an item takes taps.
class CCfgPanelMatchEx : public CCfgPanel {
protected:
    bool isItemTappable() const override { return false; }
    bool isButtonTappable(const GUI& button, const GUI* previous) const override {
        return !previous || previous->GetStartPosY() != button.GetStartPosY();
    }
};
