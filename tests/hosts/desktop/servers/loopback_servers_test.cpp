// The servers program as a player's game meets it: started from a script, found by what it prints, linked to and asked.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <thread>

#include "base/settings.h"
#include "support/common/paths.h"
#include "support/link/server_wire.h"
#include "support/lobby/message_ids.h"
#include "support/web/guest_args.h"

namespace {

using namespace server_wire;
namespace fs = std::filesystem;

constexpr const char* kScript = R"({
  "player": {"account": "tester", "password": "secret", "nickname": "小明", "numId": 1234},
  "rooms": {"8": {"name": "银行"}},
  "web": {"/a": "活动 at {web}/a for lobby {lobbyPort}"},
  "settings": {"web.rankUrl": "{web}"},
  "lobbyData": {"HTTP_SECRET_TOKEN": "tok9"}
})";

std::string contentsOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The program, with what it printed by name ("lobby", "web", "assets"). With a file for its log, it writes the requests
// it is sent there, and otherwise none.
class Servers {
public:
    explicit Servers(std::vector<std::string> arguments, const std::string& log = "") {
        int pipe[2];
        EXPECT_EQ(::pipe(pipe), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe[0]);
        if (log.empty()) {
            arguments.emplace_back("--quiet");
        } else {
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        }
        const std::string program = buildFolder() + "bin/loopback-servers";
        arguments.insert(arguments.begin(), program);
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(pipe[1]);
        output_ = fdopen(pipe[0], "r");
    }
    ~Servers() {
        if (pid_ > 0) {
            stop();
        }
        fclose(output_);
    }

