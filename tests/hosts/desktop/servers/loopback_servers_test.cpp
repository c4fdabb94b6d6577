// The servers program as a player's game meets it: started from a script, found by what it prints, linked to and asked.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "base/settings.h"
#include "support/common/paths.h"
#include "support/link/server_wire.h"
#include "support/lobby/message_ids.h"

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

// The program, with what it printed by name ("lobby", "web", "assets").
class Servers {
public:
    explicit Servers(std::vector<std::string> arguments) {
        int pipe[2];
        EXPECT_EQ(::pipe(pipe), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe[0]);
        const std::string program = buildFolder() + "bin/loopback-servers";
        arguments.insert(arguments.begin(), program);
        arguments.emplace_back("--quiet");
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
        {"{", {}, 2},
        {R"({"settings": {"web.rankUrl": "not an address"}})", {"--deploy", scratch.path() + "bad"}, 1},
        {"{}", {"--deploy", scratch.path()}, 1},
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
