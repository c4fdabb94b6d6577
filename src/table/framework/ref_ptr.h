// Counted references, through which a host and its logic share the users. For one thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

// The count lives in the object and starts at 0, so the first RefPtr makes it 1. Copying is barred
// because a copied count would not match the references to the copy.
class RefCount {
public:
    RefCount() = default;
    RefCount(const RefCount&) = delete;
    RefCount& operator=(const RefCount&) = delete;
    virtual ~RefCount() = default;

    // Called when the last reference goes.
    virtual void OnDestroy();

    void UpRefs() { ++references_; }
    void DownRefs() {
        if (--references_ == 0) {
            OnDestroy();
        }
    }

private:
    int32_t references_ = 0;
};

template <typename Target>
class RefPtr {
public:
    // Can be built again from a raw pointer, as all such references share one count. On an object
    // that nobody holds yet, even a temporary one deletes it when it ends.
    RefPtr(Target* target = nullptr) : target_(target) {
        if (target_) {
            target_->UpRefs();
        }
    }
    RefPtr(const RefPtr& other) : RefPtr(other.target_) {}
    // Takes over the reference without touching the count and leaves the source empty.
    RefPtr(RefPtr&& other) noexcept : target_(std::exchange(other.target_, nullptr)) {}
    template <std::derived_from<Target> Derived>
    RefPtr(const RefPtr<Derived>& other) : RefPtr(other.get()) {}

    ~RefPtr() {
        if (target_) {
            target_->DownRefs();
        }
    }

    // The parameter already holds its own reference, so assigning a pointer to itself cannot drop
    // the count to 0. The old target is let go when the parameter dies.
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(target_, other.target_);
        return *this;
    }

    Target* get() const { return target_; }
    Target* operator->() const { return target_; }
    Target& operator*() const { return *target_; }
    explicit operator bool() const { return target_ != nullptr; }

    template <typename Other>
    bool operator==(const RefPtr<Other>& other) const {
        return target_ == other.get();
    }
    bool operator==(std::nullptr_t) const { return target_ == nullptr; }

private:
    Target* target_;
};
