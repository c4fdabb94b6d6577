// Building a tree of bindings from records, moving its branches and releasing them.
#include <algorithm>

#include "base/log.h"
#include "engine/files/file_system.h"
#include "gui/config/binder/editor_link.h"
#include "gui/config/container/cfg_ui.h"
#include "gui/config/load/layout_cache.h"
#include "gui/config/record/cfg.h"
#include "gui/config/tv/tv_tool.h"
#include "gui/config/types/widget_types.h"

namespace {

// The full-screen rule that stretches the layout to its parent in each direction separately.
constexpr char kStretchAll[] = "ALL";

// A length of zero on either side leaves the layout unscaled.
float layoutPixelsPerPixel(float referenceLength, float parentLength) {
    return referenceLength > 0 && parentLength > 0 ? referenceLength / parentLength : 1;
}

void logStepFailed(const CCfg& record, const char* step) {
    CBinder::WriteBinderLog(FormatString("[%s] %s Failed ! ", record.GetSelfInfo().c_str(), step));
}

template <typename Item>
void insertBeside(std::vector<Item*>& items, Item* item, const Item* neighbour, bool after) {
    const auto place = std::find(items.begin(), items.end(), neighbour);
    items.insert(after && place != items.end() ? place + 1 : place, item);
}

bool isBound(CBinder* binding) {
    return binding && binding->GetCfg() && binding->GetGui();
}

}  // namespace

bool CBinder::CreateCfgGuis(const std::string& file, const std::string& key, GUI* parent, const std::string& id) {
    WriteLog(0, "Create -- %s -- %s Start", file.c_str(), key.c_str());
    const engine::files::SameAnswers oneLookPerPicture;
    CCfg* record = cachedScreenRecord(file, key, id);
    SetCfg(record);
    if (!record) {
        return false;
    }
    SetRoot(this);
    SetParent(nullptr);
    if (!CreateSelf(record, parent, nullptr)) {
        return abandonBuild();
    }
    // What the root widget reports about itself thus reaches this binding too.
    GetGui()->SetOwner(GetGui());
    if (!tvTool_ && TVMode::isOn()) {
        SetTVTool(uiTVTool::CreateOneTVTool(this));
    }
    sizeRootFor(*parent);
    if (!CreateChildren()) {
        return abandonBuild();
    }
    completeBuild();
    EditedLayout::ms_XMLFile = file;
    EditedLayout::ms_XMLKey = key;
    WriteLog(0, "Create -- %s -- %s End", file.c_str(), key.c_str());
    return true;
}

// The records stay: other trees may share them.
bool CBinder::abandonBuild() {
    ReleaseChildren();
    if (GetGui()->GetNode()) {
        GetGui()->RemoveSelf(TRUE);
    }
    SetCfg(nullptr);
    return false;
}

// Sizes the root so that the reciprocal of the root scale, which the update applies, makes it cover the parent.
void CBinder::sizeRootFor(GUI& parent) {
    const tagSize area = parent.GetSize();
    float scaleX = layoutPixelsPerPixel(CLCFG::ms_szRefSize.width, area.width);
    float scaleY = layoutPixelsPerPixel(CLCFG::ms_szRefSize.height, area.height);
    if (CLCFG::ms_strFullScreenGUI != kStretchAll) {
        scaleX = scaleY = std::max(scaleX, scaleY);
    }
    CLCFG::ms_fRootScaleX = scaleX;
    CLCFG::ms_fRootScaleY = scaleY;
    GetGui()->SetSize(wholePixels(area.width * scaleX), wholePixels(area.height * scaleY));
}

bool CBinder::CreateChildren() {
    if (!record_) {
        CfgNullLog();
        return false;
    }
    // The most children that the records can give: the lists grow once.
    const size_t coming = record_->GetChildren().size();
    children_.reserve(children_.size() + coming);
    if (GetGui()) {
        GetGui()->GetAtr()->reserveChildren(coming);
    }
    for (UINT index = 0; record_ && index < record_->GetChildren().size(); ++index) {
        CCfg* child = record_->GetChildren()[index];
        // A template instance belongs to the window that appended it, and ends with that window.
        if (!child || !child->IsDui()) {
            CreateChild(child, index);
        }
    }
    return true;
}

