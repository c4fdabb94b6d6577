// Touch dispatch: the entry points, the passes over the tree, the touch focus and drags.
// Any hook or command handler may remove, move or reorder widgets, so nothing read before one is trusted after it.
#include <cmath>

#include "base/format.h"
#include "engine/scene/director.h"
#include "engine/text/system_label.h"
#include "gui/core/nodes/edit_box_ex.h"
#include "gui/core/scene/base_scene.h"
#include "gui/core/widget/gui_atr.h"
#include "gui/core/widget/node_to_gui.h"

namespace {

constexpr UINT kOnlyCursor = 0;
constexpr size_t kMaxHintLength = 255;

// Each report is the widget's own hook, then the command to its owner.

void reportFocus(GUI& widget, BOOL focused) {
    widget.OnFocusStatus(Command::kFocus, focused);
    widget.SendChildCommand(Command::kFocus, focused, 0);
}

void reportEnter(GUI& widget) {
    widget.OnMouseEnter();
    widget.SendChildCommand(Command::kMouseEnter, 0, 0);
}

void reportLeave(GUI& widget) {
    widget.OnMouseLeave();
    widget.SendChildCommand(Command::kMouseLeave, 0, 0);
}

void reportPress(GUI& widget, const Point& position, UINT state) {
    widget.OnMouseLButton(position.x, position.y, state);
    widget.SendChildCommand(Command::kMouseLButton, static_cast<CommandParam>(state), 0);
}

void cancelPress(GUI& widget, const Point& position) {
    const CGAtr::NodeHold hold = widget.GetNode();
    reportPress(widget, position, PressState::kCancelled);
    reportLeave(widget);
}

void reportToSelfAndParent(GUI& widget, void (GUI::*ownHook)(), void (GUI::*parentHook)(HGUI)) {
    const CGAtr::NodeHold hold = widget.GetNode();
    (widget.*ownHook)();
    if (const HGUI parent = widget.GetParent()) {
        (parent->*parentHook)(&widget);
    }
}

// Notes the touch's location, and holds the root for the event.
CGAtr::NodeHold beginEvent(GUI& root, const engine::Touches& touches) {
    CGAtr::ms_pTouches = touches.front().locationInView;
    return root.GetNode();
}

void dropCursorsLeft(const engine::Touches& touches) {
    const std::map<HGUI, bool> snapshot = CGAtr::ms_mapCursors;
    for (const auto& earlier : snapshot) {
        const HGUI widget = earlier.first;
        const auto entry = CGAtr::ms_mapCursors.find(widget);
        if (entry != CGAtr::ms_mapCursors.end() && entry->second &&
            !CNodeToGUI::IsMyTouch(widget->GetNode(), touches)) {
            entry->second = false;
            reportToSelfAndParent(*widget, &GUI::OnCursorDrop, &GUI::OnChildCursorDrop);
        }
    }
}

void followDrag() {
    const HGUI widget = CGAtr::ms_lpDrag;
    const auto isStillDragged = [widget] { return widget && widget == CGAtr::ms_lpDrag && widget->GetParent(); };
    const Point start = CNodeToGUI::getPoint(CGAtr::ms_ptDragWorldPos);
    Point proposed = start + CNodeToGUI::getPoint(CGAtr::ms_pTouches - CGAtr::ms_ptDragPos);
    if (isStillDragged()) {
        widget->OnDragTest(&proposed, start);
    }
    if (isStillDragged()) {
        widget->GetParent()->OnChildDragTest(widget, &proposed, start);
    }
    if (isStillDragged()) {
        widget->SetWorldPos(proposed);
    }
    if (isStillDragged()) {
        reportToSelfAndParent(*widget, &GUI::OnDragging, &GUI::OnChildDragging);
    }
}

bool isInWindow(engine::Point location) {
    const engine::Size window = engine::Director::instance().windowSize();
    return engine::Rect{0, 0, window.width, window.height}.contains(location);
}

}  // namespace

