// Reading records from XML: screens, template instances and update blocks.
#include <tinyxml.h>

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "base/base_func.h"
#include "base/format.h"
#include "gui/config/load/layout_xml.h"
#include "gui/config/record/typed_cfg.h"
#include "gui/config/types/widget_types.h"
#include "gui/core/widget/tv_mode.h"

namespace {

// Makes an element the one that a record reads, for as long as the scope lasts.
class ElementScope {
public:
    ElementScope(CCfg& record, const TiXmlElement& element) : store_(*record.GetLpCfg()) { store_.element = &element; }
    ~ElementScope() { store_.element = nullptr; }
    ElementScope(const ElementScope&) = delete;
    ElementScope& operator=(const ElementScope&) = delete;

private:
    CLCFG& store_;
};

bool textIs(const char* text, std::string_view wanted) {
    return text && text == wanted;
}

void logFailure(const CCfg& record, const char* what) {
    CCfg::WriteBinderLog(formatText("[%s] %s", record.GetSelfInfo().c_str(), what));
}

bool loadSelfOrLog(CCfg& record, const std::string& prefix) {
    const bool loaded = record.LoadSelf(prefix);
    if (!loaded) {
        logFailure(record, "Load Node Failed ! ");
    }
    return loaded;
}

// The records of each template as its first instance was loaded from the template document, with keys that carry no
// instance key. Loading a template again gives the same records, with the same keys under another instance key, so
// the later instances are copies; a document parsed anew starts the set again. Only a template whose records took
// their keys from the instance key and their elements alone is kept (keyedByInstance).
struct TemplateRecords {
    std::shared_ptr<const TiXmlDocument> document;
    std::map<std::string, CfgTree, std::less<>> trees;
};

TemplateRecords& templateRecords(const std::shared_ptr<const TiXmlDocument>& document) {
    static TemplateRecords records;
    if (records.document != document) {
        records.trees.clear();
        records.document = document;
    }
    return records;
}

// The "DUI" element of the type, or null.
const TiXmlElement* findTemplate(const TiXmlDocument& document, const std::string& type) {
    for (const TiXmlElement* definition : childElements(*document.RootElement(), kTemplateTag)) {
        if (textIs(definition->Attribute("Type"), type)) {
            return definition;
        }
    }
    return nullptr;
}

// True when every record of the tree has the key that its element's own key (or the empty key of a new record) and the
// instance key make, so that a copy moved to another instance key has the key that loading under that key gives. A
// record class that sets a key of its own while it loads makes a record with another key. Under the empty instance
// key such a key looks like any other, so it is told apart by its element, not by its form.
bool keyedByInstance(const CCfg& record, const TiXmlElement& element, const std::string& instanceKey) {
    const std::string own(textOrEmpty(keyOfElement(element)));
    if (record.GetKey() != (instanceKey.empty() ? own : instanceKey + "/" + own)) {
        return false;
    }
    const std::vector<CCfg*>& children = record.GetChildren();
    size_t index = 0;
    for (const TiXmlElement* child : childElements(element, kWidgetTag)) {
        if (index == children.size() || !children[index] || !keyedByInstance(*children[index], *child, instanceKey)) {
            return false;
        }
        ++index;
    }
    return index == children.size();
}

// Moves a record's key from one instance key to another: `from` is taken off and `to` put on, each with its "/", as
// loading with a prefix puts it on. False when the key does not begin with `from`.
bool rekey(std::string& key, const std::string& from, const std::string& to) {
    const size_t cut = from.empty() ? 0 : from.size() + 1;
    if (cut > 0 && (key.size() < cut || !key.starts_with(from) || key[from.size()] != '/')) {
        return false;
    }
    if (to.empty()) {
        key.erase(0, cut);
    } else {
        key.reserve(key.size() - cut + to.size() + 1);
        key.replace(0, cut, to).insert(to.size(), 1, '/');
    }
    return true;
}

// A copy of the record and its subtree, each key moved from the instance key `from` to `to`, linked under `parent`
// (or a tree of its own) but not among its children. Null when a record cannot be copied.
CfgTree copyRecords(const CCfg& record, CCfg* parent, const std::string& from, const std::string& to) {
    CfgTree copy(CopyGUICfg(record));
    if (!copy || !rekey(copy->GetLpCfg()->key, from, to)) {
        return nullptr;
    }
    copy->SetRootCfg(parent ? parent->GetRootCfg() : copy.get());
    copy->SetParentCfg(parent);
    std::vector<CCfg*>& children = copy->GetChildren();
    children.reserve(record.GetChildren().size());
    for (const CCfg* child : record.GetChildren()) {
        CfgTree childCopy = child ? copyRecords(*child, copy.get(), from, to) : nullptr;
        if (!childCopy) {
            return nullptr;
        }
        children.push_back(childCopy.release());
    }
    return copy;
}

void collectTemplateResources(const TiXmlElement& element, NameSet& names) {
    if (const char* resource = element.Attribute("Res")) {
        names.insert(resource);
    }
    for (const TiXmlElement* child = element.FirstChildElement(kWidgetTag); child;
         child = child->NextSiblingElement()) {
        collectTemplateResources(*child, names);
    }
}

}  // namespace

bool CCfg::Load(const std::string& file, const std::string& key) {
    const auto document = loadLayoutDocument(file);
    return document && loadScreenRecord(*this, *document, file, key);
}

bool CCfg::Load(const TiXmlElement* root, const std::string& key) {
    ReleaseChildren();
    Attribute(CLCFG::GetAttribute(root, "TVMode"), TVMode::ms_nTVMode, 0);
    if (!root) {
        return false;
    }
    for (const TiXmlElement* screen : childElements(*root, kWidgetTag)) {
        if (textIs(keyOfElement(*screen), key)) {
            return loadScreen(*screen, key);
        }
    }
    return false;
}

