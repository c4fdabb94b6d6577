// The vocabulary of the layout files, and the steps that all their loaders share.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CCfg;
class TiXmlDocument;
class TiXmlElement;

constexpr char kTemplateFile[] = "DUI.xml";
constexpr char kWidgetTag[] = "GUI";
constexpr char kUpdateTag[] = "UUI";
constexpr char kTemplateTag[] = "DUI";
// The id of an update block that matches every display, and of the update that applies in TV mode only.
constexpr char kTvUpdateId[] = "TV";

// A document that has a root element; otherwise null, and the file is named in the log.
std::unique_ptr<TiXmlDocument> loadLayoutDocument(const std::string& file);

// The templates' document. Lists append many items at a time, so it is parsed again only when the file's text has
// changed. Valid until the next call; null, and logged, when the file cannot be read.
const TiXmlDocument* templateDocument();

// "Key", else "Keyword", else null.
const char* keyOfElement(const TiXmlElement& element);

// Loads a screen of the file's document into the record. A failure is logged with the file and the key.
bool loadScreenRecord(CCfg& record, const TiXmlDocument& document, const std::string& file, const std::string& key);

// The child elements with that tag, in order.
std::vector<const TiXmlElement*> childElements(const TiXmlElement& parent, const char* tag);
