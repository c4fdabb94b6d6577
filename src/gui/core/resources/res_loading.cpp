// The resource manager: loading and preloading pictures and sounds through the engine.
#include "engine/audio/audio.h"
#include "engine/render/texture_cache.h"
#include "gui/core/resources/res_mgr.h"
#include "gui/core/scene/notify_to_gui.h"

namespace {

// A missing picture is logged, but the player gets no notice of it.
engine::Texture* loadQuietly(const std::string& file) {
    engine::TextureCache& cache = engine::TextureCache::instance();
    cache.setMissingFileNoticeEnabled(false);
    engine::Texture* texture = cache.load(file);
    cache.setMissingFileNoticeEnabled(true);
    return texture;
}

}  // namespace

engine::Texture* CResMgr::getTexture(std::string_view name) const {
    const auto file = textureFiles_.find(name);
    return file == textureFiles_.end() ? nullptr : loadQuietly(file->second);
}

bool CResMgr::preloadSound() const {
    for (const auto& [name, file] : soundFiles_) {
        engine::audio::preloadEffect(file);
    }
    return !soundFiles_.empty();
}

bool CResMgr::preloadAllTexture(const Names& animations, ILoadedTextureAsync* /*callback*/) const {
    for (const std::string& file : firstFrameFiles(animations)) {
        loadQuietly(file);
    }
    return true;
}

bool CResMgr::preloadAllTextureAsync(const Names& animations, ILoadedTextureAsync* callback) const {
    engine::TextureCache& cache = engine::TextureCache::instance();
    Names files = firstFrameFiles(animations);
    std::erase_if(files, [&cache](const std::string& file) { return cache.find(file) != nullptr; });
    if (files.empty()) {
        return false;
    }
    CNotifyToGUI* notifier = CNotifyToGUI::sharedNotifyToGUI();
    notifier->SetNumberOfTexture(static_cast<int>(files.size()));
    notifier->SetNumberOfLoadedTexture(0);
    notifier->SetLoadedCallBack(callback);
    for (const std::string& file : files) {
        cache.loadAsync(file, [notifier](engine::Texture* texture) { notifier->TextureLoaded(texture); });
    }
    return true;
}

CResMgr::Names CResMgr::firstFrameFiles(const Names& animations) const {
    Names files;
    for (const std::string& name : animations) {
        if (LPCSTR file = getAniFrameTexPath(name, 0)) {
            files.emplace(file);
        }
    }
    return files;
}
