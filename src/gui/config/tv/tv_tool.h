// The focus of a TV remote: one invisible child of a screen's root widget that takes the keys, moves a ring between
// the registered widgets, and turns the OK key into a tap.
//
// A widget's weight reads as layer (thousands), row (hundreds) and priority (the rest). The face layer is the highest
// one with a widget that can be reached; the automatic focus is its widget of highest priority, if that is above 0.
#pragma once

#include <vector>

#include "gui/config/record/weak_link.h"
#include "gui/config/tv/tv_direction.h"
#include "gui/core/widget/gui.h"
#include "gui/core/widget/gui_link.h"
#include "gui/core/widget/tv_mode.h"

class CBinder;

class uiTVTool : public GUI, public TVMode, public LinkTarget {
public:
    using Widgets = std::vector<GUI*>;

    // Appends a tool to the binding's widget, which owns it. Null on failure.
    static uiTVTool* CreateOneTVTool(CBinder* root);

    void SetRoot(CBinder* root);
    CBinder* GetRoot() const { return root_; }

    // The register. Of equal candidates the one registered first wins.

    void AppendTVGui(GUI* widget, LONG weight);
    // Sends no command and leaves the ring where it is.
    void RemoveTVGui(GUI* widget);
    LONG GetTVWeight(const GUI* widget) const;
    // Both also require every ancestor up to the screen's root to be shown and to capture.
    bool IsVisibleGUI(const GUI* widget) const;
    bool IsCaptureGUI(const GUI* widget) const;
    // Since the last update.
    bool IsVisibleChanged(const GUI* widget) const;

    // The focus. The setters do nothing while the tool is disabled.

    // Tells the old and the new widget with Command::kTVKeyFocus.
    void SetKeyFocusGui(GUI* widget);
    GUI* GetKeyFocusGui() const { return keyFocus_.get(); }
    void SetCircleFocusGui(GUI* widget);
    GUI* GetCircleFocusGui() const { return circleFocus_.get(); }
    void ArrangeCircleFocus();
    void AutoChooseFocus();
    void EnableTVTool(bool enable);
    // Lends the keys to a widget that moves a focus of its own, or takes them back and moves in a TvDirection.
    void EnableTVKey(bool enable, LONG direction);

    // The keys. A move answers whether a widget was focused.

    using GUI::OnKeyUp;
    bool OnKeyLeft() { return moveFocusTo(FindLeftGui()); }
    bool OnKeyRight() { return moveFocusTo(FindRightGui()); }
    bool OnKeyUp() { return moveOrRenewFocus(FindUpGui()); }
    bool OnKeyDown() { return moveOrRenewFocus(FindDownGui()); }
    void OnKeyOK();

    // The targets of the moves. Left and right wrap within the row; up and down go on to the next row and wrap there.

    GUI* FindLeftGui() const;
    GUI* FindRightGui() const;
    GUI* FindUpGui() const;
    GUI* FindDownGui() const;

    // Sets of candidates, all of them visible and capturing. Each replaces the content of `out`.

    void FindFaceLayerGuis(Widgets& out) const;
    GUI* FindFaceLayerFocus() const;
    GUI* FindFocus(const Widgets& widgets) const;
    void FindMaxTVGuis(const Widgets& widgets, Widgets& out) const;
    void FindSameRowGuis(const GUI* widget, Widgets& out) const;
    // Without such a row in the widget's layer, `wrap` gives the face layer's last or first row.
    void FindUpRowGuis(const GUI* widget, Widgets& out, bool wrap) const;
    void FindDownRowGuis(const GUI* widget, Widgets& out, bool wrap) const;
    void FindMinRowGuis(Widgets& out) const;
    void FindMaxRowGuis(Widgets& out) const;

    // The nearest on that side, by centres; with `wrap` and none there, the farthest on the other side.

    GUI* FindLeftNearGui(const GUI* reference, const Widgets& widgets, bool wrap) const;
    GUI* FindRightNearGui(const GUI* reference, const Widgets& widgets, bool wrap) const;
    GUI* FindUpNearGui(const GUI* reference, const Widgets& widgets, bool wrap) const;
    GUI* FindDownNearGui(const GUI* reference, const Widgets& widgets, bool wrap) const;

    // Hooks.

    BOOL OnCreate(LONG w, LONG h) override;
    BOOL OnUpdate(FLOAT dt) override;
    void OnKeyDown(UINT key, UINT flags) override;

private:
    struct Entry {
        GuiLink widget;
        LONG weight = 0;
        bool wasVisible = false;
    };

    const Entry* entryOf(const GUI* widget) const;
    bool isReachable(const GUI* widget) const;
    bool isEligible(const GUI* widget) const { return IsVisibleGUI(widget) && IsCaptureGUI(widget); }
    template <typename Test>
    Widgets eligibleWhere(Test weightPasses) const;
    GUI* lightestOf(const Widgets& widgets) const;
    GUI* heaviestOf(const Widgets& widgets) const;
    GUI* findNear(LONG direction, const GUI* reference, const Widgets& widgets, bool wrap) const;
    GUI* findTarget(LONG direction) const;

    void move(LONG direction);
    void focusOn(GUI* widget);
    bool moveFocusTo(GUI* target);
    bool moveOrRenewFocus(GUI* target) { return moveFocusTo(target ? target : GetKeyFocusGui()); }

    WeakLink<CBinder> root_;
    GuiLink circle_;
    std::vector<Entry> register_;
    GuiLink keyFocus_;
    GuiLink circleFocus_;
    bool enabled_ = true;
};
