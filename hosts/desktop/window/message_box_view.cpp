/*
 * Queues message boxes, draws the first one as a tree of nodes and turns touches and keys into its
 * answer. show() fills the queue, and draw() has build() make the picture and the button areas
 * when there is no picture. press(), lift() and keyDown() act on the front box and end in
 * select(), which drops the picture so that the next draw makes it anew, or in answer(), which
 * takes the box off the queue and reports the button's index. Sizes come from the game's picture
 * list, with plain shapes and fixed sizes where a picture is missing.
 */
#include "desktop/window/message_box_view.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "bridge/msg_box_invoke.h"
#include "engine/nodes/draw_node.h"
#include "engine/nodes/sprite.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/scene/input.h"
#include "engine/text/system_label.h"
#include "gui/core/nodes/slice_layout.h"
#include "gui/core/resources/res_mgr.h"
#include "gui/core/widget/node_to_gui.h"

namespace desktop {
namespace {

using engine::Color3;
using engine::ColorF;
using engine::Director;
using engine::DrawNode;
using engine::HorizontalAlignment;
namespace Key = engine::Key;
using engine::Node;
using engine::Point;
using engine::Rect;
using engine::RefPtr;
using engine::Renderer;
using engine::Size;
using engine::Sprite;
using engine::SystemLabel;
using engine::Texture;

// The box is laid out around the origin for this window, and scaled to the real one. It wears the game's dialog:
// its frame, the colours of its heading and text, and its buttons, gold for the first answer and jade for the others.
constexpr Size kReferenceWindow{1280, 720};
// Lengths from here on are in units of the reference window; build() scales them all at once
// through the root node.
constexpr float kWidth = 560;
constexpr float kTextWidth = 470;
constexpr float kTopPadding = 34;
constexpr float kBottomPadding = 30;
constexpr float kGap = 20;
constexpr float kMaxTextHeight = 400;
constexpr float kTitleSize = 27;
constexpr float kTextSize = 22;
constexpr float kButtonTextSize = 23;
constexpr float kButtonGap = 40;
// The remote's ring stands this far out from the chosen button.
constexpr float kRingMargin = 7;

// The pictures come from the game's own list; a box shown before the game has read it reads it first.
constexpr char kPictureList[] = "Pictures.xml";
constexpr char kShadePicture[] = "UI.Dim";
constexpr char kFrame[] = "UI.Dialog";
constexpr char kRule[] = "UI.Rule";
constexpr char kMainButton[] = "UI.GoldButton";
constexpr char kOtherButton[] = "UI.JadeButton";
constexpr char kRing[] = "TV.TVFocus";

constexpr Color3 kHeadingInk{0xFF, 0xDF, 0x8A};
constexpr Color3 kTextInk{0xF4, 0xEE, 0xDC};
constexpr Color3 kMainButtonInk{0x54, 0x28, 0x0A};
constexpr Color3 kOtherButtonInk{0xFF, 0xFB, 0xE9};

// Without the game's pictures (its assets are missing or damaged) the box draws itself in their colours.
constexpr ColorF kShade{0.01F, 0.06F, 0.05F, 0.62F};
constexpr ColorF kFrameFill{0.05F, 0.18F, 0.17F, 1};
constexpr ColorF kGold{0.83F, 0.67F, 0.36F, 1};
constexpr ColorF kJade{0.16F, 0.45F, 0.38F, 1};
constexpr ColorF kRingColor{1, 0.88F, 0.30F, 1};
constexpr Size kPlainButton{180, 60};

// The corners go round the edge in order, so that the polygon does not cross itself.
void fill(DrawNode& shapes, const Rect& area, ColorF color, float border = 0, ColorF borderColor = {}) {
    const Point corners[] = {
        {area.x, area.y}, {area.maxX(), area.y}, {area.maxX(), area.maxY()}, {area.x, area.maxY()}};
    shapes.drawPolygon(corners, color, border, borderColor);
}

// The margin goes on all four sides, so the centre stays: a 180x60 button with a margin of 7 gives
// 194x74.
Rect grown(const Rect& area, float margin) {
    return {area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin};
}

// Reads the picture list when the name is not known yet. Gives null for an unknown name and also
// for a frame count that cannot be laid out as slices, so callers have a single case to handle.
const Animate* picture(std::string_view name) {
    CResMgr* const resources = CResMgr::instance();
    if (!resources->existAnimate(name)) {
        resources->parseXML(kPictureList);
    }
    const Animate* const found = resources->getAnimate(name);
    return found && isSliceCount(found->frames.size()) ? found : nullptr;
}

// Asks the list and not the texture. A picture that is listed but whose texture cannot be loaded
// still gives its size here, and the plain shape is then drawn at that size.
Size sizeOf(const char* name, Size otherwise) {
    const Animate* const found = picture(name);
    return found ? Size{found->size.width, found->size.height} : otherwise;
}

// Lays a picture over the area, stretching the middles of a sliced one as the game's frames do. False, with
// nothing added, when the picture cannot be had.
bool addPicture(Node& parent, const char* name, const Rect& area) {
    const Animate* const found = picture(name);
    // The first frame's texture serves all the slices, so the frames of a sliced picture have to
    // share one.
    Texture* const texture = found ? CResMgr::instance()->getTexture(found->frames.front().textureName) : nullptr;
    if (!texture) {
        return false;
    }
    std::vector<Size> slices;
    for (const AniFrame& frame : found->frames) {
        slices.push_back({frame.rect.width(), frame.rect.height()});
    }
    const std::vector<SlicePlace> places = placeSlices(slices, false, area.size());
    for (size_t index = 0; index < places.size(); ++index) {
        Sprite* const slice = Sprite::createWithTexture(texture, CNodeToGUI::getRect(found->frames[index].rect));
        // Places are measured from the area's lower left corner, so each slice is positioned by
        // that corner and not by its centre.
        slice->setAnchorPoint({0, 0});
        slice->setPosition({area.x + places[index].band.x, area.y + places[index].band.y});
        slice->setScaleX(places[index].scale.x);
        slice->setScaleY(places[index].scale.y);
        parent.addChild(slice);
    }
    return true;
}

// A centred text that wraps at the width. An empty node stands in for no text, and when there is no font.
RefPtr<Node> makeText(const std::string& text, float fontSize, float width, Color3 color) {
    // A height of 0 leaves the label as tall as its wrapped text, which can then be measured.
    // Above 400 units the height is fixed, so that a long text cannot stretch the box without end.
    const SystemLabel::Format format{
        .fontSize = fontSize, .dimensions = {width, 0}, .horizontal = HorizontalAlignment::kCenter};
    SystemLabel* const label = text.empty() ? nullptr : SystemLabel::create(text.c_str(), format);
    if (!label) {
        return RefPtr<Node>(Node::create());
    }
    if (label->contentSize().height > kMaxTextHeight) {
        label->setDimensions({width, kMaxTextHeight});
    }
    label->setColor(color);
    return RefPtr<Node>(label);
}

// Puts the buttons in one row centred on x = 0, from left to right in the order of the answers.
// The count must be at least 1, or count - 1 wraps round; show() sees to that by turning away
// boxes without buttons.
std::vector<Rect> layOutButtons(size_t count, float bottom) {
    const Size main = sizeOf(kMainButton, kPlainButton);
    const Size other = sizeOf(kOtherButton, kPlainButton);
    // With plain buttons, two answers take 180 + 220 = 400 units and fit into the 520 allowed.
    // Three take 620, so widths and gaps shrink by 520 / 620, about 0.84, and the row runs from
    // -260 to 260. Heights are not squeezed.
    float width = main.width + (other.width + kButtonGap) * static_cast<float>(count - 1);
    // Many answers share the width.
    const float squeeze = std::min(1.0F, (kWidth - 2 * kGap) / width);
    width *= squeeze;
    std::vector<Rect> areas;
    for (float left = -width / 2; areas.size() < count;) {
        const Size size = areas.empty() ? main : other;
        areas.push_back({left, bottom, size.width * squeeze, size.height});
        left += (size.width + kButtonGap) * squeeze;
    }
    return areas;
}

}  // namespace

void MessageBoxView::show(MessageBox box) {
    // A box without buttons could never be answered and would hold the input for good. Other code
    // here also relies on the front box having at least one.
    if (!box.buttons.empty()) {
        boxes_.push_back(std::move(box));
    }
}

// Remembers the button under the finger, or none. The answer waits for lift(), so a player can
// still slide off the button to change their mind.
void MessageBoxView::press(Point location) {
    pressed_ = buttonAt(location);
}

void MessageBoxView::lift(Point location) {
    // Taking the value also clears it, so one press gives at most one answer.
    const std::optional<size_t> pressed = std::exchange(pressed_, std::nullopt);
    if (pressed && pressed == buttonAt(location)) {
        answer(*pressed);
    }
}

void MessageBoxView::keyDown(int key) {
    if (!isShowing()) {
        return;
    }
    // Cannot wrap below zero, as a queued box has at least one button.
    const size_t last = boxes_.front().buttons.size() - 1;
    if (key == Key::kLeft && selected_ > 0) {
        select(selected_ - 1);
    } else if (key == Key::kRight && selected_ < last) {
        select(selected_ + 1);
    } else if (key == Key::kEnter) {
        answer(selected_);
    } else if (key == Key::kBack && last > 0) {
        // The last answer stands for backing out. With a single button, Back does nothing and the
        // box stays.
        answer(last);
    }
}

void MessageBoxView::draw() {
    if (!isShowing()) {
        return;
    }
    // Built on the first draw after a box comes to the front or the choice moves; other frames
    // reuse the tree.
    if (!picture_) {
        build();
    }
    picture_->visit();
    Renderer::instance().flush();
}

// Assigning a fresh view also resets the choice and any press under way, so a box shown later
// starts at its first answer.
void MessageBoxView::clear() {
    *this = {};
}

// Lays out the front box around the origin, with y growing upwards. The height is summed first, as
// the frame is centred and has to be drawn before the rows that lie on it.
void MessageBoxView::build() {
    const MessageBox& box = boxes_.front();
    if (box.logged) {
        WriteLog(0, "Showing a box: %s", loggedText(box.text).c_str());
    }
    const Size window = Director::instance().windowSize();
    // The smaller ratio keeps the box inside the window: 1920x1080 gives 1.5, while 1280x960 gives
    // 1 and leaves height to spare.
    const float scale = std::min(window.width / kReferenceWindow.width, window.height / kReferenceWindow.height);
    DrawNode* const shapes = DrawNode::create();
    shapes->setPosition({window.width / 2, window.height / 2});
    shapes->setScale(scale);
    picture_ = shapes;

    const RefPtr<Node> title = makeText(box.title, kTitleSize, kTextWidth, kHeadingInk);
    const RefPtr<Node> text = makeText(box.text, kTextSize, kTextWidth, kTextInk);
    // The rule parts the heading from the text, so without a title it has no size and takes no
    // room.
    const Size rule = box.title.empty() ? Size{} : sizeOf(kRule, {kTextWidth, 2});
    const float buttonHeight = sizeOf(kMainButton, kPlainButton).height;
    float height = kTopPadding + kBottomPadding + buttonHeight;
    for (const float part : {title->contentSize().height, rule.height, text->contentSize().height}) {
        // A part brings its own gap, and an absent part brings neither. With a title of 40, a rule
        // of 2, a text of 60 and a plain button of 60, the height is 124 + 60 + 22 + 80 = 286.
        height += part > 0 ? part + kGap : 0;
    }

    // The window in the box's own units, so that the shade covers all of it after scaling, also
    // where the window's shape differs from the reference.
    const Size whole{window.width / scale, window.height / scale};
    if (const Rect screen{-whole.width / 2, -whole.height / 2, whole.width, whole.height};
        !addPicture(*shapes, kShadePicture, screen)) {
        fill(*shapes, screen, kShade);
    }
    const Rect frame{-kWidth / 2, -height / 2, kWidth, height};
    if (!addPicture(*shapes, kFrame, frame)) {
        fill(*shapes, frame, kFrameFill, 2, kGold);
    }
    // The upper edge of the next row, moved down as rows are placed. In the example above it goes
    // from 109 to 49, 27 and -53, which is just the top of the buttons: -143 + 30 + 60.
    float top = frame.maxY() - kTopPadding;
    const auto place = [&](Node& row) {
        if (row.contentSize().height > 0) {
            row.setPosition({0, top - row.contentSize().height / 2});
            top -= row.contentSize().height + kGap;
        }
        shapes->addChild(&row);
    };
    place(*title);
    if (rule.height > 0) {
        const Rect line{-rule.width / 2, top - rule.height, rule.width, rule.height};
        if (!addPicture(*shapes, kRule, line)) {
            fill(*shapes, line, kGold);
        }
        top -= rule.height + kGap;
    }
    place(*text);

    buttonAreas_ = layOutButtons(box.buttons.size(), frame.y + kBottomPadding);
    for (size_t index = 0; index < buttonAreas_.size(); ++index) {
        const Rect& area = buttonAreas_[index];
        const bool main = index == 0;
        // The ring goes in before its button, which then covers all but the margin.
        if (index == selected_ && !addPicture(*shapes, kRing, grown(area, kRingMargin))) {
            fill(*shapes, grown(area, kRingMargin), kRingColor);
        }
        if (!addPicture(*shapes, main ? kMainButton : kOtherButton, area)) {
            fill(*shapes, area, main ? kGold : kJade);
        }
        const RefPtr<Node> label =
            makeText(box.buttons[index], kButtonTextSize, area.width, main ? kMainButtonInk : kOtherButtonInk);
        label->setPosition({area.x + area.width / 2, area.y + area.height / 2});
        shapes->addChild(label.get());
    }
}

// Without a picture nothing is hit: buttonAreas_ may still belong to the box before, and there is
// no node to convert with. The location counts from the top, so it is flipped before it is taken
// into the box's scaled space.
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
    // A press begun before the choice moved must not answer when it is lifted.
    pressed_.reset();
    picture_ = nullptr;
}

void MessageBoxView::answer(size_t button) {
    // The box leaves the queue before its answer is reported, so a handler that shows another box
    // or asks isShowing() no longer finds this one.
    MessageBox box = std::move(boxes_.front());
    boxes_.pop_front();
    if (box.answered) {
        box.answered(static_cast<int>(button));
    } else {
        MsgBoxInvoke::ButtonClickReturn(box.notifyId, static_cast<int>(button));
    }
    // Also drops the answered box's picture, so that the next box is built afresh with its first
    // button chosen.
    select(0);
}

}  // namespace desktop
