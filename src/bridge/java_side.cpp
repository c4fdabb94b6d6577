#include "bridge/java_side.h"

#include <atomic>

namespace java {
namespace {

std::atomic<Side*> installed = nullptr;

}  // namespace

void setSide(Side* side) {
    installed = side;
}

Side* currentSide() {
    return installed;
}

}  // namespace java
