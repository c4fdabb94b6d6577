/*
 * Keeps a target's doubly linked list of links: join pushes at the head, and leave unhooks from
 * any position without a search.
 */
#include "gui/config/record/weak_link.h"

void LinkEntry::join(const LinkTarget* target) {
    if (!target) {
        return;
    }
    target_ = target;
    next_ = target->links_;
    if (next_) {
        next_->previous_ = this;
    }
    target->links_ = this;
}

void LinkEntry::leave() {
    if (!target_) {
        return;
    }
    (previous_ ? previous_->next_ : target_->links_) = next_;
    if (next_) {
        next_->previous_ = previous_;
    }
    target_ = nullptr;
    previous_ = nullptr;
    next_ = nullptr;
}
