#include "engine/render/renderer.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/program.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr size_t kVerticesPerQuad = 6;

// In the order of BlendFactor.
constexpr GLenum kGlBlendFactors[] = {
    GL_ZERO,
    GL_ONE,
    GL_SRC_COLOR,
    GL_ONE_MINUS_SRC_COLOR,
    GL_SRC_ALPHA,
    GL_ONE_MINUS_SRC_ALPHA,
    GL_DST_ALPHA,
    GL_ONE_MINUS_DST_ALPHA,
    GL_DST_COLOR,
    GL_ONE_MINUS_DST_COLOR,
    GL_SRC_ALPHA_SATURATE,
};

void applyBlending(BlendFunc blendFunc) {
    const GLenum source = kGlBlendFactors[static_cast<size_t>(blendFunc.source)];
    const GLenum destination = kGlBlendFactors[static_cast<size_t>(blendFunc.destination)];
    glEnable(GL_BLEND);
    glBlendFunc(source == GL_SRC_ALPHA ? GL_ONE : source, destination);
}

void describeAttribute(Program::Attribute attribute, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

Vertex transformed(const Transform& transform, const Vertex& vertex) {
    return {transform.apply(vertex.position), vertex.color, vertex.texCoord};
}

// On the bytes of a pixel in memory, whatever the order of a word's bytes.
constexpr uint32_t swapRedAndBlue(uint32_t pixel) {
    constexpr uint32_t kGreenAndAlpha = std::bit_cast<uint32_t>(Color4{0, 255, 0, 255});
    return (pixel & kGreenAndAlpha) | std::rotl(pixel & ~kGreenAndAlpha, 16);
}

// Turns the rows upside down, and puts each pixel in order.
template <typename Order>
void flipRows(Image& image, Order order) {
    for (int y = 0; y < (image.height + 1) / 2; ++y) {
        Color4* top = &image.at(0, y);
        Color4* bottom = &image.at(0, image.height - 1 - y);
        for (int x = 0; x < image.width; ++x) {
            const Color4 fromTop = order(top[x]);
            top[x] = order(bottom[x]);
            bottom[x] = fromTop;
        }
    }
}

// Far larger boxes than any surface, and numbers that are none, are harmless too.
GLint toPixel(float value) {
    constexpr float kLimit = 1 << 20;
    return static_cast<GLint>(std::lround(std::fmax(-kLimit, std::fmin(value, kLimit))));
}

}  // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

Renderer& Renderer::instance() {
    static auto* const renderer = new Renderer;
    return *renderer;
}

// Submitting.

void Renderer::drawQuads(const Material& material, std::span<const Quad> quads) {
    const Transform toWindow = transform();
    Vertex* out = reserve(material, quads.size() * kVerticesPerQuad);
    for (const Quad& quad : quads) {
        out[0] = transformed(toWindow, quad.bottomLeft);
        out[1] = out[4] = transformed(toWindow, quad.bottomRight);
        out[2] = out[3] = transformed(toWindow, quad.topLeft);
        out[5] = transformed(toWindow, quad.topRight);
        out += kVerticesPerQuad;
    }
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices) {
    const Transform toWindow = transform();
    Vertex* out = reserve(material, vertices.size());
    for (const Vertex& vertex : vertices) {
        *out++ = transformed(toWindow, vertex);
    }
}

Vertex* Renderer::reserve(const Material& material, size_t count) {
    if (count > 0 && material != material_) {
        flush();
        material_ = material;
        heldTexture_ = material.texture;
        heldProgram_ = material.program;
    }
    vertexCount_ += count;
    if (vertices_.size() < vertexCount_) {
        vertices_.resize(vertexCount_);
    }
    return vertices_.data() + vertexCount_ - count;
}

void Renderer::flush() {
    if (vertexCount_ > 0 && context_ != 0) {
        drawBatch();
    }
    discardBatch();
}

