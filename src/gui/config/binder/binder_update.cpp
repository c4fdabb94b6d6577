// Applying records to widgets that exist: update blocks, single attributes, layout and the screen's animations.
#include <algorithm>

#include "base/base_func.h"
#include "engine/scene/director.h"
#include "gui/config/binder/layout_attributes.h"
#include "gui/config/container/cfg_ui.h"
#include "gui/config/load/layout_cache.h"
#include "gui/config/load/layout_xml.h"
#include "gui/config/record/cfg.h"
#include "gui/config/tv/tv_tool.h"
#include "gui/core/animation/gui_animation.h"

namespace {

// GetDuration counts in seconds and StartCfgAni answers in milliseconds, so 0.25 becomes 250.
constexpr float kMillisecondsPerSecond = 1000;

// A binding's record and widget with the widget's parent, which is null when any of the three is missing.
struct Placed {
    const CCfg* record = nullptr;
    GUI* widget = nullptr;
    GUI* parent = nullptr;
};

// Each step is asked for only when the one before it exists, so callers can test the parent alone:
// a parent that is set means that the record and the widget are there too.
Placed placedOf(CBinder& binding) {
    const CCfg* record = binding.GetCfg();
    GUI* widget = record ? binding.GetGui() : nullptr;
    return {record, widget, widget ? widget->GetParent() : nullptr};
}

}  // namespace

// Applies one update block to a screen that is already built: first the attributes, then the
// root's scale, the full-screen widgets and the centring. Returns false, with nothing changed,
// when there is no such block or the root has no record, widget or parent.
bool CBinder::UpdateCfgGuis(const std::string& file, const std::string& key, const std::string& id) {
    const CCfg* update = cachedUpdateRecord(file, key, id);
    GUI* parent = placedOf(*this).parent;
    if (!update || !parent) {
        return false;
    }
    const bool forTv = id == kTvUpdateId;
    // A TV block outside TV mode counts as done, so CCfgUI::UpdateCfgUI still notes the layout and
    // tells its scale listeners.
    if (forTv && !TVMode::isOn()) {
        return true;
    }
    if (TVMode::isOn() && tvTool_) {
        tvTool_->BringToTop();
    }
    applyUpdates(*update);

    // The root gets the inverse of the root scale: 1.25 gives 0.8. This comes after applyUpdates
    // and so replaces any scale that the block itself set on the root.
    record_->SetScale(1 / CLCFG::ms_fRootScaleX, 1 / CLCFG::ms_fRootScaleY);
    LayoutAttributes::applyScale(*GetGui(), *record_);
    if (!forTv) {
        coverParentWithFullScreenWidgets(*parent);
    }
    GetGui()->SetCenter(parent, 0, 0);
    if (forTv && tvTool_) {
        tvTool_->AutoChooseFocus();
    }
    return true;
}

// Attributes go in with arrange off and each binding is laid out once at the end, so a block that
// changes both size and offset does not lay out the widget in between. Keys without a binding are
// skipped.
void CBinder::applyUpdates(const CCfg& update) {
    for (const auto& [key, attributes] : update.GetUpdateMap()) {
        if (CBinder* binding = FindBinderFromRoot(key)) {
            for (const CCfg::CfgAttribute& attribute : attributes) {
                binding->UpdateSelf(attribute.name, attribute.value, false);
            }
            binding->Arrange();
        }
    }
}

// Scales each listed widget, a backdrop as a rule, evenly until it leaves nothing of the parent uncovered.
void CBinder::coverParentWithFullScreenWidgets(GUI& parent) {
    CBaseFunc::Texts keys;
    CBaseFunc::stovs(CLCFG::ms_strFullScreenGUI, ",", keys);
    for (const std::string& key : keys) {
        CBinder* binding = FindBinderFromRoot(key);
        if (!binding || !binding->record_) {
            continue;
        }
        tagRect rect;
        binding->GetGui()->GetWorldRect(rect);
        // An empty rectangle would make the ratios below divide by zero.
        if (IsRectEmpty(&rect)) {
            continue;
        }
        // The larger ratio wins, so the widget overshoots on one side instead of leaving a strip
        // free on the other. A parent of 1920 by 1080 and a rectangle of 960 by 360 give 2 and 3,
        // hence 3; a root scale of 0.5 makes it 1.5.
        const float scale =
            std::max(parent.GetGuiW() / rect.width(), parent.GetGuiH() / rect.height()) * CLCFG::ms_fRootScaleX;
        // The record takes the scale as well, so applying the record to the widget again does not
        // undo it.
        binding->record_->SetScale(scale, scale);
        binding->GetGui()->SetScale(scale);
    }
}

