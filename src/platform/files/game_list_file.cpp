// The game list that the lobby delivers: servers, groups, rooms and activities. The file is GB2312. It may hold each
// section several times, for different versions of the app; the first that fits counts.
#include "base/charset.h"
#include "base/clock.h"
#include "base/log.h"
#include "engine/files/xml.h"
#include "platform/device.h"
#include "platform/files/file_manager.h"
#include "platform/files/xml_elements.h"
#include "platform/lookup.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"

namespace {

constexpr const char* kEveryVersion = "0.0.0";

std::string utf8Of(const TiXmlElement& element, const char* attribute) {
    return gb2312ToUtf8(textOf(element, attribute));
}

TextMap extensionsOf(const TiXmlElement& element) {
    TextMap extensions;
    for (const TiXmlElement* extension : childrenOf(element, "ext")) {
        extensions[textOf(*extension, "key")] = textOf(*extension, "value");
    }
    return extensions;
}

const TiXmlElement* findSection(const TiXmlElement& root, const char* name, const std::string& version) {
    for (const TiXmlElement* section : childrenOf(root, name)) {
        const CGameData::Texts versions = split(textOf(*section, "version"), "#");
        if (containsText(versions, version) || containsText(versions, kEveryVersion)) {
            return section;
        }
    }
    return nullptr;
}

// A server section names a single version, and counts only if it has children.
const TiXmlElement* findServerSection(const TiXmlElement& root, const std::string& version) {
    for (const TiXmlElement* section : childrenOf(root, "srs")) {
        const std::string named = textOf(*section, "version");
        if (!named.empty() && (named == version || named == kEveryVersion) && section->FirstChildElement()) {
            return section;
        }
    }
    return nullptr;
}

// For the next start. The first stored server is the one in use, and stays.
void storeServers(const TiXmlElement& section) {
    const bool hasFirst =
        !stored::load(stored::serverIpKey(0)).empty() && !stored::load(stored::serverPortKey(0)).empty();
    int index = hasFirst ? 1 : 0;
    for (const TSRSDATA& server : serversOf(section)) {
        stored::saveServer(index++, server);
    }
}

TGROUPDATA readGroup(const TiXmlElement& element) {
    TGROUPDATA group;
    group.groupId = integerOf(element, "groupid");
    group.name = utf8Of(element, "groupname");
    group.caption = utf8Of(element, "caption");
    group.info = utf8Of(element, "info");
    group.base = textOf(element, "base");
    group.limit = utf8Of(element, "limit");
    group.kind = integerOf(element, "kind", group.kind);
    group.subKind = integerOf(element, "subkind");
    group.showSite = integerOf(element, "showsite");
    group.rules = extensionsOf(element);
    return group;
}

TROOMDATA readRoom(const TiXmlElement& element) {
    TROOMDATA room;
    room.roomId = integerOf(element, "roomid");
    room.roomAppId = integerOf(element, "id");
    room.name = utf8Of(element, "roomname");
    room.caption = utf8Of(element, "caption");
    room.comRoom = textOf(element, "comroom");
    room.kind = integerOf(element, "kind");
    room.maxPlayers = integerOf(element, "maxplayers");
    room.playType = integerOf(element, "playtype");
    room.roomMode = integerOf(element, "roommode");
    room.minScore = integerOf(element, "minscore");
    room.groupId = integerOf(element, "group");
    room.extensions = extensionsOf(element);
    return room;
}

void readGameExtension(const TiXmlElement& element, TextMap& extensions, CGameData::ComRooms& comRooms) {
    const std::string key = textOf(element, "key");
    extensions[key] = textOf(element, "value");
    const std::string* bankId = findValue(extensions, "bankid");
    const std::string* bankComRoom = findValue(extensions, "bankcomroom");
    if ((key == "bankid" || key == "bankcomroom") && bankId && bankComRoom) {
        comRooms[leadingInteger(*bankId)] = *bankComRoom;
    }
}

// The groups have been read already.
void readGame(const TiXmlElement& section, TGAMEDATA& game, CGameData::ComRooms& comRooms) {
    game.caption = utf8Of(section, "caption");
    game.gameId = integerOf(section, "gameid");
    for (const TiXmlElement* child : childrenOf(section)) {
        const std::string_view name = child->Value();
        if (name == "ext") {
            readGameExtension(*child, game.extensions, comRooms);
        } else if (name == "room") {
            const TROOMDATA& room = game.rooms.emplace_back(readRoom(*child));
            if (child->Attribute("comroom")) {
                comRooms[room.roomAppId] = room.comRoom;
            }
            if (TGROUPDATA* group = findRecord(game.groups, &TGROUPDATA::groupId, room.groupId)) {
                group->roomAppIds.push_back(room.roomAppId);
            }
        }
    }
}

// True when every section was there.
bool applyGameList(const TiXmlElement& root, CGameData& data) {
    const std::string version = deviceText(SysFunc::GetBundleVersion);
    const TiXmlElement* serverSection = findServerSection(root, version);
    const TiXmlElement* siteSection = findSection(root, "site", version);
    const TiXmlElement* gameSection = findSection(root, "game", version);

    TGAMEDATA game;
    CGameData::ComRooms comRooms;
    if (serverSection) {
        storeServers(*serverSection);
    }
    if (siteSection) {
        for (const TiXmlElement* group : childrenOf(*siteSection, "group")) {
            game.groups.push_back(readGroup(*group));
        }
    }
    if (gameSection) {
        readGame(*gameSection, game, comRooms);
    }
    data.SetGameData(game);
    data.SetComRooms(std::move(comRooms));
    return serverSection && siteSection && gameSection;
}

}  // namespace

bool CFileManager::ParseMobileGameList(const std::string& name) {
    WriteLog(0, "timeA=%u", GetTickCount());
    const std::optional<std::string> text = loadInflated(name);
    if (!text) {
        return false;
    }
    TiXmlDocument document;
    if (!engine::parseXml(*text, document)) {
        forgetDigest(name);
        return false;
    }
    const TiXmlElement* root = document.RootElement();
    if (!root || !root->FirstChildElement()) {
        return false;
    }
    const bool complete = applyGameList(*root, *CGameData::shareGameData());
    ParseActivityInfos();
    WriteLog(0, "timeB=%u", GetTickCount());
    return complete;
}

bool CFileManager::ParseActivityInfos() {
    CGameData& data = *CGameData::shareGameData();
    const TextMap& extensions = data.GetGameData().extensions;
    std::vector<TACTIVITYDATA> activities;
    while (true) {
        const std::string number = std::to_string(activities.size());
        const std::string* link = findValue(extensions, "acturl_" + number);
        const std::string* name = findValue(extensions, "actname_" + number);
        const std::string* time = findValue(extensions, "acttime_" + number);
        if (!link || !name || !time) {
            break;
        }
        TACTIVITYDATA& activity = activities.emplace_back();
        copyToField(activity.link, *link);
        copyUtf8ToField(activity.name, gb2312ToUtf8(*name));
        copyToField(activity.time, *time);
    }
    data.SetActivityInfo(std::move(activities));
    return true;
}
