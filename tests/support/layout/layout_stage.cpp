/*
 * Drives a game view with the events a shell would send, and records the commands it reports back.
 * Building a screen writes the layout file, then sends the create event and the update event;
 * widgets are afterwards asked for by key. The layout maps and the TV mode are static, so the
 * destructor resets them for the next stage in the process.
 */
#include "support/layout/layout_stage.h"

#include <stdexcept>
#include <utility>

#include "base/format.h"
#include "base/text.h"
#include "gui/config/load/layout_cache.h"
#include "gui/config/load/layout_xml.h"
#include "gui/config/record/layout_store.h"
#include "gui/core/widget/tv_mode.h"

using namespace ClientInterface::EVENT::BASIC;

namespace {

template <typename Event>
Event screenEvent(const std::string& file, const std::string& key, const std::string& id) {
    Event event;
    copyToField(event.file, file);
    copyToField(event.key, key);
    copyToField(event.id, id);
    return event;
}

}  // namespace

int RecordingShell::QueryInterface(void** out) {
    *out = static_cast<IGameShell*>(this);
    return ClientResult::kOk;
}

// Only a readable EventChildCmd is recorded; anything else gets kFailed and leaves the list alone.
int RecordingShell::Invoke(IClientUnknown* /*sender*/, UINT id, const char* data, UINT length) {
    const auto event = readEvent<Event>(data, length);
    if (id != Event::kId || !event) {
        return ClientResult::kFailed;
    }
    commands.push_back({std::string(fieldText(event->key)), event->command, event->wparam, event->lparam});
    if (onCommand) {
        onCommand(*reinterpret_cast<const Event*>(data));
    }
    return ClientResult::kOk;
}

std::string RecordingShell::takeCommands() {
    return describeCommands(std::exchange(commands, {}));
}

LayoutStage::LayoutStage(int width, int height) : GuiStage(width, height) {
    CreateClientInterfaceEx(&view_);
    view_->Create(static_cast<GUI*>(&root()));
}

LayoutStage::~LayoutStage() {
    // The view goes first, while the root it was created on still has its children; the caches are
    // emptied after the widgets are gone.
    releaseView();
    root().RemoveAllChilds(TRUE);
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
    CLCFG::ms_GlobalResMap.clear();
    CLCFG::ms_GlobalDuiMap.clear();
    TVMode::ms_nTVMode = 0;
}

void LayoutStage::releaseView() {
    if (view_) {
        // The pointer is cleared as Release is called, so the destructor's call does nothing when
        // a test has released the view already. No event can be sent afterwards.
        std::exchange(view_, nullptr)->Release();
    }
}

int LayoutStage::buildScreen(const std::string& widgets, bool tvMode) {
    writeFile(kFile, formatText(R"(<Layout TVMode="%d"><GUI Key="%s">%s</GUI></Layout>)", tvMode ? TVMode::kOn : 0,
                                kScreen, widgets.c_str()));
    return openScreen();
}

int LayoutStage::openScreen(const std::string& file, const std::string& key, const std::string& id) {
    const int created = send(screenEvent<EventCreateCfgGui>(file, key, id));
    // Without a created screen there is no update, and the create event's answer is returned.
    return created == ClientResult::kOk ? updateScreen(file, key, id) : created;
}

int LayoutStage::updateScreen(const std::string& file, const std::string& key, const std::string& id) {
    return send(screenEvent<EventUpdateCfgGui>(file, key, id));
}

void LayoutStage::writeTemplates(const std::string& templates) const {
    writeFile(kTemplateFile, "<Templates>" + templates + "</Templates>");
}

GUI* LayoutStage::askForWidget(const std::string& key) {
    EventGetCfgGui event;
    copyToField(event.key, key);
    // The event is passed by address, and the view's answer is read back from its widget field.
    send(event);
    return event.widget;
}

void LayoutStage::tapWidget(const std::string& key) {
    const GUI* target = askForWidget(key);
    if (!target) {
        throw std::logic_error("no widget is keyed " + key);
    }
    Rect box;
    target->GetWorldRectInScale(box);
    // A box from (10,10) to (90,50) is tapped at (50,30).
    tap(box.left + box.width() / 2, box.top + box.height() / 2);
}

CBinder& LayoutStage::screen() const {
    // Goes from the last child backwards, so of several screens the last one is returned.
    for (GUI* child = root().GetPrevChild(nullptr); child; child = root().GetPrevChild(child)) {
        if (auto* binding = dynamic_cast<CBinder*>(child)) {
            return *binding;
        }
    }
    throw std::logic_error("no screen is built");
}
