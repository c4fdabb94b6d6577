/*
 * Turns a player's statistics and name into one text of fields parted by "#", and back, under a
 * key made from his number id. A record that cannot be read is replaced by a fresh one, which is
 * saved at once. The storage side is UTF-8 and the player's own fields are GB2312, so text is
 * converted on the way.
 */
#include "table/offline/player_records.h"

#include <cinttypes>
#include <cstdio>

#include "base/charset.h"
#include "base/format.h"
#include "base/text.h"
#include "table/offline/player.h"
#include "table/offline/storage.h"
#include "table/table_random.h"

namespace {

// Index 0 becomes id 1000 and index 11 becomes 1011, stored under "RobotsInfo_1011".
constexpr uint32_t kFirstNumberId = 1000;
constexpr int64_t kStartingScore = 100000;

// One name for each index; raising the count without adding names would leave null pointers at the
// end.
constexpr const char* kNickNames[kOfflinePlayerCount] = {
    "小雀", "阿青", "林晚舟", "老周", "苏小满", "陈三元", "叶知秋", "白露", "顾长风", "小竹", "欧阳听雨", "许南风",
};

std::string keyOf(uint32_t numberId) {
    return formatText("RobotsInfo_%u", numberId);
}

// A record under the wrong key is unsound too: two players with the same ids could never start a game.
bool parseRecord(const std::string& text, uint32_t expectedId, msgPlayerData& data) {
    // Everything is read into locals first, so an unsound text leaves data as it was. The widths
    // keep each number within its type, and 255 characters leave room for the closing zero.
    uint32_t numberId = 0;
    int64_t score = 0;
    int32_t wins = 0, losses = 0, draws = 0, escapes = 0, sex = 0;
    char nickName[256] = {};
    if (std::sscanf(text.c_str(), "%10" SCNu32 "#%18" SCNd64 "#%9d#%9d#%9d#%9d#%3d#%255s", &numberId, &score, &wins,
                    &losses, &draws, &escapes, &sex, nickName) != 8 ||
        numberId != expectedId) {
        return false;
    }
    data.numberId = numberId;
    data.playTypeScore = score;
    data.wins = wins;
    data.losses = losses;
    data.draws = draws;
    data.escapes = escapes;
    data.sex = static_cast<uint8_t>(sex);
    copyGb2312ToField(data.nickName, nickName);
    return true;
}

}  // namespace

void loadPlayerRecord(size_t index, CPlayer& player) {
    const auto numberId = static_cast<uint32_t>(kFirstNumberId + index);
    if (offlineStorage() && parseRecord(utf8ToGb2312(offlineStorage()->load(keyOf(numberId))), numberId, player.data)) {
        return;
    }
    player.data.numberId = numberId;
    player.data.playTypeScore = kStartingScore;
    // The character '0' or '1', not the number; it is saved as 48 or 49.
    player.data.sex = static_cast<uint8_t>('0' + tableRandom().next() % 2);
    copyGb2312ToField(player.data.nickName, utf8ToGb2312(kNickNames[index]));
    savePlayerRecord(player);
}

void savePlayerRecord(const CPlayer& player) {
    if (offlineStorage()) {
        // The name comes last because it alone is free text: a "#" inside it does not shift
        // another field.
        offlineStorage()->save(
            keyOf(player.getNumberID()),
            formatText("%u#%" PRId64 "#%d#%d#%d#%d#%d#%s", player.getNumberID(), player.getPlayTypeScore(),
                       player.getWin(), player.getLose(), player.getDraw(), player.getEscape(), player.getSex(),
                       player.utf8NickName().c_str()));
    }
}
