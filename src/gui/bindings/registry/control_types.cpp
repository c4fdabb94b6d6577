#include "gui/bindings/registry/control_types.h"

namespace {

// The two kinds of text have these setters, but no common base.
template <typename Label>
void applyLabelAttributes(Label& label, const AttributeChoice& wanted, const LabelCfg& record) {
    if (wanted("FontSize")) {
        label.SetFontSize(record.fontSize);
    }
    if (wanted("LineLimit")) {
        label.SetLineLimit(record.lineLimit);
    }
    if (wanted("EndEllipsis")) {
        label.SetEndEllipsis(record.endEllipsis);
    }
    if (wanted("TextColor")) {
        label.SetTextColor(record.textColor);
    }
    if (wanted("HorLayout")) {
        label.SetHorzLayout(record.horLayout);
    }
}

}  // namespace

void CCfgStyleCtrl::applyAttributes(const AttributeChoice& wanted, const CStyleCtrlCfg& record) {
    if (wanted("Vertical")) {
        SetVertical(record.vertical);
    }
}

void LabelCfg::readFields(const FieldReader& read) {
    read("LineLimit", lineLimit);
    read("Text", text);
    read("EndEllipsis", endEllipsis);
    read("TextColor", textColor);
    read("FontSize", fontSize);
    read("Style", style);
    read("HorLayout", horLayout);
}

void CTextCtrlCfg::readFields(const FieldReader& read) {
    LabelCfg::readFields(read);
    read("FontName", fontName);
    read("VerLayout", verLayout);
}

void CCfgTextCtrl::applyAttributes(const AttributeChoice& wanted, const CTextCtrlCfg& record) {
    if (wanted("FontName")) {
        SetFontName(record.fontName.c_str());
    }
    applyLabelAttributes(*this, wanted, record);
    if (wanted("VerLayout")) {
        SetVertLayout(record.verLayout);
    }
    if (wanted.isCreation()) {
        SetBorderStyle(record.borderStyle());
    }
    if (wanted("Text")) {
        SetText(record.text.c_str(), 0);
    }
    if (wanted.refresh && (wanted("FontName") || wanted("FontSize"))) {
        SetText(std::string(GetText()).c_str(), 0);
    }
}

void CBMTextCfg::readFields(const FieldReader& read) {
    LabelCfg::readFields(read);
    read("BorderColor", borderColor);
}

void CCfgBMText::applyAttributes(const AttributeChoice& wanted, const CBMTextCfg& record) {
    applyLabelAttributes(*this, wanted, record);
    if (wanted("BorderColor")) {
        SetBorderColor(record.borderColor);
    }
    if (wanted("Style")) {
        SetBorderStyle(record.borderStyle());
    }
    if (wanted("Text")) {
        SetText(record.text.c_str(), 0);
    }
}

void CEditCtrlCfg::readFields(const FieldReader& read) {
    read("Text", text);
    read("HolderText", holderText);
    read("LineLimit", lineLimit);
    read("Encrypt", encrypt);
    read("TextColor", textColor);
    read("HolderColor", holderColor);
    read("FontName", fontName);
    read("FontSize", fontSize);
    read("Next", next);
}

void CCfgEditCtrl::applyAttributes(const AttributeChoice& wanted, const CEditCtrlCfg& record) {
    if (wanted.isCreation()) {
        SetFont(record.fontName.c_str(), record.fontSize);
    }
    if (wanted.changed == "FontName") {
        SetFontName(record.fontName.c_str());
    }
    if (wanted.changed == "FontSize") {
        SetFontSize(record.fontSize);
    }
    if (wanted("LineLimit")) {
        SetLineLimit(record.lineLimit);
    }
    if (wanted("Encrypt")) {
        SetEncryption(record.encrypt);
    }
    if (wanted("TextColor")) {
        SetTextColor(record.textColor);
    }
    if (wanted("HolderColor")) {
        SetHolderTextColor(record.holderColor);
    }
    if (wanted("Text")) {
        SetText(record.text.c_str(), 0);
    }
    if (wanted("HolderText")) {
        SetHolderText(record.holderText.c_str());
    }
    if (wanted.changed == "Next") {
        chainToNext();
    }
    if (wanted.refresh && (wanted("FontName") || wanted("FontSize"))) {
        SetText(std::string(GetText()).c_str(), 0);
    }
}

bool CCfgEditCtrl::CreateChildren() {
    const bool created = CBinder::CreateChildren();
    chainToNext();
    return created;
}

void CCfgEditCtrl::chainToNext() {
    if (auto* next = dynamic_cast<uiEditCtrl*>(FindGuiFromRoot(record()->next))) {
        SetNextEditCtrl(next);
    }
}

LONG CCfgEditCtrl::OnCommand(HGUI sender, UINT command, CommandParam wparam, CommandParam lparam) {
    if (command != Command::kTVKeyFocus) {
        return uiEditCtrl::OnCommand(sender, command, wparam, lparam);
    }
    followTvFocus(lparam);
    return 0;
}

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
