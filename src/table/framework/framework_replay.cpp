// Starting a replay's recording, and sending it to the players.
#include <algorithm>

#include "base/clock.h"
#include "table/framework/framework_logic.h"
#include "table/replay/game_save.h"

namespace {

// The room offered to SaveToStream for one replay. SendFP still checks the result against
// kMaxReplayLength.
constexpr uint32_t kReplayBufferSize = 8000;
// The only kind of client that can show a replay.
constexpr int32_t kDesktopClient = 0;

// The block's place follows from its message id: an id two above kFpBody0 starts at 2 *
// kReplayBlockSize. The ids of the body messages must therefore stay consecutive.
template <typename Block>
Block blockOf(std::string_view replay) {
    const size_t start = (Block::kMessageId - TableMsg::kFpBody0) * kReplayBlockSize;
    Block block;
    // copy() throws for a start beyond the end of the text. Held to the size, a block that lies
    // wholly behind a short replay copies nothing.
    replay.copy(block.bytes, kReplayBlockSize, std::min(start, replay.size()));
    return block;
}

}  // namespace

// Writes the opening of a new replay straight into replay_, without regard to recording_. The
// order is table, items, player records, entries and start, and recording is enabled only after
// these.
void CFrameworkLogic::InitFuPan() {
    replay_->Clear(true, true);
    replay_->PushBackStep(tableData());
    replay_->PushBackStep(playerItems());
    for (int16_t seat = 0; seat < GetMaxPlayers(); ++seat) {
        if (const CFrameworkPlayer* player = GetFrameworkPlayer(seat)) {
            replay_->PushBackStep(player->playerData());
            replay_->PushBackStep(player->playerDataEx());
        }
    }
    for (int16_t seat = 0; seat < GetMaxPlayers(); ++seat) {
        // An entry needs a user at the seat, whereas the records above need only the logic's own
        // player.
        if (const UserRef user = GetPlayerUser(seat)) {
            replay_->PushBackStep(msgPlayerEnter{user->getBrandID(), user->getNumberID()});
        }
    }
    replay_->PushBackStep(msgStarted{});
    FuPanEnable();
}

void CFrameworkLogic::SendFuPan(uint32_t step) {
    if (!recording_) {
        return;
    }
    replay_->SetGameStep(step);
    for (int16_t seat = 0; seat < GetMaxPlayers(); ++seat) {
        const UserRef user = GetPlayerUser(seat);
        if (!user || user->getClientType() != kDesktopClient) {
            continue;
        }
        // The owner is part of what is saved, so the replay is saved again for each receiver.
        replay_->GetFileInfo().ownerBrandId = user->getBrandID();
        replay_->GetFileInfo().ownerNumberId = user->getNumberID();
        char buffer[kReplayBufferSize];
        if (uint32_t length = sizeof buffer; replay_->SaveToStream(buffer, length)) {
            SendFP(buffer, length, user);
        }
    }
}

CFrameworkLogic::ReplayTransfer CFrameworkLogic::SendFP(char* data, uint32_t length, UserRef user) {
    // Both checks come before the first packet, so a refused replay leaves the client with nothing
    // rather than with a part.
    if (!GameSave_SetIId(data, length, currentSeconds())) {
        return ReplayTransfer::kDamaged;
    }
    if (length > kMaxReplayLength) {
        return ReplayTransfer::kTooLong;
    }
    const std::string_view replay(data, length);
    // Recording pauses while the replay goes out, or its own blocks would be added to it as steps.
    FuPanDisable();
    // All four bodies follow even when the replay is short, so the client needs the length to know
    // where it ends.
    SendStreamPacket_OnePlayer(user, msgFpHead{static_cast<int32_t>(length)});
    SendStreamPacket_OnePlayer(user, blockOf<msgFpBody0>(replay));
    SendStreamPacket_OnePlayer(user, blockOf<msgFpBody1>(replay));
    SendStreamPacket_OnePlayer(user, blockOf<msgFpBody2>(replay));
    SendStreamPacket_OnePlayer(user, blockOf<msgFpBody3>(replay));
    FuPanEnable();
    return ReplayTransfer::kSent;
}
