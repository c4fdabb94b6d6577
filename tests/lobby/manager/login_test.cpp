// Linking, logging in and fetching the lobby's files, over real TCP.
#include "base/charset.h"
#include "base/files.h"
#include "engine/files/file_system.h"
#include "lobby/manager/lobby_client.h"
#include "platform/files/file_manager.h"
#include "platform/stored_values.h"

namespace {

using server_wire::Body;
using Login = LobbyClient;

TEST_F(Login, LinksFirstAndBeatsUntilTheLogout) {
    EXPECT_FALSE(manager->Login("tester", kPassword, 1, LOGIN_BY_USER_ID, ""));
    settle();
    EXPECT_EQ(server.requests(12005).at(0).appId, LobbyServer::kLobbyAppId);
    EXPECT_EQ(server.requests(12025).at(0).body, std::string(Body().u32(0).u32(1).u32(44)));
    EXPECT_EQ(sent(), (Ids{1, 11, 12013, 12005, 12025}));
    EXPECT_EQ(lobby.GetLinkState(), 0);
    EXPECT_EQ(lobby.GetLoginState(), 1);
    EXPECT_EQ(data.GetSelfData().plus.nickname, "小明");
    EXPECT_EQ(data.GetSelfGameData().wealth, 50000);

    EXPECT_EQ(std::get<int32_t>(device.callsOf("operateTimer").at(0).at(1)), 10000);
    device.fireHeartbeat();
    EXPECT_EQ(sent(), Ids{2});
    manager->CancelLogin();
    device.fireHeartbeat();
    EXPECT_EQ(sent(), Ids{12039});
}

TEST_F(Login, AnotherAccountLogsTheFirstOut) {
    logIn();
    sent();
    EXPECT_FALSE(manager->Login("other", kPassword, 1, LOGIN_BY_PLATFORM_ID, "a partner's token"));
    settle();
    const std::string request = server.requests(12013).at(0).body;
    EXPECT_TRUE(request.starts_with(std::string(Body().u32(0).u8(2).u8(1).u32(1).text("other").text(kPassword))));
    EXPECT_EQ(request.find("token"), std::string::npos);
    EXPECT_EQ(sent(), (Ids{12039, 12013, 12005, 12025}));
}

TEST_F(Login, ARefusalDropsTheWaitingRoom) {
    server.world.loginFlag = 1;
    manager->EnterRoom(7);
    EXPECT_EQ(sent(), (Ids{1, 11, 12013}));
    EXPECT_EQ(heard.back(), "login 1 服务器拒绝了请求");
    EXPECT_FALSE(device.isHeartbeatRunning());
    server.world.loginFlag = 0;
    logIn();
    EXPECT_EQ(roomsTried(), Ids{});
}

TEST_F(Login, AServerThatWorkedIsTriedAgainBeforeTheNext) {
    LobbyServer second;
    LobbyServer third;
    data.SetSRSDatas({{LobbyServer::kHost, server.port()}, {"localhost", second.port()}, {"localhost", third.port()}});
    TSRSDATA shuffled;
    data.GetSRSData(1, shuffled);
    LobbyServer& next = shuffled.port == second.port() ? second : third;

    logIn();
    EXPECT_EQ(stored::load("SRS_DATA_PORT_0"), server.port());
    cutLink(server);
    logIn();
    EXPECT_EQ(server.linkCount(), 2);

    cutLink(server);
    server.refuseLinks();
    manager->ReLogin();
    EXPECT_EQ(heard.back(), "link 1");
    manager->ReLogin();
    ASSERT_TRUE(next.serveUntil([this] { return lobby.GetLoginState() == LoginState::kLoggedIn; }));
    EXPECT_EQ(stored::load("SRS_DATA_IP_0"), "localhost");
    EXPECT_EQ(stored::load("SRS_DATA_PORT_0"), next.port());
}

struct Fragments : LobbyClient, testing::WithParamInterface<size_t> {};

TEST_P(Fragments, AreHeardAsWholePackets) {
    server.trickle(GetParam());
    server.world.files = {{"a", std::string(300, 'a')}};
    server.answerWith(LobbyMsg::kAskRoomInfo, [this](const auto& request) {
        server.push(LobbyMsg::kRoomInfo, Body().u8(0).zeros(6).u32(8).u8(20).raw("cut"));
        server.answerAsUsual(request);
    });
    manager->EnterRoom(7);
    settle();
    EXPECT_EQ(heard, (Lines{"link 0", "login 0 小明", "wealth 50000", "file 0 a 300", "room 7 一号房", "start"}));
}

INSTANTIATE_TEST_SUITE_P(BytesAtATime, Fragments, testing::Values(0, 1, 13));

class LobbyFiles : public LobbyClient {
protected:
    LobbyFiles() {
        for (int line = 0; gameList.size() < 7500; ++line) {
            gameList += utf8ToGb2312(formatText("<room id=\"%d\" roomname=\"房间\"/>\n", line));
        }
        gameList.resize(7500);
        server.world.files = {{kGameListFile, gameList}};
    }