BOOL CNodeToGUI::TouchBegan(HGUI root, const engine::Touches& touches) {
    if (!root) {
        return FALSE;
    }
    const CGAtr::NodeHold hold = beginEvent(*root, touches);
    root->GetAtr()->CursorsBegan(touches);
    root->GetAtr()->TouchesBegan(touches);
    return TRUE;
}

BOOL CNodeToGUI::TouchMoved(HGUI root, const engine::Touches& touches) {
    if (!root) {
        return FALSE;
    }
    const CGAtr::NodeHold hold = beginEvent(*root, touches);
    dropCursorsLeft(touches);
    followDrag();
    return root->GetAtr()->TouchesMoved(touches);
}

void CNodeToGUI::TouchEnded(HGUI root, const engine::Touches& touches) {
    if (!root) {
        return;
    }
    const CGAtr::NodeHold hold = beginEvent(*root, touches);
    root->GetAtr()->CursorsEnded(touches);
    root->GetAtr()->TouchesEnded(touches);
    if (CGAtr::ms_lpFocus && !isInWindow(CGAtr::ms_pTouches)) {
        cancelPress(*CGAtr::ms_lpFocus, getPoint(CGAtr::ms_pTouches));
    }
    CGAtr::ms_mapCursors.clear();
    CGAtr::dropDragged();
}

BOOL CNodeToGUI::TouchCancelled(HGUI root, const engine::Touches& touches) {
    if (!root) {
        return FALSE;
    }
    const CGAtr::NodeHold hold = beginEvent(*root, touches);
    root->GetAtr()->CursorsCancelled(touches);
    return root->GetAtr()->TouchesCancelled(touches);
}

bool CGAtr::takesTouches() const {
    return capture_ && node_ && node_->isVisible();
}

bool CGAtr::isHit(const engine::Touches& touches) const {
    return takesTouches() && CNodeToGUI::IsMyTouch(node_, touches);
}

BOOL CGAtr::passCursor(CursorHook hook, const engine::Touches& touches) {
    if (!takesTouches()) {
        return FALSE;
    }
    const tagPoint location = CNodeToGUI::worldPosOfTouch(node_, touches);
    (gui_->*hook)(kOnlyCursor, location.x, location.y);
    anyChild(Order::kTopFirst, [&](GUI& /*child*/, CGAtr& record) {
        record.passCursor(hook, touches);
        return false;
    });
    return TRUE;
}

bool CGAtr::passToChildren(BOOL (CGAtr::*pass)(const engine::Touches&), const engine::Touches& touches) {
    return anyChild(Order::kTopFirst, [&](GUI& /*child*/, CGAtr& record) { return (record.*pass)(touches); });
}

BOOL CGAtr::CursorsBegan(const engine::Touches& touches) {
    return passCursor(&GUI::OnCursorDown, touches);
}

BOOL CGAtr::CursorsEnded(const engine::Touches& touches) {
    return passCursor(&GUI::OnCursorUp, touches);
}

BOOL CGAtr::TouchesBegan(const engine::Touches& touches) {
    if (!isHit(touches)) {
        return FALSE;
    }
    ms_mapCursors[gui_] = true;
    if (passToChildren(&CGAtr::TouchesBegan, touches)) {
        return TRUE;
    }
    const tagPoint position = CNodeToGUI::nodePosOfTouch(node_, touches);
    if (CBaseScene::isNotifyControl()) {
        ShowGuiHint(position);
    }
    SetFocus();
    ms_lpDown = gui_;
    reportEnter(*gui_);
    reportPress(*gui_, position, PressState::kDown);
    if (dragDrop_) {
        startDrag();
    }
    return TRUE;
}

