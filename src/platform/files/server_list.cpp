// The lobby servers and the area: as the last run stored them, or else from the shipped file.
#include "engine/files/xml.h"
#include "platform/files/file_manager.h"
#include "platform/files/xml_elements.h"
#include "platform/lookup.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"

namespace {

// A value has the same key in the file and in the store.
struct ValueRow {
    const char* key;
    void (*apply)(CGameData& data, const std::string& value);
};

constexpr std::array<ValueRow, 4> kValues = {{
    {stored::kAreaId, [](CGameData& data, const std::string& value) { data.SetDefAreaID(leadingInteger(value)); }},
    {stored::kAreaTypeId,
     [](CGameData& data, const std::string& value) { data.SetDefAreaTypeID(leadingInteger(value)); }},
    {stored::kLobbyVersion, [](CGameData& data, const std::string& value) { data.SetLobbyVersion(value); }},
    {stored::kKeyword, [](CGameData& data, const std::string& value) { data.SetGameKeyword(value); }},
}};

bool takeStored(const std::string& key, std::string& value) {
    value = stored::load(key);
    if (!value.empty()) {
        stored::remove(key);
    }
    return !value.empty();
}

// A stored server serves one start. A run that reaches the lobby stores its servers anew.
std::vector<TSRSDATA> takeStoredServers() {
    std::vector<TSRSDATA> servers;
    TSRSDATA server;
    for (int index = 0;
         takeStored(stored::serverIpKey(index), server.ip) && takeStored(stored::serverPortKey(index), server.port);
         ++index) {
        servers.push_back(server);
    }
    return servers;
}

// True when all were stored.
bool applyStoredValues(CGameData& data) {
    bool complete = true;
    for (const ValueRow& row : kValues) {
        if (const std::string value = stored::load(row.key); value.empty()) {
            complete = false;
        } else {
            row.apply(data, value);
        }
    }
    return complete;
}

}  // namespace

bool CFileManager::ParseSRSData() {
    CGameData& data = *CGameData::shareGameData();
    std::vector<TSRSDATA> servers = takeStoredServers();
    if (applyStoredValues(data) && !servers.empty()) {
        data.SetSRSDatas(servers);
        return true;
    }

    TiXmlDocument document;
    if (!engine::loadXml("SrsData.xml", document)) {
        return false;
    }
    for (const TiXmlElement* entry : childrenOf(document)) {
        const std::string key = textOf(*entry, "key");
        const char* value = entry->Attribute("value");
        if (key == "SocketRouteServer" && entry->FirstChildElement()) {
            const std::vector<TSRSDATA> listed = serversOf(*entry);
            servers.insert(servers.end(), listed.begin(), listed.end());
            data.SetSRSDatas(servers);
        } else if (const ValueRow* row = findRecord(kValues, &ValueRow::key, key); row && value) {
            row->apply(data, value);
            stored::save(key, value);
        }
    }
    return document.FirstChildElement() != nullptr;
}
