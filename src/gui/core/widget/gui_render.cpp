// The default render hooks, clipping and screenshots.
#include <cmath>

#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "gui/core/nodes/widget_node.h"
#include "gui/core/widget/gui_atr.h"

namespace {

void runStep(const CGAtr& record, void (RenderSteps::*step)()) {
    if (RenderSteps* steps = record.renderSteps()) {
        (steps->*step)();
    }
}

LPCSTR extensionOf(IMAGE_TYPE type) {
    switch (type) {
        case IMAGE_TYPE::kJpeg:
            return ".jpg";
        case IMAGE_TYPE::kPng:
            return ".png";
    }
    return "";
}

}  // namespace

void GUI::OnBeforeRender(FLOAT, FLOAT, FLOAT, FLOAT) {
    requireNode();
    runStep(*m_lpAtr, &RenderSteps::BeforeRender);
}

BOOL GUI::OnRender(FLOAT, FLOAT, FLOAT, FLOAT) {
    Render();
    return TRUE;
}

void GUI::OnAfterRender(FLOAT, FLOAT, FLOAT, FLOAT) {
    requireNode();
    runStep(*m_lpAtr, &RenderSteps::AfterRender);
}

void GUI::Render() {
    requireNode();
    runStep(*m_lpAtr, &RenderSteps::Render);
}

void GUI::RenderChilds() {
    requireNode();
    runStep(*m_lpAtr, &RenderSteps::RenderChilds);
}

BOOL GUI::SetClipBound(FLOAT x, FLOAT y, FLOAT w, FLOAT h) {
    const engine::Point corner = engine::Director::instance().flipY({x, y + h});
    engine::Renderer::instance().setScissor({std::trunc(corner.x), std::trunc(corner.y), std::trunc(w), std::trunc(h)});
    return TRUE;
}

BOOL GUI::SetClipBound(const Rect* rect) {
    if (rect) {
        return SetClipBound(rect->left, rect->top, rect->width(), rect->height());
    }
    engine::Renderer::instance().clearScissor();
    return TRUE;
}

BOOL GUI::ShootToLocal(LPCSTR name, IMAGE_TYPE type) {
    engine::Node& node = requireNode();
    const Size drawn(GetGuiW() * node.scaleX(), GetGuiH() * node.scaleY());
    engine::RenderTarget* target = engine::RenderTarget::create(wholePixels(drawn.width), wholePixels(drawn.height));
    if (!name || !target) {
        return FALSE;
    }
    const engine::Point position = node.position();
    target->begin();
    node.setPosition({drawn.width / 2, drawn.height / 2});
    node.visit();
    node.setPosition(position);
    target->end();
    return target->saveToFile(std::string(name) + extensionOf(type),
                              type == IMAGE_TYPE::kPng ? engine::ImageFormat::kPng : engine::ImageFormat::kJpeg);
}
