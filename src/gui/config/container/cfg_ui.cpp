// The container's screen, its map of keys and its events.
#include "gui/config/container/cfg_ui.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "base/text.h"
#include "gui/config/binder/editor_link.h"
#include "gui/config/client/client_interface.h"
#include "gui/config/client/events.h"
#include "gui/config/record/cfg.h"
#include "gui/config/tv/tv_tool.h"
#include "gui/config/types/widget_types.h"

using namespace ClientInterface::EVENT::BASIC;

namespace {

constexpr char kLibraryVersion[] = "1.04.926.00";

// While this is null, containers are plain CCfgUI objects. Setting it affects containers made
// afterwards, not existing ones.
CCfgUI::Factory containerFactory = nullptr;

void logVersionOnce() {
    static bool logged = false;
    if (!std::exchange(logged, true)) {
        WriteLog(0, "==控件库版本====================");
        WriteLog(0, "LCBVersion: %s", kLibraryVersion);
        WriteLog(0, "================================");
    }
}

}  // namespace

CCfgUI::CCfgUI() {
    InitGuiCfg();
    InitGuiBinder();
}

// Takes down in the reverse order of the constructor. The calls name their class because overrides
// in a derived class can no longer run at this point.
CCfgUI::~CCfgUI() {
    // The widgets may outlive the view, and must then report to nobody.
    CCfgUI::InitShell(nullptr);
    CCfgUI::InitGameView(nullptr);
    CCfgUI::ReleaseAllDUICfg();
    DoneGuiBinder();
    DoneGuiCfg();
}

void CCfgUI::setFactory(Factory factory) {
    containerFactory = factory;
}

CCfgUI* CCfgUI::CreateOneCfgUI() {
    return containerFactory ? containerFactory().release() : new CCfgUI;
}

void CCfgUI::ReleaseOneCfgUI(CCfgUI* container) {
    delete container;
}

// Removes the old screen, then builds the new one below the parent. On failure there is no screen
// at all, neither the old one nor half of the new.
bool CCfgUI::CreateCfgUI(const std::string& file, const std::string& key, GUI* parent, const std::string& id) {
    logVersionOnce();
    ReleaseCfgUI();
    releaseScreen();
    root_ = CreateGuiBinder(kPlainWidgetType);
    if (!root_) {
        return false;
    }
    // Set before the build, since a binding without a container cannot register for scale updates.
    root_->SetCfgUI(this);
    if (!root_->CreateCfgGuis(file, key, parent, id)) {
        releaseScreen();
        return false;
    }
    return true;
}

// The root pointer is cleared first, so a call that comes back here during the release finds no
// screen. Calling this without a root does nothing.
void CCfgUI::releaseScreen() {
    if (CBinder* root = std::exchange(root_, nullptr)) {
        root->ReleaseChildren();
        root->Reset();
        ReleaseGuiBinder(root);
    }
}

// A failed update leaves the noted layout as it was and tells no listener.
bool CCfgUI::UpdateCfgUI(const std::string& file, const std::string& key, const std::string& id) {
    if (!root_ || !root_->UpdateCfgGuis(file, key, id)) {
        return false;
    }
    EditedLayout::ms_XMLFile = file;
    EditedLayout::ms_XMLKey = key;
    EditedLayout::ms_XMLID = id;
    for (CBinder* listener : CBinder::Bindings(scaleListeners_)) {
        // The loop runs over a copy because a listener may cause bindings to go, itself included.
        // Each one is looked up in the live list before it is called, so one that forgetBinding
        // has removed is not touched.
        if (std::find(scaleListeners_.begin(), scaleListeners_.end(), listener) != scaleListeners_.end()) {
            listener->OnUpdateScale();
        }
    }
    return true;
}

bool CCfgUI::ReleaseCfgUI() {
    return ReleaseAllDUICfg();
}

bool CCfgUI::Arrange() {
    return root_ && root_->Arrange();
}

// Returns false without a screen, so shell and view have to be handed over after CreateCfgUI.
bool CCfgUI::InitShell(IGameShell* shell) {
    return root_ && root_->InitShell(shell);
}

bool CCfgUI::InitGameView(IGameView* view) {
    return root_ && root_->InitGameView(view);
}

// An empty key finds nothing, even if a binding was entered under an empty caption.
CBinder* CCfgUI::FindBinder(const std::string& key) {
    const auto entry = key.empty() ? bindings_.end() : bindings_.find(key);
    return entry != bindings_.end() ? entry->second : nullptr;
}

GUI* CCfgUI::FindGui(const std::string& key) {
    CBinder* binding = FindBinder(key);
    return binding ? binding->GetGui() : nullptr;
}

// Tries the last answer, then the map, and finally lets AutoCreateSelf make the widget and looks
// again. A widget made this way is remembered from the next call on.
GUI* CCfgUI::GetCfgGui(const std::string& key) {
    // After clearLastLookup the key is empty and the widget null, so an empty key gets null here.
    if (key == lastKey_) {
        return lastWidget_;
    }
    if (GUI* widget = FindGui(key)) {
        lastKey_ = key;
        lastWidget_ = widget;
        return widget;
    }
    return AutoCreateSelf(key) ? FindGui(key) : nullptr;
}

