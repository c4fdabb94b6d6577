// The value pickers that float over the editor while a property is animated: a vertical slider with a numeric thumb
// for scale, alpha, frame and grey level, a rotary dial for the angle, and the anchor picker, a translucent sheet on
// which a red dot marks a point of the edited widget's rectangle. The sliders and the dial report every value and
// the start and drop of every drag of their thumb to their callback, the animation board. The editor makes them all
// once, hidden; they live with it.
#pragma once

#include <map>

#include "gui/config/controls/ui_draw_ctrl.h"
#include "gui/core/widget/gui_link.h"
#include "gui/editor/animation/scroll_callbacks.h"
#include "gui/editor/kit/ui_buttons.h"

class uiBMText;
class uiNode;

class uiBtnLineMove : public uiBtnNode {
public:
    DECLARE_RUNTIME_CLASS(uiBtnLineMove);
    void Refresh() override;
};

class uiBtnCircleMove : public uiBtnNode {
public:
    DECLARE_RUNTIME_CLASS(uiBtnCircleMove);
    void Refresh() override;
};

class uiScrollLine : public uiDrawCtrl {
public:
    DECLARE_RUNTIME_CLASS(uiScrollLine);

    // The sliders of scale, frame, alpha and colour, 32 by 240, hidden, under the parent. The first that cannot be
    // made ends it.
    static void InitScrollLineMap(HGUI parent, ScrollCallBack* callback);
    static uiScrollLine* GetScrollLine(SCROLL_TYPE type);
    // Forgets the sliders, so that the next editor makes its own.
    static void ClearScrollLineMap();

    BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) override;
    void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;
    void OnChildDragTest(HGUI child, Point* proposed, const Point& start) override;
    void OnChildDragStart(HGUI child) override;
    void OnChildDragDrop(HGUI child) override;

    // A range of 0 or below disables the slider and hides its thumb.
    bool SetScrollRange(float range, float page);
    bool SetScrollPos(float position);
    float GetScrollPos() const { return position_; }
    float GetScrollPage() const { return page_; }
    float GetScrollRange() const { return range_; }
    void SetVertical(bool vertical) { vertical_ = vertical ? 1 : 0; }
    void SetNumberLen(UINT decimals) { decimals_ = decimals; }
    void SetCallBack(ScrollCallBack* callback) { callback_ = callback; }
    // Registers the slider under the type, unless one stands there already.
    void InsertMap(SCROLL_TYPE type);
    SCROLL_TYPE GetType() const { return type_; }
    uiBtnLineMove* GetThumb() const { return thumb_; }
    uiBMText* GetLabel() const { return label_; }
    tagSize GetTrack() const { return track_; }

private:
    void layoutThumb();
    void report();

    static inline std::map<SCROLL_TYPE, GuiLink> ms_mapScrollLine;

    uiBtnLineMove* thumb_ = nullptr;
    uiBMText* label_ = nullptr;
    ScrollCallBack* callback_ = nullptr;
    SCROLL_TYPE type_ = kScrollNone;
    float position_ = 0;
    float page_ = 10;
    float range_ = 100;
    signed char vertical_ = 1;
    UINT decimals_ = 1;
    tagSize track_{0, 0};
};

class uiScrollCircle : public uiDrawCtrl {
public:
    DECLARE_RUNTIME_CLASS(uiScrollCircle);

    // The dial of the rotation, 240 by 240, hidden, under the parent.
    static void InitScrollCircleMap(HGUI parent, ScrollCallBack* callback);
    static uiScrollCircle* GetScrollCircle(SCROLL_TYPE type);
    static void ClearScrollCircleMap();

    // Between a mathematical angle (counter-clockwise from the right, y up) and the dial's (clockwise from the top).
    static float R2D(double radians);
    static double D2R(float degrees);

    BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) override;
    void OnMouseLButton(FLOAT /*x*/, FLOAT /*y*/, UINT /*state*/) override {}
    void OnChildDragTest(HGUI child, Point* proposed, const Point& start) override;
    void OnChildDragStart(HGUI child) override;
    void OnChildDragDrop(HGUI child) override;

    bool SetScrollRange(float range);
    bool SetScrollAngel(float angle);
    float GetScrollAngle() const { return angle_; }
    float GetScrollRange() const { return range_; }
    void SetNumberLen(UINT decimals) { decimals_ = decimals; }
    void SetCallBack(ScrollCallBack* callback) { callback_ = callback; }
    void InsertMap(SCROLL_TYPE type);
    uiBtnCircleMove* GetThumb() const { return thumb_; }
    uiBMText* GetLabel() const { return label_; }

private:
    void layoutThumb();
    void drawDial();

    static inline std::map<SCROLL_TYPE, GuiLink> ms_mapScrollCircle;

    uiBtnCircleMove* thumb_ = nullptr;
    uiBMText* label_ = nullptr;
    ScrollCallBack* callback_ = nullptr;
    SCROLL_TYPE type_ = kScrollNone;
    float angle_ = 0;
    float range_ = 100;
    UINT decimals_ = 0;
};

class uiAnchor : public uiDrawCtrl {
public:
    DECLARE_RUNTIME_CLASS(uiAnchor);

    // Once while none lives: a picker the size of the parent, at its origin, hidden.
    static void InitAnchor(HGUI parent);
    static uiAnchor* GetAnchor();
    static void ClearAnchor();

    BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) override;
    void OnMouseMove(FLOAT x, FLOAT y) override;
    void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;
    LONG OnChildCommand(HGUI child, UINT cmd, CommandParam wparam, CommandParam lparam) override;

    // The OK button covers the button that opened the picker; the area is the edited widget's rectangle.
    void InitWithFocus(const tagRect& button, const tagRect& area);
    void SetAnchorPoint(tagPoint anchor);
    tagPoint GetAnchorPoint() const { return anchor_; }
    const tagRect& GetArea() const { return area_; }
    // Kept for whoever shows the picker; the picker never calls it.
    void SetCallBack(AnchorCallBack* callback) { callback_ = callback; }
    AnchorCallBack* GetCallBack() const { return callback_; }
    // The anchor confirmed with the OK button, once: it is collected and the picker starts again from the middle.
    bool GetCacheAnchor(tagPoint& anchor);
    void JudgeAlign(FLOAT x, FLOAT y);
    uiNode* GetBtnOK() const { return ok_; }
    void Refresh();

private:
    static inline GuiLink ms_anchor;

    uiNode* ok_ = nullptr;
    AnchorCallBack* callback_ = nullptr;
    tagPoint anchor_{0.5f, 0.5f};
    tagRect area_;
    signed char cached_ = 0;
};
