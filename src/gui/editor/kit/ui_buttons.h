// The editor's buttons: a plain push button drawn as a filled square (the base of every icon button), a toggle or
// radio button, and the fold knob of the tool bars with its arrow.
#pragma once

#include "gui/editor/kit/kit_drawing.h"

class uiBtnNode : public uiDrawCtrl {
public:
    DECLARE_RUNTIME_CLASS(uiBtnNode);

    BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) override;
    BOOL OnUpdate(FLOAT dt) override;
    void OnMouseLeave() override;
    void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;

    virtual void Refresh();
    void SetClickState(int state);
    int GetClickState() const { return clickState_; }

private:
    int clickState_ = 0;
    LongPress press_;
};

// Without a radio group a toggle; in a group, one of the buttons of the same owner that is on.
class uiPushBtnNode : public uiDrawCtrl {
public:
    DECLARE_RUNTIME_CLASS(uiPushBtnNode);

    static constexpr int kNoGroup = -1;

    BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) override;
    void OnMouseLeave() override;
    void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;

    virtual void Refresh();
    void SetCheck(bool check);
    bool IsCheck() const { return check_; }
    void SetRadio(int group) { radio_ = group; }
    int GetRadio() const { return radio_; }

private:
    bool check_ = false;
    int radio_ = kNoGroup;
    bool pressed_ = false;
};

class uiBtnFold : public uiBtnNode {
public:
    DECLARE_RUNTIME_CLASS(uiBtnFold);

    enum FOLD_DIRECTION { kLeft = 0, kRight = 1, kUp = 2, kDown = 3, kKnob = 4 };

    void Refresh() override;
    virtual void SetDirection(FOLD_DIRECTION direction);
    FOLD_DIRECTION GetDirection() const { return direction_; }

private:
    FOLD_DIRECTION direction_ = kRight;
};
