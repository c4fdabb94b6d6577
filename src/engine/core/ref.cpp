#include "engine/core/ref.h"

#include <vector>

namespace engine {
namespace {

// Far from both 0 and overflow.
constexpr uint32_t kDyingReferences = 1U << 30;

// Null where an object has left. Never destroyed, since static objects may hold references until the very end.
std::vector<Ref*>& pool() {
    static auto* const instance = new std::vector<Ref*>;
    return *instance;
}

}  // namespace

Ref::~Ref() {
    for (auto entry = pool().rbegin(); pooled_ > 0; ++entry) {
        if (*entry == this) {
            *entry = nullptr;
            --pooled_;
        }
    }
}

void Ref::release() {
    if (--references_ == 0) {
        beginDestruction();
        delete this;
    }
}

void Ref::autorelease() {
    pool().push_back(this);
    ++pooled_;
}

void Ref::beginDestruction() {
    references_ = kDyingReferences;
}

void drainReleasePool() {
    std::vector<Ref*>& objects = pool();
    // By index: destructors add to the pool.
    for (size_t index = 0; index < objects.size(); ++index) {
        if (Ref* object = std::exchange(objects[index], nullptr)) {
            --object->pooled_;
            object->release();
        }
    }
    objects.clear();
}

}  // namespace engine