bool CBinder::CreateChild(CCfg* record, UINT index) {
    if (!record) {
        WriteBinderLog(FormatString("Create Child [%d] Failed, Child Cfg is Null ! ", static_cast<int>(index)));
        return false;
    }
    if (record->GetAutoRelease()) {
        rememberAutoChild(*record, index);
        return true;
    }
    const engine::files::SameAnswers oneLookPerPicture;
    CBinder* child = makeChild(*record, nullptr);
    if (!child) {
        return false;
    }
    insertChild(*child, index);
    child->createChildrenOrLog();
    child->completeBuild();
    return true;
}

void CBinder::rememberAutoChild(CCfg& record, UINT index) {
    if (!container_) {
        return;
    }
    const bool hasPrevious = record_ && index > 0 && index <= record_->GetChildren().size();
    container_->InsertAutoCfg(record.GetKey(),
                              {.previousRecord = hasPrevious ? record_->GetChildren()[index - 1] : nullptr,
                               .record = &record,
                               .parent = this,
                               .previousBinding = children_.empty() ? nullptr : children_.back()});
}

// A binding with its widget in place, but without children and not yet in this binding's list.
CBinder* CBinder::makeChild(CCfg& record, GUI* after) {
    CBinder* child = CreateGuiBinder(record.GetType());
    if (!child) {
        logStepFailed(record, "CreateBinder");
        return nullptr;
    }
    child->SetRoot(root_);
    child->SetParent(this);
    child->SetCfgUI(container_);
    if (!child->CreateSelf(&record, GetGui(), after)) {
        child->Reset();
        ReleaseGuiBinder(child);
        logStepFailed(record, "CreateSelf");
        return nullptr;
    }
    child->SetTVTool(tvTool_);
    child->ApplyTV();
    return child;
}

void CBinder::insertChild(CBinder& child, size_t index) {
    children_.insert(children_.begin() + static_cast<ptrdiff_t>(std::min(index, children_.size())), &child);
}

bool CBinder::createChildrenOrLog() {
    const bool created = CreateChildren();
    if (!created && record_) {
        logStepFailed(*record_, "CreateChildren");
    }
    return created;
}

void CBinder::completeBuild() {
    OnSelfCreated();
    if (container_ && record_) {
        container_->InsertBinderMap(record_->GetKey(), this);
    }
}

bool CBinder::ReleaseChild(CBinder* child) {
    if (!child) {
        return false;
    }
    if (container_) {
        container_->forgetBinding(*child);
    }
    onChildReleasing(*child);
    child->ReleaseChildren();
    child->OnWillReleaseBinder();
    if (child->tvTool_) {
        child->tvTool_->RemoveTVGui(child->GetGui());
    }
    child->GetGui()->DetachAnimate();
    // The widget lingers until the next update pass, which the shell and the view need not live to see.
    child->SetShell(nullptr);
    child->SetGameView(nullptr);
    child->leaveParent();
    return ReleaseGuiBinder(child);
}

bool CBinder::ReleaseChildren() {
    for (CBinder* child : Bindings(children_)) {
        if (hasChild(child)) {
            ReleaseChild(child);
        }
    }
    return true;
}

bool CBinder::BringToBinder(CBinder* target, bool after) {
    CBinder* newParent = target ? target->GetParent() : nullptr;
    if (!isBound(this) || !isBound(parent_) || !isBound(newParent) || !target->GetGui()) {
        return false;
    }
    GUI& widget = *GetGui();
    if (target == this || target->GetGui()->TestAncestorOf(&widget)) {
        return false;
    }
    widget.RemoveSelf(FALSE);
    std::erase(parent_->record_->GetChildren(), GetCfg());
    leaveParent();

    // The three lists need not run in step (unbuilt AutoRelease records, the TV tool), so each is searched.
    newParent->GetGui()->InsertChild(&widget, 0, 0, target->GetGui(), after);
    widget.SetReference(newParent->GetGui());
    insertBeside(newParent->children_, this, target, after);
    insertBeside(newParent->record_->GetChildren(), GetCfg(), target->GetCfg(), after);
    SetParent(newParent);
    record_->SetParentCfg(newParent->GetCfg());
    return true;
}