    // Reads the printed lines up to the one of that name, and answers its value; empty when the program ended first.
    std::string printed(const std::string& name) {
        char line[512];
        while (!said_.contains(name) && fgets(line, sizeof line, output_)) {
            const std::string text(line, strcspn(line, "\n"));
            const size_t space = text.find(' ');
            said_[text.substr(0, space)] = space == std::string::npos ? "" : text.substr(space + 1);
        }
        return said_[name];
    }
    // Its status: 0 once it has ended well.
    int stop() {
        kill(pid_, SIGTERM);
        return status();
    }
    int status() {
        int status = 0;
        waitpid(std::exchange(pid_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t pid_ = 0;
    FILE* output_ = nullptr;
    std::map<std::string, std::string> said_;
};

// A client of the lobby that speaks the wire as the game does.
class Link {
public:
    explicit Link(const std::string& port) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(std::stoi(port)));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        linked_ = connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        timeval patience{.tv_sec = 10, .tv_usec = 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    ~Link() { close(socket_); }

    bool linked() const { return linked_; }
    void send(uint16_t id, const std::string& body) {
        const std::string bytes = packet(id, body, key_);
        ASSERT_EQ(::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }
    // The next packet; one of id 0 when none came in time.
    ClientPacket receive() {
        ClientPacket packet;
        char chunk[2048];
        while (!takePacket(received_, key_, packet)) {
            const ssize_t count = recv(socket_, chunk, sizeof chunk, 0);
            if (count <= 0) {
                return {};
            }
            received_.append(chunk, static_cast<size_t>(count));
        }
        return packet;
    }
    // The version and the session key, as every link begins.
    void shakeHands() {
        send(LobbyMsg::kVersion, Body().u32(1));
        EXPECT_EQ(receive().id, LobbyMsg::kVersion);
        send(LobbyMsg::kAskKey, Body().u8(0));
        const ClientPacket key = receive();
        ASSERT_EQ(key.id, LobbyMsg::kKey);
        key_ = key.body.substr(1, numberAt(key.body, 0, 1));
    }
    // The login's flag: 0 in, 48 a wrong password.
    uint32_t logIn(const std::string& account, const std::string& password) {
        send(LobbyMsg::kAskLogin, Body().zeros(5).u8(1).u32(1).text(account).text(password));
        ClientPacket reply = receive();
        while (reply.id != 0 && reply.id != LobbyMsg::kLogin) {
            reply = receive();
        }
        return reply.id == LobbyMsg::kLogin ? numberAt(reply.body, 4, 1) : 0xffff;
    }

private:
    int socket_;
    bool linked_ = false;
    std::string key_{kDefaultKey};
    std::string received_;
};

TEST(LoopbackServers, ServeTheScriptAndDeployAGameThatFindsThem) {
    TempFolder scratch;
    const std::string script = scratch.write("road.json", kScript);
    const std::string deployment = scratch.path() + "online";
    Servers servers({script, "--deploy", deployment, "--assets", assetsFolder()});
    const std::string port = servers.printed("lobby");
    const std::string web = servers.printed("web");
    ASSERT_EQ(servers.printed("assets"), deployment);
    ASSERT_FALSE(port.empty());

    {
        Link link(port);
        ASSERT_TRUE(link.linked());
        ASSERT_NO_FATAL_FAILURE(link.shakeHands());
        EXPECT_EQ(link.logIn("tester", "wrong"), 48U);
        EXPECT_EQ(link.logIn("tester", "secret"), 0U);
    }

    httplib::Client client(web);
    const httplib::Result page = client.Get("/a?u=1234");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->body, "活动 at " + web + "/a for lobby " + port);
    EXPECT_EQ(client.Get("/nothing")->status, 404);

    // The game reads the three files of an operator's deployment, and the rest as shipped.
    std::string error;
    const auto settings = DeploymentSettings::parse(contentsOf(deployment + "/settings.json"), error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->get(Setting::kRankUrl), web);
    EXPECT_EQ(settings->get(Setting::kAesKey), kDefaultKey);
    EXPECT_NE(contentsOf(deployment + "/SrsData.xml").find(R"(<server ip="127.0.0.1" port=")" + port + R"("/>)"),
              std::string::npos);
    EXPECT_NE(contentsOf(deployment + "/SrsData.xml").find(R"(<entry key="AREA_ID" value="1"/>)"), std::string::npos);
    const std::string lobbyData = contentsOf(deployment + "/LobbyData.json");
    EXPECT_NE(lobbyData.find(R"("HTTP_SECRET_TOKEN" : "tok9")"), std::string::npos) << lobbyData;
    EXPECT_NE(lobbyData.find(R"("IS_OPEN_STORE" : "T")"), std::string::npos);
    EXPECT_TRUE(fs::is_symlink(deployment + "/FrameworkConfig.xml"));
    EXPECT_TRUE(fs::exists(deployment + "/Art/atlas.png"));

    EXPECT_EQ(servers.stop(), 0);
}

// The road's script answers the game-information service, which a start asks, with the lobby that it serves: the
// server that the game stores from the reply is one that answers.
TEST(LoopbackServers, NameTheirLobbyInTheRoadsGameInformation) {
    TempFolder scratch;
    const std::string deployment = scratch.path() + "online";
    Servers servers(
        {sourceFolder() + "tests/support/servers/road.json", "--deploy", deployment, "--assets", assetsFolder()});
    const std::string port = servers.printed("lobby");
    const std::string web = servers.printed("web");
    ASSERT_EQ(servers.printed("assets"), deployment);
    std::string error;
    const auto settings = DeploymentSettings::parse(contentsOf(deployment + "/settings.json"), error);
    ASSERT_TRUE(settings) << error;
    ASSERT_EQ(settings->get(Setting::kGameInfoUrl), web);

    httplib::Client client(web);
    const httplib::Result info =
        client.Get("/Chess/gipai_login.asp?IMEI=1&m=pc&v=12&type=1&cv=1.0&gametype=1001&dataacq=");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->status, 200);
    EXPECT_EQ(info->body, "127.0.0.1:" + port);
    Link link(info->body.substr(info->body.find(':') + 1));
    ASSERT_TRUE(link.linked());
    ASSERT_NO_FATAL_FAILURE(link.shakeHands());
}

// A script that sells a product, answers the statistics service by query, and knows the player's password.
constexpr const char* kShopScript = R"({
  "player": {"account": "tester", "password": "secret", "numId": 1234, "areaId": 1, "wealth": 50000, "score": 700},
  "web": {"/stats": "any", "/stats?req=C.N.1": "notices at {now}", "/stats?req=C.N.1&gameid=77": "this game's"},
  "payment": {"token": "tok9", "appKey": "1-77", "deposits": {"201": {"value": 3000}, "202": {"type": 8, "value": 5}}}
})";

