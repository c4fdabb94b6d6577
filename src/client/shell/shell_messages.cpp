// The shell's way in and out for table messages, and what it does with the framework's.
#include "base/log.h"
#include "client/shell/deliver_message.h"
#include "client/shell/main_wnd.h"
#include "client/shell/table_analytics.h"
#include "client/shell/table_root.h"
#include "engine/files/file_system.h"
#include "lobby/services/playtime/defend.h"

void MainWnd::SendPacket(uint16_t id, const char* data, uint16_t length) {
    if (!data || length == 0) {
        return;
    }
    if (online_) {
        SendPacketClientToServer(id, data, length);
    } else if (console_) {
        // The console can answer inside this call, through OnConsoleMessage, so a caller must have
        // its own state settled before it sends.
        console_->ReceiveMessage(id, data, length);
    }
}

void MainWnd::SendPacketClientToServer(uint16_t id, const char* data, uint16_t length) {
    if (root_) {
        root_->SendPacketClientToServer(id, data, length);
    }
}

void MainWnd::SendChatMsg(uint8_t channel, uint32_t color, uint32_t brandId, uint32_t numberId,
                          const std::string& text) {
    if (root_) {
        root_->SendChatMsg(channel, color, brandId, numberId, text);
    }
}

void MainWnd::OnConsoleMessage(int32_t id, const char* data, int32_t length) {
    // A console that still speaks after the shell has gone online is not heard, or its messages
    // would mix with the lobby's.
    if (!online_) {
        OnPacketFromServer(static_cast<uint16_t>(id), data, static_cast<uint16_t>(length));
    }
}

void MainWnd::OnPacketFromServer(uint16_t id, const char* data, uint16_t length) {
    // A message shows its tiles and numbers as many widgets of a few pictures, and each picture is looked for once.
    // Pictures are downloaded and unpacked between frames, never while a message is handled.
    const engine::files::SameAnswers oneLookPerPicture;
    // Both branches run inside this call, so a malformed message of the game is dropped and logged
    // like one of the framework's.
    const bool complete = tryStreaming([&] {
        // Ids up to kLastFramework are the shell's own; higher ones go to the game undecoded, and
        // its answer is not looked at.
        if (id > TableMsg::kLastFramework) {
            OnReceivePacket(id, data, length);
        } else {
            dispatchFrameworkMessage(id, data, length);
        }
    });
    if (!complete) {
        WriteLog(0, "[MAH_LOG] Dropped the malformed table message %u of %u bytes", id, length);
    }
}

void MainWnd::dispatchFrameworkMessage(uint16_t id, const char* data, uint16_t length) {
    // The handlers are virtual, so calling them through these pointers reaches a game's override.
    // A handler's parameter type says which record it takes, so a new framework message needs both
    // a handler and a place in this list.
    deliverMessage(*this, id, data, length, &MainWnd::OnFrameworkMessageBox, &MainWnd::OnFrameworkTableData,
                   &MainWnd::OnFrameworkPlayerItem, &MainWnd::OnFrameworkPlayerData, &MainWnd::OnFrameworkPlayerDataEx,
                   &MainWnd::OnFrameworkPlayerEnter, &MainWnd::OnFrameworkPlayerLeave, &MainWnd::OnFrameworkPlayerStart,
                   &MainWnd::OnFrameworkPlayerTimer, &MainWnd::OnFrameworkStarted, &MainWnd::OnFrameworkEnding,
                   &MainWnd::OnFrameworkQueryAction, &MainWnd::OnFrameworkReplayAction, &MainWnd::OnFrameworkShowBtn,
                   &MainWnd::OnFrameworkADUrl, &MainWnd::OnFrameworkTalkMsg);
}

void MainWnd::OnFrameworkPlayerData(const msgPlayerData& data) {
    // The two records of a player arrive in separate messages, so each handler passes null for the
    // one it lacks.
    OnUserReset(userOf(data), &data, nullptr);
}

void MainWnd::OnFrameworkPlayerDataEx(const msgPlayerDataEx& extra) {
    OnUserReset(userOf(extra), nullptr, &extra);
}

void MainWnd::OnFrameworkPlayerStart(const msgPlayerStart& start) {
    // A watcher's start does not count, nor does one that comes before the own player's record,
    // since selfPlayer() is then null.
    if (isOwnSeatedPlayer(userOf(start))) {
        ownStartSent_ = true;
    }
}

void MainWnd::OnFrameworkStarted(const msgStarted& /*started*/) {
    // While this is set, UserEnter does nothing and OnLeaveTable has timing to stop. Offline hands
    // are neither timed nor reported.
    gameStarted_ = true;
    if (online_) {
        CDefend::sharedCDefend()->OnStartTiming();
        table_analytics::reportGameStart();
    }
}

void MainWnd::OnFrameworkEnding(const msgEnding& /*ending*/) {
    // Both marks fall together, so the next hand begins with the own start unsent.
    gameStarted_ = false;
    ownStartSent_ = false;
    if (online_) {
        CDefend::sharedCDefend()->OnStopTiming();
        table_analytics::reportGameEnd();
    }
}

// No end of the hand reaches a table that has gone, and the lobby's time is no play.
void MainWnd::OnLeaveTable() {
    // The shell times play only online and from OnFrameworkStarted to OnFrameworkEnding, so
    // outside a hand there is nothing to stop.
    if (online_ && gameStarted_) {
        CDefend::sharedCDefend()->OnStopTiming();
    }
}

void MainWnd::OnFrameworkQueryAction(const msgQueryAction& query) {
    // The record's own ids name the one who asks, the other ids the one who is asked.
    OnQueryAction(userOf(query), makeUserId(query.otherBrandId, query.otherNumberId), query.action, query.answer);
}

void MainWnd::OnFrameworkReplayAction(const msgReplyAction& reply) {
    OnReplyAction(userOf(reply), makeUserId(reply.otherBrandId, reply.otherNumberId), reply.action, reply.answer);
}

void MainWnd::OnFrameworkTalkMsg(const msgTalkMsg& talk) {
    OnTalkMsg(userOf(talk), talk.kind, talk.color, talk.phrase);
}