// The record is changed before the widget because the functions of the attribute table read the
// record and are not given the text.
bool CBinder::UpdateSelf(const std::string& name, const std::string& value, bool arrange) {
    if (!record_) {
        return false;
    }
    record_->UpdateAttribute(name, value);
    return UpdateAttribute(name, arrange);
}

// Brings a value that the record already holds to the widget. A name that the table lacks still
// reaches OnUpdateAttribute and returns true; false means that the widget or the record is
// missing.
bool CBinder::UpdateAttribute(const std::string& name, bool arrange) {
    GUI* widget = GetGui();
    if (!widget || !record_) {
        return false;
    }
    const LayoutAttributes::Attribute* attribute = LayoutAttributes::find(name);
    if (attribute && attribute->apply) {
        attribute->apply(*this, *widget, *record_, arrange);
    }
    // A caller that passes false has to call Arrange itself, as applyUpdates does.
    if (arrange && attribute && attribute->arranges) {
        Arrange();
    }
    // Hiding a template instance may have released it, record and all.
    if (record_) {
        OnUpdateAttribute(name, arrange);
    }
    return true;
}

// Fails for a binding without a container. Registered bindings get OnUpdateScale after each
// successful CCfgUI::UpdateCfgUI.
bool CBinder::RegisterUpdateScale() {
    return container_ && container_->RegisterUpdateScale(this);
}

// The record is looked up once for each step: every look-up asks whether the record still lives.
bool CBinder::Arrange() {
    const CCfg* record = GetCfg();
    GUI* widget = record ? GetGui() : nullptr;
    if (!widget) {
        return false;
    }
    // A fixed size is set before the position; a size that follows the parent's corners is set
    // after it.
    if (record->GetFixSize()) {
        widget->SetSize(wholePixels(record->GetSizeCX()), wholePixels(record->GetSizeCY()));
        SetPos();
    } else {
        SetPos();
        SetSize();
    }
    return true;
}

// A child without a record is logged but does not stop the others, and the result is true either
// way.
bool CBinder::ArrangeChildren() {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (!children_[i]->GetCfg()) {
            WriteBinderLog(FormatString("[%s] Children[%zu]->GetCfg() is Null! ", GetSelfInfo().c_str(), i));
        }
        children_[i]->Arrange();
    }
    return true;
}

bool CBinder::SetPos() {
    const auto [record, widget, parent] = placedOf(*this);
    if (!parent) {
        return false;
    }
    const tagPoint offset = record->GetOffset();
    return widget->SetReference(parent, record->GetHorAlign(), record->GetVerAlign(), offset);
}

bool CBinder::SetSize() {
    const auto [record, widget, parent] = placedOf(*this);
    if (!parent) {
        return false;
    }
    // Each corner has its own alignment to the parent and its own offset.
    const tagPoint fromOffset = record->GetStartOffset();
    const tagPoint toOffset = record->GetEndOffset();
    return widget->SetSize(parent, record->GetStartSizeAlign(), record->GetEndSizeAlign(), fromOffset, toOffset);
}

// Starts the animations of this binding and of those below it, and returns the longest time in
// milliseconds: 300 here with children of 200 and 450 gives 450. Without a record or a widget the
// children are not asked either.
UINT CBinder::StartCfgAni(bool show) {
    if (!record_ || !GetGui()) {
        return 0;
    }
    UINT longest = startOwnAnimation(show);
    // Hiding an AutoRelease widget takes its binding out of the list.
    for (CBinder* child : Bindings(children_)) {
        if (hasChild(child)) {
            longest = std::max(longest, child->StartCfgAni(show));
        }
    }
    return longest;
}

// Needs a record and a widget, which StartCfgAni has checked. Returns 0 when nothing is to be
// played or the widget is hidden.
UINT CBinder::startOwnAnimation(bool show) {
    GUI& widget = *GetGui();
    const GUIAnimation* animation = show ? widget.GetInAnimation() : widget.GetOutAnimation();
    if (!record_->GetPlayAni() || !animation || !widget.IsVisible()) {
        return 0;
    }
    if (show) {
        widget.SetVisible(FALSE);
    }
    // Hiding can release an AutoRelease widget. One without a parent counts as released, so it is
    // not rendered again and adds no waiting time.
    const bool released = !widget.GetParent();
    if (released) {
        return 0;
    }
    widget.SetRender(show);
    // The lower bound comes before the cast: a negative duration would otherwise turn into a huge
    // unsigned time.
    return static_cast<UINT>(std::max(0, wholePixels(animation->GetDuration() * kMillisecondsPerSecond)));
}

tagSize CBinder::GetScreenSize() {
    const auto frame = engine::Director::instance().windowSize();
    return {frame.width, frame.height};
}

// The horizontal root scale stands for the whole screen; the vertical one is not considered.
float CBinder::GetScreenScale() {
    return CLCFG::ms_fRootScaleX;
}
