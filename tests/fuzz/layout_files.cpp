// Hands one text to every reader of the GUI library: as a layout, a template file, an animation file, a resource
// list and a compact animation key.
#include <fstream>
#include <string_view>

#include "base/log.h"
#include "engine/files/file_system.h"
#include "gui/config/load/layout_cache.h"
#include "gui/config/load/layout_xml.h"
#include "gui/config/record/cfg.h"
#include "gui/config/types/widget_types.h"
#include "gui/core/animation/animation_reader.h"
#include "gui/core/resources/res_mgr.h"
#include "support/common/paths.h"

namespace {

constexpr char kScreen[] = "S";

const TempFolder& folder() {
    static const TempFolder files;
    return files;
}

void applyUpdates(const CCfg& update, CCfg& screen) {
    for (const auto& [key, attributes] : update.GetUpdateMap()) {
        if (CCfg* record = screen.FindCfg(key)) {
            for (const CCfg::CfgAttribute& attribute : attributes) {
                record->UpdateAttribute(attribute.name, attribute.value);
            }
        }
    }
}

void readAsLayout() {
    if (CCfg* screen = cachedScreenRecord(kTemplateFile, kScreen, "")) {
        NameSet names;
        screen->FindRes(names);
        screen->FindDuiRes(names);
        CCfg().LoadDUI("T", "ITEM", screen, nullptr);
        if (const CCfg* update = cachedUpdateRecord(kTemplateFile, kScreen, "800-480")) {
            applyUpdates(*update, *screen);
        }
    }
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
    CLCFG::ms_GlobalDuiMap.clear();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    setLogSink({});
    engine::files::setFolders(folder().path(), folder().path());
    InitGuiCfg();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Under the template file's name, so that a layout finds its templates in the same text.
    std::ofstream(folder().path() + kTemplateFile, std::ios::binary) << text;
    readAsLayout();
    readAnimationFile(kTemplateFile);
    CResMgr().parseXML(kTemplateFile);
    parseCompactKey(text);
    return 0;
}
