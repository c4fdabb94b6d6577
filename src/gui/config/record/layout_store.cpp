#include "gui/config/record/layout_store.h"

#include <tinyxml.h>

#include <string_view>

#include "gui/config/types/widget_types.h"

tagSize CLCFG::ms_szRefSize;
std::string CLCFG::ms_strFullScreenGUI;
float CLCFG::ms_fRootScaleX = 1;
float CLCFG::ms_fRootScaleY = 1;
std::map<std::string, CfgTree> CLCFG::ms_RootCfgMap;
std::map<std::string, CLCFG::GolbalCfg> CLCFG::ms_GolbalCfgMap;
std::map<std::string, CfgTree> CLCFG::ms_UpdateCfgMap;
std::map<std::string, NameSet> CLCFG::ms_GlobalResMap;
std::map<std::string, std::string> CLCFG::ms_GlobalDuiMap;

void CfgTreeDeleter::operator()(CCfg* record) const {
    ReleaseSelfAndChildGUICfg(record);
}

// A record asks for every attribute it knows, most of which an element leaves out: names of another length are
// passed over without comparing their letters.
const char* CLCFG::GetAttribute(const TiXmlElement* element, const char* name) {
    if (!element || !name) {
        return nullptr;
    }
    const std::string_view wanted(name);
    for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute; attribute = attribute->Next()) {
        if (attribute->NameTStr() == wanted) {
            return attribute->Value();
        }
    }
    return nullptr;
}
