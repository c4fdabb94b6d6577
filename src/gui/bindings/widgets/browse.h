// A panel that is a grid of child widgets. It lays its items out in rows or columns, optionally in pages, finds the
// tapped one itself and reports it with Command::kGridItemTap. The items should not capture touches.
#pragma once

#include <string>
#include <vector>

#include "gui/bindings/widgets/button.h"
#include "gui/bindings/widgets/panel.h"
#include "gui/core/widget/gui_link.h"

class uiBrowse : public uiPanel {
public:
    DECLARE_RUNTIME_CLASS(uiBrowse);

    uiBrowse();

    static constexpr Point kDefaultStep = {200, 300};

    // How far an item's in-animation has been played.
    struct MoveActionAtr {
        bool shown = true;
        bool animating = false;
        FLOAT progress = 0;
    };
    enum class MoveActionType { kInside, kPartlyInside, kOutside };

    // Layout. The settings count from the next arrangement on.

    // Vertical grids fill rows and grow downwards; the others fill columns and grow to the right.
    void SetVertical(BOOL vertical) { vertical_ = vertical; }
    // From the start of one item to that of the next.
    void SetDistanceX(FLOAT step) { step_.x = step; }
    void SetDistanceY(FLOAT step) { step_.y = step; }
    void setMargin(const Point& margin) { margin_ = margin; }
    // Every step also passes the item before it, and the margin is repeated at the end.
    void setAddsItemSize(bool adds) { addsItemSize_ = adds; }
    virtual BOOL Arrange();
    // The items of the first column, and the item count divided by that, plus one.
    UINT GetColCount() const;
    UINT GetRowCount() const;

    // The item list. It owns nothing and forgets a destroyed widget. The Vector forms do not arrange, and an index
    // names the item after which to insert.

    void InsertGui(GUI* widget);
    void InsertGui(GUI* widget, LONG index);
    void EraseGui(GUI* widget);
    void InsertGuiVector(GUI* widget);
    void InsertGuiVector(GUI* widget, LONG index);
    void EraseGuiVector(GUI* widget);
    void ClearGuiVector();
    // What a tap on the widget reports. Its first key stays.
    void InsertGuiKey(GUI* widget, LPCSTR key);
    void GetGuis(std::vector<GUI*>& widgets) const;
    UINT GetButtonCount() const { return static_cast<UINT>(items().size()); }
    GUI* GetButton(UINT index) const;
    // Items that are not named leave the list, and stay children.
    void SortGui(const std::vector<std::string>& captions);
    void SortGui(const std::vector<GUI*>& widgets);

    // The index of the last item that matches, or -1.

    LONG FindGuiWithKey(LPCSTR key) const;
    LONG FindGuiWithCaption(LPCSTR caption) const;
    LONG FindGuiInPoint(Point point, Point* local) const;

    // Bringing an item into view.

    // Centres it, whatever the range.
    BOOL Scroll(UINT index, Point offset);
    // Jumps to the page of the first item with that caption.
    void ShowGuiPriority(LPCSTR caption);

    // Items play their in-animation in step with how much of them has scrolled into view.

    void setAnimatesInView(bool animates);
    // Added to an item's top and bottom edge for that test.
    void setViewExtension(FLOAT top, FLOAT bottom);
    BOOL CalGuiInParent();
    BOOL UpdateCalGuiInParent();
    BOOL MoveAction(GUI* item, MoveActionAtr* state, MoveActionType type, FLOAT fraction);

    // Page signs and ready-made item buttons, copied from templates. Setting a template hides it.

    void SetLPPanelSign(GUI* sign);
    virtual BOOL CreateSign();
    void SetPanelSign();
    void SetLPPanelBtn(uiButton* button);
    virtual BOOL CreateButtons(UINT count);
    virtual BOOL CreateButton();

    BOOL OnUpdate(FLOAT dt) override;
    void OnAutoMoveFinish() override;
    void OnMouseLeave() override;
    void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;
    void OnDragTest(Point* proposed, const Point& current) override;

protected:
    // Places these widgets as the grid's items, and sizes the grid to them.
    BOOL layOut(const std::vector<GUI*>& widgets);

    // What a tap on an item reports, copied before any handler can release the item.
    struct Tap {
        LONG value = 0;
        std::optional<std::string> key;
    };
    Tap tapOn(const GUI& item) const;
    void report(const Tap& tap);

private:
    struct Item {
        GuiLink widget;
        MoveActionAtr animation;
    };
    struct ItemKey {
        GuiLink widget;
        std::string key;
    };

    std::vector<Item>& items() const;
    template <typename Test>
    LONG findLast(Test matches) const;
    Size windowSize() const;
    std::vector<Point> placesOf(const std::vector<GUI*>& widgets) const;
    bool finishTap();
    void cancelPress();
    void animateByView(size_t index, const Axis& axis);
    uiButton* buttonTemplate() const { return static_cast<uiButton*>(buttonTemplate_.get()); }
    void addButton(std::unique_ptr<uiButton> button);

    Point step_ = kDefaultStep;
    Point margin_;
    BOOL vertical_ = FALSE;
    bool addsItemSize_ = false;
    bool animatesInView_ = false;
    FLOAT topExtension_ = 0;
    FLOAT bottomExtension_ = 0;
    mutable std::vector<Item> items_;
    std::vector<ItemKey> keys_;
    std::vector<GuiLink> signs_;
    GuiLink pressed_;
    Point pressStart_;
    Point previousPosition_;
    GuiLink buttonTemplate_;
    GuiLink signTemplate_;
};
