// The base of the controls that keep all their state in one node of a known kind, and forward to it.
#pragma once

#include <functional>

#include "gui/core/widget/gui.h"

// Sets what a widget's record holds besides its links and its caption back to that of a new widget.
void resetSettings(GUI& widget);

template <typename Kind>
class NodeControl : public GUI {
protected:
    // Calls a function or member function with the node. A node of another kind is left alone, and the answer is
    // then 0, null or FALSE.
    template <typename Operation, typename... Arguments>
    auto withNode(Operation operation, Arguments... arguments) const {
        using Result = std::invoke_result_t<Operation, Kind&, Arguments...>;
        Kind* node = dynamic_cast<Kind*>(&requireNode("A control's operation"));
        return node ? std::invoke(operation, *node, arguments...) : Result();
    }

    // The end of a creation; FALSE without a node. A widget that had a node of this kind starts over.
    BOOL startWith(Kind* node, LPCSTR caption, HGUI owner) {
        if (!node) {
            return FALSE;
        }
        if (dynamic_cast<Kind*>(GetNode())) {
            resetSettings(*this);
        }
        adoptNode(*node, caption, owner);
        return TRUE;
    }
};
