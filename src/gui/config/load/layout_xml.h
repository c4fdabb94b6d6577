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

// The document of the templates. Every template instance reads it, so it is parsed once and shared for as long as
// the file holds the same text; a file rewritten (by the editor, or by a resource pack) is parsed again at the next
// instance. The text is not even read again while the file system tells of no change to a file that was last written
// some seconds before it was read, nor looked at again within one build (engine::files::SameAnswers), which goes on
// with the templates it started with. Null, and logged as above, while it cannot be loaded.
std::shared_ptr<const TiXmlDocument> templateDocument();
// How often the template document has been parsed in this process.
size_t templateDocumentParses();

// "Key", else "Keyword", else null.
const char* keyOfElement(const TiXmlElement& element);

// Loads a screen of the file's document into the record. A failure is logged with the file and the key.
bool loadScreenRecord(CCfg& record, const TiXmlDocument& document, const std::string& file, const std::string& key);

// The child elements with that tag, in order, read from the document as the loop goes.
class ChildElements {
public:
    class iterator {
    public:
        iterator(const TiXmlElement* element, const char* tag) : element_(element), tag_(tag) {}
        const TiXmlElement* operator*() const { return element_; }
        iterator& operator++();
        bool operator==(const iterator& other) const { return element_ == other.element_; }

    private:
        const TiXmlElement* element_;
        const char* tag_;
    };

    ChildElements(const TiXmlElement& parent, const char* tag) : parent_(parent), tag_(tag) {}
    iterator begin() const;
    iterator end() const { return {nullptr, tag_}; }

private:
    const TiXmlElement& parent_;
    const char* tag_;
};

inline ChildElements childElements(const TiXmlElement& parent, const char* tag) {
    return {parent, tag};
}
