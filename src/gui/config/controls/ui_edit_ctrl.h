// A one-line text field. When the editing ends its owner gets kFocus with 0; when the player confirms the text,
// kEditReturn follows and the next field takes over. A null text counts as empty, and lengths count bytes.
#pragma once

#include "engine/text/keyboard.h"
#include "gui/config/controls/node_control.h"
#include "gui/core/nodes/edit_listener.h"

class CEditBoxEx;

using EditCtrlInputMode = engine::InputMode;

class uiEditCtrl : public NodeControl<CEditBoxEx>, public EditListener {
public:
    // The record names uiTextCtrl as its base: test a widget's kind for a field before testing for a text.
    DECLARE_RUNTIME_CLASS(uiEditCtrl);

    BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) override;

    // The text, and the placeholder that shows while there is none.

    virtual void ClearText();
    virtual LPCSTR GetText();
    UINT GetTextLength() const;
    virtual UINT SetText(LPCSTR text, UINT length = 0);
    // The position is a byte offset; one beyond the end appends.
    virtual UINT InsertText(UINT pos, LPCSTR text);
    [[gnu::format(printf, 2, 3)]] virtual UINT Format(LPCSTR format, ...);
    virtual LPCSTR GetHolderText() const;
    virtual void SetHolderText(LPCSTR text);

    // What the player may enter.

    // The most characters; 0 is no limit.
    UINT GetLineLimit() const;
    virtual UINT SetLineLimit(UINT limit);
    // Masks the text, as for a password.
    BOOL HasEncryption() const;
    BOOL SetEncryption(BOOL on);
    void SetInputMode(EditCtrlInputMode mode);
    // Despite its name, the counterpart of SetInputMode.
    EditCtrlInputMode GetEncryption();

    // The look. The colour setters answer with the colour.

    // GetFontName and GetFontSize do not learn of this.
    void SetFont(LPCSTR name, LONG size);
    LPCSTR GetFontName();
    void SetFontName(LPCSTR name);
    LONG GetFontSize() const;
    void SetFontSize(LONG size);
    DWORD GetTextColor();
    DWORD SetTextColor(DWORD color);
    DWORD GetHolderTextColor() const;
    DWORD SetHolderTextColor(DWORD color);

    // Editing.

    BOOL SetNextEditCtrl(uiEditCtrl* next);
    // Opens the keyboard, unless the field is hidden.
    BOOL AttachWithIME();
    // Only the player closes the keyboard.
    BOOL DetachWithIME();
    void OnEditReturn() override {}
};
