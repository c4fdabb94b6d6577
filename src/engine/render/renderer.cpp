#include "engine/render/renderer.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/program.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr size_t kVerticesPerQuad = 6;
constexpr size_t kCornersPerTriangle = 3;
// How far back a batch looks for a draw to join, in draws and in the batches it would go before. A frame of the table
// holds a few dozen batches; the bounds keep the cost of a frame of thousands linear.
constexpr size_t kDrawsLookedBack = 16;
constexpr size_t kBatchesPassed = 64;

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

bool coversWhatIsBelow(BlendFunc blendFunc) {
    return (blendFunc.source == BlendFactor::kOne || blendFunc.source == BlendFactor::kSrcAlpha) &&
           blendFunc.destination == BlendFactor::kOneMinusSrcAlpha;
}

void describeAttribute(Program::Attribute attribute, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

Vertex transformed(const Transform& transform, const Vertex& vertex) {
    return {transform.apply(vertex.position), vertex.color, vertex.texCoord};
}

// The corners of a quad as drawQuads writes them.
constexpr size_t kQuadCorners[] = {0, 1, 2, 5};

// Whether a quad lies wholly beyond one edge of the canvas, where it covers no pixel's centre.
bool isOffCanvas(const Vertex* quad, Size canvas) {
    float left = quad[0].position.x;
    float right = left;
    float bottom = quad[0].position.y;
    float top = bottom;
    for (const size_t corner : kQuadCorners) {
        left = std::min(left, quad[corner].position.x);
        right = std::max(right, quad[corner].position.x);
        bottom = std::min(bottom, quad[corner].position.y);
        top = std::max(top, quad[corner].position.y);
    }
    return right <= 0 || top <= 0 || left >= canvas.width || bottom >= canvas.height;
}

// Whether every pixel's centre in the quad falls on the centre of a texel, with the texels neither scaled nor
// turned. Then the nearest texel is the colour that filtering would give, within far less than a step of 1/255.
bool texelsLieOnPixels(const Vertex* quad, const Transform& toPixels, Size texels) {
    constexpr float kTolerance = 1.0F / 2048;
    const auto texel = [&](const Vertex& vertex) {
        return Point{vertex.texCoord.x * texels.width, vertex.texCoord.y * texels.height};
    };
    // The diagonal tells which way each axis of the texture runs.
    const Point pixelSpan = toPixels.apply(quad[5].position) - toPixels.apply(quad[0].position);
    const Point texelSpan = texel(quad[5]) - texel(quad[0]);
    const float towardsX = pixelSpan.x * texelSpan.x < 0 ? -1 : 1;
    const float towardsY = pixelSpan.y * texelSpan.y < 0 ? -1 : 1;
    // A pixel's centre at p meets the texel coordinate p + offset (on each axis, turned where it runs backwards),
    // which is a texel's centre for every pixel where the offset is whole.
    const auto offset = [&](const Vertex& vertex) {
        const Point pixel = toPixels.apply(vertex.position);
        const Point at = texel(vertex);
        return Point{at.x - towardsX * pixel.x, at.y - towardsY * pixel.y};
    };
    const auto near = [](float value, float other) { return std::fabs(value - other) <= kTolerance; };
    const Point first = offset(quad[0]);
    if (!near(first.x, std::round(first.x)) || !near(first.y, std::round(first.y))) {
        return false;
    }
    return std::ranges::all_of(kQuadCorners, [&](size_t corner) {
        const Point other = offset(quad[corner]);
        return near(other.x, first.x) && near(other.y, first.y);
    });
}

bool hasFullAlpha(std::span<const Vertex> vertices) {
    return std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a == kOpaque; });
}

// The programs whose colour is the texture's at the vertices' texture coordinates, and whose alpha is the texel's
// times the vertices'.
bool samplesPlainly(const Program* program) {
    return program == Program::standard() || program == Program::grey();
}