BOOL CGAtr::TouchesMoved(const engine::Touches& touches) {
    if (!isHit(touches)) {
        return FALSE;
    }
    if (passToChildren(&CGAtr::TouchesMoved, touches)) {
        return TRUE;
    }
    const tagPoint position = CNodeToGUI::nodePosOfTouch(node_, touches);
    takeFocusOver(position);
    const engine::Point back = touches.front().previousLocationInView - touches.front().locationInView;
    gui_->OnToucheMove(position + tagPoint(std::trunc(back.x), std::trunc(back.y)), position);
    gui_->OnMouseMove(position.x, position.y);
    return TRUE;
}

BOOL CGAtr::TouchesEnded(const engine::Touches& touches) {
    if (!isHit(touches)) {
        return FALSE;
    }
    if (passToChildren(&CGAtr::TouchesEnded, touches)) {
        return TRUE;
    }
    const tagPoint position = CNodeToGUI::nodePosOfTouch(node_, touches);
    takeFocusOver(position);
    reportPress(*gui_, position, PressState::kUp);
    reportLeave(*gui_);
    if (ms_lpDown == gui_) {
        reportPress(*gui_, position, PressState::kClick);
    }
    return TRUE;
}

// No widget hears of a cancelled touch, and the touch state stays as it was.

BOOL CGAtr::CursorsCancelled(const engine::Touches&) {
    return FALSE;
}

BOOL CGAtr::TouchesCancelled(const engine::Touches&) {
    return FALSE;
}

// A touch that slides from one widget to another takes the focus along without the focus reports.
void CGAtr::takeFocusOver(const tagPoint& position) {
    if (ms_lpFocus && ms_lpFocus != gui_) {
        cancelPress(*std::exchange(ms_lpFocus, gui_), position);
        reportEnter(*gui_);
    }
}

void CGAtr::SetFocus() {
    const NodeHold hold = node_;
    if (ms_lpFocus != gui_) {
        if (ms_lpFocus) {
            const NodeHold holdPrevious = ms_lpFocus->GetNode();
            reportFocus(*ms_lpFocus, FALSE);
        }
        ms_lpFocus = gui_;
        reportFocus(*gui_, TRUE);
    }
    if (auto* editBox = nodeAs<CEditBoxEx>(*gui_)) {
        editBox->editTouchBegan();
    }
}

void CGAtr::startDrag() {
    ms_ptDragPos = ms_pTouches;
    ms_ptDragWorldPos = CNodeToGUI::getPoint(gui_->GetWorldPos());
    ms_lpDrag = gui_;
    dragging_ = TRUE;
    reportToSelfAndParent(*gui_, &GUI::OnDragStart, &GUI::OnChildDragStart);
}

void CGAtr::prepareDrag(engine::Node* node) {
    const HGUI widget = widgetOf(node);
    if (!widget) {
        return;
    }
    ms_lpFocus = widget;
    ms_lpDown = widget;
    reportEnter(*widget);
    widget->GetAtr()->startDrag();
}

void CGAtr::dropDragged() {
    if (ms_lpDrag && ms_lpDrag->GetParent()) {
        // A hook that cancels the drag must not drop it a second time.
        if (std::exchange(ms_lpDrag->GetAtr()->dragging_, FALSE)) {
            reportToSelfAndParent(*ms_lpDrag, &GUI::OnDragDrop, &GUI::OnChildDragDrop);
        }
    }
    ms_lpDrag = nullptr;
}

void CGAtr::ShowGuiHint(const tagPoint& point) {
    if (!ms_lpHint) {
        return;
    }
    const auto pair = [](FLOAT x, FLOAT y) { return formatText("(%d,%d)", wholePixels(x), wholePixels(y)); };
    const std::string text = "cap" + caption_ + ",wd" + pair(gui_->GetWorldPosX(), gui_->GetWorldPosY()) + ",st" +
                             pair(gui_->GetStartPosX(), gui_->GetStartPosY()) + ",sz" +
                             pair(gui_->GetGuiW(), gui_->GetGuiH()) + ",to" + pair(point.x, point.y);
    ms_lpHint->setString(std::string(cutUtf8(text, kMaxHintLength)).c_str());
    CBaseScene::placeHint(*ms_lpHint);
}
