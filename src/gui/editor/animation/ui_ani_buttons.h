// The small buttons of the animation board and the animation menu, which draw their icons with primitives: play,
// pause, go to the first frame, the frame marker, an arrow of which one per parent is checked, the record button and
// the yes/no switch. And the frame ruler that numbers the 151 frames under the time lines.
#pragma once

#include "gui/editor/kit/ui_buttons.h"

class uiBMText;

class uiBtnPlay : public uiBtnNode {
public:
    DECLARE_RUNTIME_CLASS(uiBtnPlay);
    void Refresh() override;
};

class uiBtnPause : public uiBtnNode {
public:
    DECLARE_RUNTIME_CLASS(uiBtnPause);
    void Refresh() override;
};

class uiBtnGoFirst : public uiBtnNode {
public:
    DECLARE_RUNTIME_CLASS(uiBtnGoFirst);
    void Refresh() override;
};

class uiBtnKeyframe : public uiBtnNode {
public:
    DECLARE_RUNTIME_CLASS(uiBtnKeyframe);
    void Refresh() override;
};

class uiBtnArrow : public uiBtnNode {
public:
    DECLARE_RUNTIME_CLASS(uiBtnArrow);

    void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;
    void Refresh() override;

    // Checking one unchecks the other arrows among the parent's children.
    void SetCheck(bool check);
    bool IsCheck() const { return check_ != 0; }

private:
    signed char check_ = 0;
};

// Armed while checked; the dot turns red while the board records.
class uiBtnRecord : public uiPushBtnNode {
public:
    DECLARE_RUNTIME_CLASS(uiBtnRecord);

    void Refresh() override;
    void SetRecording(bool recording);
    bool IsRecording() const { return recording_ != 0; }

private:
    signed char recording_ = 0;
};

// Reads "是" while checked and "否" otherwise.
class uiBtnYesNo : public uiPushBtnNode {
public:
    DECLARE_RUNTIME_CLASS(uiBtnYesNo);

    // FALSE, with no label, when the label cannot be made.
    BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) override;
    void Refresh() override;
    uiBMText* GetLabel() const { return label_; }

private:
    uiBMText* label_ = nullptr;
};

// Cells of 60 by 24 pixels numbered 0 to 150, made once.
class uiDragLine : public uiDrawCtrl {
public:
    DECLARE_RUNTIME_CLASS(uiDragLine);

    static constexpr UINT kLastCell = 150;

    BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) override;
    // The board steps nothing here: the tree walk leaves the labels alone.
    BOOL OnUpdate(FLOAT /*dt*/) override { return FALSE; }
    // Draws the cells and only the numbers within the board's clip.
    BOOL OnRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) override;
};