// On the bytes of a pixel in memory, whatever the order of a word's bytes.
constexpr uint32_t swapRedAndBlue(uint32_t pixel) {
    constexpr uint32_t kGreenAndAlpha = std::bit_cast<uint32_t>(Color4{0, 255, 0, 255});
    return (pixel & kGreenAndAlpha) | std::rotl(pixel & ~kGreenAndAlpha, 16);
}

// Copies a row of pixels read in BGRA order. Four at a time, which compilers turn into vector instructions.
void copyRowSwappingRedAndBlue(const Color4* __restrict from, Color4* __restrict to, int width) {
    constexpr int kGroup = 4;
    int x = 0;
    for (; x + kGroup <= width; x += kGroup) {
        std::array<uint32_t, kGroup> group{};
        std::memcpy(group.data(), from + x, sizeof group);
        for (uint32_t& pixel : group) {
            pixel = swapRedAndBlue(pixel);
        }
        std::memcpy(static_cast<void*>(to + x), group.data(), sizeof group);
    }
    for (; x < width; ++x) {
        to[x] = std::bit_cast<Color4>(swapRedAndBlue(std::bit_cast<uint32_t>(from[x])));
    }
}

void copyRow(const Color4* from, Color4* to, int width, bool bgra) {
    if (bgra) {
        copyRowSwappingRedAndBlue(from, to, width);
    } else {
        std::copy_n(from, width, to);
    }
}

