// The layout types of the basic controls: "StyleCtrl", "TextCtrl", "BMText" and "EditCtrl".
#pragma once

#include "gui/bindings/registry/attribute_table.h"
#include "gui/bindings/registry/typed_binding.h"
#include "gui/config/controls/ui_bm_text.h"
#include "gui/config/controls/ui_edit_ctrl.h"
#include "gui/config/controls/ui_style_ctrl.h"
#include "gui/config/controls/ui_text_ctrl.h"

class CStyleCtrlCfg : public TypedCfg {
public:
    BOOL vertical = FALSE;

protected:
    void readFields(const FieldReader& read) override;
};

// Also the first rows of the types whose records derive from CStyleCtrlCfg.
inline constexpr AttributeTable kStyleCtrlAttributes{
    attribute("Vertical", &CStyleCtrlCfg::vertical, [](auto& widget, BOOL vertical) { widget.SetVertical(vertical); }),
};

class CCfgStyleCtrl : public TypedBinding<uiStyleCtrl, CStyleCtrlCfg> {
protected:
    void applyAttributes(const AttributeChoice& wanted, const CStyleCtrlCfg& record) override;
};

// What the two kinds of text have in common. Each reads all of its attributes itself.
class LabelCfg : public TypedCfg {
public:
    UINT lineLimit = 512;
    std::string text;
    BOOL endEllipsis = FALSE;
    ColorValue textColor = 0xFFFFFFFF;
    LONG fontSize = kDefaultFontSize;
    ColorValue style;
    TextLayout horLayout = TextLayout::kStart;

    BorderStyle borderStyle() const { return static_cast<BorderStyle>(style.value); }
};

class CTextCtrlCfg : public LabelCfg {
public:
    std::string fontName = kDefaultFontName;
    TextLayout verLayout = TextLayout::kStart;

protected:
    void readFields(const FieldReader& read) override;
};

// An update of "Style" shows only once the widget is built again.
class CCfgTextCtrl : public TypedBinding<uiTextCtrl, CTextCtrlCfg> {
protected:
    bool createWidget(GUI* owner) override { return createAs(CreationForm::kConfiguredSize, owner); }
    void applyAttributes(const AttributeChoice& wanted, const CTextCtrlCfg& record) override;
};

class CBMTextCfg : public LabelCfg {
public:
    CBMTextCfg() { fontSize = 24; }

    ColorValue borderColor = 0xFF000000;

protected:
    void readFields(const FieldReader& read) override;
};

class CCfgBMText : public TypedBinding<uiBMText, CBMTextCfg> {
protected:
    bool createWidget(GUI* owner) override { return createAs(CreationForm::kConfiguredSize, owner); }
    void applyAttributes(const AttributeChoice& wanted, const CBMTextCfg& record) override;
};

class CEditCtrlCfg : public TypedCfg {
public:
    std::string text;
    std::string holderText;
    UINT lineLimit = 18;
    BOOL encrypt = FALSE;
    ColorValue textColor = 0xFF000000;
    ColorValue holderColor = 0xFF888888;
    std::string fontName = kDefaultFontName;
    LONG fontSize = kDefaultFontSize;
    // The key of the edit that gets the input next. While a layout is built, only earlier edits can be found.
    std::string next;

protected:
    void readFields(const FieldReader& read) override;
};

class CCfgEditCtrl : public TypedBinding<uiEditCtrl, CEditCtrlCfg> {
public:
    bool CreateChildren() override;
    LONG OnCommand(HGUI sender, UINT command, CommandParam wparam, CommandParam lparam) override;
    void OnKeyDown(UINT key, UINT flags) override;

protected:
    bool createWidget(GUI* owner) override { return createAs(CreationForm::kPictureOrConfiguredSize, owner); }
    void applyAttributes(const AttributeChoice& wanted, const CEditCtrlCfg& record) override;

private:
    void chainToNext();
};
