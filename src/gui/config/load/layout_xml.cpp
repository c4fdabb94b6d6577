#include "gui/config/load/layout_xml.h"

#include <tinyxml.h>

#include <mutex>
#include <optional>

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

struct TemplateCache {
    std::mutex lock;
    std::string text;  // of the file when it was parsed
    std::shared_ptr<const TiXmlDocument> document;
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
    std::optional<std::string> text = engine::files::read(kTemplateFile);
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

std::vector<const TiXmlElement*> childElements(const TiXmlElement& parent, const char* tag) {
    std::vector<const TiXmlElement*> children;
    for (const TiXmlElement* child = parent.FirstChildElement(tag); child; child = child->NextSiblingElement(tag)) {
        children.push_back(child);
    }
    return children;
}