// Turns the rows upside down, and puts red and blue in place where they were read in BGRA order.
void flipRows(Image& image, bool bgra) {
    std::vector<Color4> row(static_cast<size_t>(image.width));
    for (int y = 0; y < (image.height + 1) / 2; ++y) {
        Color4* top = &image.at(0, y);
        Color4* bottom = &image.at(0, image.height - 1 - y);
        std::copy_n(top, image.width, row.data());
        if (bottom != top) {
            copyRow(bottom, top, image.width, bgra);
        }
        copyRow(row.data(), bottom, image.width, bgra);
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
    const size_t reserved = quads.size() * kVerticesPerQuad;
    Vertex* const first = reserve(material, reserved);
    Vertex* out = first;
    for (const Quad& quad : quads) {
        out[0] = transformed(toWindow, quad.bottomLeft);
        out[1] = out[4] = transformed(toWindow, quad.bottomRight);
        out[2] = out[3] = transformed(toWindow, quad.topLeft);
        out[5] = transformed(toWindow, quad.topRight);
        if (!isOffCanvas(out, canvas_.size)) {
            out += kVerticesPerQuad;
        }
    }
    giveBack(reserved - static_cast<size_t>(out - first));
    if (out == first) {
        return;
    }

    Batch& batch = batches_.back();
    grow(batch, first, out);
    if (batch.texelsOnPixels && material.texture) {
        const Transform toPixels = pixelTransform();
        for (const Vertex* quad = first; quad != out && batch.texelsOnPixels; quad += kVerticesPerQuad) {
            batch.texelsOnPixels = texelsLieOnPixels(quad, toPixels, material.texture->size());
        }
    }
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices) {
    ++unkept_;
    const Transform toWindow = transform();
    Vertex* const first = reserve(material, vertices.size());
    Vertex* out = first;
    for (const Vertex& vertex : vertices) {
        *out++ = transformed(toWindow, vertex);
    }
    if (out != first) {
        Batch& batch = batches_.back();
        grow(batch, first, out);
        batch.texelsOnPixels = false;
    }
}

// Keeping what a subtree submits.

void KeptDrawingDeleter::operator()(KeptDrawing* kept) const {
    delete kept;  // NOLINT(cppcoreguidelines-owning-memory): the node's unique_ptr owns it
}

Renderer::Recording Renderer::startRecording() {
    ++recordings_;
    return {vertexCount_, batches_.size(),    unkept_,        submissions_, transforms_.size(),
            transform(),  canvas_.scissorBox, canvas_.scissor};
}

// The subtree's vertices lie together at the end, and split into parts where its batches begin. Only the first part
// may belong to a batch begun before it, whose marks then tell more than the part: the part's own are counted anew.
bool Renderer::keep(const Recording& recording, bool keepsItsDrawing, bool worthKeeping,
                    std::unique_ptr<KeptDrawing, KeptDrawingDeleter>& kept) {
    --recordings_;
    const bool keepable = keepsItsDrawing && unkept_ == recording.unkept && submissions_ == recording.submissions &&
                          transforms_.size() == recording.transforms && transform() == recording.transform &&
                          canvas_.scissorBox == recording.scissorBox && canvas_.scissor == recording.scissor;
    if (!keepable) {
        ++unkept_;
        return false;
    }
    if (!worthKeeping) {
        return false;
    }
    if (!kept) {
        kept.reset(new KeptDrawing);  // NOLINT(cppcoreguidelines-owning-memory): a unique_ptr with a deleter
    }
    KeptDrawing& record = *kept;
    record.transform = transform();
    record.scissor = canvas_.scissorBox;
    record.framebuffer = canvas_.framebuffer;
    record.canvas = canvas_.size;
    record.viewport = canvas_.viewport;
    record.parts.clear();
    const auto from = vertices_.begin() + static_cast<std::ptrdiff_t>(recording.vertices);
    record.vertices.assign(from, vertices_.begin() + static_cast<std::ptrdiff_t>(vertexCount_));

    size_t batch = recording.batches;
    if (batch > 0 && batch <= batches_.size()) {
        const Batch& joined = batches_[batch - 1];
        const size_t end = joined.first + joined.count;
        if (end > recording.vertices) {
            KeptDrawing::Part& part = record.parts.emplace_back();
            part.material = joined.material;
            part.scissor = joined.scissor;
            part.count = end - recording.vertices;
            const std::span<const Vertex> own{&vertices_[recording.vertices], part.count};
            part.fullAlpha = hasFullAlpha(own);
            for (const Vertex& vertex : own) {
                part.extent.add(vertex.position);
            }
            if (joined.material.texture) {
                const Transform toPixels = pixelTransform();
                for (size_t quad = 0; quad + kVerticesPerQuad <= own.size() && part.texelsOnPixels;
                     quad += kVerticesPerQuad) {
                    part.texelsOnPixels = texelsLieOnPixels(&own[quad], toPixels, joined.material.texture->size());
                }
            }
        }
    }
    for (; batch < batches_.size(); ++batch) {
        const Batch& own = batches_[batch];
        record.parts.push_back({own.material, own.scissor, own.count, own.fullAlpha, own.texelsOnPixels, own.extent});
    }
    return true;
}

bool Renderer::submitKept(const KeptDrawing& kept) {
    const bool same = kept.transform == transform() && kept.scissor == canvas_.scissorBox &&
                      kept.framebuffer == canvas_.framebuffer && kept.canvas == canvas_.size &&
                      kept.viewport == canvas_.viewport;
    if (!same) {
        return false;
    }
    ++keptSubmissions_;
    const Vertex* from = kept.vertices.data();
    for (const KeptDrawing::Part& part : kept.parts) {
        // The part keeps the scissor it was submitted under, as a batch does.
        const std::optional<PixelBox> scissor = std::exchange(canvas_.scissorBox, part.scissor);
        Vertex* out = reserve(part.material, part.count);
        canvas_.scissorBox = scissor;
        std::copy_n(from, part.count, out);
        from += part.count;
        Batch& batch = batches_.back();
        batch.fullAlpha = batch.fullAlpha && part.fullAlpha;
        batch.texelsOnPixels = batch.texelsOnPixels && part.texelsOnPixels;
        batch.extent.left = std::min(batch.extent.left, part.extent.left);
        batch.extent.bottom = std::min(batch.extent.bottom, part.extent.bottom);
        batch.extent.right = std::max(batch.extent.right, part.extent.right);
        batch.extent.top = std::max(batch.extent.top, part.extent.top);
    }
    return true;
}

// A corner that is no number, or infinitely far, may put the triangle anywhere.
void Renderer::Extent::add(Point point) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
        left = bottom = -std::numeric_limits<float>::infinity();
        right = top = std::numeric_limits<float>::infinity();
        return;
    }
    left = std::min(left, point.x);
    right = std::max(right, point.x);
    bottom = std::min(bottom, point.y);
    top = std::max(top, point.y);
}

