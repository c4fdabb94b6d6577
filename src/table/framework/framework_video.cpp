// The logins and ids of the players' video chat.
#include "base/settings.h"
#include "base/text.h"
#include "table/framework/framework_logic.h"

void CFrameworkLogic::SendVideoLogin(UserRef user) {
    if (!user || user->isWatcher()) {
        return;
    }
    constexpr uint32_t kTablesPerRoom = 100;
    constexpr uint32_t kSeatsPerTable = 4;
    // Gives each seat a number of its own: room 3 and table 5 make 305, the video room is 1220,
    // and seats 0 to 3 log in as 1220 to 1223. This holds while table ids stay below 100 and seats
    // below 4; beyond that the numbers run into those of the next table.
    const uint32_t table = static_cast<uint32_t>(table_->getRoomID()) * kTablesPerRoom + table_->getTableID();
    const uint32_t room = table * kSeatsPerTable;

    msgVideoLoginData login{.port = options_.videoPort, .room = static_cast<int32_t>(room)};
    copyToField(login.address, options_.videoAddress);
    copyToField(login.userName, std::to_string(static_cast<int32_t>(room + user->getSeat())));
    copyToField(login.password, deploymentSettings().get(Setting::kVideoPassword));
    SendStreamPacket_OnePlayer(user, login);
}

void CFrameworkLogic::OnMsgUserVideoID(UserRef user, const msgVideoID& record, size_t size) {
    // The ids in the record must be the sender's own, so a player cannot report a video id for
    // another.
    if (size == sizeof record && user && !user->isWatcher() && user->hasIds(record.brandId, record.numberId)) {
        // Stored as well as sent, so that SendUserVideoID can tell those who come later.
        videoIds_[user->combinedId()] = record.videoId;
        SendStreamPacket_AllPlaying(record);
    }
}

void CFrameworkLogic::SendUserVideoID(UserRef user, UserRef to) {
    if (to && to->isWatcher()) {
        return;
    }
    // A null user stands for all players, each handled by a second call, and a null receiver for
    // everybody playing.
    if (!user) {
        for (const UserRef& player : options_.videoGame ? players() : UserList()) {
            SendUserVideoID(player, to);
        }
    } else if (const auto stored = videoIds_.find(user->combinedId()); stored != videoIds_.end()) {
        const msgVideoID record{user->getBrandID(), user->getNumberID(), stored->second};
        to ? SendStreamPacket_OnePlayer(to, record) : SendStreamPacket_AllPlaying(record);
    }
}

void CFrameworkLogic::ClearUserVideoID(UserRef user) {
    if (user) {
        videoIds_.erase(user->combinedId());
    }
}
