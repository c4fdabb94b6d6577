#include "gui/config/load/layout_xml.h"

#include <sys/stat.h>
#include <tinyxml.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>

#include "base/files.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/files/file_system.h"
#include "engine/files/xml.h"
#include "gui/config/record/cfg.h"

namespace {

// Null, and logged, unless the document has a root element.
std::unique_ptr<TiXmlDocument> checked(std::unique_ptr<TiXmlDocument> document, bool loaded, const std::string& file) {
    if (!loaded) {
        CCfg::WriteBinderLog(formatText("[%s] Load XML Failed ! ", file.c_str()));
        return nullptr;
    }
    if (!document->RootElement()) {
        CCfg::WriteBinderLog(formatText("[%s] RootNode is Null ! ", file.c_str()));
        return nullptr;
    }
    return document;
}

// What the file system says of a file: a rewrite changes at least one of these, unless it comes within the same tick
// of the file clock as the write before it.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    int64_t modified = 0;  // nanoseconds
    int64_t changed = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

int64_t nanoseconds(const timespec& time) {
    return int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

std::optional<FileStamp> stampOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileStamp{status.st_dev, status.st_ino, status.st_size, nanoseconds(status.st_mtim),
                     nanoseconds(status.st_ctim)};
}

// A file last written this long ago cannot be written again within the tick of its last write, so its stamp stands
// for its text. The stamp of a file written more recently does not, and the file is read each time.
constexpr int64_t kSettledNanoseconds = 2'000'000'000;

bool isSettled(const FileStamp& stamp) {
    const int64_t now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return std::max(stamp.modified, stamp.changed) < now - kSettledNanoseconds;
}

struct TemplateCache {
    std::mutex lock;
    std::string path;  // where the file was found
    std::string text;  // of the file when it was parsed
    std::shared_ptr<const TiXmlDocument> document;
    // Taken before the text was last read and found the same, when the file had settled by then.
    std::optional<FileStamp> settled;
    // The file's answers (SameAnswers) when the document was last returned: the same answers give it again.
    uint64_t answers = 0;
    size_t parses = 0;
};

TemplateCache& templateCache() {
    static TemplateCache cache;
    return cache;
}

}  // namespace

std::unique_ptr<TiXmlDocument> loadLayoutDocument(const std::string& file) {
    auto document = std::make_unique<TiXmlDocument>();
    const bool loaded = engine::loadXml(file, *document);
    return checked(std::move(document), loaded, file);
}

std::shared_ptr<const TiXmlDocument> templateDocument() {
    TemplateCache& cache = templateCache();
    const std::lock_guard locked(cache.lock);
    const uint64_t answers = engine::files::SameAnswers::current();
    if (cache.document && answers != 0 && answers == cache.answers) {
        return cache.document;
    }
    cache.answers = 0;
    std::string path = engine::files::fullPath(kTemplateFile);
    // Before the reading, so that a write during it leaves a stamp that the next instance does not trust.
    const std::optional<FileStamp> stamp = stampOf(path);
    if (cache.document && stamp && stamp == cache.settled && path == cache.path) {
        cache.answers = answers;
        return cache.document;
    }
    cache.settled = std::nullopt;
    std::optional<std::string> text = readFile(path);
    if (!text) {
        WriteLog(0, "Cannot load %s: the file cannot be read", kTemplateFile);
        cache.document = nullptr;
        cache.text.clear();
        return checked(nullptr, false, kTemplateFile);
    }
    if (!cache.document || *text != cache.text) {
        auto document = std::make_unique<TiXmlDocument>();
        const bool parsed = engine::parseXml(*text, *document);
        ++cache.parses;
        if (!parsed) {
            WriteLog(0, "Cannot load %s (line %d): %s", kTemplateFile, document->ErrorRow(), document->ErrorDesc());
        }
        cache.document = checked(std::move(document), parsed, kTemplateFile);
        cache.text = cache.document ? std::move(*text) : std::string();
    }
    if (cache.document && stamp && isSettled(*stamp)) {
        cache.settled = stamp;
        cache.path = std::move(path);
    }
    cache.answers = cache.document ? answers : 0;
    return cache.document;
}

size_t templateDocumentParses() {
    TemplateCache& cache = templateCache();
    const std::lock_guard locked(cache.lock);
    return cache.parses;
}

const char* keyOfElement(const TiXmlElement& element) {
    const char* key = element.Attribute("Key");
    return key ? key : element.Attribute("Keyword");
}

bool loadScreenRecord(CCfg& record, const TiXmlDocument& document, const std::string& file, const std::string& key) {
    const bool loaded = record.Load(document.RootElement(), key);
    if (!loaded) {
        CCfg::WriteBinderLog(formatText("[%s, %s] Can't Find the Key ! ", file.c_str(), key.c_str()));
    }
    return loaded;
}

ChildElements::iterator ChildElements::begin() const {
    return {parent_.FirstChildElement(tag_), tag_};
}

ChildElements::iterator& ChildElements::iterator::operator++() {
    element_ = element_->NextSiblingElement(tag_);
    return *this;
}