void Renderer::grow(Batch& batch, const Vertex* first, const Vertex* end) const {
    batch.fullAlpha = batch.fullAlpha && hasFullAlpha({first, end});
    for (const Vertex* vertex = first; vertex != end; ++vertex) {
        batch.extent.add(vertex->position);
    }
}

Vertex* Renderer::reserve(const Material& material, size_t count) {
    if (count == 0) {
        return vertices_.data() + vertexCount_;
    }
    if (batches_.empty() || material != batches_.back().material || canvas_.scissorBox != batches_.back().scissor) {
        batches_.push_back({material, canvas_.scissorBox, material.texture, material.program, vertexCount_, 0});
    }
    batches_.back().count += count;
    vertexCount_ += count;
    if (vertices_.size() < vertexCount_) {
        vertices_.resize(vertexCount_);
    }
    return vertices_.data() + vertexCount_ - count;
}

void Renderer::giveBack(size_t count) {
    if (count == 0) {
        return;
    }
    vertexCount_ -= count;
    batches_.back().count -= count;
    if (batches_.back().count == 0) {
        batches_.pop_back();
    }
}

void Renderer::flush() {
    if (vertexCount_ > 0 && context_ != 0) {
        drawBatches();
    }
    discardBatches();
}

// A triangle covers only pixels whose centres lie within the box around its corners, so a batch none of whose
// triangles' boxes meets another batch's box leaves every pixel of that batch as it finds it. Such a batch can be
// drawn before the other as well as after it.
bool Renderer::isApart(const Batch& batch, const Batch& other) const {
    if (!batch.extent.meets(other.extent)) {
        return true;
    }
    for (size_t corner = batch.first; corner + kCornersPerTriangle <= batch.first + batch.count;
         corner += kCornersPerTriangle) {
        Extent triangle;
        for (size_t at = corner; at < corner + kCornersPerTriangle; ++at) {
            triangle.add(vertices_[at].position);
        }
        if (triangle.meets(other.extent)) {
            return false;
        }
    }
    return true;
}

// A batch joins the nearest earlier draw of its material, drawn just as it would be drawn alone, when every batch
// that it then goes before is apart from it. Each pixel meets the same fragments in the same order as before.
void Renderer::gatherDraws() {
    draws_.clear();
    drawOfBatch_.assign(batches_.size(), 0);
    for (Batch& batch : batches_) {
        if (batch.scissor && isWithinScissor(batch)) {
            batch.scissor.reset();
        }
    }
    const auto sameDrawing = [](const Batch& one, const Batch& other) {
        return one.material == other.material && one.scissor == other.scissor && one.fullAlpha == other.fullAlpha &&
               one.texelsOnPixels == other.texelsOnPixels;
    };
    for (size_t index = 0; index < batches_.size(); ++index) {
        const Batch& batch = batches_[index];
        std::optional<size_t> joined;
        const size_t nearest = draws_.size();
        for (size_t draw = nearest; draw-- > 0 && nearest - draw <= kDrawsLookedBack;) {
            if (index - draws_[draw].batch > kBatchesPassed) {
                break;
            }
            if (!sameDrawing(batches_[draws_[draw].batch], batch)) {
                continue;
            }
            bool apart = true;
            for (size_t passed = draws_[draw].batch + 1; passed < index && apart; ++passed) {
                apart = drawOfBatch_[passed] <= draw || isApart(batch, batches_[passed]);
            }
            if (apart) {
                joined = draw;
            }
            break;
        }
        if (!joined) {
            joined = draws_.size();
            draws_.push_back({index, 0, 0});
        }
        drawOfBatch_[index] = *joined;
        draws_[*joined].count += batch.count;
    }

    size_t first = 0;
    for (Draw& draw : draws_) {
        draw.first = first;
        first += draw.count;
        draw.count = 0;
    }
    drawnVertices_.resize(first);
    for (size_t index = 0; index < batches_.size(); ++index) {
        const Batch& batch = batches_[index];
        Draw& draw = draws_[drawOfBatch_[index]];
        std::copy_n(vertices_.begin() + static_cast<std::ptrdiff_t>(batch.first), batch.count,
                    drawnVertices_.begin() + static_cast<std::ptrdiff_t>(draw.first + draw.count));
        draw.count += batch.count;
    }
}

