#include "gui/editor/kit/icon_button.h"

#include <span>

namespace {

constexpr DWORD kRingPressed = 0xBBFAFAFA;
constexpr DWORD kRingReleased = 0xBBFFFFFF;
constexpr DWORD kFacePressed = 0xFF3D3D3D;
constexpr DWORD kFaceReleased = 0xFF181818;
constexpr DWORD kOpaque = 0xFF000000;
constexpr float kStrokeRadius = 1;

// A point as a fraction of the button's size plus pixels: (fx·W + dx, fy·H + dy).
struct GlyphPoint {
    float fx;
    float dx;
    float fy;
    float dy;
};
struct Stroke {
    GlyphPoint from;
    GlyphPoint to;
};

constexpr GlyphPoint kLeftMid{0, 6, 0.5F, 0};
constexpr GlyphPoint kRightMid{1, -6, 0.5F, 0};
constexpr GlyphPoint kTopMid{0.5F, 0, 0, 6};
constexpr GlyphPoint kBottomMid{0.5F, 0, 1, -6};

constexpr Stroke kAdd[] = {{kLeftMid, kRightMid}, {kTopMid, kBottomMid}};
constexpr Stroke kDelete[] = {{kLeftMid, kRightMid}};
constexpr Stroke kUp[] = {{kTopMid, kBottomMid}, {kTopMid, {0.5F, -4, 0, 10}}, {kTopMid, {0.5F, 4, 0, 10}}};
constexpr Stroke kDown[] = {{kTopMid, kBottomMid}, {kBottomMid, {0.5F, -4, 1, -10}}, {kBottomMid, {0.5F, 4, 1, -10}}};
constexpr Stroke kLeft[] = {{kLeftMid, kRightMid}, {kLeftMid, {0, 10, 0.5F, -4}}, {kLeftMid, {0, 10, 0.5F, 4}}};
constexpr Stroke kRight[] = {{kLeftMid, kRightMid}, {kRightMid, {1, -10, 0.5F, -4}}, {kRightMid, {1, -10, 0.5F, 4}}};
constexpr Stroke kClose[] = {{{0.5F, -6, 0.5F, -6}, {0.5F, 6, 0.5F, 6}}, {{0.5F, 6, 0.5F, -6}, {0.5F, -6, 0.5F, 6}}};

std::span<const Stroke> strokesOf(Glyph glyph) {
    switch (glyph) {
        case Glyph::kAdd:
            return kAdd;
        case Glyph::kDelete:
            return kDelete;
        case Glyph::kUp:
            return kUp;
        case Glyph::kDown:
            return kDown;
        case Glyph::kLeft:
            return kLeft;
        case Glyph::kRight:
            return kRight;
        case Glyph::kClose:
            return kClose;
        case Glyph::kCopy:
            break;
    }
    return {};
}

// The two sheets of the copy glyph, from their top-left to their bottom-right corner, relative to the centre.
constexpr tagRect kCopySheets[] = {{-7, -10, 1, 4}, {-1, -4, 7, 10}};

}  // namespace

void drawIconButton(uiDrawCtrl& button, int clickState, Glyph glyph) {
    button.Clear();
    if (clickState != 0 && clickState != 1) {
        return;
    }
    const float w = button.GetGuiW();
    const float h = button.GetGuiH();
    const DWORD ring = clickState == 1 ? kRingPressed : kRingReleased;
    const DWORD face = clickState == 1 ? kFacePressed : kFaceReleased;
    const DWORD ink = ring | kOpaque;
    button.DrawDot({w / 2, h / 2}, w / 2, ring);
    button.DrawDot({w / 2, h / 2}, w / 2 - 2, face);
    const auto at = [w, h](const GlyphPoint& point) {
        return tagPoint(point.fx * w + point.dx, point.fy * h + point.dy);
    };
    for (const Stroke& stroke : strokesOf(glyph)) {
        button.DrawSegment(at(stroke.from), at(stroke.to), kStrokeRadius, ink);
    }
    if (glyph == Glyph::kCopy) {
        for (const tagRect& sheet : kCopySheets) {
            const float l = w / 2 + sheet.left;
            const float t = h / 2 + sheet.top;
            const float r = w / 2 + sheet.right;
            const float b = h / 2 + sheet.bottom;
            const tagPoint corners[] = {{l, t}, {l, b}, {r, b}, {r, t}};
            button.DrawPolygon(corners, std::size(corners), face, 1, ink);
        }
    }
}
