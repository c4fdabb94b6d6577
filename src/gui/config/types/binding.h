// What every binding class has in common. Binding<uiButton, CButtonCfg> is at once a uiButton and the CBinder of a
// CButtonCfg; a type adds only how its widget is created and how its own attributes are applied.
//
// A binding class declares no run-time class record, so that TestKindOf still finds its widget class.
#pragma once

#include "gui/config/binder/binder.h"
#include "gui/config/record/cfg.h"
#include "gui/core/widget/gui.h"

// The ways to create a widget from its record. "Picture" is the record's "Res", when it has one.
enum class CreationForm { kZeroSize, kConfiguredSize, kPictureOrZeroSize, kPictureOrConfiguredSize };

// The steps of a binding that do not depend on the widget class.
class WidgetBinder : public CBinder {
public:
    bool CreateSelf(CCfg* record, GUI* parent, GUI* after) override;
    // The common attributes, then applyOwnAttributes, then Arrange.
    bool UpdateAllAttribute() override;

protected:
    // Both are called with the record bound.
    virtual bool createWidget(GUI* owner) { return createAs(CreationForm::kPictureOrZeroSize, owner); }
    virtual void applyOwnAttributes() {}

    bool createAs(CreationForm form, GUI* owner);
};

template <typename Widget, typename Record>
class Binding : public Widget, public WidgetBinder {
public:
    // Both bases have these names. GetParent means the widget's; the binder's is CBinder::GetParent.
    using Widget::GetParent;
    using Widget::SetSize;
    using WidgetBinder::SetSize;

    GUI* GetGui() override { return this; }

    // Null when GetCfg is.
    Record* record() const { return static_cast<Record*>(GetCfg()); }

    LONG OnChildCommand(GUI* child, UINT command, CommandParam wparam, CommandParam lparam) override {
        CBinder::OnChildCommand(child, command, wparam, lparam);
        return Widget::OnChildCommand(child, command, wparam, lparam);
    }
};