// Needed whenever a binding or a name goes; otherwise GetCfgGui could return a widget that no
// longer belongs to the key.
void CCfgUI::clearLastLookup() {
    lastKey_.clear();
    lastWidget_ = nullptr;
}

bool CCfgUI::RegisterUpdateScale(CBinder* binding) {
    if (binding) {
        // Repeats are not filtered: a binding registered twice is told twice. forgetBinding
        // removes all its entries at once.
        scaleListeners_.push_back(binding);
    }
    return binding != nullptr;
}

// An empty key is replaced by the record's caption. The first binding under a name keeps it; a
// later one with the same name is not entered.
void CCfgUI::InsertBinderMap(const std::string& key, CBinder* binding) {
    if (!binding) {
        return;
    }
    const std::string& name = key.empty() && binding->GetCfg() ? binding->GetCfg()->GetCaption() : key;
    if (const auto [entry, added] = bindings_.try_emplace(name, binding); added) {
        // The binding keeps the address of the map's own key, not a copy, so the address must be
        // dropped when the entry goes.
        binding->containerNames_.push_back(&entry->first);
    }
}

void CCfgUI::RemoveBinderMap(const std::string& key) {
    if (const auto entry = bindings_.find(key); entry != bindings_.end()) {
        // This must precede the erase, which destroys the key that the binding points to.
        forgetName(entry);
        bindings_.erase(entry);
    }
    clearLastLookup();
}

// Compares addresses rather than texts, as the binding's list holds pointers to the map's keys.
void CCfgUI::forgetName(Bindings::const_iterator entry) {
    auto& names = entry->second->containerNames_;
    names.erase(std::remove(names.begin(), names.end(), &entry->first), names.end());
}

// Removes each trace of a binding that is about to go: its names, the last look-up, its scale
// registrations, its placeholders and its template instances. The binding's own list of names
// leads to its entries without a walk through the whole map.
void CCfgUI::forgetBinding(CBinder& binding) {
    // Each name is read before its entry goes, and never after.
    for (const std::string* name : std::exchange(binding.containerNames_, {})) {
        const auto entry = bindings_.find(*name);
        if (entry != bindings_.end() && entry->second == &binding) {
            bindings_.erase(entry);
        }
    }
    clearLastLookup();
    std::erase(scaleListeners_, &binding);
    forgetInPlaceholders(binding);
    for (auto& [key, instance] : instances_) {
        if (instance.binding == &binding) {
            // The instance entry stays and just loses its binding.
            instance.binding = nullptr;
        }
    }
}

int CCfgUI::Invoke(UINT id, const char* data, UINT length) {
    switch (id) {
        case EventId::kChildCmd:
            return OnEventChildCommand(data, length);
        case EventId::kSetTVKeyFocus:
            return OnEventSetTVKeyFocus(data, length);
        case EventId::kStartCfgAni:
            return OnEventStartCfgAni(data, length);
        case EventId::kArrange:
            return OnEventArrange(data, length);
        default:
            return ClientResult::kFailed;
    }
}

// Commands travel from the view to the shell only.
int CCfgUI::OnEventChildCommand(const char* /*data*/, UINT /*length*/) {
    return ClientResult::kFailed;
}

// The answer is a time and not a plain result code: 450 means that the longest animation takes 450
// milliseconds, 0 that there is nothing to wait for, and -1 that the event was refused.
int CCfgUI::OnEventStartCfgAni(const char* data, UINT length) {
    const auto event = readEvent<EventStartCfgAni>(data, length);
    return event && root_ ? static_cast<int>(root_->StartCfgAni(event->show != 0)) : ClientResult::kFailed;
}

int CCfgUI::OnEventArrange(const char* data, UINT length) {
    const auto event = readEvent<EventArrange>(data, length);
    if (!event || !root_) {
        return ClientResult::kFailed;
    }
    const std::string key(fieldText(event->key));
    CBinder* binding = key.empty() ? GetBinder() : FindBinder(key);
    if (!binding) {
        return ClientResult::kFailed;
    }
    // The event succeeds once the binding is found; whether the layout itself worked is not
    // reported.
    binding->Arrange();
    return ClientResult::kOk;
}

int CCfgUI::OnEventSetTVKeyFocus(const char* data, UINT length) {
    const auto event = readEvent<EventSetTVKeyFocus>(data, length);
    if (!event || !root_) {
        return ClientResult::kFailed;
    }
    // The tool first notes what has just been shown; otherwise its next update would move the focus again.
    if (uiTVTool* tool = root_->GetTVTool()) {
        tool->OnUpdate(0);
    }
    // An unknown or empty key gives null, which is passed on to both focus calls, and the event
    // still succeeds.
    GUI* widget = FindGui(std::string(fieldText(event->key)));
    root_->SetTVCircleFocus(widget);
    root_->SetTVKeyFocus(widget);
    return ClientResult::kOk;
}
