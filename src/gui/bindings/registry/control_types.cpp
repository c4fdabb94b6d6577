/*
 * Reads the attributes of text and edit types from the layout and applies them to the widgets,
 * driven by tables whose rows run in order. The two label types share most rows and join them with
 * their own. Creation and update take the same path through `applyAttributes`, where each row
 * decides whether it is due. The edit also links itself to the edit named by `next`, and treats
 * keys and TV focus in its own way.
 */
#include "gui/bindings/registry/control_types.h"

namespace {

// Several of these types have these.
constexpr const char* kText = "Text";
constexpr const char* kLineLimit = "LineLimit";
constexpr const char* kTextColor = "TextColor";
constexpr const char* kFontName = "FontName";
constexpr const char* kFontSize = "FontSize";
constexpr const char* kStyle = "Style";

// The two kinds of text have these setters, but no common base.
constexpr AttributeTable kLabelAttributes{
    attribute(kFontSize, &LabelCfg::fontSize, [](auto& label, auto size) { label.SetFontSize(size); }),
    attribute(kLineLimit, &LabelCfg::lineLimit, [](auto& label, auto limit) { label.SetLineLimit(limit); }),
    attribute("EndEllipsis", &LabelCfg::endEllipsis, [](auto& label, auto ends) { label.SetEndEllipsis(ends); }),
    attribute(kTextColor, &LabelCfg::textColor, [](auto& label, auto color) { label.SetTextColor(color); }),
    attribute("HorLayout", &LabelCfg::horLayout, [](auto& label, auto layout) { label.SetHorzLayout(layout); }),
};

// A table of its own, so that both label types can add it last: the text is set when font size,
// color, layout and border are in place.
constexpr AttributeTable kLabelText{
    attribute(kText, &LabelCfg::text, [](auto& label, const std::string& text) { label.SetText(text.c_str(), 0); }),
};

// Takes the whole record, because the style to set comes from `borderStyle()` and not straight
// from the field.
constexpr auto setBorderStyle = [](auto& label, const LabelCfg& record) { label.SetBorderStyle(record.borderStyle()); };

// `Style` is due only on creation here, while kBMTextAttributes also applies it on an update.
constexpr auto kTextCtrlAttributes =
    AttributeTable{
        attribute(kFontName, &CTextCtrlCfg::fontName,
                  [](CCfgTextCtrl& label, const std::string& name) { label.SetFontName(name.c_str()); }),
    } +
    kLabelAttributes +
    AttributeTable{
        attribute("VerLayout", &CTextCtrlCfg::verLayout, &CCfgTextCtrl::SetVertLayout),
        together(setBorderStyle, attribute(kStyle, &LabelCfg::style, nullptr, Applied::kOnCreation)),
    } +
    kLabelText;

constexpr auto kBMTextAttributes = kLabelAttributes +
                                   AttributeTable{
                                       attribute("BorderColor", &CBMTextCfg::borderColor, &CCfgBMText::SetBorderColor),
                                       together(setBorderStyle, attribute(kStyle, &LabelCfg::style)),
                                   } +
                                   kLabelText;

constexpr const char* kNext = "Next";

// A new edit takes its font in one call, and an update of one part of it with a call of its own.
constexpr AttributeTable kEditCtrlAttributes{
    attribute(
        kFontName, &CEditCtrlCfg::fontName,
        [](CCfgEditCtrl& edit, const std::string& name) { edit.SetFontName(name.c_str()); }, Applied::kOnUpdate),
    attribute(kFontSize, &CEditCtrlCfg::fontSize, &CCfgEditCtrl::SetFontSize, Applied::kOnUpdate),
    attribute(kLineLimit, &CEditCtrlCfg::lineLimit, &CCfgEditCtrl::SetLineLimit),
    attribute("Encrypt", &CEditCtrlCfg::encrypt, &CCfgEditCtrl::SetEncryption),
    attribute(kTextColor, &CEditCtrlCfg::textColor, &CCfgEditCtrl::SetTextColor),
    attribute("HolderColor", &CEditCtrlCfg::holderColor, &CCfgEditCtrl::SetHolderTextColor),
    attribute(kText, &CEditCtrlCfg::text,
              [](CCfgEditCtrl& edit, const std::string& text) { edit.SetText(text.c_str(), 0); }),
    attribute("HolderText", &CEditCtrlCfg::holderText,
              [](CCfgEditCtrl& edit, const std::string& text) { edit.SetHolderText(text.c_str()); }),
    attribute(kNext, &CEditCtrlCfg::next),
};

// A new font shows once the text is set anew.
template <typename Label>
void refreshFont(Label& label, const AttributeChoice& wanted) {
    if (wanted.refresh && (wanted(kFontName) || wanted(kFontSize))) {
        // The text is copied to a string first, so that SetText is not given storage that it may
        // be overwriting.
        label.SetText(std::string(label.GetText()).c_str(), 0);
    }
}

}  // namespace

