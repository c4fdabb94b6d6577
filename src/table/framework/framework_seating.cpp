// Users who come, get ready and go, and what everybody is told of them.
#include "base/charset.h"
#include "base/format.h"
#include "base/text.h"
#include "table/framework/framework_logic.h"

namespace {

constexpr char kLeftNormally[] = "正常离开";

// In both states the user has left but his record remains, until ArrangePlayer removes it.
bool isGone(tagPlayerState state) {
    return state == tagPlayerState::kFled || state == tagPlayerState::kLeftEarly;
}

}  // namespace

// Entering.

int32_t CFrameworkLogic::onTestSeeerEnter(UserRef user, int16_t /*seat*/, std::string& /*refusal*/) {
    // A user may watch if the logic has no record of him, or if he has left the game early. One
    // who is still seated, or who fled, is turned away.
    const CFrameworkPlayer* player = user ? GetFrameworkPlayer(user->getBrandID(), user->getNumberID()) : nullptr;
    return user && (!player || player->GetPlayState() == tagPlayerState::kLeftEarly);
}

int32_t CFrameworkLogic::onUserEntered(UserRef user, bool relink) {
    if (!user) {
        table_->debugString("onUserEntered err,pUser is Null");
        return 0;
    }
    const bool isWatcher = user->isWatcher();
    // The record must exist before introduce(), which sends the newcomer's data from it. Watchers
    // have no such record.
    if (!isWatcher && !seatPlayer(user)) {
        return 0;
    }
    SendStreamPacket_OnePlayer(user, tableData());
    SendStreamPacket_OnePlayer(user, playerItems());
    introduce(user, relink);
    if (!isWatcher && options_.videoGame) {
        SendVideoLogin(user);
        // Gives the newcomer the video ids stored so far. A player's id gets there only once his
        // client has reported it.
        SendUserVideoID(nullptr, user);
    }
    OnEnterGame(user, isWatcher);
    sendAdvertising(user);
    if (!gameRunning_ && !isWatcher) {
        TestStartGame();
    }
    return 0;
}

// Takes the record of a returning player or appends a new one, and returns false if neither gives
// a record. The user then gets no messages from onUserEntered.
bool CFrameworkLogic::seatPlayer(const UserRef& user) {
    const uint32_t brandId = user->getBrandID();
    const uint32_t numberId = user->getNumberID();
    const bool returns = IsLogicPlayer(brandId, numberId);
    CFrameworkPlayer* player =
        returns || AppendLogicPlayer(brandId, numberId) ? GetFrameworkPlayer(brandId, numberId) : nullptr;
    // Whoever comes back into a running game keeps the state he had there. In all other cases he
    // starts as seated and has yet to get ready.
    if (player && !(returns && gameRunning_)) {
        player->SetPlayState(tagPlayerState::kSeated);
    }
    return player != nullptr;
}

msgTableData CFrameworkLogic::tableData() const {
    return {
        .gameId = static_cast<uint32_t>(table_->getGameID()),
        .roomId = static_cast<uint32_t>(table_->getRoomID()),
        .tableId = static_cast<uint16_t>(table_->getTableID()),
        .roomMode = static_cast<uint16_t>(table_->getRoomMode()),
        .playType = static_cast<uint16_t>(table_->getPlayType()),
    };
}

msgPlayerItem CFrameworkLogic::playerItems() {
    msgPlayerItem items;
    GetPlayerShowItems(items.ids, items.widths, items.count);
    return items;
}

// Tells everybody of the user, and the user of everybody.
void CFrameworkLogic::introduce(const UserRef& user, bool relink) {
    // A watcher has the seat number of the player he watches, so no seat is left out for him. For
    // a player his own seat gives null, as the messages to everybody already cover him.
    const auto otherPlayer = [&](int16_t seat) {
        return user->isWatcher() || seat != user->getSeat() ? GetFrameworkPlayer(seat) : nullptr;
    };
    if (user->isWatcher()) {
        SendLookerData(user, nullptr);
    } else {
        sendPlayerRecords(user->getBrandID(), user->getNumberID(), nullptr);
    }
    for (int16_t seat = 0; seat < GetMaxPlayers(); ++seat) {
        const CFrameworkPlayer* player = otherPlayer(seat);
        // Those who left early have already been announced as gone. Those who fled are still
        // shown, since ArrangePlayer announces them after the game.
        if (player && player->GetPlayState() != tagPlayerState::kLeftEarly) {
            sendPlayerRecords(player->getBrandID(), player->getNumberID(), user);
        }
    }
    for (const UserRef& watcher : watchers()) {
        if (watcher != user) {
            SendLookerData(watcher, user);
        }
    }

    // The entries come after the records, so a client already has the data of the ids they name.
    // Only the newcomer's own entry carries relink.
    SendStreamPacket_AllPlayer(msgPlayerEnter{user->getBrandID(), user->getNumberID(), relink});
    for (int16_t seat = 0; seat < GetMaxPlayers(); ++seat) {
        if (const CFrameworkPlayer* player = otherPlayer(seat)) {
            SendStreamPacket_OnePlayer(user, msgPlayerEnter{player->getBrandID(), player->getNumberID()});
        }
    }
}

