#include "gui/config/load/layout_xml.h"

#include <tinyxml.h>

#include "base/format.h"
#include "engine/files/file_system.h"
#include "engine/files/xml.h"
#include "gui/config/record/cfg.h"

std::unique_ptr<TiXmlDocument> loadLayoutDocument(const std::string& file) {
    auto document = std::make_unique<TiXmlDocument>();
    if (!engine::loadXml(file, *document)) {
        CCfg::WriteBinderLog(formatText("[%s] Load XML Failed ! ", file.c_str()));
        return nullptr;
    }
    if (!document->RootElement()) {
        CCfg::WriteBinderLog(formatText("[%s] RootNode is Null ! ", file.c_str()));
        return nullptr;
    }
    return document;
}

const TiXmlDocument* templateDocument() {
    static std::string parsedText;
    static std::unique_ptr<TiXmlDocument> parsed;
    std::optional<std::string> text = engine::files::read(kTemplateFile);
    if (!text) {
        parsed.reset();
        CCfg::WriteBinderLog(formatText("[%s] Load XML Failed ! ", kTemplateFile));
        return nullptr;
    }
    if (!parsed || *text != parsedText) {
        parsed = std::make_unique<TiXmlDocument>();
        if (!engine::parseXml(*text, *parsed) || !parsed->RootElement()) {
            parsed.reset();
            CCfg::WriteBinderLog(formatText("[%s] Load XML Failed ! ", kTemplateFile));
            return nullptr;
        }
        parsedText = std::move(*text);
    }
    return parsed.get();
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
