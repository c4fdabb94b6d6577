// The base class and handle of every widget.
//
// A widget is made with `new` and then created, which gives it an engine node. From then on the node owns the widget.
// A widget that is not attached by the end of the frame is destroyed with its node; one removed with release lives
// until the next update pass; one removed without release lives until it is attached again. Only a widget whose node
// is in no tree may be deleted directly. Operations that need the node stop the program when called before creation.
//
// Positions are the top-left corner of the unscaled content box. Durations and delays are ticks of 1/60 s.
#pragma once

#include <cstddef>
#include <memory>
#include <set>
#include <string>

#include "base/types.h"
#include "gui/core/widget/alignment.h"
#include "gui/core/widget/commands.h"
#include "gui/core/widget/geometry.h"
#include "gui/core/widget/runtime_class.h"

namespace engine {
class Node;
}

class CGAtr;
class GUI;
class GUIAnimation;
class RenderSteps;

// The drawing steps of a node of a known kind (gui/core/nodes/widget_node.h).
template <typename NodeKind>
RenderSteps* drawingStepsOf(NodeKind& node);

using HGUI = GUI*;

enum class IMAGE_TYPE : int32_t { kJpeg, kPng };

class GUI {
public:
    GUI();
    virtual ~GUI();
    GUI(const GUI&) = delete;
    GUI& operator=(const GUI&) = delete;

    CGAtr* GetAtr() const { return m_lpAtr.get(); }
    engine::Node* GetNode() const;

    // Run-time class.

    static RuntimeClassInfo classGUI;
    static RuntimeClassInfo* GetThisClassInfo() { return &classGUI; }
    virtual RuntimeClassInfo* GetRuntimeClassInfo() const { return &classGUI; }
    // Looks at the widget's class and its direct base only.
    BOOL TestKindOf(const RuntimeClassInfo* info) const;
    BOOL TestClassInfo(const RuntimeClassInfo* info) const;

    // Creation. A failure changes nothing. A w and h of 0 stand for the whole picture.