void CStyleCtrlCfg::readFields(const FieldReader& read) {
    kStyleCtrlAttributes.read(read, *this);
}

void CCfgStyleCtrl::applyAttributes(const AttributeChoice& wanted, const CStyleCtrlCfg& record) {
    kStyleCtrlAttributes.apply(wanted, record, *this);
}

void CTextCtrlCfg::readFields(const FieldReader& read) {
    kTextCtrlAttributes.read(read, *this);
}

void CCfgTextCtrl::applyAttributes(const AttributeChoice& wanted, const CTextCtrlCfg& record) {
    kTextCtrlAttributes.apply(wanted, record, *this);
    refreshFont(*this, wanted);
}

void CBMTextCfg::readFields(const FieldReader& read) {
    kBMTextAttributes.read(read, *this);
}

void CCfgBMText::applyAttributes(const AttributeChoice& wanted, const CBMTextCfg& record) {
    kBMTextAttributes.apply(wanted, record, *this);
}

void CEditCtrlCfg::readFields(const FieldReader& read) {
    kEditCtrlAttributes.read(read, *this);
}

void CCfgEditCtrl::applyAttributes(const AttributeChoice& wanted, const CEditCtrlCfg& record) {
    if (wanted.isCreation()) {
        // Both font rows are due only on an update, so without this call a new edit would not get
        // the font of its record.
        SetFont(record.fontName.c_str(), record.fontSize);
    }
    kEditCtrlAttributes.apply(wanted, record, *this);
    // The row of `Next` has no setter, so an update is handled here. On creation CreateChildren
    // does it.
    if (wanted.changed == kNext) {
        chainToNext();
    }
    refreshFont(*this, wanted);
}

bool CCfgEditCtrl::CreateChildren() {
    const bool created = CBinder::CreateChildren();
    // Runs even when creating the children failed; the result still tells of the failure.
    chainToNext();
    return created;
}

void CCfgEditCtrl::chainToNext() {
    // The cast gives null when the search does, and also for a widget that is no edit; the link
    // then stays as it was.
    if (auto* next = dynamic_cast<uiEditCtrl*>(FindGuiFromRoot(record()->next))) {
        SetNextEditCtrl(next);
    }
}

LONG CCfgEditCtrl::OnCommand(HGUI sender, UINT command, CommandParam wparam, CommandParam lparam) {
    // Only this command is taken over and answered with 0. The rest goes to uiEditCtrl by its
    // qualified name, which avoids calling this override again.
    if (command != Command::kTVKeyFocus) {
        return uiEditCtrl::OnCommand(sender, command, wparam, lparam);
    }
    followTvFocus(lparam);
    return 0;
}

// Keys are dropped unless `takesKeys()` agrees. Up and down are handed back with their direction,
// an OK key gives the edit the focus, and other keys do nothing.
void CCfgEditCtrl::OnKeyDown(UINT key, UINT /*flags*/) {
    if (!takesKeys()) {
        return;
    }
    if (key == KeyCode::kUp || key == KeyCode::kDown) {
        handKeysBack(TvDirection::ofKey(key));
    } else if (isOkKey(key)) {
        SetFocus();
    }
}