bool CCfg::loadScreen(const TiXmlElement& screen, const std::string& key) {
    const ElementScope reading(*this, screen);
    SetRootCfg(this);
    SetParentCfg(nullptr);
    GetAttribute("RefSize", CLCFG::ms_szRefSize, CLCFG::ms_szRefSize);
    GetAttribute("FullScreenGUI", CLCFG::ms_strFullScreenGUI, "");
    CLCFG::ms_GlobalDuiMap.try_emplace(key, textOrEmpty(GetAttribute("DuiKeys")));
    return loadSelfOrLog(*this, "") && LoadChildren("");
}

bool CCfg::LoadChildren(const std::string& prefix) {
    if (!checkElement()) {
        return false;
    }
    for (const TiXmlElement* element : childElements(*store_->element, kWidgetTag)) {
        CfgTree child = loadChild(*element, *this, prefix);
        if (!child) {
            return false;
        }
        children_.push_back(child.release());
    }
    return true;
}

// The whole subtree of an element, linked to `parent` but not yet among its children.
CfgTree CCfg::loadChild(const TiXmlElement& element, CCfg& parent, const std::string& prefix) const {
    const char* type = element.Attribute("Type");
    if (!type) {
        logFailure(*this, "Child Node With Error Type ! No Type!");
        return nullptr;
    }
    CfgTree child(CreateGUICfg(type));
    if (!child) {
        logFailure(*this, formatText("Child Node CreateGUICfg Failed ! Error Type = \"%s\" ! ", type).c_str());
        return nullptr;
    }
    child->SetRootCfg(parent.GetRootCfg());
    child->SetParentCfg(&parent);

    const ElementScope reading(*child, element);
    if (!loadSelfOrLog(*child, prefix)) {
        return nullptr;
    }
    if (!child->LoadChildren(prefix)) {
        logFailure(*child, "Load Child Node Failed ! ");
        return nullptr;
    }
    return child;
}

bool CCfg::checkElement() const {
    if (!store_->element) {
        logFailure(*this, "pElem is Null ! ");
    }
    return store_->element != nullptr;
}

bool CCfg::LoadDUI(const std::string& type, const std::string& key, CCfg* parent, CCfg* after) {
    const auto document = parent ? templateDocument() : nullptr;
    if (!document) {
        return false;
    }
    TemplateRecords& templates = templateRecords(document);
    CfgTree instance;
    if (const auto made = templates.trees.find(type); made != templates.trees.end()) {
        instance = copyRecords(*made->second, parent, "", key);
    }
    if (!instance) {
        const TiXmlElement* definition = findTemplate(*document, type);
        const TiXmlElement* widget = definition ? definition->FirstChildElement(kWidgetTag) : nullptr;
        if (definition && !widget) {
            logFailure(*this, "Load Node Failed ! ");
        }
        instance = widget ? loadTemplate(*widget, type, key, *parent) : nullptr;
        if (!instance) {
            return false;
        }
        // Every instance of a template with a record that set a key of its own is loaded from the document.
        CfgTree made = keyedByInstance(*instance, *widget, key) ? copyRecords(*instance, nullptr, key, "") : nullptr;
        if (made) {
            templates.trees.insert_or_assign(type, std::move(made));
        } else {
            templates.trees.erase(type);
        }
    }
    loadedInstance_ = instance.get();
    InsertCfg(parent, instance.release(), after);
    return true;
}

// The instance of the template whose root widget is the element, linked to `parent` but not yet among its children.
CfgTree CCfg::loadTemplate(const TiXmlElement& widget, const std::string& type, const std::string& key,
                           CCfg& parent) const {
    CfgTree instance = loadChild(widget, parent, key);
    if (instance) {
        instance->SetDui(TRUE);
        instance->SetDuiType(type);
    }
    return instance;
}

bool CCfg::FindDuiRes(NameSet& names) {
    const auto listed = CLCFG::ms_GlobalDuiMap.find(GetKey());
    const auto document = listed != CLCFG::ms_GlobalDuiMap.end() ? templateDocument() : nullptr;
    if (!document) {
        return false;
    }
    CBaseFunc::Texts types;
    CBaseFunc::stovs(listed->second, ",", types);
    for (const TiXmlElement* definition : childElements(*document->RootElement(), kTemplateTag)) {
        const char* type = definition->Attribute("Type");
        const TiXmlElement* widget = definition->FirstChildElement(kWidgetTag);
        if (type && widget && std::find(types.begin(), types.end(), type) != types.end()) {
            collectTemplateResources(*widget, names);
        }
    }
    return true;
}

bool CCfg::Update(const std::string& file, const std::string& key, const std::string& id) {
    ReleaseChildren();
    const auto document = loadLayoutDocument(file);
    if (!document) {
        return false;
    }
    for (const TiXmlElement* block : childElements(*document->RootElement(), kUpdateTag)) {
        const char* blockId = block->Attribute("ID");
        if (textIs(keyOfElement(*block), key) && (textIs(blockId, id) || textIs(blockId, kTvUpdateId))) {
            const ElementScope reading(*this, *block);
            LoadUpdate();
            break;
        }
    }
    return true;
}

bool CCfg::LoadUpdate() {
    if (!checkElement()) {
        return false;
    }
    for (const TiXmlElement* change : childElements(*store_->element, kUpdateTag)) {
        const char* key = keyOfElement(*change);
        if (!key || updates_.contains(key)) {
            continue;
        }
        std::vector<CfgAttribute>& attributes = updates_[key];
        for (const TiXmlAttribute* attribute = change->FirstAttribute(); attribute; attribute = attribute->Next()) {
            attributes.push_back({attribute->Name(), attribute->Value()});
        }
    }
    return true;
}