    static std::optional<std::string> saved(const std::string& name) {
        return readFile(engine::files::writableFolder() + name);
    }

    std::string gameList;
};

TEST_F(LobbyFiles, AreFetchedOnlyWhenTheyHaveChanged) {
    manager->EnterRoom(7);
    EXPECT_EQ(sent(), (Ids{1, 11, 12013, 12005, 12025, 12027, 11003, 11007}));
    EXPECT_EQ(saved(kGameListFile), gameList);

    cutLink(server);
    manager->EnterRoom(8);
    EXPECT_EQ(sent(), (Ids{1, 11, 12013, 12005, 12025, 11003, 11007}));

    server.world.files[kGameListFile] = "shorter";
    logIn();
    EXPECT_EQ(saved(kGameListFile), "shorter");
}

TEST_F(LobbyFiles, ACutTransferIsRepeatedWhole) {
    server.answerWith(LobbyMsg::kAskFile, [this](const auto&) { server.pushFileChunk(kGameListFile, 0); });
    logIn();
    cutLink(server);
    EXPECT_EQ(saved(kGameListFile), std::nullopt);
    server.restoreAnswer(LobbyMsg::kAskFile);
    logIn();
    EXPECT_EQ(saved(kGameListFile), gameList);
}

TEST_F(LobbyFiles, ANameThatLeadsOutsideWritesNothing) {
    server.world.files = {{"../x", "evil"}};
    manager->EnterRoom(7);
    EXPECT_EQ(roomsTried(), Ids{7});
    EXPECT_EQ(saved("../x"), std::nullopt);
    EXPECT_EQ(saved("x"), std::nullopt);
}

TEST_F(LobbyFiles, AFileThatKeepsFailingIsListedAgainOnce) {
    server.answerWith(LobbyMsg::kAskFile, [this](const auto&) {
        server.push(LobbyMsg::kFileChunk, Body().u32(0).u8(1).text(kGameListFile).u32(1).u32(0).u32(0));
    });
    manager->EnterRoom(7);
    EXPECT_EQ(sent(), (Ids{1, 11, 12013, 12005, 12025, 12027, 12025, 12027, 11003, 11007}));
}

using LinkThreads = LobbyClient;

TEST_F(LinkThreads, HeartbeatsSendsAndRepliesShareTheLink) {
    constexpr size_t kBeats = 300;
    logIn();
    std::thread timer([this] {
        for (size_t beat = 0; beat < kBeats; ++beat) {
            device.fireHeartbeat();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });
    for (size_t beat = 0; beat < kBeats; ++beat) {
        lobby.SetRoomAppID(static_cast<int32_t>(beat));
        lobby.SendRoomHeartBeat();
        server.serve();
        engine::runMainThreadTasks();
    }
    timer.join();
    settle();
    const auto heartbeats = server.requests(LobbyMsg::kHeartbeat);
    EXPECT_EQ(std::ranges::count(heartbeats, std::string(2, '\0'), &LobbyServer::Request::body), kBeats);
    EXPECT_EQ(std::ranges::count(heard, "beat"), kBeats);
}

TEST_F(Login, NoSecretReachesTheLog) {
    manager->Login("tester", kPassword, 1, LOGIN_BY_PLATFORM_ID, "");
    settle();
    const std::string session = data.GetSelfData().sessionId;
    manager->RespEAuth(1, 2, "card answer", 3);
    manager->RespAuthMobileCode(1, 2, "phone code");
    manager->ReqMobileCode(session);
    lobby.ReqTempSessionID(1);
    lobby.ReqPlayerConnect(7);
    settle();
    EXPECT_EQ(server.requests(12019).at(0).body, std::string(Body().u32(0).raw(server.world.player.session)));
    EXPECT_TRUE(log.contains("RespTempSessionID"));
    for (const std::string& secret : Lines{kPassword, "card answer", "phone code", session, lobby.GetTempSession()}) {
        EXPECT_FALSE(log.contains(secret)) << secret;
    }
}

}  // namespace