void CFrameworkLogic::sendAdvertising(const UserRef& user) {
    const std::pair<msgAdUrl::Place, const std::string&> places[] = {
        {msgAdUrl::Place::kPage, options_.pageUrl},
        {msgAdUrl::Place::kTopBanner, options_.topBannerUrl},
        {msgAdUrl::Place::kGameBanner, options_.gameBannerUrl},
    };
    for (const auto& [place, url] : places) {
        if (url.empty()) {
            continue;
        }
        std::string address = url;
        // The query is added only while adMode is empty, and not for the game banner. Brand 7,
        // room 12, game 3 and number 45 give "?area=7&room=12&game=3&numberid=45&pos=1".
        if (options_.adMode.empty() && place != msgAdUrl::Place::kGameBanner) {
            const msgTableData table = tableData();
            address += formatText("?area=%u&room=%u&game=%u&numberid=%u&pos=1", user->getBrandID(), table.roomId,
                                  table.gameId, user->getNumberID());
        }
        msgAdUrl advertisement{.place = place};
        // The limit is applied after the query was added, so an address that is too long loses the
        // end of its query first.
        copyToField(advertisement.address, cutGb2312(address, msgAdUrl::kMaxAddressBytes));
        SendStreamPacket_OnePlayer(user, advertisement);
    }
    if (!options_.roomButton.empty()) {
        msgBtnToRoom button;
        copyToField(button.text, cutGb2312(options_.roomButton, msgBtnToRoom::kMaxTextBytes));
        SendStreamPacket_OnePlayer(user, button);
    }
}

// At the table.

void CFrameworkLogic::OnPlayerReady(UserRef user, const msgPlayerStart& /*record*/, size_t /*size*/) {
    if (!user) {
        return;
    }
    if (user->isWatcher()) {
        table_->debugString("观战者 %s 发送开始按钮按下消息", user->utf8NickName().c_str());
        return;
    }
    // With four players the seats 0 to 3 pass.
    if (user->getSeat() < 0 || user->getSeat() >= GetMaxPlayers()) {
        table_->debugString("座位号不对(%s:%d)", user->utf8NickName().c_str(), user->getSeat());
        return;
    }
    const uint32_t brandId = user->getBrandID();
    const uint32_t numberId = user->getNumberID();
    CFrameworkPlayer* player = GetFrameworkPlayer(brandId, numberId);
    // A start pressed during a game, or by a user without a record, is dropped without a log
    // entry.
    if (gameRunning_ || !player) {
        return;
    }
    // Only a seated player can get ready, so a second press is refused and is not reported to the
    // table again.
    if (player->GetPlayState() != tagPlayerState::kSeated) {
        table_->debugString("玩家 %s 状态不对:%d", user->utf8NickName().c_str(),
                            static_cast<int>(player->GetPlayState()));
        return;
    }
    // The state changes before anything is sent, so that SendPlayerDataEx below already carries
    // it. TestStartGame comes last, when everybody has been told of this player.
    player->SetPlayState(tagPlayerState::kReady);
    table_->reportPlayerStart(user);
    UpdateLogicPlayer(brandId, numberId);
    SendPlayerDataEx(brandId, numberId, nullptr);
    SendStreamPacket_AllPlayer(msgPlayerStart{brandId, numberId});
    OnPlayerStart(user);
    TestStartGame();
}

// ArrangePlayer clears gameRunning_ after the game but leaves the count alone.
void CFrameworkLogic::markGameStarted() {
    gameRunning_ = true;
    ++gamesStarted_;
}

