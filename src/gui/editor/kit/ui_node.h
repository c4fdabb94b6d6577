// A text row with a filled background, a fold arrow and a check: the row of the layout tree and of the drop-down
// menus, and the plain text button of the editor's panels.
#pragma once

#include <vector>

#include "gui/editor/kit/kit_drawing.h"

class uiBMText;

class uiNode : public uiDrawCtrl {
public:
    DECLARE_RUNTIME_CLASS(uiNode);

    // Bits of the fold state.
    static constexpr int kFolded = 1;
    static constexpr int kUnfolded = 2;
    static constexpr int kLeaf = 4;

    // Also makes the label; FALSE when the label cannot be made, though the row then exists without one.
    BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) override;
    BOOL OnUpdate(FLOAT dt) override;
    void OnMouseLeave() override;
    void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;

    void SetText(LPCSTR text);
    LPCSTR GetText();
    uiBMText* GetLPText() const { return text_; }

    void Refresh();
    // Folds or unfolds with toggle, checks when checking is enabled, and tells the owner (577).
    void Click(bool toggle);

    void SetFoldState(int state);
    int GetFoldState() const { return foldState_; }
    bool IsFoldState() const { return (foldState_ & kFolded) != 0; }

    // Checking one row unchecks the other rows of the same parent widget.
    void SetCheck(bool check);
    bool IsCheck() const { return check_; }
    void EnableCheck() { checkEnabled_ = true; }
    void DisableCheck() { checkEnabled_ = false; }
    bool IsEnableCheck() const { return checkEnabled_; }

    void SetClickState(int state);
    int GetClickState() const { return clickState_; }

    // Indents arrow and label by 10 pixels a level; a last-depth row becomes a leaf.
    void SetDepth(BYTE depth, bool last);
    BYTE GetDepth() const { return depth_; }
    bool IsLastDepth() const { return lastDepth_; }

    // Not owned: the tree and the menus keep the row's record here.
    void SetUserData(void* data) { userData_ = data; }
    void* GetUserData() const { return userData_; }
    void SetParentNode(uiNode* node) { parentNode_ = node; }
    uiNode* GetParentNode() const { return parentNode_; }
    // Filled and read by the tree.
    std::vector<uiNode*>& childNodes() { return childNodes_; }

    void SetDown_Up_BorderColor(DWORD released, DWORD pressed, DWORD border);
    void SetFold_UnFold_TextColor(DWORD folded, DWORD unfolded);

private:
    std::vector<uiNode*> childNodes_;
    int foldState_ = 0;
    int clickState_ = 0;
    bool check_ = false;
    BYTE depth_ = 0;
    bool lastDepth_ = true;
    DWORD releasedFill_ = EditorLook::kReleasedFill;
    DWORD pressedFill_ = EditorLook::kPressedFill;
    DWORD border_ = EditorLook::kBorder;
    DWORD foldedColor_ = EditorLook::kLightText;
    DWORD unfoldedColor_ = EditorLook::kDimText;
    bool checkEnabled_ = true;
    LongPress press_;
    uiBMText* text_ = nullptr;
    uiNode* parentNode_ = nullptr;
    void* userData_ = nullptr;
};
