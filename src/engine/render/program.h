// A shader program. It is linked when first drawn with, and again after the loss of a context.
//
// Attributes: a_position (0), a_color (1), a_texCoord (2). Uniforms: u_projection, u_texture. The standard vertex
// stage hands on v_color and v_texCoord.
#pragma once

#include <array>
#include <string>

#include "engine/core/ref.h"
#include "engine/render/gl_name.h"

namespace engine {

class Program final : public Ref {
public:
    enum Attribute : uint32_t { kPosition = 0, kColor = 1, kTexCoord = 2 };

    // The cached programs, which live as long as the process.
    // The texture times the vertex colour.
    static Program* standard();
    // The texture's luma with its own alpha. The vertex colour, and so tint and opacity, do not count.
    static Program* grey();
    // The draw node's: the vertex colour, fading out where the coordinates reach the length 1.
    static Program* shapes();

    // A program of the standard vertex stage and the given fragment stage.
    static RefPtr<Program> fromFragmentSource(std::string source);
    ~Program() override;

    // Makes it current, with a column-major 4 x 4 projection. False, and logged once, when it does not link. What the
    // GL has already, the program in use and the projection it was given last, is not set again.
    bool use(const float* projection);

private:
    explicit Program(std::string fragmentSource) : fragmentSource_(std::move(fragmentSource)) {}
    void link();

    static constexpr size_t kProjectionSize = 16;

    std::string fragmentSource_;
    GlName name_;
    int projectionLocation_ = -1;
    bool broken_ = false;
    // The projection as the linked program has it.
    std::array<float, kProjectionSize> projection_{};
    bool projectionSet_ = false;
};

}  // namespace engine
