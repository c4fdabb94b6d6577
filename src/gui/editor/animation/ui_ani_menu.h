// The narrow column at the left of the editor in animation mode. Six property buttons choose the property to
// animate; a finger dragged off one opens that property's value picker under it; below them stand the options of the
// chosen property. The menu acts on nothing itself: it reports to the editor, which applies the choices.
#pragma once

#include <array>

#include "gui/config/controls/ui_draw_ctrl.h"
#include "gui/config/record/weak_link.h"

class CBinder;
class uiBMText;
class uiBtnYesNo;
class uiNode;

class uiAniMenu : public uiDrawCtrl {
public:
    DECLARE_RUNTIME_CLASS(uiAniMenu);

    enum PROPERTY { kPos, kAlpha, kScale, kRotation, kFrame, kColor, kPropertyCount };

    BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) override;
    void OnChildCursorDrop(HGUI child) override;
    LONG OnChildCommand(HGUI child, UINT cmd, CommandParam wparam, CommandParam lparam) override;

    // Hides the sliders and the dial.
    virtual void HideAllControl();
    // Hides the anchor button and the three switches and empties their labels.
    virtual void HideAllButton();

    CBinder* GetCurBinder() const { return binder_.get(); }
    void SetCurBinder(CBinder* binder);

    uiNode* GetBtnPos() const { return properties_[kPos]; }
    uiNode* GetBtnProperty(PROPERTY property) const { return properties_[property]; }
    uiNode* GetBtnAnchor() const { return anchor_; }
    uiBtnYesNo* GetBtnYesNo() const { return switches_[0]; }
    uiBtnYesNo* GetBtnYesNo2() const { return switches_[1]; }
    uiBtnYesNo* GetBtnYesNo3() const { return switches_[2]; }
    uiBMText* GetYesNoLabel(size_t index) const { return index < labels_.size() ? labels_[index] : nullptr; }

private:
    bool CreateAllItem();
    void onPress(HGUI child);
    int propertyOf(HGUI child) const;

    WeakLink<CBinder> binder_;
    std::array<uiNode*, kPropertyCount> properties_{};
    uiNode* anchor_ = nullptr;
    std::array<uiBtnYesNo*, 3> switches_{};
    std::array<uiBMText*, 3> labels_{};
};
