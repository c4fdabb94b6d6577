// A binding's links, its hooks into the TV focus and the editor, and its log lines.
#include "gui/config/binder/binder.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "base/log.h"
#include "base/text.h"
#include "gui/config/binder/editor_link.h"
#include "gui/config/container/cfg_ui.h"
#include "gui/config/record/cfg.h"
#include "gui/config/tv/tv_tool.h"

namespace {

constexpr size_t kFormatBufferSize = 1024;

LayoutEditorHooks editorHooks;

void logProblem(const CBinder& binding, const char* problem) {
    CBinder::WriteBinderLog(FormatString("[%s], %s ! ", binding.GetSelfInfo().c_str(), problem));
}

}  // namespace

// The text is built in a local buffer first, because an argument may be the result of the previous
// call. Formatting straight into the static buffer would overwrite that argument while it is still
// being read.
char* FormatString(const char* format, ...) {
    static char result[kFormatBufferSize];
    char text[kFormatBufferSize] = {};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    copyToField(result, text);
    return result;
}

CBinder::~CBinder() {
    Reset();
}

// The container must forget the binding first, while containerNames_ still holds the keys it was
// entered under and container_ is still set. The children stay in the list; releasing them is up
// to ReleaseChildren.
void CBinder::Reset() {
    if (container_) {
        container_->forgetBinding(*this);
    }
    containerNames_.clear();
    leaveParent();
    root_ = nullptr;
    shell_ = nullptr;
    view_ = nullptr;
    container_ = nullptr;
    record_ = nullptr;
    tvTool_ = nullptr;
}

// The parent's list holds plain pointers, so the entry has to go before this binding dies. A child
// whose creation failed has a parent but is not in the list yet; the erase then finds nothing.
void CBinder::leaveParent() {
    if (parent_) {
        std::erase(parent_->children_, this);
    }
    parent_ = nullptr;
}

// Compares addresses without touching the binding, so ReleaseChildren can ask about a child that
// may have left the list since it was copied.
bool CBinder::hasChild(const CBinder* binding) const {
    return std::find(children_.begin(), children_.end(), binding) != children_.end();
}

void CBinder::SetCfgUI(CCfgUI* container) {
    container_ = container;
}

void CBinder::SetCfg(CCfg* record) {
    record_ = record;
}

void CBinder::SetTVTool(uiTVTool* tool) {
    tvTool_ = tool;
}

// Calls itself for the whole subtree by way of SetChildrenShell, parents before their children.
bool CBinder::InitShell(IGameShell* shell) {
    SetShell(shell);
    SetChildrenShell(shell);
    return true;
}

bool CBinder::InitGameView(IGameView* view) {
    SetGameView(view);
    SetChildrenGameView(view);
    return true;
}

void CBinder::SetChildrenShell(IGameShell* shell) {
    for (CBinder* child : children_) {
        child->InitShell(shell);
    }
}

void CBinder::SetChildrenGameView(IGameView* view) {
    for (CBinder* child : children_) {
        child->InitGameView(view);
    }
}

// Returns a reference, so the empty string for a missing record must outlive the call; hence the
// static.
const std::string& CBinder::GetType() const {
    static const std::string kNoType;
    return record_ ? record_->GetType() : kNoType;
}

// The sign of the record's value decides: 3 enters the widget with weight 3, 0 takes it out, and
// -1 changes nothing. The widget must exist by now, which is why makeChild calls this after
// CreateSelf and SetTVTool.
void CBinder::ApplyTV() {
    if (!record_ || !tvTool_) {
        return;
    }
    if (const LONG weight = record_->GetTV(); weight > 0) {
        tvTool_->AppendTVGui(GetGui(), weight);
    } else if (weight == 0) {
        tvTool_->RemoveTVGui(GetGui());
    }
}

void CBinder::SetTVCircleFocus(GUI* widget) {
    if (tvTool_) {
        tvTool_->SetCircleFocusGui(widget);
    }
}

void CBinder::SetTVKeyFocus(GUI* widget) {
    if (tvTool_) {
        tvTool_->SetKeyFocusGui(widget);
    }
}

void CBinder::EnableTVToolKey(bool enable, LONG direction) {
    if (tvTool_) {
        tvTool_->EnableTVKey(enable, direction);
    }
}

void setLayoutEditorHooks(LayoutEditorHooks hooks) {
    editorHooks = hooks;
}

// Needs both the permission and an installed hook; without either, the call does nothing.
void CBinder::StartPretty(CBinder* binding) {
    if (ms_bPrettyCanInit && editorHooks.start) {
        editorHooks.start(binding);
    }
}

void CBinder::RemovePretty() {
    if (ms_bPrettyCanInit && editorHooks.remove) {
        editorHooks.remove();
    }
}

// The text goes in as an argument, not as the format, so a percent sign in a key or a value is
// printed as it is.
void CBinder::WriteBinderLog(const std::string& text) {
    WriteLog(0, "[BINDER_LOG]%s ", text.c_str());
}

std::string CBinder::GetCfgInfo(const CCfg* record) {
    return CCfg::GetCfgInfo(record);
}

std::string CBinder::GetParentInfo() const {
    return record_ ? record_->GetParentInfo() : std::string();
}

void CBinder::CfgNullLog() const {
    logProblem(*this, "Cfg is Null");
}

void CBinder::ParentNullLog() const {
    logProblem(*this, "Parent is Null");
}

void CBinder::GuiNullLog() const {
    logProblem(*this, "Gui is Null");
}

void CBinder::CreateFailedLog() const {
    logProblem(*this, "Create Self Failed");
}

void CBinder::AppendFailedLog() const {
    logProblem(*this, "Append Self Failed");
}
