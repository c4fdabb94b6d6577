#include "gui/editor/history/layout_files.h"

#include <tinyxml.h>

#include "base/files.h"
#include "base/log.h"
#include "engine/files/xml.h"
#include "gui/config/load/layout_xml.h"
#include "gui/core/widget/gui_helpers.h"
#include "gui/core/widget/tv_mode.h"
#include "gui/editor/history/edit_history.h"

namespace {

constexpr char kWritableResources[] = "Resources";
constexpr char kAnimationFile[] = "GUIAnimation.xml";
constexpr char kTvModeAttribute[] = "TVMode";

bool parseFile(const std::string& path, TiXmlDocument& document) {
    const std::optional<std::string> text = readFile(path);
    return text && engine::parseXml(*text, document);
}

struct EditedFile {
    std::string path;  // the writable copy
    TiXmlDocument document;
};

// Loads the writable copy, else, once the writable folder exists, the copy among the resources.
void loadFile(const std::string& name, EditedFile& file) {
    const std::string folder = GetWritablePath(kWritableResources);
    file.path = folder + "/" + name;
    if (parseFile(file.path, file.document)) {
        return;
    }
    file.document.Clear();
    if (!LayoutSaving::CreateDirectory(folder) || !parseFile(GetFullPath(name.c_str()), file.document)) {
        WriteLog(0, "The editor cannot load %s", file.path.c_str());
        file.document.Clear();
    }
}

bool writeFile(const EditedFile& file) {
    TiXmlPrinter printer;
    printer.SetIndent("    ");
    file.document.Accept(&printer);
    if (replaceFile(file.path, printer.Str())) {
        return true;
    }
    WriteLog(0, "The editor cannot write %s", file.path.c_str());
    return false;
}

TiXmlElement* screenElement(TiXmlElement& root, const std::string& key, const char* tag, const std::string* id) {
    for (TiXmlElement* element = root.FirstChildElement(tag); element; element = element->NextSiblingElement(tag)) {
        const char* elementId = element->Attribute("ID");
        if (EditHistory::IdentityOf(element) == key && (!id || (elementId && *id == elementId))) {
            return element;
        }
    }
    return nullptr;
}

}  // namespace

bool LayoutSaving::SaveXMLToDUI(EditHistory& history) {
    if (history.GetHistoryDuiCount() == 0) {
        return false;
    }
    EditedFile file;
    loadFile(kTemplateFile, file);
    TiXmlElement* root = file.document.RootElement();
    if (!root || !history.SaveXML(root, true) || !writeFile(file)) {
        return false;
    }
    history.ConsumeFamily(true);
    return true;
}

bool LayoutSaving::SaveXMLToGUI(EditHistory& history) {
    SaveXMLToDUI(history);
    if (history.GetHistoryGuiCount() == 0) {
        return false;
    }
    EditedFile file;
    loadFile(ms_XMLFile, file);
    TiXmlElement* root = file.document.RootElement();
    TiXmlElement* screen = root ? screenElement(*root, ms_XMLKey, kWidgetTag, nullptr) : nullptr;
    if (!screen || !history.SaveXML(screen, false) || !writeFile(file)) {
        return false;
    }
    history.ConsumeFamily(false);
    return true;
}

bool LayoutSaving::SaveXMLToUUI(EditHistory& history, const std::string& id) {
    if (history.GetHistoryCount() == 0) {
        return false;
    }
    EditedFile file;
    loadFile(ms_XMLFile, file);
    TiXmlElement* root = file.document.RootElement();
    if (!root) {
        return false;
    }
    if (id == kTvUpdateId) {
        if (TVMode::ms_nTVMode != 0) {
            root->SetAttribute(kTvModeAttribute, std::to_string(TVMode::ms_nTVMode));
        } else {
            root->RemoveAttribute(kTvModeAttribute);
        }
    }
    TiXmlElement* container = screenElement(*root, ms_XMLKey, kUpdateTag, &id);
    if (!container) {
        TiXmlElement added(kUpdateTag);
        added.SetAttribute("Keyword", ms_XMLKey);
        added.SetAttribute("ID", id);
        container = root->InsertEndChild(added)->ToElement();
    }
    return history.SaveXMLToUUI(container, id) && writeFile(file);
}

bool LayoutSaving::SaveXMLToANI(EditHistory& history) {
    if (history.GetAniIDCount() == 0) {
        return false;
    }
    EditedFile file;
    loadFile(kAnimationFile, file);
    return history.SaveAniXML(file.document) && writeFile(file);
}

bool LayoutSaving::CreateDirectory(const std::string& folder) {
    return makeFolders(folder);
}