// One upload for all the batches, and only the state that changes from one to the next.
void Renderer::drawBatches() {
    gatherDraws();
    if (buffer_.get() == 0) {
        GLuint name = 0;
        glGenBuffers(1, &name);
        buffer_.set(name);
        applied_.vertexLayout = false;
    }
    // The attributes point into the buffer, whatever storage each upload gives it, so they are described once.
    if (!applied_.vertexLayout) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
        describeAttribute(Program::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
        describeAttribute(Program::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        describeAttribute(Program::kTexCoord, 2, GL_FLOAT, offsetof(Vertex, texCoord));
        applied_.vertexLayout = true;
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(drawnVertices_.size() * sizeof(Vertex)),
                 drawnVertices_.data(), GL_STREAM_DRAW);

    const glm::mat4 projection = glm::ortho(0.0F, canvas_.size.width, 0.0F, canvas_.size.height);
    Program* current = nullptr;
    Texture* bound = nullptr;
    Texture::Filter boundFilter = Texture::Filter::kLinear;
    for (const Draw& draw : draws_) {
        const Batch& batch = batches_[draw.batch];
        Program* program = batch.material.program ? batch.material.program : Program::standard();
        if (program != current) {
            current = program->use(&projection[0].x) ? program : nullptr;
        }
        if (!current) {
            continue;
        }
        Texture* texture = batch.material.texture;
        const bool plain = samplesPlainly(program);
        if (texture) {
            const Texture::Filter filter =
                plain && batch.texelsOnPixels ? Texture::Filter::kNearest : Texture::Filter::kLinear;
            if (texture != bound || filter != boundFilter) {
                texture->bind(filter);
                bound = texture;
                boundFilter = filter;
            }
        }
        const bool opaque =
            plain && texture && texture->isOpaque() && batch.fullAlpha && coversWhatIsBelow(batch.material.blendFunc);
        applyBlending(!opaque, batch.material.blendFunc);
        applyScissor(batch.scissor);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(draw.first), static_cast<GLsizei>(draw.count));
        ++drawCalls_;
    }
}

void Renderer::discardBatches() {
    vertexCount_ = 0;
    batches_.clear();
    ++submissions_;
}

// The scissor. Each batch keeps the scissor it was submitted under, so a change of scissor needs no flush, and batches
// under different scissors can share one upload.

void Renderer::setScissor(const Rect& box) {
    const Transform toPixels = pixelTransform();
    const Point low = toPixels.apply({box.x, box.y});
    const Point high = toPixels.apply({box.maxX(), box.maxY()});
    canvas_.scissor = box;
    canvas_.scissorBox = PixelBox{toPixel(low.x), toPixel(low.y), std::max(toPixel(high.x) - toPixel(low.x), 0),
                                  std::max(toPixel(high.y) - toPixel(low.y), 0)};
}

