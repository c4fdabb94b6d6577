// The lobby manager on a real link to the test server, behind a listener that passes replies on as a screen does.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>

#include "base/clock.h"
#include "base/format.h"
#include "engine/core/main_thread.h"
#include "lobby/manager/lobby_manager.h"
#include "platform/model/game_data.h"
#include "support/bridge/test_device.h"
#include "support/common/log_capture.h"
#include "support/lobby/lobby_server.h"
#include "support/table/inbox.h"

using Ids = std::vector<int32_t>;
using Lines = std::vector<std::string>;

class LobbyClient : public testing::Test, public CLobbyListener30 {
protected:
    static constexpr const char* kPassword = "open sesame";
    static constexpr int32_t kGameId = 30114;

    LobbyClient() {
        server_wire::useSettings();
        data.Reset();
        data.SetGameID(kGameId);
        data.SetSRSDatas({{LobbyServer::kHost, server.port()}});
        CLobbyManager::s_nSrsDataIndex = 0;
        lobby.SetLobbyListener30(this);
        server.world.rooms = {{7, {}}, {8, {}}, {9, {}}};
        server.answerWith(kProbe, [this](const auto&) { server.push(kProbe, ""); });
    }
    ~LobbyClient() override {
        lobby.CancelLinkSRS();
        CLobby30::ReleaseLobby(&lobby);
    }

    void startLogin() { manager->Login("tester", kPassword, 1, LOGIN_BY_USER_ID, ""); }

    void logIn() {
        startLogin();
        settle();
    }

    // Runs both sides until the link is up and neither has anything more to say: a probe that comes back with no
    // request behind it has had everything before it answered and heard.
    void settle() {
        ASSERT_TRUE(server.serveUntil([this] { return lobby.GetLinkState() == LS_SUCCESS; }));
        for (int quietRounds = 0; quietRounds < 2;) {
            const size_t before = server.requests().size();
            probeReturned_ = false;
            lobby.SendXY(kProbe, "", 0);
            ASSERT_TRUE(server.serveUntil([this] { return probeReturned_; }));
            quietRounds = server.requests().size() == before + 1 ? quietRounds + 1 : 0;
        }
    }

    void cutLink(LobbyServer& linked) {
        linked.cutLink();
        ASSERT_TRUE(linked.serveUntil([this] { return lobby.GetLinkState() == LS_CLOSE; }));
    }

    // The ids that the server has seen since the last call.
    Ids sent() {
        settle();
        Ids ids = server.requestIds();
        std::erase(ids, kProbe);
        server.forgetRequests();
        return ids;
    }

    // The first field of each such request since the last call.
    Ids firstFieldsOf(uint16_t id) {
        settle();
        Ids fields;
        for (const auto& request : server.requests(id)) {
            fields.push_back(static_cast<int32_t>(server_wire::numberAt(request.body, 0, 4)));
        }
        server.forgetRequests();
        return fields;
    }

    Ids roomsTried() { return firstFieldsOf(LobbyMsg::kAskRoomInfo); }

    LogCapture log;
    ManualClock clock;
    TestDevice device;
    LobbyServer server;
    CGameData& data = *CGameData::shareGameData();
    std::unique_ptr<CLobbyManager> manager{CLobbyManager::CreateLobbyManager()};
    CLobby30& lobby = *manager->GetLobby();
    Lines heard;
    Inbox table;

private:
    // An id that neither side knows.
    static constexpr uint16_t kProbe = 30000;

    void hear(std::string line) {
        EXPECT_EQ(std::this_thread::get_id(), glThread_) << line;
        heard.push_back(std::move(line));
    }

    void OnRespReceiveXY(int id, const char*, int) override { probeReturned_ = id == kProbe; }
    void OnRespSrsError(int flag, int id) override { manager->OnRespSrsError(flag, id); }
    void OnRespLinkStates(const CLobby30* link, int16_t state) override {
        hear(formatText("link %d", state));
        manager->OnRespLinkStates(link, state);
    }
    void OnRespPlayerData(int flag, const std::string& text, const TLOBBYPLAYERDATA& player) override {
        hear(formatText("login %d %s%s", flag, text.c_str(), flag == 0 ? player.plus.nickname.c_str() : ""));
        manager->OnRespPlayerData(flag, text, player);
    }
    void OnRespPlayerGameData(int flag, int value, const TPLAYERGAMEDATA& standing) override {
        hear("wealth " + std::to_string(standing.wealth));
        manager->OnRespPlayerGameData(flag, value, standing);
    }
    void OnRespLobbyPlayerLeave() override { manager->OnRespLobbyPlayerLeave(); }
    void OnRespFileVer(const std::vector<TFILERECORD>& files) override { manager->OnRespFileVer(files); }
    void OnRespFile(int flag, const std::string& name, const uint8_t* bytes, int length) override {
        hear(formatText("file %d %s %d", flag, name.c_str(), length));
        manager->OnRespFile(flag, name, bytes, length);
    }

    void OnRespDispatchRoom(const Ids& rooms) override { manager->OnRespDispatchRoom(rooms); }
    void OnRespRoomInfo(int flag, const std::string& text, const TROOMINFO& room) override {
        hear(formatText("room %d %s", room.roomAppId, room.name.c_str()));
        manager->OnRespRoomInfo(flag, text, room);
    }
    void OnRespJoinRoom(int flag, const std::string& text, int room) override {
        manager->OnRespJoinRoom(flag, text, room);
    }
    void OnRespPlayerInfo(int areaId, int numId, const TPLAYERINFO& player) override {
        data.SetPlayerInfo(areaId, numId, player);
    }
    void OnRespEnterRoomFinish(int room) override { manager->OnRespEnterRoomFinish(room); }
    void OnRespPlayerAct(int action, int flag, const std::string& text) override {
        manager->OnRespPlayerAct(action, flag, text);
    }
    void OnRespStartGame(uint8_t canStart) override {
        hear("start");
        manager->OnRespStartGame(canStart);
    }
    void OnRespLeaveRoom(uint8_t type) override { manager->OnRespLeaveRoom(type); }
    void OnRespRoomHeartBeat(int) override { hear("beat"); }
    void OnRespCheckClientVer(int value, uint8_t flag, const std::string& text) override {
        manager->OnRespCheckClientVer(value, flag, text);
    }
    void OnPushServerToClientMessage(int id, const char* body, int length) override { table.add(id, body, length); }

    void OnRespJoinMatch(int flag) override { manager->OnRespJoinMatch(flag); }
    void OnRespGetMatchList(int flag, int id, const TMATCHLIST& match) override {
        manager->OnRespGetMatchList(flag, id, match);
    }
    void OnRespUserMatchInfo(int id, const std::vector<TUSERMATCHINFO>& rounds) override {
        manager->OnRespUserMatchInfo(id, rounds);
    }
    void OnRespSignupPlayerInfo(const TMATCHSIGNUPPLAYERINFO& player) override {
        manager->OnRespSignupPlayerInfo(player);
    }
    void OnRespSignup(int flag, int id, int round, int first, int second) override {
        manager->OnRespSignup(flag, id, round, first, second);
    }
    void OnRespCancelSignup(int flag, int id, int round, int64_t amount, int first, int second) override {
        manager->OnRespCancelSignup(flag, id, round, amount, first, second);
    }
    void OnPushUpdateMatchStatus(int id, int round, int status, uint8_t flag) override {
        manager->OnPushUpdateMatchStatus(id, round, status, flag);
    }

    const std::thread::id glThread_ = std::this_thread::get_id();
    bool probeReturned_ = false;
};
