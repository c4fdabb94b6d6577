// Feeds the parsers of the data files and of the start-up replies. The first byte chooses the parser.
#include <fstream>

#include "base/log.h"
#include "engine/files/file_system.h"
#include "platform/files/file_manager.h"
#include "platform/http/http_manager.h"
#include "platform/model/game_data.h"
#include "support/common/paths.h"
#include "support/platform/packing.h"

namespace {

// Takes the downloaded file from memory.
class Files final : public CFileManager {
public:
    using CFileManager::LoadFile;

    // Hands out a pointer into download rather than a copy, so the text must be set before a
    // parser is called and left alone until it returns. It reports success even for an empty
    // download, with size 0.
    bool LoadFile(const std::string& /*name*/, const char*& buffer, int32_t& size) override {
        buffer = download.data();
        size = static_cast<int32_t>(download.size());
        return true;
    }

    std::string download;
};

void ship(const char* name, const std::string& text) {
    std::ofstream(engine::files::fullPath(name), std::ios::binary) << text;
}

// The extension texts are only read when somebody asks.
void queryGameList(CGameData& data) {
    // The values read here are thrown away. The calls matter only because they make the game data
    // work through the texts it kept from the list.
    CGameData::Texts texts;
    CGameData::Ids numbers;
    float multiple = 0;
    data.GetAutoUpdateChannel(texts);
    data.GetHintRechargeLowerMultiple(multiple);
    data.GetRandNPCTypeList(numbers);
    // The ids come from the parsed list itself, so the lookups below are made with matches that
    // the input named rather than with guesses.
    CGameData::Ids matchIds;
    data.GetAllMatchIDs(matchIds);
    for (const int32_t matchId : matchIds) {
        data.GetMatchAppID(matchId);
        data.GetMatchPrizeInfo(matchId, texts);
        data.GetMatchPushTime(matchId, numbers);
    }
    for (const TGROUPDATA& group : data.GetGroupDatas()) {
        data.GetGroupOnlineCount(group.groupId);
    }
}

// Runs one parser on the text. Some cases put it in download, where the overridden LoadFile finds
// it, and the others write it to the folder under the name that the parser opens.
void parse(char parser, const std::string& text) {
    Files files;
    switch (parser) {
        case 'L':
            files.download = deflated(text);
            files.ParseLobbyData(kLobbyDataFile);
            break;
        case 'G':
            files.download = deflated(text);
            files.ParseMobileGameList(kGameListFile);
            queryGameList(*CGameData::shareGameData());
            break;
        // The same parser as for G, but given the bytes as they come instead of through deflated,
        // so the unpacking step meets malformed data too.
        case 'Z':
            files.download = text;
            files.ParseMobileGameList(kGameListFile);
            break;
        case 'R':
            ship("SrsData.xml", text);
            files.ParseSRSData();
            break;
        case 'S':
            ship("SceneData.xml", text);
            files.ParseSceneData();
            break;
        case 'K':
            ship("SDKConfigData.xml", text);
            files.ParseSDKConfigData();
            break;
        default:
            // The byte's distance from '0' is the request kind: '3' gives 3, and bytes below '0'
            // give negative kinds. The letters above are taken, so 28, which 'L' would give,
            // cannot be reached here. The reply ends at its first zero byte, since it is passed as
            // a C string.
            HttpManager::sharedHttpManager()->OnHttpResult(parser - '0', kHttpSucceeded, text.c_str());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const TempFolder folder;
    setLogSink({});
    engine::files::setFolders(folder.path(), folder.path());
    // Comes before the parser, because the shared game data would otherwise still hold what the
    // last input left, and a failure could not be repeated from its input alone.
    CGameData::shareGameData()->Reset();
    if (size > 0) {
        parse(static_cast<char>(bytes[0]), std::string(bytes + 1, bytes + size));
    }
    return 0;
}
