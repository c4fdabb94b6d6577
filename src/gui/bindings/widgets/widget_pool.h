// Idle widgets of one class, kept for reuse. They are in no tree, and the pool owns them.
#pragma once

#include <deque>
#include <memory>

#include "gui/core/widget/gui.h"
#include "gui/core/widget/gui_atr.h"

template <typename Widget>
class WidgetPool {
public:
    explicit WidgetPool(LPCSTR caption) : caption_(caption) {}

    // The longest idle widget, or a new one of 1 by 1; null when that cannot be created. The caller attaches it.
    Widget* take(GUI* owner) {
        std::unique_ptr<Widget> widget;
        if (idle_.empty()) {
            widget = std::make_unique<Widget>();
            declareUpdateHook(*widget);
            if (!widget->Create(caption_, 1, 1, owner, nullptr)) {
                return nullptr;
            }
        } else {
            widget = std::move(idle_.front());
            idle_.pop_front();
        }
        widget->SetOwner(owner);
        return widget.release();
    }

    // Takes the widget out of its parent.
    void put(Widget* widget) {
        widget->RemoveSelf(FALSE);
        idle_.emplace_back(widget);
    }

    void clear() { idle_.clear(); }

private:
    LPCSTR caption_;
    std::deque<std::unique_ptr<Widget>> idle_;
};