void Renderer::clearScissor() {
    canvas_.scissor.reset();
    canvas_.scissorBox.reset();
}

// A pixel is drawn only where its centre lies in a triangle, and so within the batch's extent; the scissor's edges lie
// between pixels, so it cuts off none of them when the extent lies within it, edges included.
bool Renderer::isWithinScissor(const Batch& batch) const {
    const PixelBox& box = *batch.scissor;
    const Transform toPixels = pixelTransform();
    const Point low = toPixels.apply({batch.extent.left, batch.extent.bottom});
    const Point high = toPixels.apply({batch.extent.right, batch.extent.top});
    return low.x >= static_cast<float>(box.x) && low.y >= static_cast<float>(box.y) &&
           high.x <= static_cast<float>(box.x + box.width) && high.y <= static_cast<float>(box.y + box.height);
}

// An opaque batch in the ordinary blending covers what lies below, which it then need not read.
void Renderer::applyBlending(bool enabled, BlendFunc func) {
    if (applied_.blending != enabled) {
        applied_.blending = enabled;
        if (enabled) {
            glEnable(GL_BLEND);
        } else {
            glDisable(GL_BLEND);
        }
    }
    if (!enabled) {
        return;
    }
    const GLenum source = kGlBlendFactors[static_cast<size_t>(func.source)];
    const std::pair<uint32_t, uint32_t> factors{source == GL_SRC_ALPHA ? GL_ONE : source,
                                                kGlBlendFactors[static_cast<size_t>(func.destination)]};
    if (applied_.blendFactors != factors) {
        applied_.blendFactors = factors;
        glBlendFunc(factors.first, factors.second);
    }
}

void Renderer::applyScissor(const std::optional<PixelBox>& box) {
    if (applied_.scissor && *applied_.scissor == box) {
        return;
    }
    applied_.scissor = box;
    if (!box) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(box->x, box->y, box->width, box->height);
}

Transform Renderer::pixelTransform() const {
    const Rect& viewport = canvas_.viewport;
    return {viewport.width / canvas_.size.width, 0, 0, viewport.height / canvas_.size.height, viewport.x, viewport.y};
}

// The surface and its frames.

void Renderer::contextCreated() {
    context_ = ++contextsMade_;
    applied_ = {};
    discardBatches();
}

void Renderer::contextDestroyed() {
    context_ = 0;
    applied_ = {};
    discardBatches();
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
    discardBatches();
    drawCalls_ = 0;
    keptSubmissions_ = 0;
    transforms_.assign(1, {});
    canvas_ = {0, window, viewportFor(window)};
    applyCanvas();
    clear(1);
}

void Renderer::endFrame() {
    flush();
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
    flipRows(image, bgra);
    return image;
}

void Renderer::beginFramebuffer(uint32_t framebuffer, Size size) {
    flush();
    suspended_.push_back(std::exchange(canvas_, {framebuffer, size, {0, 0, size.width, size.height}}));
    transforms_.emplace_back();
    // The caller may have bound the framebuffer to make it.
    applied_.framebuffer.reset();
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

void Renderer::applyCanvas() {
    if (context_ == 0) {
        return;
    }
    if (applied_.framebuffer != canvas_.framebuffer) {
        applied_.framebuffer = canvas_.framebuffer;
        glBindFramebuffer(GL_FRAMEBUFFER, canvas_.framebuffer);
    }
    const Rect& viewport = canvas_.viewport;
    const PixelBox box{toPixel(viewport.x), toPixel(viewport.y), toPixel(viewport.width), toPixel(viewport.height)};
    if (applied_.viewport != box) {
        applied_.viewport = box;
        glViewport(box.x, box.y, box.width, box.height);
    }
}

// A new canvas has no scissor, and its clear covers all of it.
void Renderer::clear(float alpha) {
    if (context_ != 0) {
        applyScissor(std::nullopt);
        glClearColor(0, 0, 0, alpha);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

}  // namespace engine
