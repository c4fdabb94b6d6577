// Feeds the loaders of the table's look and phrases, and of the lobby's scenes, as they read their files. The first
// byte chooses the file.
#include <fstream>
#include <map>

#include "base/log.h"
#include "client/cards/card.h"
#include "client/screen/ui_framework.h"
#include "client/tiles/tile_config.h"
#include "engine/files/file_system.h"
#include "platform/files/file_manager.h"
#include "platform/model/game_data.h"
#include "support/common/paths.h"

namespace {

// Replaces the whole file, so a short input leaves no tail of a longer earlier one. The stream is
// a temporary, closed at the end of the statement, so the bytes are on disk before the loader
// opens the file.
void ship(const char* name, const uint8_t* bytes, size_t size) {
    std::ofstream(engine::files::fullPath(name), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    // Static, so one folder serves the whole run of the process and each input overwrites the
    // files in it.
    static const TempFolder folder;
    setLogSink({});
    engine::files::setFolders(folder.path(), folder.path());
    if (size == 0) {
        return 0;
    }
    // The text has no terminating zero, so the length must travel with it. An input of one byte
    // gives length 0 and an empty file, which the loaders must accept as well.
    const uint8_t* const text = bytes + 1;
    const size_t length = size - 1;
    switch (bytes[0]) {
        case 'M': {
            ship("MahjongConfig.xml", text, length);
            std::map<BYTE, tagMahGroupConfig> groups;
            std::vector<tagMahFace> faces;
            readTileConfig(groups, faces);
            break;
        }
        case 'C': {
            ship("CardConfig.xml", text, length);
            std::map<BYTE, uiCardProperty> properties;
            readCardConfig(properties);
            break;
        }
        case 'T':
            ship("TalkList.xml", text, length);
            uiFramework::readPhrases();
            break;
        default:
            ship("SceneData.xml", text, length);
            // The game data is shared by the whole process, so it is reset here to keep one
            // input's scenes from affecting the next.
            CGameData::shareGameData()->Reset();
            CFileManager().ParseSceneData();
    }
    return 0;
}