// A request to the payment API, signed as the game signs it.
httplib::Result paymentRequest(httplib::Client& client, const std::string& method, const std::string& path,
                               const std::string& pairs) {
    std::string signedPairs = pairs;
    std::erase_if(signedPairs, [](char letter) { return letter == '&' || letter == '='; });
    std::string signature = md5Hex("v1&" + path + "&" + method + "&tok9" + signedPairs);
    std::ranges::transform(signature, signature.begin(), [](char digit) { return std::toupper(digit); });
    const std::string target = "/v1" + path + "?app_key=1-77&_signature=" + signature;
    return method == "GET" ? client.Get(target + "&" + pairs)
                           : client.Post(target, pairs, "application/x-www-form-urlencoded");
}

// The player's wealth and score, as the lobby tells them in his game data.
std::pair<uint32_t, uint32_t> wealthAndScore(Link& link) {
    constexpr size_t kScoreAt = 4 + 1 + 2 * 4;
    link.send(LobbyMsg::kAskStanding, Body().zeros(16));
    ClientPacket reply = link.receive();
    while (reply.id != 0 && reply.id != LobbyMsg::kStanding) {
        reply = link.receive();
    }
    return {numberAt(reply.body, kScoreAt + 8, 4), numberAt(reply.body, kScoreAt, 4)};
}

TEST(LoopbackServers, CreditEachOrderOnceToThePlayerThatTheLobbyTellsOf) {
    TempFolder scratch;
    Servers servers({scratch.write("shop.json", kShopScript)});
    const std::string port = servers.printed("lobby");
    httplib::Client client(servers.printed("web"));
    Link link(port);
    ASSERT_TRUE(link.linked());
    ASSERT_NO_FATAL_FAILURE(link.shakeHands());
    ASSERT_EQ(link.logIn("tester", "secret"), 0U);

    const auto order = [&](const std::string& product) {
        const httplib::Result reply = paymentRequest(client, "POST", "/pay/store/order", "propid=" + product);
        const size_t at = reply ? reply->body.find(R"("orderid":")") : std::string::npos;
        return at == std::string::npos ? reply ? reply->body : "" : reply->body.substr(at + 11, 5);
    };
    const std::string first = order("201");
    const std::string second = order("201");
    const std::string third = order("202");
    EXPECT_EQ(first, "LOOP1");
    EXPECT_EQ(second, "LOOP2");
    EXPECT_EQ(third, "LOOP3");
    EXPECT_NE(order("999").find("没有这件商品"), std::string::npos);

    const auto status = [&](const std::string& id) {
        const httplib::Result reply = paymentRequest(client, "GET", "/pay/store/order_status", "orderid=" + id);
        return reply ? reply->body : "";
    };
    EXPECT_EQ(status(first), R"({"code":0,"data":{"depDesType":"9","depValue":"3000"},"message":""})");
    EXPECT_EQ(wealthAndScore(link), std::pair(53000U, 700U));
    // Asked again, the order tells the same deposit and credits nothing more.
    EXPECT_EQ(status(first), R"({"code":0,"data":{"depDesType":"9","depValue":"3000"},"message":""})");
    EXPECT_EQ(status(third), R"({"code":0,"data":{"depDesType":"8","depValue":"5"},"message":""})");
    EXPECT_EQ(wealthAndScore(link), std::pair(53000U, 705U));

    // A removed order is forgotten, and credits nothing.
    const httplib::Result removed = paymentRequest(client, "POST", "/pay/store/remove_order", "orderid=" + second);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->body, R"({"code":0,"data":{},"message":""})");
    EXPECT_NE(status(second).find("没有这个订单"), std::string::npos);
    EXPECT_EQ(wealthAndScore(link), std::pair(53000U, 705U));
    // An unsigned request is refused before any order is looked at.
    EXPECT_EQ(client.Get("/v1/pay/store/order_status?orderid=" + first)->status, 403);
}

