// A pointer that turns null when its target is destroyed. Records, bindings and containers have different owners
// (the caches, the widget tree, the view), which may end in any order.
#pragma once

#include <memory>

// The base of whatever a WeakLink can point to.
class LinkTarget {
public:
    LinkTarget(const LinkTarget&) = delete;
    LinkTarget& operator=(const LinkTarget&) = delete;

protected:
    LinkTarget() = default;
    ~LinkTarget() = default;

private:
    template <typename T>
    friend class WeakLink;

    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

template <typename T>
class WeakLink {
public:
    WeakLink() = default;
    WeakLink(T* target) : target_(target) {
        if (target) {
            life_ = static_cast<const LinkTarget*>(target)->life_;
        }
    }

    T* get() const { return life_.expired() ? nullptr : target_; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};
