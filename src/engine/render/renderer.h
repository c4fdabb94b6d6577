// Collects what the nodes draw. Consecutive submissions of one material under one scissor go out as one draw call,
// and every draw call waits for the next flush, which uploads all their vertices at once. Without a GL context
// everything may still be called, and nothing is drawn.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/gl_name.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace engine {

class KeptDrawing;

class Renderer {
public:
    static Renderer& instance();

    // Submitting. Positions are in the space of the current transform.

    void drawQuads(const Material& material, std::span<const Quad> quads);
    void drawQuad(const Material& material, const Quad& quad) { drawQuads(material, {&quad, 1}); }
    // Three vertices for each. A subtree that draws triangles keeps nothing.
    void drawTriangles(const Material& material, std::span<const Vertex> vertices);
    // Draws all that was submitted.
    void flush();
    // Grows each time what was submitted is drawn or dropped: nothing submitted before then is waiting any more.
    uint64_t submissions() const { return submissions_; }

    // Keeping what a subtree submits, to submit it again in a later frame in which it has not changed. What is kept
    // joins the batches just as the subtree's own submissions would, so the draws come out the same.

    // Where the submissions stood as a subtree's drawing began. Each is ended by keep().
    struct Recording;
    Recording startRecording();
    // Whether a subtree's drawing is being recorded.
    bool isRecording() const { return recordings_ > 0; }
    // After the subtree's drawing: keeps what it submitted in KEPT, made or reused, when it is worth keeping, the
    // subtree's nodes say they keep their drawing, and nothing that cannot be kept happened meanwhile. False, with
    // KEPT as it was, when nothing was kept. A subtree that cannot be kept makes those around it unkept as well.
    bool keep(const Recording& recording, bool keepsItsDrawing, bool worthKeeping,
              std::unique_ptr<KeptDrawing, KeptDrawingDeleter>& kept);
    // Submits what was kept, when it was kept under the transform, scissor and canvas of now. False, with nothing
    // submitted, otherwise.
    bool submitKept(const KeptDrawing& kept);

    // The matrix stack: from the space of the node being drawn to the window.

    const Transform& transform() const { return transforms_.back(); }
    void pushTransform(const Transform& local) { transforms_.push_back(transform() * local); }
    // A hook that pops more than it pushed cannot empty the stack.
    void popTransform() {
        if (transforms_.size() > 1) {
            transforms_.pop_back();
        }
    }

    // Clips all that follows, until the end of the frame, to a box in window pixels from the bottom left. What was
    // submitted before keeps the scissor it was submitted under.
    void setScissor(const Rect& box);
    void clearScissor();
    std::optional<Rect> scissor() const { return canvas_.scissor; }

    // The surface and its frames.

    // A new context is current: whatever was made in an earlier one is forgotten.
    void contextCreated();
    void contextDestroyed();
    // Counts the contexts; 0 while there is none.
    uint32_t context() const { return context_; }

    void setSurfaceSize(Size size) { surfaceSize_ = size; }
    // Where a window of that size lies on the surface: as large as fits, and centred.
    Rect viewportFor(Size window) const;

    // Clears the surface to black.
    void beginFrame(Size window);
    void endFrame();
    // Since the frame began.
    int drawCallCount() const { return drawCalls_; }
    // Since the frame began: the subtrees that submitted what they kept.
    int keptSubmissionCount() const { return keptSubmissions_; }
    // The whole of what is being drawn into: the surface, or the framebuffer begun last. Premultiplied.
    Image readPixels();

    // Redirects the drawing, with a fresh transform and no scissor, until the matching end. Clears to transparent.
    void beginFramebuffer(uint32_t framebuffer, Size size);
    void endFramebuffer();

private:
    friend class KeptDrawing;

    // A scissor in the framebuffer's pixels, from the bottom left.
    struct PixelBox {
        int32_t x = 0;
        int32_t y = 0;
        int32_t width = 0;
        int32_t height = 0;

        friend bool operator==(const PixelBox&, const PixelBox&) = default;
    };
    // What is being drawn into.
    struct Canvas {
        uint32_t framebuffer = 0;
        Size size;      // in the pixels that nodes count in
        Rect viewport;  // in the framebuffer's pixels
        std::optional<Rect> scissor;
        std::optional<PixelBox> scissorBox;  // the scissor on the framebuffer
    };