int32_t CFrameworkLogic::onUpdateUserInfo(UserRef user, int32_t /*what*/) {
    if (!user) {
        return 0;
    }
    if (user->isWatcher()) {
        SendLookerData(user, nullptr);
    } else {
        CFrameworkPlayer* player = GetFrameworkPlayer(user->getSeat());
        // The others have already been told that this player left, so his data must not be sent
        // again.
        if (!player || player->GetPlayState() == tagPlayerState::kLeftEarly) {
            return 0;
        }
        // What goes out is the record and not the user, so it has to be refreshed first.
        player->UpdatePlayer(user, options_.falseName);
        sendPlayerRecords(user->getBrandID(), user->getNumberID(), nullptr);
    }
    table_->debugString("玩家更新状态");
    return 0;
}

// Refreshes and sends each record whose seat still has a user. A record whose user has gone keeps
// its last data and is not sent.
void CFrameworkLogic::UpdatePlayer() {
    for (int16_t seat = 0; seat < GetMaxPlayers(); ++seat) {
        CFrameworkPlayer* player = GetFrameworkPlayer(seat);
        if (const UserRef user = player ? GetPlayerUser(seat) : nullptr) {
            player->UpdatePlayer(user, options_.falseName);
            sendPlayerRecords(user->getBrandID(), user->getNumberID(), nullptr);
        }
    }
}

int32_t CFrameworkLogic::onUserWireBreak(UserRef user, int32_t seconds) {
    if (user) {
        // Whole minutes, rounded down: 150 seconds are shown as 2, and anything below 60 as 0.
        const std::string text = formatText("%s断线,请等待%d分钟.", user->utf8NickName().c_str(), seconds / 60);
        SendHintInfo(nullptr, text.c_str(), kSystemTalk, BoxMethod::kTip);
    }
    return 0;
}

// Leaving.

int32_t CFrameworkLogic::onUserTuoGuanLeave(UserRef user) {
    table_->reqRemoveUser(user, LeaveReason::kRemoved, 0);
    return 0;
}

int32_t CFrameworkLogic::onUserWillLeave(UserRef user, int32_t /*reason*/, int32_t /*extra*/) {
    if (!user) {
        table_->debugString("OnUserWillLeave err,pUser is Null");
        return 0;
    }
    table_->debugString("OnUserWillLeave:%s|%d", user->utf8NickName().c_str(), user->getState());
    // A watcher has no record to clear, so telling the others and the game is enough. A player
    // already marked as gone is passed over below, so a second notice neither repeats the messages
    // nor changes the way he left.
    if (user->isWatcher()) {
        SendLookerLeave(user, nullptr);
        OnLookerExit(user);
    } else if (CFrameworkPlayer* player = GetFrameworkPlayer(user->getBrandID(), user->getNumberID());
               player && !isGone(player->GetPlayState())) {
        ClearUserVideoID(user);
        leaveSeat(user, *player);
    }
    return 0;
}

// There are three ways out. A normal leave removes the record at once, an early leave is announced
// but keeps the record, and a flight keeps the record and leaves the announcement to
// ArrangePlayer.
void CFrameworkLogic::leaveSeat(const UserRef& user, CFrameworkPlayer& player) {
    const uint32_t brandId = user->getBrandID();
    const uint32_t numberId = user->getNumberID();
    // Read once at the start, so that the calls into the game below cannot change which way is
    // taken.
    const bool wasRunning = gameRunning_;
    // In a running game whoever is not playing may go, such as one who sat down after the start.
    // Between games CanPlayerLeave decides.
    if (wasRunning ? player.GetPlayState() != tagPlayerState::kPlaying : CanPlayerLeave(brandId, numberId)) {
        // The announcement must come before the removal, because SendPlayerLeave sends nothing for
        // a player without a record.
        SendPlayerLeave(brandId, numberId, kLeftNormally, nullptr);
        OnExitNormal(user);
        RemoveLogicPlayer(brandId, numberId);
        if (!wasRunning) {
            TestStartGame();
        }
    } else if (wasRunning && CanExitEarly(brandId, numberId)) {
        player.SetPlayState(tagPlayerState::kLeftEarly);
        SendPlayerLeave(brandId, numberId, "战败离开", nullptr);
        OnExitEarly(user);
    } else {
        // Also reached between games, when CanPlayerLeave refuses.
        player.SetPlayState(tagPlayerState::kFled);
        OnExitForc(user);
    }
}

