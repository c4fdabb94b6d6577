// The resource manager: loading and preloading pictures and sounds through the engine.
#include <algorithm>
#include <filesystem>

#include "base/files.h"
#include "engine/audio/audio.h"
#include "engine/files/file_system.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "gui/core/resources/res_mgr.h"
#include "gui/core/scene/notify_to_gui.h"

namespace {

// A missing picture is logged, but the player gets no notice of it.
engine::Texture* loadQuietly(const std::string& file) {
    engine::TextureCache& cache = engine::TextureCache::instance();
    // The notice is a setting of the shared cache, so it is off for this one load only. Afterwards
    // it is on, whatever it was before.
    cache.setMissingFileNoticeEnabled(false);
    engine::Texture* texture = cache.load(file);
    cache.setMissingFileNoticeEnabled(true);
    return texture;
}

// The first file of that name in the folders below the folder, in the order in which they are listed; empty when
// there is none. Linked folders are not entered.
std::string findFileBelow(const std::string& folder, std::string_view fileName) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    // An error ends the walk instead of throwing. A missing folder sets it at once, and the result
    // is then empty.
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        // Depth 0 is the folder itself, where the caller has already tried the name, so only
        // deeper entries count.
        if (entry.depth() > 0 && entry->path().filename() == fileName && entry->is_regular_file(error)) {
            return entry->path().string();
        }
    }
    return {};
}

}  // namespace

engine::Texture* CResMgr::getTexture(std::string_view name) const {
    const auto file = textureFiles_.find(name);
    // Null can mean an unknown name as well as a picture that did not load.
    return file == textureFiles_.end() ? nullptr : loadQuietly(file->second);
}

bool CResMgr::preloadSound() const {
    for (const auto& [name, file] : soundFiles_) {
        engine::audio::preloadEffect(file);
    }
    // Tells whether the lists name any sound, not whether the preloading worked.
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
    // Files that are in the cache need no loading and must not be counted. When none is left, the
    // answer is false and the callback is not registered.
    std::erase_if(files, [&cache](const std::string& file) { return cache.find(file) != nullptr; });
    if (files.empty()) {
        return false;
    }
    // Total, counter and callback are set before the first request, so that TextureLoaded finds
    // them ready however soon it comes.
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
        // Skips an animation that is unknown or has no frames, and one whose first frame names an
        // unlisted texture.
        if (LPCSTR file = getAniFrameTexPath(name, 0)) {
            files.emplace(file);
        }
    }
    return files;
}

bool CResMgr::defineWritablePicture(std::string_view fileName) {
    // A name that is known from the lists or from an earlier call keeps its animation; the disk is
    // not looked at.
    if (existAnimate(fileName)) {
        return true;
    }
    constexpr std::string_view kPictureTypes[] = {".png", ".jpg", ".jpeg"};
    const bool picture = std::any_of(std::begin(kPictureTypes), std::end(kPictureTypes),
                                     [fileName](std::string_view type) { return fileName.ends_with(type); });
    // The endings are compared with case, so "a.PNG" is refused. Only a bare file name will do,
    // because findFileBelow compares it with single names.
    if (!picture || fileName.find_first_of("/\\") != std::string_view::npos || !isSafeRelativePath(fileName)) {
        return false;
    }
    const std::string folder = engine::files::writableFolder() + "Resources/";
    std::string path = folder + std::string(fileName);
    engine::Texture* texture = loadQuietly(path);
    if (!texture) {
        // The resource board offers the pictures of sub-folders by their bare names too: the first of that name.
        path = findFileBelow(folder, fileName);
        texture = path.empty() ? nullptr : loadQuietly(path);
    }
    // Nothing has been registered up to here, so a failed call leaves no entry behind and a later
    // one looks for the file again.
    if (!texture) {
        return false;
    }
    const std::string name(fileName);
    textureFiles_.emplace(name, path);
    auto still = std::make_unique<Animate>();
    still->size = {texture->size().width, texture->size().height};
    AniFrame frame;
    frame.textureName = name;
    frame.rect = {0, 0, still->size.width, still->size.height};
    // A frame starts with opacity 0, so the picture would be invisible without this.
    frame.alpha = 0xFF;
    still->frames.push_back(frame);
    addAnimate(name, std::move(still));
    return true;
}
