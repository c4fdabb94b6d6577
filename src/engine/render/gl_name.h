// The name of a GL object, which is valid only in the context that it was made in.
#pragma once

#include <cstdint>

namespace engine {

class GlName {
public:
    // 0 when there is none yet, or its context has gone: the owner then makes the object (again).
    uint32_t get() const;
    void set(uint32_t name);

private:
    uint32_t name_ = 0;
    uint32_t context_ = 0;
};

}  // namespace engine