// The web service records its requests on threads of its own while the servers write them out: a flood from several
// clients at once finds each request in the log, once.
TEST(LoopbackServers, WriteEveryRequestOnceInTheirLog) {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // A fault that keeps what it is sent stops at a bound, and not with the machine.
    const rlimit memory{.rlim_cur = rlim_t{4} << 30, .rlim_max = rlim_t{4} << 30};
    ASSERT_EQ(setrlimit(RLIMIT_AS, &memory), 0);
#endif
    // No more clients at once than the server's queue of links takes: a link it drops is tried again only after a
    // second, and a busy machine could drop one several times.
    constexpr int kClients = 8;
    constexpr int kEach = 500;
    // Room for those retries on a busy machine.
    constexpr int kPatienceSeconds = 30;
    const std::string signPath = "/mobile/sign?n=";
    const auto tagOf = [](int client, int request) { return std::to_string(client) + "-" + std::to_string(request); };
    TempFolder scratch;
    const std::string log = scratch.path() + "servers.log";
    Servers servers({scratch.write("sign.json", R"({"web": {"/mobile/sign": "{\"status\":1}"}})")}, log);
    const std::string web = servers.printed("web");
    ASSERT_FALSE(web.empty());

    std::vector<int> answered(kClients, 0);
    std::vector<std::thread> clients;
    for (int client = 0; client < kClients; ++client) {
        clients.emplace_back([&web, &answered, &tagOf, &signPath, client] {
            httplib::Client link(web);
            link.set_connection_timeout(kPatienceSeconds);
            link.set_read_timeout(kPatienceSeconds);
            for (int request = 0; request < kEach; ++request) {
                const auto reply = link.Get(signPath + tagOf(client, request));
                answered[client] += reply && reply->status == 200 ? 1 : 0;
            }
        });
    }
    for (std::thread& client : clients) {
        client.join();
    }
    ASSERT_EQ(std::accumulate(answered.begin(), answered.end(), 0), kClients * kEach);
    ASSERT_EQ(servers.stop(), 0);

    const std::string logged = "web << GET " + signPath;
    std::istringstream lines(contentsOf(log));
    std::multiset<std::string> written;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(logged)) {
            written.insert(line.substr(logged.size()));
        }
    }
    EXPECT_EQ(written.size(), size_t{kClients} * kEach);
    for (int client = 0; client < kClients; ++client) {
        for (int request = 0; request < kEach; ++request) {
            const std::string sent = tagOf(client, request);
            ASSERT_EQ(written.count(sent), 1U) << logged << sent;
        }
    }
}

TEST(LoopbackServers, AnswerByTheMostFieldsThatTheRequestCarries) {
    TempFolder scratch;
    Servers servers({scratch.write("shop.json", kShopScript)});
    httplib::Client client(servers.printed("web"));
    EXPECT_EQ(client.Get("/stats?req=C.N.1&gameid=77&sign=x")->body, "this game's");
    const std::string notices = client.Get("/stats?gameid=78&req=C.N.1")->body;
    ASSERT_TRUE(notices.starts_with("notices at "));
    EXPECT_NEAR(std::stoll(notices.substr(11)), std::time(nullptr), 60);
    EXPECT_EQ(client.Get("/stats?req=L.I.1")->body, "any");
    EXPECT_EQ(client.Get("/stats/more")->status, 404);
}

TEST(LoopbackServers, KeepAChangedPasswordForTheNextLogin) {
    TempFolder scratch;
    Servers servers({scratch.write("shop.json", kShopScript)});
    const std::string port = servers.printed("lobby");
    httplib::Client client(servers.printed("web"));
    const auto change = [&](const std::string& old, const std::string& fresh) {
        return client.Get("/msc/user/newModifyPwd?username=tester&oldPwd=" + old + "&newPwd=" + fresh)->body;
    };
    EXPECT_EQ(change("wrong", "fresh1"), R"({"data":{"message":"原密码错误"},"return_code":-1})");
    EXPECT_EQ(change("secret", "fresh1"), R"({"data":{"ptId":"tester"},"return_code":0})");
    Link link(port);
    ASSERT_TRUE(link.linked());
    ASSERT_NO_FATAL_FAILURE(link.shakeHands());
    EXPECT_EQ(link.logIn("tester", "secret"), 48U);
    EXPECT_EQ(link.logIn("tester", "fresh1"), 0U);
}

TEST(LoopbackServers, TakeAPropUsedFromThePlayersCount) {
    TempFolder scratch;
    Servers servers({scratch.write("props.json", R"({"props": [{"id": 12, "count": 1}, {"id": 40}]})")});
    httplib::Client client(servers.printed("web"));
    const auto use = [&](const std::string& id) {
        return client.Post("/v1/asset/prop/consume", "gameid=77&propid=" + id, "application/x-www-form-urlencoded")
            ->body;
    };
    EXPECT_EQ(use("12"), R"({"code":0,"data":{"propid":"12"},"message":""})");
    for (const char* none : {"12", "40", "7", "x"}) {
        EXPECT_EQ(use(none), R"({"code":1,"message":"没有这件道具"})") << none;
    }
}

