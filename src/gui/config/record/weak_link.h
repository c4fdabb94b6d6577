// A pointer that turns null when its target is destroyed. Records, bindings and containers have different owners
// (the caches, the widget tree, the view), which may end in any order.
//
// The target lists the links to it and clears them as it goes, so a link costs no allocation: nearly every binding
// links to its parent. GL thread only, like the records and bindings.
#pragma once

#include <utility>

class LinkTarget;

// The part of a link that its target's list holds.
class LinkEntry {
protected:
    LinkEntry() = default;
    ~LinkEntry() { leave(); }
    LinkEntry(const LinkEntry&) = delete;
    LinkEntry& operator=(const LinkEntry&) = delete;

    // Joins the list of the target, if any. The entry must be in none.
    void join(const LinkTarget* target);
    void leave();
    bool isLinked() const { return target_ != nullptr; }
    const LinkTarget* linkedTarget() const { return target_; }

private:
    friend class LinkTarget;

    const LinkTarget* target_ = nullptr;
    LinkEntry* previous_ = nullptr;
    LinkEntry* next_ = nullptr;
};

// The base of whatever a WeakLink can point to.
class LinkTarget {
public:
    LinkTarget& operator=(const LinkTarget&) = delete;

protected:
    LinkTarget() = default;
    // A copy is a target of its own, which no link of the original reaches.
    LinkTarget(const LinkTarget& /*other*/) {}
    // Runs after the destructors of the class above, so that links read the target until then.
    ~LinkTarget() {
        for (LinkEntry* link = std::exchange(links_, nullptr); link;) {
            LinkEntry* const next = link->next_;
            link->target_ = nullptr;
            link->previous_ = nullptr;
            link->next_ = nullptr;
            link = next;
        }
    }

private:
    friend class LinkEntry;

    mutable LinkEntry* links_ = nullptr;
};

template <typename T>
class WeakLink : private LinkEntry {
public:
    WeakLink() = default;
    WeakLink(T* target) : target_(target) { join(target); }
    WeakLink(const WeakLink& other) : LinkEntry(), target_(other.target_) { join(other.linkedTarget()); }
    WeakLink& operator=(const WeakLink& other) {
        if (this != &other) {
            leave();
            target_ = other.target_;
            join(other.linkedTarget());
        }
        return *this;
    }
    WeakLink& operator=(T* target) {
        leave();
        target_ = target;
        join(target);
        return *this;
    }
    ~WeakLink() = default;

    T* get() const { return isLinked() ? target_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* target_ = nullptr;
};
