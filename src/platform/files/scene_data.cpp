// The scene data file: local groups, texts, resource lists and a few settings of the screens.
#include "bridge/msg_box_invoke.h"
#include "engine/files/xml.h"
#include "platform/files/file_manager.h"
#include "platform/files/xml_elements.h"
#include "platform/lookup.h"
#include "platform/model/game_data.h"

namespace {

CGameData::Texts childTexts(const TiXmlElement& entry, const char* attribute) {
    CGameData::Texts texts;
    for (const TiXmlElement* child : childrenOf(entry)) {
        if (const char* text = child->Attribute(attribute)) {
            texts.emplace_back(text);
        }
    }
    return texts;
}

void readLocalGroups(const TiXmlElement& entry, CGameData& data) {
    std::vector<TLOCALGROUPINFO> groups;
    for (const TiXmlElement* group : childrenOf(entry)) {
        groups.push_back({.caption = textOf(*group, "caption"),
                          .name = textOf(*group, "groupname"),
                          .info = textOf(*group, "info"),
                          .base = textOf(*group, "base"),
                          .limit = textOf(*group, "limit"),
                          .groupId = integerOf(*group, "groupid"),
                          .kind = integerOf(*group, "kind", TGROUPDATA::kOnlineGroup),
                          .subKind = integerOf(*group, "subkind"),
                          .onlineCount = integerOf(*group, "onlinecnt")});
    }
    data.SetLocalGroupInfos(std::move(groups));
}

void readHideSigns(const TiXmlElement& entry, CGameData& data) {
    if (textOf(entry, "value") == kSwitchOn) {
        data.SetLocalHideSign(childTexts(entry, "hideSign"));
    }
}

void readBank(const TiXmlElement& entry, CGameData& data) {
    for (const TiXmlElement* child : childrenOf(entry)) {
        data.SetBankMinimumNumber(integerOf(*child, "minimum", data.GetBankMinimumNumber()));
        data.SetBankFineTuneNumber(integerOf(*child, "fineTuneNumber", data.GetBankFineTuneNumber()));
    }
}

void readResourceNames(const TiXmlElement& entry, CGameData& data) {
    CGameData::Texts names;
    for (const std::string& list : childTexts(entry, "value")) {
        const CGameData::Texts listed = split(list, ",");
        names.insert(names.end(), listed.begin(), listed.end());
    }
    data.SetResNames(std::move(names));
}

std::string demandText(const TiXmlElement& area, const char* attribute, const char* complaint) {
    if (!area.Attribute(attribute)) {
        MsgBoxInvoke::SysMessageBox("", complaint);
    }
    return textOf(area, attribute);
}

void readExtraAreas(const TiXmlElement& entry, CGameData& data) {
    std::vector<TEXTRAAREAINFO> areas;
    int32_t index = TEXTRAAREAINFO::kFirstIndex;
    for (const TiXmlElement* area : childrenOf(entry)) {
        areas.push_back({.index = index++,
                         .areaId = leadingInteger(demandText(*area, "AreaID", "添加平台错误:没有areaID")),
                         .areaKey = demandText(*area, "AreaKey", "添加平台错误:没有AreaKey"),
                         .hintText = demandText(*area, "HintText", "添加平台错误:没有HintText")});
    }
    data.SetExtraAreaInfos(std::move(areas));
}

template <void (CGameData::*Set)(bool)>
void readSwitch(const TiXmlElement& entry, CGameData& data) {
    if (entry.Attribute("value")) {
        (data.*Set)(textOf(entry, "value") == kSwitchOn);
    }
}

template <void (CGameData::*Set)(int32_t)>
void readNumber(const TiXmlElement& entry, CGameData& data) {
    if (entry.Attribute("value")) {
        (data.*Set)(integerOf(entry, "value"));
    }
}

template <void (CGameData::*Set)(CGameData::Texts)>
void readTexts(const TiXmlElement& entry, CGameData& data) {
    (data.*Set)(childTexts(entry, "value"));
}

struct EntryRow {
    const char* key;
    void (*read)(const TiXmlElement& entry, CGameData& data);
};

constexpr auto kEntries = std::to_array<EntryRow>({
    {"IS_MAINGROUP", readLocalGroups},
    {"IS_HIDESIGN", readHideSigns},
    {"BANKINFO", readBank},
    {"IS_MUTICONSOLE", readSwitch<&CGameData::SetIsMutiConsole>},
    {"IS_OPEN_NPC_FUNCTION", readSwitch<&CGameData::SetIsOpenNPCFunction>},
    {"HELP_TEXT", readTexts<&CGameData::SetHelpTexts>},
    {"TIP_TEXT", readTexts<&CGameData::SetTipTexts>},
    {"RES_NAME", readResourceNames},
    {"EXTRA_AREA_INFO", readExtraAreas},
    {"PLAYERTYPE", readNumber<&CGameData::SetPlayerType>},
    {"IS_OPEN_QUICK_REQISG_ACCOUNT", readNumber<&CGameData::SetQuickRegistAccountType>},
});

}  // namespace

bool CFileManager::ParseSceneData() {
    TiXmlDocument document;
    if (!engine::loadXml("SceneData.xml", document)) {
        return false;
    }
    for (const TiXmlElement* entry : childrenOf(document)) {
        if (const EntryRow* row = findRecord(kEntries, &EntryRow::key, textOf(*entry, "key"))) {
            row->read(*entry, *CGameData::shareGameData());
        }
    }
    return true;
}
