/*
 * Keeps loaded screens and update blocks in static maps of CLCFG, which own the records; callers
 * get plain pointers. Screens enter either in bulk through GUIConfigLoadFile or singly on a miss
 * in cachedScreenRecord. Loading a screen also sets static screen attributes, so these are saved
 * beside the record and put back on a hit.
 */
#include "gui/config/load/layout_cache.h"

#include <tinyxml.h>

#include "gui/config/load/layout_xml.h"
#include "gui/config/record/cfg.h"
#include "gui/config/types/widget_types.h"

namespace {

constexpr tagSize kDefaultRefSize(960, 640);

// Saves the screen attributes just loaded with the record. An earlier entry stays, and is the one returned.
CCfg* cacheScreen(const std::string& cacheKey, CfgTree record) {
    CLCFG::ms_GolbalCfgMap.try_emplace(cacheKey, CLCFG::GolbalCfg{CLCFG::ms_szRefSize, CLCFG::ms_strFullScreenGUI});
    // If the key is taken, try_emplace leaves the new record unmoved and it is freed on return, so
    // pointers handed out earlier stay valid.
    return CLCFG::ms_RootCfgMap.try_emplace(cacheKey, std::move(record)).first->second.get();
}

void restoreScreenAttributes(const std::string& cacheKey) {
    if (const auto saved = CLCFG::ms_GolbalCfgMap.find(cacheKey); saved != CLCFG::ms_GolbalCfgMap.end()) {
        CLCFG::ms_szRefSize = saved->second.refSize;
        CLCFG::ms_strFullScreenGUI = saved->second.fullScreenGui;
    }
}

}  // namespace

bool GUIConfigLoadFile(const std::string& file, const std::vector<std::string>& keys) {
    const auto document = loadLayoutDocument(file);
    if (!document) {
        return false;
    }
    // Never balanced: the cached records count as a user of the record factory.
    InitGuiCfg();
    for (const std::string& key : keys) {
        // Loading uses the current value as the default for a screen without a RefSize, so without
        // this reset such a screen would inherit the size of the one before it.
        CLCFG::ms_szRefSize = kDefaultRefSize;
        CfgTree record(CreateGUICfg(kPlainWidgetType));
        if (!record) {
            return false;
        }
        if (!loadScreenRecord(*record, *document, file, key)) {
            continue;
        }
        NameSet resources;
        record->FindRes(resources);
        // Needs the DuiKeys that loading the screen has put into ms_GlobalDuiMap, so it must
        // follow the load.
        record->FindDuiRes(resources);
        CLCFG::ms_GlobalResMap.try_emplace(key, std::move(resources));
        // No id is part of this key, so a cachedScreenRecord call that passes one looks under a
        // different key.
        cacheScreen(file + key, std::move(record));
    }
    // Reached even if some screens failed, so true does not promise that every key is cached.
    return true;
}

void GUIConfigRemoveCache() {
    // The update records and resource sets are in other maps and stay.
    CLCFG::ms_GolbalCfgMap.clear();
    CLCFG::ms_RootCfgMap.clear();
}

CCfg* cachedScreenRecord(const std::string& file, const std::string& key, const std::string& id) {
    // A miss needs this as the loader's default; a hit replaces it with the saved size.
    CLCFG::ms_szRefSize = kDefaultRefSize;
    const std::string cacheKey = file + key + id;
    if (const auto cached = CLCFG::ms_RootCfgMap.find(cacheKey); cached != CLCFG::ms_RootCfgMap.end()) {
        restoreScreenAttributes(cacheKey);
        return cached->second.get();
    }
    CfgTree record(CreateGUICfg(kPlainWidgetType));
    return record && record->Load(file, key) ? cacheScreen(cacheKey, std::move(record)) : nullptr;
}

CCfg* cachedUpdateRecord(const std::string& file, const std::string& key, const std::string& id) {
    const std::string cacheKey = file + key;
    auto cached = CLCFG::ms_UpdateCfgMap.find(cacheKey);
    if (cached == CLCFG::ms_UpdateCfgMap.end()) {
        CfgTree record(new CCfg);
        // Update fails only when the document cannot be loaded. If no block matches, an empty
        // record is cached and the file is not read again for this key.
        if (!record->Update(file, key, id)) {
            return nullptr;
        }
        cached = CLCFG::ms_UpdateCfgMap.emplace(cacheKey, std::move(record)).first;
    }
    return cached->second.get();
}
