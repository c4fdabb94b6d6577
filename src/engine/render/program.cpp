/*
 * Builds GL programs from one fixed vertex stage and a chosen fragment stage, and makes them
 * current with as few GL calls as possible. Constructing a Program only stores its source; the
 * first use() links it, so a program can be made before there is a context. The programs share one
 * record of what the GL has in use, which use() updates and the destructor clears.
 */
#include "engine/render/program.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "base/log.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr GLsizei kLogCapacity = 512;

constexpr const char* kVertexStage = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// Medium precision cannot address single texels of a large texture.
constexpr const char* kFragmentPreamble = R"(
#ifdef GL_OES_standard_derivatives
#extension GL_OES_standard_derivatives : enable
#endif
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
)";

constexpr const char* kStandardStage = R"(
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
})";

// The weights add up to 1, so white stays white and black stays black.
constexpr const char* kGreyStage = R"(
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a);
})";

constexpr const char* kShapesStage = R"(
void main() {
    float pixel = 0.001;
#ifdef GL_OES_standard_derivatives
    pixel = max(pixel, max(length(dFdx(v_texCoord)), length(dFdy(v_texCoord))));
#endif
    float coverage = min((1.0 - length(v_texCoord)) / pixel + 0.5, 1.0);
    if (coverage <= 0.0) {
        discard;
    }
    gl_FragColor = v_color * coverage;
})";

// The program that the GL has in use, in the context of that count: the next use of it sets nothing.
struct InUse {
    const Program* program = nullptr;
    uint32_t context = 0;
};
InUse inUse;

// A stage that fails to compile is logged and attached all the same; the link then fails, and that
// is what marks the program broken.
void attachStage(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char reason[kLogCapacity] = "";
        glGetShaderInfoLog(shader, kLogCapacity, nullptr, reason);
        WriteLog(0, "A shader does not compile: %s", reason);
    }
    glAttachShader(program, shader);
    // The GL keeps an attached shader until its program is deleted, so no name has to be
    // remembered.
    glDeleteShader(shader);
}

}  // namespace

Program* Program::standard() {
    static auto* const program = new Program(std::string(kFragmentPreamble) + kStandardStage);
    return program;
}

Program* Program::grey() {
    static auto* const program = new Program(std::string(kFragmentPreamble) + kGreyStage);
    return program;
}

Program* Program::shapes() {
    static auto* const program = new Program(std::string(kFragmentPreamble) + kShapesStage);
    return program;
}

RefPtr<Program> Program::fromFragmentSource(std::string source) {
    return RefPtr<Program>::adopt(new Program(std::move(source)));
}

Program::~Program() {
    // A later Program may get the same address, and a stale record would make its use() skip
    // glUseProgram.
    if (inUse.program == this) {
        inUse = {};
    }
    if (const GLuint name = name_.get()) {
        glDeleteProgram(name);
    }
}

bool Program::use(const float* projection) {
    // A program that failed to link keeps its name, so it is not linked and logged again on each
    // use.
    if (name_.get() == 0) {
        link();
    }
    if (broken_) {
        return false;
    }
    const uint32_t context = Renderer::instance().context();
    if (inUse.program != this || inUse.context != context) {
        glUseProgram(name_.get());
        inUse = {this, context};
    }
    // A uniform's value stays with its program while others are in use, so each Program remembers
    // its own. glUniform writes to the current program, so this must follow glUseProgram.
    if (!projectionSet_ || !std::equal(projection, projection + kProjectionSize, projection_.begin())) {
        glUniformMatrix4fv(projectionLocation_, 1, GL_FALSE, projection);
        std::copy_n(projection, kProjectionSize, projection_.begin());
        projectionSet_ = true;
    }
    return true;
}

void Program::link() {
    const GLuint program = glCreateProgram();
    name_.set(program);
    projectionSet_ = false;
    attachStage(program, GL_VERTEX_SHADER, kVertexStage);
    attachStage(program, GL_FRAGMENT_SHADER, fragmentSource_.c_str());
    // Attribute locations take effect only at the next link, so they are bound before it.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    // Linking sets uniforms to zero, which leaves u_texture on texture unit 0.
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    broken_ = !linked;
    if (broken_) {
        char reason[kLogCapacity] = "";
        glGetProgramInfoLog(program, kLogCapacity, nullptr, reason);
        WriteLog(0, "A shader program does not link: %s", reason);
        return;
    }
    projectionLocation_ = glGetUniformLocation(program, "u_projection");
}

}  // namespace engine
