// A pointer that turns null when its target is destroyed. Records, bindings and containers have different owners
// (the caches, the widget tree, the view), which may end in any order.
#pragma once

#include <memory>

// The base of whatever a WeakLink can point to.
class LinkTarget {
public:
    LinkTarget& operator=(const LinkTarget&) = delete;

protected:
    LinkTarget() = default;
    // A copy is a target of its own, which no link of the original reaches.
    LinkTarget(const LinkTarget& /*other*/) {}
    ~LinkTarget() = default;

private:
    template <typename T>
    friend class WeakLink;

    // Made with the first link to this target: most records and bindings never get one.
    mutable std::shared_ptr<const void> life_;
};

template <typename T>
class WeakLink {
public:
    WeakLink() = default;
    WeakLink(T* target) : target_(target) {
        if (target) {
            const LinkTarget& linked = *target;
            if (!linked.life_) {
                linked.life_ = std::make_shared<char>();
            }
            life_ = linked.life_;
        }
    }

    T* get() const { return life_.expired() ? nullptr : target_; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};
