/*
 * Stores a GL name with the renderer's context at that moment, so that get returns 0 once the
 * context differs.
 */
#include "engine/render/gl_name.h"

#include "engine/render/renderer.h"

namespace engine {

uint32_t GlName::get() const {
    return context_ == Renderer::instance().context() ? name_ : 0;
}

void GlName::set(uint32_t name) {
    name_ = name;
    context_ = Renderer::instance().context();
}

}  // namespace engine
