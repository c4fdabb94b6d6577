#include "gui/config/record/layout_store.h"

#include <tinyxml.h>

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

const char* CLCFG::GetAttribute(const TiXmlElement* element, const char* name) {
    return element ? element->Attribute(name) : nullptr;
}