void Renderer::drawBatch() {
    const glm::mat4 projection = glm::ortho(0.0F, canvas_.size.width, 0.0F, canvas_.size.height);
    Program* program = material_.program ? material_.program : Program::standard();
    if (!program->use(&projection[0].x)) {
        return;
    }
    if (material_.texture) {
        material_.texture->bind();
    }
    applyBlending(material_.blendFunc);

    if (buffer_.get() == 0) {
        GLuint name = 0;
        glGenBuffers(1, &name);
        buffer_.set(name);
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount_ * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    describeAttribute(Program::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(Program::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describeAttribute(Program::kTexCoord, 2, GL_FLOAT, offsetof(Vertex, texCoord));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertexCount_));
    ++drawCalls_;
}

void Renderer::discardBatch() {
    vertexCount_ = 0;
    material_ = {};
    heldTexture_ = nullptr;
    heldProgram_ = nullptr;
}

// The scissor.

void Renderer::setScissor(const Rect& box) {
    flush();
    canvas_.scissor = box;
    applyScissor();
}

void Renderer::clearScissor() {
    flush();
    canvas_.scissor.reset();
    applyScissor();
}

void Renderer::applyScissor() const {
    if (context_ == 0) {
        return;
    }
    if (!canvas_.scissor) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& viewport = canvas_.viewport;
    const Transform toPixels{viewport.width / canvas_.size.width,   0,          0,
                             viewport.height / canvas_.size.height, viewport.x, viewport.y};
    const Point low = toPixels.apply({canvas_.scissor->x, canvas_.scissor->y});
    const Point high = toPixels.apply({canvas_.scissor->maxX(), canvas_.scissor->maxY()});
    glEnable(GL_SCISSOR_TEST);
    glScissor(toPixel(low.x), toPixel(low.y), std::max(toPixel(high.x) - toPixel(low.x), 0),
              std::max(toPixel(high.y) - toPixel(low.y), 0));
}

// The surface and its frames.

void Renderer::contextCreated() {
    context_ = ++contextsMade_;
    discardBatch();
}

void Renderer::contextDestroyed() {
    context_ = 0;
    discardBatch();
}

Rect Renderer::viewportFor(Size window) const {
    if (window.width <= 0 || window.height <= 0) {
        return {};
    }
    const float scale = std::min(surfaceSize_.width / window.width, surfaceSize_.height / window.height);
    const float width = std::round(window.width * scale);
    const float height = std::round(window.height * scale);
    return {std::floor((surfaceSize_.width - width) / 2), std::floor((surfaceSize_.height - height) / 2), width,
            height};
}

void Renderer::beginFrame(Size window) {
    discardBatch();
    drawCalls_ = 0;
    transforms_.assign(1, {});
    canvas_ = {0, window, viewportFor(window)};
    applyCanvas();
    clear(1);
}

void Renderer::endFrame() {
    clearScissor();
}

Image Renderer::readPixels() {
    flush();
    if (context_ == 0) {
        return {};
    }
    const Size size = suspended_.empty() ? surfaceSize_ : canvas_.size;
    Image image(toPixel(size.width), toPixel(size.height));
    if (image.pixels.empty()) {
        return image;
    }
    // Every driver reads RGBA, but one that names BGRA as its own order converts far more slowly than the swap of
    // red and blue that the rows need anyway, as GL gives the bottom row first.
    GLint format = 0;
    GLint type = 0;
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &format);
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &type);
    const bool bgra = format == GL_BGRA_EXT && type == GL_UNSIGNED_BYTE;
    glReadPixels(0, 0, image.width, image.height, bgra ? GL_BGRA_EXT : GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (bgra) {
        flipRows(image,
                 [](Color4 read) { return std::bit_cast<Color4>(swapRedAndBlue(std::bit_cast<uint32_t>(read))); });
    } else {
        flipRows(image, [](Color4 read) { return read; });
    }
    return image;
}

void Renderer::beginFramebuffer(uint32_t framebuffer, Size size) {
    flush();
    suspended_.push_back(std::exchange(canvas_, {framebuffer, size, {0, 0, size.width, size.height}}));
    transforms_.emplace_back();
    applyCanvas();
    clear(0);
}

void Renderer::endFramebuffer() {
    flush();
    popTransform();
    canvas_ = suspended_.back();
    suspended_.pop_back();
    applyCanvas();
}

void Renderer::applyCanvas() const {
    if (context_ != 0) {
        const Rect& viewport = canvas_.viewport;
        glBindFramebuffer(GL_FRAMEBUFFER, canvas_.framebuffer);
        glViewport(toPixel(viewport.x), toPixel(viewport.y), toPixel(viewport.width), toPixel(viewport.height));
        applyScissor();
    }
}

void Renderer::clear(float alpha) const {
    if (context_ != 0) {
        glClearColor(0, 0, 0, alpha);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

}  // namespace engine