    Renderer();
    ~Renderer();
    // The upright box around some vertices on the canvas, edges included. Empty until a point is added.
    struct Extent {
        float left = std::numeric_limits<float>::infinity();
        float bottom = std::numeric_limits<float>::infinity();
        float right = -std::numeric_limits<float>::infinity();
        float top = -std::numeric_limits<float>::infinity();

        void add(Point point);
        bool meets(const Extent& other) const {
            return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
        }
    };
    // Consecutive submissions of one material under one scissor.
    struct Batch {
        Material material;
        std::optional<PixelBox> scissor;
        RefPtr<Texture> heldTexture;  // a hook may drop a node's texture or program before its batch is drawn
        RefPtr<Program> heldProgram;
        size_t first = 0;
        size_t count = 0;
        bool fullAlpha = true;       // in every vertex
        bool texelsOnPixels = true;  // in every quad, and no triangle
        Extent extent;
    };
    // One draw call: the vertices of a batch and of the later ones that join it, one after the other.
    struct Draw {
        size_t batch = 0;
        size_t first = 0;
        size_t count = 0;
    };

    Vertex* reserve(const Material& material, size_t count);
    // The last of what was reserved, which is not drawn after all.
    void giveBack(size_t count);
    // Notes what the last batch gains: its vertices from FIRST on.
    void grow(Batch& batch, const Vertex* first, const Vertex* end) const;
    // Puts the batches into as few draws as keeps what reaches each pixel, and in what order, and lines their
    // vertices up for the one upload.
    void gatherDraws();
    // Whether nothing of what BATCH draws can fall on a pixel of OTHER.
    bool isApart(const Batch& batch, const Batch& other) const;
    void drawBatches();
    void discardBatches();
    // Whether the scissor leaves every pixel of the batch as it is.
    bool isWithinScissor(const Batch& batch) const;
    void applyCanvas();
    // Set the GL's state where it differs.
    void applyBlending(bool enabled, BlendFunc func);
    void applyScissor(const std::optional<PixelBox>& box);
    // From the canvas to the pixels of what is drawn into.
    Transform pixelTransform() const;
    void clear(float alpha);

    std::vector<Transform> transforms_{1};
    // Until the next flush: a scissor, a framebuffer, reading pixels or the end of the frame.
    std::vector<Vertex> vertices_;
    size_t vertexCount_ = 0;
    std::vector<Batch> batches_;
    // What the flush draws, and the vertices in that order.
    std::vector<Draw> draws_;
    std::vector<size_t> drawOfBatch_;
    std::vector<Vertex> drawnVertices_;
    GlName buffer_;

    Canvas canvas_;
    std::vector<Canvas> suspended_;
    Size surfaceSize_;
    // The GL's state as the renderer set it last in this context; each part is unknown until then. It outlasts the
    // frame, so that a frame like the last sets only what differs.
    struct Applied {
        std::optional<uint32_t> framebuffer;
        std::optional<PixelBox> viewport;
        std::optional<std::optional<PixelBox>> scissor;
        std::optional<bool> blending;
        std::optional<std::pair<uint32_t, uint32_t>> blendFactors;
        bool vertexLayout = false;  // the buffer bound and its attributes described
    };
    Applied applied_;
    uint32_t context_ = 0;
    uint32_t contextsMade_ = 0;
    int drawCalls_ = 0;
    int keptSubmissions_ = 0;
    uint64_t submissions_ = 0;
    // Grows each time a subtree draws what cannot be kept.
    uint64_t unkept_ = 0;
    // Those begun and not yet ended.
    size_t recordings_ = 0;

public:
    struct Recording {
        size_t vertices = 0;
        size_t batches = 0;
        uint64_t unkept = 0;
        uint64_t submissions = 0;
        size_t transforms = 0;
        Transform transform;
        std::optional<PixelBox> scissorBox;
        std::optional<Rect> scissor;
    };
};

// What a subtree submitted, and what it was submitted under.
class KeptDrawing {
private:
    friend class Renderer;

    // The part of one batch that the subtree submitted. The first may join the batch before the subtree.
    struct Part {
        Material material;
        std::optional<Renderer::PixelBox> scissor;
        size_t count = 0;
        bool fullAlpha = true;
        bool texelsOnPixels = true;
        Renderer::Extent extent;
    };

    Transform transform;
    std::optional<Renderer::PixelBox> scissor;
    uint32_t framebuffer = 0;
    Size canvas;
    Rect viewport;
    std::vector<Part> parts;
    std::vector<Vertex> vertices;
};

}  // namespace engine
