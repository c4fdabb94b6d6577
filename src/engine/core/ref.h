// Counted ownership of engine objects. GL thread only.
//
// A new object has one reference. make<T>() and every create() hand that one to the release pool, which is drained at
// the end of the frame: the object lives on only if a parent, the action manager or a RefPtr has taken another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    // An object that only the pool holds may be deleted outright: it leaves the pool.
    virtual ~Ref();

    void retain() { ++references_; }
    void release();
    // Hands one of the caller's references to the pool.
    void autorelease();
    uint32_t referenceCount() const { return references_; }

protected:
    // From here on, references taken and dropped by the destructor's callees cannot destroy the object again.
    void beginDestruction();

private:
    friend void drainReleasePool();

    uint32_t references_ = 1;
    uint32_t pooled_ = 0;
};

// The director calls this at the end of each frame.
void drainReleasePool();

// A new object that the pool holds.
template <typename T, typename... Arguments>
T* make(Arguments&&... arguments) {
    T* object = new T(std::forward<Arguments>(arguments)...);
    object->autorelease();
    return object;
}

// The two-step form: when initialise(object) answers false, the object is destroyed and the result is null.
template <typename T, typename Initialise>
T* makeInitialised(Initialise initialise) {
    T* object = new T();
    if (!initialise(*object)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

// Holds one reference. Converts to and from a raw pointer, which only observes.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {
        if (object_) {
            object_->retain();
        }
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() {
        if (object_) {
            object_->release();
        }
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    // Takes over the reference of a new object, which thus never enters the pool.
    static RefPtr adopt(T* object) {
        RefPtr holder;
        holder.object_ = object;
        return holder;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

}  // namespace engine
