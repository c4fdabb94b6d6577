// The layout type "CombMahList". It adds the remote, whose focus runs over the candidates and then the cancel button.
#pragma once

#include "client/tiles/comb_mah_list_ui.h"
#include "gui/bindings/registry/control_types.h"

class CCombMahListUICfg : public CStyleCtrlCfg {
public:
    BYTE group = 1;
    BYTE gather = kPlaceLooks[Place::kBottom].melds;
    CombMahListUI::Spacing spacing;
    std::string selectEffect;

protected:
    void readFields(const FieldReader& read) override;
};

class CCfgCombMahListUI : public TypedBinding<CombMahListUI, CCombMahListUICfg> {
public:
    // The list's button that takes the choice back.
    static constexpr const char* kCancelButton = "KW_BTN_COMB_LIST_CANCEL";

    GUI* GetFocusGui();

    void OnArrange() override;
    void OnKeyDown(UINT key, UINT flags) override;
    LONG OnCommand(HGUI sender, UINT command, CommandParam wparam, CommandParam lparam) override;

protected:
    void applyAttributes(const AttributeChoice& wanted, const CCombMahListUICfg& record) override;

private:
    CBinder* cancelButton() { return FindBinderFromChild(kCancelButton); }
    void moveFocusTo(size_t index);

    size_t focus_ = 0;
};