void CFrameworkLogic::ArrangePlayer() {
    // Cleared first, so that the calls below already find the table between games.
    gameRunning_ = false;
    for (int16_t seat = 0; seat < GetMaxPlayers(); ++seat) {
        CFrameworkPlayer* player = GetFrameworkPlayer(seat);
        if (!player) {
            continue;
        }
        // Copied out beforehand, as the player must not be used once RemoveLogicPlayer has run.
        const tagPlayerState state = player->GetPlayState();
        const uint32_t brandId = player->getBrandID();
        const uint32_t numberId = player->getNumberID();
        if (isGone(state)) {
            // A player who left early was announced by leaveSeat at the time, so only a flight is
            // still to be told.
            if (state == tagPlayerState::kFled) {
                SendPlayerLeave(brandId, numberId, "逃跑", nullptr);
            }
            RemoveLogicPlayer(brandId, numberId);
            table_->occupySeat(seat, false);
        } else if (state != tagPlayerState::kNone) {
            // Everybody who stayed has to press start again, since OnPlayerReady accepts only
            // seated players.
            player->SetPlayState(tagPlayerState::kSeated);
        } else if (const UserRef user = GetPlayerUser(seat)) {
            OnExitNormal(user);
        }
    }
}

// Telling who is at the table.

const CFrameworkPlayer* CFrameworkLogic::announceablePlayer(uint32_t brandId, uint32_t numberId) {
    // The id pair 0 and 0 stands for nobody. A record without a nickname, as reset() leaves it, is
    // not announced either, so the senders below stay silent for both.
    const CFrameworkPlayer* player = brandId != 0 || numberId != 0 ? GetFrameworkPlayer(brandId, numberId) : nullptr;
    return player && *player->getNickName() != '\0' ? player : nullptr;
}

void CFrameworkLogic::sendPlayerRecords(uint32_t brandId, uint32_t numberId, const UserRef& to) {
    SendPlayerData(brandId, numberId, to);
    SendPlayerDataEx(brandId, numberId, to);
}

void CFrameworkLogic::SendPlayerData(uint32_t brandId, uint32_t numberId, UserRef to) {
    if (const CFrameworkPlayer* player = announceablePlayer(brandId, numberId)) {
        sendToUserOrAll(to, player->playerData());
    }
}

void CFrameworkLogic::SendPlayerDataEx(uint32_t brandId, uint32_t numberId, UserRef to) {
    if (const CFrameworkPlayer* player = announceablePlayer(brandId, numberId)) {
        sendToUserOrAll(to, player->playerDataEx());
    }
}

void CFrameworkLogic::SendPlayerLeave(uint32_t brandId, uint32_t numberId, UserRef to) {
    SendPlayerLeave(brandId, numberId, "", to);
}

void CFrameworkLogic::SendPlayerLeave(uint32_t brandId, uint32_t numberId, const char* utf8Reason, UserRef to) {
    if (announceablePlayer(brandId, numberId)) {
        msgPlayerLeave leave{brandId, numberId};
        copyGb2312ToField(leave.reason, utf8ToGb2312(textOrEmpty(utf8Reason)));
        sendToUserOrAll(to, leave);
    }
}

void CFrameworkLogic::SendLookerData(UserRef watcher, UserRef to) {
    if (!watcher) {
        return;
    }
    msgPlayerData data = watcher->toPlayerData();
    // A watcher has no CFrameworkPlayer to hold a false name, so it is put into this local copy.
    // All watchers share one name, while players are told apart by seat.
    if (options_.falseName == kFalseNamesOn) {
        copyGb2312ToField(data.nickName, utf8ToGb2312("旁观者"));
    }
    sendToUserOrAll(to, data);
}

void CFrameworkLogic::SendLookerLeave(UserRef watcher, UserRef to) {
    if (watcher) {
        sendToUserOrAll(to, msgPlayerLeave{watcher->getBrandID(), watcher->getNumberID()});
    }
}

void CFrameworkLogic::SetPlayerTimer(UserRef user, uint32_t seconds) {
    if (user) {
        SendStreamPacket_AllPlayer(msgPlayerTimer{user->getBrandID(), user->getNumberID(), seconds});
    }
}
