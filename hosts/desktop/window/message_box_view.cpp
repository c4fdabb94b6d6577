#include "desktop/window/message_box_view.h"

#include <algorithm>
#include <utility>

#include "bridge/msg_box_invoke.h"
#include "engine/nodes/draw_node.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/scene/input.h"
#include "engine/text/system_label.h"

namespace desktop {
namespace {

using namespace engine;

// The box is laid out around the origin for this window, and scaled to the real one.
constexpr Size kReferenceWindow{1280, 720};
constexpr float kWidth = 620;
constexpr float kPadding = 28;
constexpr float kInnerWidth = kWidth - 2 * kPadding;
constexpr float kMaxTextHeight = 440;
constexpr float kButtonHeight = 60;
constexpr float kMaxButtonWidth = 220;
constexpr float kTitleSize = 32;
constexpr float kTextSize = 26;

constexpr ColorF kShade{0, 0, 0, 0.6F};
constexpr ColorF kPaper{0.97F, 0.95F, 0.90F, 1};
constexpr ColorF kButton{0.86F, 0.83F, 0.76F, 1};
constexpr ColorF kSelectedButton{0.10F, 0.45F, 0.34F, 1};
constexpr Color3 kInk{48, 42, 36};

void fill(DrawNode& shapes, const Rect& area, ColorF color) {
    const Point corners[] = {
        {area.x, area.y}, {area.maxX(), area.y}, {area.maxX(), area.maxY()}, {area.x, area.maxY()}};
    shapes.drawPolygon(corners, color, 0, color);
}

// Adds a centred text that wraps at the width. An empty node stands in for no text, and when there is no font.
Node* addText(Node& parent, const std::string& text, float fontSize, float width, Color3 color) {
    const SystemLabel::Format format{
        .fontSize = fontSize, .dimensions = {width, 0}, .horizontal = HorizontalAlignment::kCenter};
    SystemLabel* const label = text.empty() ? nullptr : SystemLabel::create(text.c_str(), format);
    if (!label) {
        return Node::create();
    }
    if (label->contentSize().height > kMaxTextHeight) {
        label->setDimensions({width, kMaxTextHeight});
    }
    label->setColor(color);
    parent.addChild(label);
    return label;
}

float heightWithGap(const Node* text) {
    const float height = text->contentSize().height;
    return height > 0 ? height + kPadding : 0;
}

std::vector<Rect> layOutButtons(size_t count, float bottom) {
    const auto slots = static_cast<float>(count);
    const float step = std::min(kMaxButtonWidth + kPadding, (kInnerWidth + kPadding) / slots);
    std::vector<Rect> areas;
    for (float left = (kPadding - step * slots) / 2; areas.size() < count; left += step) {
        areas.push_back({left, bottom, step - kPadding, kButtonHeight});
    }
    return areas;
}

}  // namespace

void MessageBoxView::show(MessageBox box) {
    if (!box.buttons.empty()) {
        boxes_.push_back(std::move(box));
    }
}

void MessageBoxView::press(Point location) {
    pressed_ = buttonAt(location);
}

void MessageBoxView::lift(Point location) {
    const std::optional<size_t> pressed = std::exchange(pressed_, std::nullopt);
    if (pressed && pressed == buttonAt(location)) {
        answer(*pressed);
    }
}

void MessageBoxView::keyDown(int key) {
    if (!isShowing()) {
        return;
    }
    const size_t last = boxes_.front().buttons.size() - 1;
    if (key == Key::kLeft && selected_ > 0) {
        select(selected_ - 1);
    } else if (key == Key::kRight && selected_ < last) {
        select(selected_ + 1);
    } else if (key == Key::kEnter) {
        answer(selected_);
    } else if (key == Key::kBack && last > 0) {
        answer(last);
    }
}

void MessageBoxView::draw() {
    if (!isShowing()) {
        return;
    }
    if (!picture_) {
        build();
    }
    picture_->visit();
    Renderer::instance().flush();
}

void MessageBoxView::clear() {
    *this = {};
}

void MessageBoxView::build() {
    const MessageBox& box = boxes_.front();
    const Size window = Director::instance().windowSize();
    const float scale = std::min(window.width / kReferenceWindow.width, window.height / kReferenceWindow.height);
    DrawNode* const shapes = DrawNode::create();
    shapes->setPosition({window.width / 2, window.height / 2});
    shapes->setScale(scale);
    picture_ = shapes;

    Node* const title = addText(*shapes, box.title, kTitleSize, kInnerWidth, kInk);
    Node* const text = addText(*shapes, box.text, kTextSize, kInnerWidth, kInk);
    const float height = 2 * kPadding + heightWithGap(title) + heightWithGap(text) + kButtonHeight;
    float top = height / 2 - kPadding;
    for (Node* const row : {title, text}) {
        row->setPosition({0, top - row->contentSize().height / 2});
        top -= heightWithGap(row);
    }

    const Size whole{window.width / scale, window.height / scale};
    fill(*shapes, {-whole.width / 2, -whole.height / 2, whole.width, whole.height}, kShade);
    fill(*shapes, {-kWidth / 2, -height / 2, kWidth, height}, kPaper);
    buttonAreas_ = layOutButtons(box.buttons.size(), top - kButtonHeight);
    for (size_t index = 0; index < buttonAreas_.size(); ++index) {
        const Rect& area = buttonAreas_[index];
        const bool selected = index == selected_;
        fill(*shapes, area, selected ? kSelectedButton : kButton);
        addText(*shapes, box.buttons[index], kTextSize, area.width, selected ? kWhite : kInk)
            ->setPosition({area.x + area.width / 2, area.y + area.height / 2});
    }
}

std::optional<size_t> MessageBoxView::buttonAt(Point location) const {
    for (size_t index = 0; picture_ && index < buttonAreas_.size(); ++index) {
        if (buttonAreas_[index].contains(picture_->toNodeSpace(Director::instance().flipY(location)))) {
            return index;
        }
    }
    return std::nullopt;
}

void MessageBoxView::select(size_t button) {
    selected_ = button;
    pressed_.reset();
    picture_ = nullptr;
}

void MessageBoxView::answer(size_t button) {
    MessageBox box = std::move(boxes_.front());
    boxes_.pop_front();
    if (box.answered) {
        box.answered(static_cast<int>(button));
    } else {
        MsgBoxInvoke::ButtonClickReturn(box.notifyId, static_cast<int>(button));
    }
    select(0);
}

}  // namespace desktop
