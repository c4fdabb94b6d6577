/*
 * Maps resolved paths to textures and fills the map either at once or through a loader thread. An
 * asynchronous request waits in requests_ under its number while the loader decodes its file; the
 * result is posted to the main thread, where report() stores the texture and calls back. Only the
 * loader's queue is shared between threads, under its mutex; the maps are left to the main thread.
 */
#include "engine/render/texture_cache.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "base/log.h"
#include "engine/app/application.h"
#include "engine/core/main_thread.h"
#include "engine/files/file_system.h"
#include "engine/render/renderer.h"

namespace engine {

// Decodes the requested files one after the other, and posts each result to the GL thread.
class TextureCache::Loader {
public:
    // A decode under way is finished first, since the thread looks at stopping_ only between jobs.
    // Jobs still queued are dropped.
    ~Loader() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    // An empty path only keeps the request's place in the order.
    void add(uint64_t request, std::string fullPath) {
        const std::lock_guard lock(mutex_);
        jobs_.push_back({request, std::move(fullPath)});
        changed_.notify_all();
    }

    void waitUntilIdle() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return jobs_.empty(); });
    }

private:
    struct Job {
        uint64_t request;
        std::string fullPath;
    };

    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) {
                return;
            }
            // Copied, because the job stays in the queue during the decode, and the lock is
            // released so that add() need not wait for it.
            const Job job = jobs_.front();
            lock.unlock();
            // The capture is evaluated here, so the decoding happens on this thread and only the
            // body runs on the main thread.
            postToMainThread([request = job.request, image = loadTextureImage(job.fullPath)]() mutable {
                instance().report(request, std::move(image));
            });
            lock.lock();
            // Removed only once its result is posted, so an empty queue tells waitUntilIdle() that
            // every report is on its way.
            jobs_.pop_front();
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    // Shared by the loader thread and waitUntilIdle(), which wait for different things, hence
    // notify_all() throughout.
    std::condition_variable changed_;
    std::deque<Job> jobs_;  // the first is being decoded
    bool stopping_ = false;
    // Declared last, so that the mutex, the queue and the flag exist before the thread starts
    // using them.
    std::thread thread_{&Loader::run, this};
};

TextureCache::TextureCache() = default;

// Defined here, where Loader is a complete type, as the unique_ptr to it requires.
TextureCache::~TextureCache() = default;

TextureCache& TextureCache::instance() {
    static auto* const cache = new TextureCache;
    return *cache;
}

// Sprites ask for the same few pictures again and again, so a known path is looked at where it is kept.
Texture* TextureCache::load(const std::string& file) {
    std::string scratch;
    const std::string& fullPath = files::fullPath(file, scratch);
    if (Texture* cached = findPath(fullPath)) {
        return cached;
    }
    const std::string path = fullPath;
    return store(file, path, loadTextureImage(path));
}

Texture* TextureCache::find(const std::string& file) const {
    std::string scratch;
    return findPath(files::fullPath(file, scratch));
}

void TextureCache::loadAsync(const std::string& file, Loaded loaded) {
    if (!loader_) {
        loader_ = std::make_unique<Loader>();
    }
    const std::string fullPath = files::fullPath(file);
    Texture* cached = findPath(fullPath);
    // The request holds its own reference to a cached texture, so forget() or removeUnused() can't
    // destroy it before the report. Such a request still passes through the loader, to be reported
    // in its turn.
    requests_[nextRequest_] = {file, fullPath, cached, std::move(loaded)};
    loader_->add(nextRequest_++, cached ? std::string() : fullPath);
}

void TextureCache::waitForLoads() {
    if (loader_) {
        loader_->waitUntilIdle();
    }
}

void TextureCache::forget(const std::string& file) {
    textures_.erase(files::fullPath(file));
}

void TextureCache::removeUnused() {
    // A count of 1 is the map's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::clear() {
    // The loader goes first, so nothing more is posted. Reports already posted find no request and
    // do nothing; as nextRequest_ is not reset, they can't be taken for later ones.
    loader_.reset();
    requests_.clear();
    textures_.clear();
}

Texture* TextureCache::findPath(const std::string& fullPath) const {
    const auto found = textures_.find(fullPath);
    return found == textures_.end() ? nullptr : found->second.get();
}

Texture* TextureCache::store(const std::string& file, const std::string& fullPath, std::optional<Image> image) {
    const RefPtr<Texture> texture = image ? Texture::fromFileImage(std::move(*image), fullPath) : nullptr;
    if (!texture) {
        const bool exists = files::exists(fullPath);
        const bool isNotice = missingFileNotice_ && !exists;
        WriteLog(0, "%sCannot load the picture %s", isNotice ? "Notice: a file is missing. " : "", file.c_str());
        // A picture that came with the game and cannot be read leaves its screens empty.
        if (exists && fullPath.starts_with(files::assetsFolder())) {
            Application::instance().fail(fullPath + " is damaged: reinstall the game");
        }
        return nullptr;
    }
    // Now, so that a preloaded texture costs the frame that first shows it nothing.
    if (Renderer::instance().context() != 0) {
        texture->bind();
    }
    return textures_[fullPath] = texture;
}

void TextureCache::report(uint64_t request, std::optional<Image> image) {
    // Taken out of the map before the callback runs, so the callback may make new requests or
    // clear the cache while this one stays alive in entry.
    const auto entry = requests_.extract(request);
    if (entry.empty()) {
        return;
    }
    const Request& waiting = entry.mapped();
    // The path is looked up again because an earlier request or a load() may have stored it
    // meanwhile. Of two requests for one new file, the second gets the first's texture and its own
    // image is discarded.
    Texture* texture = waiting.cached ? waiting.cached.get() : findPath(waiting.fullPath);
    if (!texture) {
        texture = store(waiting.file, waiting.fullPath, std::move(image));
    }
    if (waiting.loaded) {
        waiting.loaded(texture);
    }
}

}  // namespace engine