    virtual BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* data);
    virtual BOOL FromAnimate(LPCSTR caption, LPCSTR resName, LONG w, LONG h, HGUI owner, void* data);
    virtual BOOL FromAnimateEx(LPCSTR caption, LPCSTR resName, UINT frame, UINT spare, LONG w, LONG h, HGUI owner,
                               void* data);
    virtual BOOL FromTexture(LPCSTR caption, LPCSTR resName, LONG x, LONG y, LONG w, LONG h, HGUI owner, void* data);
    virtual BOOL FromTexture(LPCSTR caption, LPCSTR resName, HGUI owner, void* data);
    // The file lies in the writable folder.
    virtual BOOL FromTextureEx(LPCSTR caption, LPCSTR fileName, LONG x, LONG y, LONG w, LONG h, HGUI owner, void* data);
    virtual BOOL FromTextureEx(LPCSTR caption, LPCSTR fileName, HGUI owner, void* data);

    // The tree. Children are kept bottom first.

    HGUI SetOwner(HGUI owner);
    HGUI GetOwner() const;
    HGUI GetParent() const;
    // True when the given widget is an ancestor of this one.
    BOOL TestAncestorOf(HGUI widget) const;
    int GetChildTotal() const;
    HGUI GetChildByIndex(UINT index) const;
    HGUI GetChildByCaption(LPCSTR caption) const;
    // Null asks for the bottom child and for the top child.
    HGUI GetNextChild(HGUI child) const;
    HGUI GetPrevChild(HGUI child) const;
    // 0 also for a widget that is no child.
    int GetIndexByChild(HGUI child) const;
    BOOL FindChild(HGUI child, BOOL deep) const;

    // TRUE also when OnAttachChild refuses the child. A child without an owner gets this widget as its owner.
    BOOL AppendChild(HGUI child, FLOAT x, FLOAT y);
    BOOL InsertChild(HGUI child, FLOAT x, FLOAT y, HGUI sibling, BOOL after);
    BOOL InsertChildByIndex(HGUI child, FLOAT x, FLOAT y, UINT index, BOOL after);
    BOOL InsertChildByCaption(HGUI child, FLOAT x, FLOAT y, LPCSTR caption, BOOL after);
    // Null when the child was released, else the child.
    HGUI RemoveChild(HGUI child, BOOL release);
    // With release, a widget that was never created is deleted at once.
    HGUI RemoveSelf(BOOL release);
    UINT RemoveChildByCaption(LPCSTR caption, BOOL all, BOOL release);
    UINT RemoveAllChilds(BOOL release);
    BOOL BringToTop();
    BOOL BringToBottom();
    // Moves the widget directly above the sibling.
    BOOL BringToPre(HGUI sibling);
    void ReverseChilds();

    // Position. The start position is relative to the parent, the world position to the window.

    BOOL SetStartPos(FLOAT x, FLOAT y);
    BOOL SetStartPos(const Point& position) { return SetStartPos(position.x, position.y); }
    Point GetStartPos() const;
    FLOAT GetStartPosX() const { return GetStartPos().x; }
    FLOAT GetStartPosY() const { return GetStartPos().y; }
    BOOL SetWorldPos(FLOAT x, FLOAT y);
    BOOL SetWorldPos(const Point& position) { return SetWorldPos(position.x, position.y); }
    Point GetWorldPos() const;
    FLOAT GetWorldPosX() const { return GetWorldPos().x; }
    FLOAT GetWorldPosY() const { return GetWorldPos().y; }
    // These move the widget by a distance; they have nothing to do with the layout offset of GetOffset.
    BOOL SetOffset(FLOAT dx, FLOAT dy);
    BOOL SetOffsetHorz(FLOAT dx) { return SetOffset(dx, 0); }
    BOOL SetOffsetVert(FLOAT dy) { return SetOffset(0, dy); }

    // Size. A length of 0 or less keeps the current one. The widget and its children are placed again.

    BOOL SetSize(Size size);
    BOOL SetSize(LONG w, LONG h);
    BOOL SetSize(HGUI reference, SIZE_ALIGN from, SIZE_ALIGN to, const Point& fromOffset, const Point& toOffset);
    Size GetSize() const;
    FLOAT GetGuiW() const { return GetSize().width; }
    FLOAT GetGuiH() const { return GetSize().height; }

    // Transform. Angles are degrees; the anchor (0, 0) is the bottom left corner.

    BOOL SetScale(FLOAT scale);
    BOOL SetScaleX(FLOAT scale);
    BOOL SetScaleY(FLOAT scale);
    FLOAT GetScaleX() const;
    FLOAT GetScaleY() const;
    BOOL SetSkewX(FLOAT angle);
    BOOL SetSkewY(FLOAT angle);
    FLOAT GetSkewX() const;
    FLOAT GetSkewY() const;
    BOOL SetRotation(FLOAT angle);
    FLOAT GetRotation() const;
    BOOL SetAnchorPoint(const Point& anchor);
    Point GetAnchorPoint() const;
    BOOL SetFlipX(BOOL flip);
    BOOL SetFlipY(BOOL flip);

    // Layout against another widget. Only the codes and the offset are kept: later layouts refer to the parent.

    BOOL SetReference(HGUI reference, HOR_ALIGN horizontal, VER_ALIGN vertical, const Point& offset);
    BOOL SetReference(HGUI reference);
    HOR_ALIGN GetHorAlign() const;
    VER_ALIGN GetVerAlign() const;
    Point GetOffset() const;
    // Puts the anchor point on the reference's, moved by (x, y). The move hooks do not run.
    BOOL SetCenter(HGUI reference, FLOAT x, FLOAT y);
    BOOL SetCenterHorz(HGUI reference, FLOAT x) { return SetCenter(reference, x, 0); }
    BOOL SetCenterVert(HGUI reference, FLOAT y) { return SetCenter(reference, 0, y); }

    // Rectangles and hit tests.

    BOOL SetStartRect(FLOAT left, FLOAT top, FLOAT right, FLOAT bottom);
    Rect GetStartRect(Rect& rect) const;
    BOOL SetWorldRect(FLOAT left, FLOAT top, FLOAT right, FLOAT bottom);
    Rect GetWorldRect(Rect& rect) const;
    // The window rectangle as drawn, under the scales of the widget and all its ancestors.
    BOOL SetWorldRectInScale(FLOAT left, FLOAT top, FLOAT right, FLOAT bottom);
    Rect GetWorldRectInScale(Rect& rect) const;
    BOOL TestPointIn(FLOAT x, FLOAT y) const;
    BOOL TestRectOverlap(const Rect* rect) const;

    // The path: one step is taken in each update pass, and the last one sends kMoveFinish.

    void AppendPathPoint(const Point& step);
    void AppendPathPoint(FLOAT dx, FLOAT dy) { AppendPathPoint(Point(dx, dy)); }
    void InsertPathPoint(const Point& step);
    void InsertPathPoint(FLOAT dx, FLOAT dy) { InsertPathPoint(Point(dx, dy)); }
    void ClearPathPoint();
    UINT CountPathPoint(Point* end) const;
    UINT FlushPathPoint();
    BOOL IsAutoMoving() const;

    // Visibility. SetVisible acts at once and shows only for exactly TRUE; SetRender plays the In or Out animation.

    BOOL SetVisible(BOOL visible);
    BOOL IsVisible() const;
    BOOL SetRender(BOOL render);
    BOOL IsRender() const { return IsVisible(); }
    // The animations are not owned.
    BOOL SetInAnimation(GUIAnimation* animation);
    BOOL SetOutAnimation(GUIAnimation* animation);
    GUIAnimation* GetInAnimation() const;
    GUIAnimation* GetOutAnimation() const;

    // Opacity and colour (0xRRGGBB).

    BOOL SetAlpha(BYTE alpha, BOOL withChildren);
    BYTE GetAlpha() const;
    BOOL SetColor(DWORD color);
    DWORD GetColor() const;
    BOOL SetGray(BOOL gray);
    BOOL IsGray() const;

    // Flags, names and user data.

    // A widget that does not capture is skipped by touches, together with its children.
    BOOL SetCapture(BOOL capture);
    BOOL IsCapture() const;
    // Tiles the texture from the next time it is applied. Always answers FALSE.
    BOOL SetFilling(BOOL filling);
    BOOL IsFilling() const;
    BOOL SetNotifyInVisible(BOOL notify);
    BOOL IsNotifyInVisible() const;
    virtual void SetKeyEnable(BOOL enable);
    virtual BOOL IsKeyEnable();
    LPCSTR SetCaption(LPCSTR caption);
    LPCSTR GetCaption() const;
    LPCSTR SetKey(LPCSTR key);
    LPCSTR GetKey() const;
    LONG SetUserData(LONG data);
    LONG GetUserData() const;

    // Touch focus, drags and keys.

    BOOL SetFocus();
    BOOL IsFocus() const;
    HGUI GetHoverFocus() const;
    HGUI GetLButtonFocus() const { return GetHoverFocus(); }
    Point GetCursorPos() const;
    FLOAT GetCursorPosX() const { return GetCursorPos().x; }
    FLOAT GetCursorPosY() const { return GetCursorPos().y; }
    BOOL SetDragDrop(BOOL dragDrop);
    BOOL IsDragDrop() const;
    BOOL SetDragging();
    BOOL CancelDragging();
    BOOL IsDragging() const;
    // Makes the widget the receiver of its scene's keys. Null does nothing.
    static void SetKeyFocus(HGUI widget);

    // Commands. All are delivered before the call returns, and a handler may change the tree.

    LONG SendChildCommand(UINT cmd, CommandParam wparam, CommandParam lparam);
    LONG SendNotifyEvent(UINT event, CommandParam wparam, CommandParam lparam);
    LONG SendCommand(HGUI target, UINT cmd, CommandParam wparam, CommandParam lparam);
    LONG PostCommand(HGUI target, UINT cmd, CommandParam wparam, CommandParam lparam);

    // Auto actions. Each returns its type, which is also the command that reports its end with the notify id.

    // No command follows.
    virtual BOOL StopAction(UINT type);
    // Seconds, counted from the start of the delay.
    virtual FLOAT GetActionElapsed(UINT type);
    virtual UINT AutoMoveTo(FLOAT x, FLOAT y, UINT frames, UINT delay, UINT notifyId);
    virtual UINT AutoSpeedUpMoveTo(FLOAT x, FLOAT y, UINT frames, UINT delay, UINT notifyId);
    virtual UINT AutoSlowDownMoveTo(FLOAT x, FLOAT y, UINT frames, UINT delay, UINT notifyId);
    virtual UINT AutoFaceIn(UINT frames, UINT delay, BOOL withChildren, BOOL showFirst, UINT notifyId);
    virtual UINT AutoFaceOut(UINT frames, UINT delay, BOOL withChildren, BOOL hide, UINT notifyId);
    virtual UINT AutoSizeTo(UINT frames, const Size& size, UINT delay, UINT notifyId);
    virtual UINT AutoScaleTo(UINT frames, FLOAT scaleX, FLOAT scaleY, UINT delay, UINT notifyId);
    virtual UINT AutoTwiceScaleTo(UINT frames1, FLOAT scaleX1, FLOAT scaleY1, UINT frames2, FLOAT scaleX2,
                                  FLOAT scaleY2, UINT delay, UINT notifyId);
    virtual UINT AutoRotateTo(UINT frames, FLOAT angle, UINT delay, UINT notifyId);
    virtual UINT AutoJumpTo(UINT frames, const Point& target, FLOAT height, int jumps, UINT delay, UINT notifyId);
    virtual UINT AutoBezierTo(UINT frames, const Point& end, const Point& control1, const Point& control2, UINT delay,
                              UINT notifyId);
    virtual UINT AutoTintTo(UINT frames, DWORD color, UINT delay, UINT notifyId);
    // Leaves the widget transparent.
    virtual UINT AutoBlink(UINT frames, UINT times, UINT delay, UINT notifyId);

    // The attached resource. The paths and names are null when there is none.

    LPCSTR GetResName() const;
    LPCSTR GetResPath() const;
    LPCSTR GetResEffectName(LONG frame) const;
    LPCSTR GetResEffectPath(LONG frame) const;
    static LPCSTR GetResEffectPath(LPCSTR name);
    static void GetAllRes(std::set<std::string>& names);
    static void ReleaseUnusedTexture();
    BOOL AttachAnimate(LPCSTR name, BOOL keepSize);
    BOOL AttachAnimate(LPCSTR name, UINT frame, UINT total, BOOL keepSize);
    BOOL AttachTexture(LPCSTR name, LONG x, LONG y, LONG w, LONG h, FLOAT offsetX, FLOAT offsetY, BYTE alpha,
                       DWORD extra, BOOL keepSize);
    BOOL DetachAnimate();
    // `current` chooses the frame shown, else frame 0.
    BOOL AdjustSizeByAni(BOOL current);
    LONG GetAniW(BOOL current) const;
    LONG GetAniH(BOOL current) const;
    UINT GetAniFrameTotal() const;
    LONG GetAniFrameFocus() const;
    void GoAniFrame(LONG frame, BOOL mute, BOOL keepSize);

    // Playback. Negative loops play for ever; a finite play sends kAniPlayFinish and then hides the widget.

    void ReStartAni(LONG loops, LONG step, BOOL mute, BOOL withChildren);
    void PlayAni(LONG loops, LONG step, BOOL mute, BOOL withChildren);
    void ReStartAni(GUIAnimation* animation);
    void PlayAni(GUIAnimation* animation);
    void ReStartAniByID(UINT id);
    void PlayAniByID(UINT id);
    void StopAni(BOOL withChildren);
    void PauseAni(BOOL pause, BOOL withChildren);
    BOOL IsAniPlaying() const;
    BOOL IsAniPaused() const;
    // Stepping by hand, which works only while the widget is paused.
    BOOL InitAnimation(GUIAnimation* animation);
    BOOL GoStep(FLOAT seconds);
    BOOL GoLastStep();
    BOOL GoFirstStep();

    // Sound. A sound loops only for exactly TRUE.

    static UINT PlayEffect(LPCSTR name, BOOL loop);
    static UINT PlayEffectFromPath(LPCSTR path, BOOL loop);
    static void StopEffect(UINT effectId);
    static void PlayBackGroundMusic(LPCSTR name, BOOL loop);
    static void PlayBackGroundMusicFromPath(LPCSTR path, BOOL loop);
    static void StopBackGroundMusic();
    static void PauseBackGroundMusic();
    static void ResumeBackGroundMusic();
    static FLOAT GetBackgroundMusicVolume();
    static void SetBackgroundMusicVolume(FLOAT volume);
    static FLOAT GetEffectsVolume();
    static void SetEffectsVolume(FLOAT volume);
    static BOOL IsSilentEffect();
    static BOOL IsSilentBackGroundMusic();

    // Drawing.

    void Render();
    void RenderChilds();
    // The clip is graphics state in window pixels, not a property of the widget: clips do not nest. Null ends it.
    BOOL SetClipBound(FLOAT x, FLOAT y, FLOAT w, FLOAT h);
    BOOL SetClipBound(const Rect* rect);
    // Saves a picture of the widget and its children in the writable folder, adding the type's extension.
    BOOL ShootToLocal(LPCSTR name, IMAGE_TYPE type);

    // Hooks: life and layout.

    // Runs on every attach.
    virtual BOOL OnCreate(LONG /*w*/, LONG /*h*/) { return TRUE; }
    // FALSE refuses the child.
    virtual BOOL OnAttachChild(HGUI /*child*/, FLOAT /*x*/, FLOAT /*y*/) { return TRUE; }
    // Runs only for a removal without release.
    virtual void OnRemove(BOOL /*release*/) {}
    // FALSE keeps the children from being updated.
    virtual BOOL OnUpdate(FLOAT /*dt*/) { return TRUE; }
    // TRUE makes the adjusted values count.
    virtual BOOL OnMoving(FLOAT& /*x*/, FLOAT& /*y*/) { return FALSE; }
    virtual BOOL OnSizing(LONG& /*w*/, LONG& /*h*/) { return FALSE; }
    virtual void OnMove(FLOAT /*x*/, FLOAT /*y*/) {}
    virtual void OnSize(LONG /*w*/, LONG /*h*/) {}
    virtual void OnShow(BOOL /*visible*/) {}
    virtual void OnChildShow(HGUI /*child*/, BOOL /*visible*/) {}
    virtual void OnCapture(BOOL /*capture*/) {}

    // Hooks: drawing, with the world position and the size. An override of the first or last calls the base's too.

    virtual void OnBeforeRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h);
    // FALSE leaves out the children.
    virtual BOOL OnRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h);
    virtual void OnAfterRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h);

    // Hooks: touches. The cursor hooks get window positions, the others positions within the widget.

    virtual void OnFocusStatus(UINT /*cmd*/, BOOL /*focused*/) {}
    virtual void OnCursorDown(UINT /*cursor*/, FLOAT /*x*/, FLOAT /*y*/) {}
    virtual void OnCursorUp(UINT /*cursor*/, FLOAT /*x*/, FLOAT /*y*/) {}
    virtual void OnCursorDrop() {}
    virtual void OnChildCursorDrop(HGUI /*child*/) {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseLeave() {}
    virtual void OnMouseMove(FLOAT /*x*/, FLOAT /*y*/) {}
    virtual void OnToucheMove(const Point& /*from*/, const Point& /*to*/) {}
    virtual void OnMouseLButton(FLOAT /*x*/, FLOAT /*y*/, UINT /*state*/) {}

    // Hooks: drags. The tests get world positions and may change the proposed one.

    virtual void OnDragTest(Point* /*proposed*/, const Point& /*start*/) {}
    virtual void OnDragStart() {}
    virtual void OnDragging() {}
    virtual void OnDragDrop() {}
    virtual void OnChildDragTest(HGUI /*child*/, Point* /*proposed*/, const Point& /*start*/) {}
    virtual void OnChildDragStart(HGUI /*child*/) {}
    virtual void OnChildDragging(HGUI /*child*/) {}
    virtual void OnChildDragDrop(HGUI /*child*/) {}

    // Hooks: keys.

    virtual void OnKeyDown(UINT /*key*/, UINT /*flags*/) {}
    virtual void OnKeyUp(UINT /*key*/, UINT /*flags*/) {}
    virtual void OnChar(UINT /*key*/, UINT /*flags*/) {}

    // Hooks: animation.

    virtual void OnAutoMoveFinish() {}
    virtual void OnAniPlayFinish() {}
    virtual void OnGoAniFrame(LONG /*frame*/, LONG /*previous*/) {}
    virtual void OnDetachAnimate() {}
    virtual void OnAttachAnimate(LPCSTR /*name*/, UINT /*frame*/, UINT /*total*/, BOOL /*keepSize*/) {}
    virtual void OnAttachTexture(LPCSTR /*name*/, LONG /*x*/, LONG /*y*/, LONG /*w*/, LONG /*h*/, FLOAT /*offsetX*/,
                                 FLOAT /*offsetY*/, BYTE /*alpha*/, DWORD /*extra*/, BOOL /*keepSize*/) {}

    // Hooks: commands.

    virtual LONG OnChildCommand(HGUI /*child*/, UINT /*cmd*/, CommandParam /*wparam*/, CommandParam /*lparam*/) {
        return 0;
    }
    virtual LONG OnCommand(HGUI /*sender*/, UINT /*cmd*/, CommandParam /*wparam*/, CommandParam /*lparam*/) {
        return 0;
    }
    virtual LONG OnNotifyEvent(UINT /*event*/, CommandParam /*wparam*/, CommandParam /*lparam*/) { return 0; }

protected:
    // The last step of every creation: hands the widget to the node and stores the caption and the owner. A node that
    // the widget had before lets go of it, and the new one takes over its place in the tree and its child widgets.
    template <typename NodeKind>
    void adoptNode(NodeKind& node, LPCSTR caption, HGUI owner) {
        adoptNode(node, drawingStepsOf(node), caption, owner);
    }
    // With the node's drawing steps, or null when it has none.
    void adoptNode(engine::Node& node, RenderSteps* steps, LPCSTR caption, HGUI owner);

    // The node, for an operation that cannot do without. Stops the program, naming the operation, when there is none.
    engine::Node& requireNode(LPCSTR operation = __builtin_FUNCTION()) const;

private:
    // The record lives inside the widget, which makes one allocation of the two: its header needs this one, so the
    // room is set aside here by size, checked against the record where both are known.
    static constexpr size_t kAtrBytes = 496;
    struct DestroyInPlace {
        void operator()(CGAtr* record) const;
    };
    alignas(std::max_align_t) std::byte atrRoom_[kAtrBytes];

protected:
    const std::unique_ptr<CGAtr, DestroyInPlace> m_lpAtr;
};
