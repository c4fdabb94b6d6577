// A scroll bar of three child buttons: a line back, a thumb to drag, and a line on. It keeps a position from 0 to its
// range, and reports what the player does with Command::kHorizontalScroll or Command::kVerticalScroll.
#pragma once

#include "gui/bindings/widgets/axis.h"
#include "gui/bindings/widgets/commands.h"
#include "gui/core/widget/gui.h"
#include "gui/core/widget/gui_link.h"

class uiScrollBar : public GUI {
public:
    DECLARE_RUNTIME_CLASS(uiScrollBar);

    static constexpr LONG kDefaultRange = 100;
    static constexpr LONG kDefaultPage = 10;
    static constexpr LONG kDefaultLine = 1;

    // Children of the bar; any may be missing.
    struct Parts {
        GuiLink back;
        GuiLink thumb;
        GuiLink on;
    };

    void setParts(const Parts& parts) { parts_ = parts; }
    void SetVertical(BOOL vertical) { vertical_ = vertical; }

    // These send no command. A range of 0 disables and hides the bar; a step of 0 takes its default.
    void SetScrollPos(LONG position);
    void SetScrollRange(LONG range, LONG page, LONG line);
    LONG GetScrollPos() const { return position_; }
    LONG GetScrollLine() const { return line_; }
    LONG GetScrollPage() const { return page_; }
    LONG GetScrollRange() const { return range_; }

    // Places the thumb.
    void UpdateScrollBar();
    void PostScrollCommand(CommandParam reason);

    void OnSize(LONG w, LONG h) override;
    void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;
    void OnChildDragTest(HGUI child, Point* proposed, const Point& current) override;
    void OnChildDragDrop(HGUI child) override;
    LONG OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) override;

protected:
    GUI* thumb() const { return parts_.thumb.get(); }
    const Axis& axis() const { return vertical_ ? kAxisY : kAxisX; }

private:
    void stepBy(int64_t distance, CommandParam reason);

    Parts parts_;
    LONG position_ = 0;
    LONG line_ = kDefaultLine;
    LONG page_ = kDefaultPage;
    LONG range_ = kDefaultRange;
    bool vertical_ = false;
    // The way of the thumb from one end to the other, in whole pixels.
    FLOAT track_ = 0;
};
