// The textures of picture files, one for each resolved path. GL thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace engine {

class TextureCache {
public:
    // The texture is null when the load failed.
    using Loaded = std::function<void(Texture* texture)>;

    static TextureCache& instance();

    // The cache holds the result. A missing or damaged file gives null, is logged by name, and is not remembered.
    Texture* load(const std::string& file);
    // Never loads.
    Texture* find(const std::string& file) const;
    // Decodes on the loader thread. Reports exactly once, between frames, in the order of the requests, and never
    // inside the call.
    void loadAsync(const std::string& file, Loaded loaded);
    // Blocks until every request has been decoded. Their reports follow before the next frame.
    void waitForLoads();

    // Lets go of the texture of that file, so that the next load reads the file again. Sprites keep theirs.
    void forget(const std::string& file);
    // Destroys at once the textures that only the cache holds.
    void removeUnused();
    // Lets go of every texture, and drops the waiting requests unreported.
    void clear();

    // Whether a missing file is logged as a notice for the player's attention; it is logged plainly otherwise.
    bool isMissingFileNoticeEnabled() const { return missingFileNotice_; }
    void setMissingFileNoticeEnabled(bool enabled) { missingFileNotice_ = enabled; }

private:
    class Loader;

    TextureCache();
    ~TextureCache();
    Texture* findPath(const std::string& fullPath) const;
    Texture* store(const std::string& file, const std::string& fullPath, std::optional<Image> image);
    void report(uint64_t request, std::optional<Image> image);

    struct Request {
        std::string file;
        std::string fullPath;
        RefPtr<Texture> cached;
        Loaded loaded;
    };

    std::map<std::string, RefPtr<Texture>> textures_;
    std::map<uint64_t, Request> requests_;
    uint64_t nextRequest_ = 0;
    std::unique_ptr<Loader> loader_;
    bool missingFileNotice_ = true;
};

}  // namespace engine