TEST(LoopbackServers, RelayAChatToTheRoomWithTheSendersIds) {
    TempFolder scratch;
    Servers servers({scratch.write("shop.json", kShopScript)});
    Link link(servers.printed("lobby"));
    ASSERT_TRUE(link.linked());
    ASSERT_NO_FATAL_FAILURE(link.shakeHands());
    ASSERT_EQ(link.logIn("tester", "secret"), 0U);
    constexpr uint8_t kToTheRoom = 1;
    constexpr uint8_t kToOne = 0;
    // One to a single player goes to him alone: the next that comes back is the one to the room.
    link.send(LobbyMsg::kChat, Body().u8(kToOne).u32(7).u32(1).u32(55).text("hush"));
    link.send(LobbyMsg::kChat, Body().u8(kToTheRoom).u32(7).u32(0).u32(0).text("hello"));
    ClientPacket chat = link.receive();
    while (chat.id != 0 && chat.id != LobbyMsg::kChat) {
        chat = link.receive();
    }
    ASSERT_EQ(chat.id, LobbyMsg::kChat);
    EXPECT_EQ(chat.body, std::string(Body().u8(kToTheRoom).u32(7).u32(1).u32(1234).text("hello")));
}

// A kept data folder names the last servers, so that a second start of the servers listens where the first did: also
// while the first one's links are closing. A port that another holds ends them.
TEST(LoopbackServers, ListenOnThePortsAskedForOnceTheyAreFree) {
    TempFolder scratch;
    const std::string script = scratch.write("shop.json", kShopScript);
    std::string lobby;
    std::string web;
    {
        Servers first({script});
        lobby = first.printed("lobby");
        web = first.printed("web");
        const std::string webPort = web.substr(web.rfind(':') + 1);
        for (const auto& taken :
             {std::vector<std::string>{"--lobby-port", lobby}, std::vector<std::string>{"--web-port", webPort}}) {
            std::vector<std::string> arguments = taken;
            arguments.insert(arguments.begin(), script);
            Servers second(arguments);
            EXPECT_EQ(second.printed("lobby"), "") << taken[0];
            EXPECT_EQ(second.status(), 1) << taken[0];
        }
        Link link(lobby);
        ASSERT_TRUE(link.linked());
        ASSERT_NO_FATAL_FAILURE(link.shakeHands());
        ASSERT_EQ(first.stop(), 0);
    }
    Servers again({script, "--lobby-port", lobby, "--web-port", web.substr(web.rfind(':') + 1)});
    ASSERT_EQ(again.printed("lobby"), lobby);
    ASSERT_EQ(again.printed("web"), web);
    Link link(lobby);
    ASSERT_TRUE(link.linked());
    ASSERT_NO_FATAL_FAILURE(link.shakeHands());
    EXPECT_EQ(link.logIn("tester", "secret"), 0U);
    httplib::Client client(web);
    EXPECT_TRUE(client.Get("/"));
}

TEST(LoopbackServers, RefuseABadScriptOrAFullFolderWithTheReason) {
    TempFolder scratch;
    const struct {
        std::string script;
        std::vector<std::string> options;
        int status;
    } kCases[] = {
        {R"({"rooms": {"bank": {}}})", {}, 2},
        {R"({"player": {"score": "many"}})", {}, 2},
        {R"({"web": {"a": "no path"}})", {}, 2},
        {R"({"payment": {"deposits": {"201": {"value": 0}}}})", {}, 2},
        {R"({"payment": {"deposits": {"201": {"type": 7, "value": 10}}}})", {}, 2},
        {R"({"payment": {"deposits": {"a bag": {"value": 10}}}})", {}, 2},
        {"{", {}, 2},
        {R"({"settings": {"web.rankUrl": "not an address"}})", {"--deploy", scratch.path() + "bad"}, 1},
        {"{}", {"--deploy", scratch.path()}, 1},
        {"{}", {"--lobby-port", "x"}, 2},
        {"{}", {"--web-port", "70000"}, 2},
        {"{}", {"--lobby-port", "0"}, 2},
    };
    for (const auto& [text, options, status] : kCases) {
        std::vector<std::string> arguments = options;
        arguments.insert(arguments.begin(), scratch.write("script.json", text));
        Servers servers(arguments);
        EXPECT_EQ(servers.status(), status) << text;
    }
    EXPECT_FALSE(fs::exists(scratch.path() + "bad"));
}

}  // namespace
