// The test lobby and the scripted web service on loopback, for playing the real program against them by hand or from a
// script. It prints where they are, then serves until it is ended with Ctrl-C or a TERM signal.
//
//     loopback-servers tests/support/servers/road.json --deploy /tmp/online
//     velmora-mahjong --assets /tmp/online

#include <algorithm>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <system_error>
#include <thread>

#include "base/charset.h"
#include "platform/files/file_manager.h"
#include "support/lobby/lobby_server.h"
#include "support/platform/packing.h"
#include "support/servers/deployment.h"
#include "support/servers/live_answers.h"
#include "support/servers/servers_script.h"
#include "support/web/payment_api.h"

namespace {

constexpr const char* kUsage = R"(usage: loopback-servers SCRIPT [options]

  --deploy FOLDER  make a new folder of the game's assets that plays against these servers
  --assets DIR     the game's assets to link there ("assets" beside the program's folder)
  --lobby-port N   the lobby's port, and
  --web-port N     the web service's, in place of free ones; a port that is taken ends the servers
  --quiet          do not write the requests on standard error

Prints "lobby PORT", "web ROOT" and, with --deploy, "assets FOLDER", one a line; then serves until it is ended.
)";

// Filled in anew for each request, unlike the marks of the addresses, which are replaced once at
// the start.
constexpr const char* kNow = "{now}";

// A signal handler may portably write only to an object of this kind, so the handler sets the mark
// and the main loop does the rest.
volatile std::sig_atomic_t ending = 0;

void end(int /*signal*/) {
    ending = 1;
}

struct Options {
    std::string script;
    std::string deployment;
    std::string assets;
    int lobbyPort = 0;
    int webPort = 0;
    bool quiet = false;
};

// Both failures of stoi, no number and one too large for an int, are logic errors and end in the
// same message as a bad range. The whole text must be used: "80x" stops at 2 of 3 characters and
// is refused. As 0 is refused too, it can stand in the options for a port that was not given.
int portNumber(const std::string& text) {
    size_t end = 0;
    int number = 0;
    try {
        number = std::stoi(text, &end);
    } catch (const std::logic_error&) {
        end = 0;
    }
    if (end == 0 || end != text.size() || number < 1 || number > 65535) {
        throw std::invalid_argument("not a port: '" + text + "'");
    }
    return number;
}

// An option that lacks its value fails its own test and falls through to the error for a leading
// dash. A second script name ends there as well. What follows an option that takes a value is
// consumed unseen, even if it starts with a dash.
Options parseOptions(int count, char** arguments) {
    Options options;
    for (int index = 1; index < count; ++index) {
        const std::string argument = arguments[index];
        const bool hasValue = index + 1 < count;
        if (argument == "--deploy" && hasValue) {
            options.deployment = arguments[++index];
        } else if (argument == "--assets" && hasValue) {
            options.assets = arguments[++index];
        } else if (argument == "--lobby-port" && hasValue) {
            options.lobbyPort = portNumber(arguments[++index]);
        } else if (argument == "--web-port" && hasValue) {
            options.webPort = portNumber(arguments[++index]);
        } else if (argument == "--quiet") {
            options.quiet = true;
        } else if (argument.starts_with("-") || !options.script.empty()) {
            throw std::invalid_argument("unknown option or missing value: '" + argument + "'");
        } else {
            options.script = argument;
        }
    }
    if (options.script.empty()) {
        throw std::invalid_argument("no script");
    }
    if (options.assets.empty()) {
        // The link gives the program's real place whatever the working directory is: a program at
        // /opt/game/bin/loopback-servers looks for /opt/game/assets.
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
        options.assets = (program.parent_path().parent_path() / "assets").string();
    }
    return options;
}

// Every failure becomes an invalid argument that names the file, for main to print.
ServersScript readScript(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::invalid_argument(file + " cannot be read");
    }
    std::ostringstream text;
    text << stream.rdbuf();
    std::string error;
    std::optional<ServersScript> script = ServersScript::parse(text.str(), error);
    if (!script) {
        throw std::invalid_argument(file + ": " + error);
    }
    return *std::move(script);
}

// A reply for the requests whose fields include these.
struct QueriedReply {
    // A multimap, since a query may name the same field more than once.
    std::multimap<std::string, std::string> fields;
    WebReply reply;

    // Each field wanted must be among those sent, with an equal value; further fields in the
    // request do not matter. With no fields wanted every request matches, so a path written
    // without a query serves as the fallback for that path.
    bool matches(const WebRequest& request) const {
        return std::ranges::all_of(fields, [&request](const auto& field) {
            const auto [first, last] = request.fields.equal_range(field.first);
            return std::any_of(first, last, [&field](const auto& sent) { return sent.second == field.second; });
        });
    }
};

// The script's web replies by path, each path's with the most fields first.
std::map<std::string, std::vector<QueriedReply>> repliesByPath(const std::map<std::string, WebReply>& web) {
    std::map<std::string, std::vector<QueriedReply>> byPath;
    for (const auto& [written, reply] : web) {
        const size_t mark = written.find('?');
        QueriedReply queried{.reply = reply};
        if (mark != std::string::npos) {
            // "/a?x=1&y" is filed under /a and wants x to be "1" and y to be empty. Names and
            // values are taken as written, with no percent-decoding.
            std::istringstream pairs(written.substr(mark + 1));
            for (std::string pair; std::getline(pairs, pair, '&');) {
                const size_t equals = pair.find('=');
                queried.fields.emplace(pair.substr(0, equals),
                                       equals == std::string::npos ? "" : pair.substr(equals + 1));
            }
        }
        byPath[written.substr(0, mark)].push_back(std::move(queried));
    }
    for (auto& [path, replies] : byPath) {
        // The handler takes the first match, so the replies that ask for more must come before
        // those that ask for less, and the one without fields comes last. Replies with equally
        // many fields keep the order of the script's map.
        std::ranges::stable_sort(replies, std::greater<>(), [](const QueriedReply& one) { return one.fields.size(); });
    }
    return byPath;
}

// The script's replies, with the servers' addresses put into them.
void answerFromScript(const ServersScript& script, LobbyServer& lobby, PaymentApi& web) {
    // The ports are known only once both servers exist, which is why the script keeps marks until
    // now.
    const auto placed = [&](std::string text) { return withAddresses(std::move(text), lobby.port(), web.root()); };
    // This assigns into the lobby's own world rather than replacing it, so references to that
    // world stay valid. The game list has to be added afterwards, or the assignment would discard
    // it.
    lobby.world = script.world;
    if (!script.gameList.empty()) {
        // The addresses go in while the text is still UTF-8; then it is re-encoded, and only the
        // result is compressed.
        lobby.world.files[kGameListFile] = deflated(utf8ToGb2312(placed(script.gameList)));
    }
    for (auto [path, replies] : repliesByPath(script.web)) {
        for (QueriedReply& queried : replies) {
            queried.reply.body = placed(queried.reply.body);
        }
        web.web.answerWith(path, [replies = std::move(replies)](const WebRequest& request) {
            const auto found =
                std::ranges::find_if(replies, [&](const QueriedReply& one) { return one.matches(request); });
            if (found == replies.end()) {
                return WebReply{.body = "no such page", .status = 404, .contentType = "text/plain"};
            }
            // The handler works on a copy, so that the marks remain in the stored reply for the
            // next request.
            WebReply reply = found->reply;
            const std::string now = std::to_string(std::time(nullptr));
            for (size_t at = reply.body.find(kNow); at != std::string::npos; at = reply.body.find(kNow, at)) {
                reply.body.replace(at, std::strlen(kNow), now);
            }
            return reply;
        });
    }
    for (const auto& [path, reply] : script.paymentReplies) {
        WebReply placedReply = reply;
        placedReply.body = placed(reply.body);
        web.answer(path, placedReply);
    }
    for (const auto& [path, files] : script.archives) {
        std::vector<std::pair<std::string, std::string>> entries;
        for (const auto& [name, content] : files) {
            // The addresses must be put in before packing, because they could no longer be found
            // in the finished archive.
            entries.emplace_back(name, placed(content));
        }
        web.web.answer(path, WebReply{.body = zipped(entries), .contentType = "application/zip"});
    }
    for (const std::string& picture : script.pictures) {
        web.servePicture(picture);
    }
}

// Needs servers that are already listening, as their ports and root are written into the values.
// Only values are searched for marks, not the entries' names.
DeploymentFiles deploymentOf(const ServersScript& script, const LobbyServer& lobby, const PaymentApi& web) {
    DeploymentFiles files{.lobbyPort = lobby.port()};
    for (const auto& [name, value] : script.settings) {
        files.settings[name] = withAddresses(value, lobby.port(), web.root());
    }
    for (const auto& [name, value] : script.lobbyData) {
        files.lobbyData[name] = withAddresses(value, lobby.port(), web.root());
    }
    return files;
}

// The target of a request as sent, but for the values of passwords.
std::string withoutPasswords(const std::string& target) {
    std::string shown = target;
    for (const char* name : {"Pwd=", "password="}) {
        // "Pwd=" also finds the ends of oldPwd= and newPwd=, so "oldPwd=a&newPwd=b" is shown as
        // "oldPwd=***&newPwd=***". A value runs to the next ampersand or to the end of the target.
        for (size_t at = shown.find(name); at != std::string::npos; at = shown.find(name, at + 1)) {
            const size_t value = at + std::strlen(name);
            const size_t end = shown.find('&', value);
            shown.replace(value, end == std::string::npos ? std::string::npos : end - value, "***");
        }
    }
    return shown;
}

// What came in since the last call, one line each; forgotten then, so that a long game does not fill the memory. The
// web service records its requests on threads of its own, so they are taken and forgotten in one step.
void tellRequests(LobbyServer& lobby, ScriptedWeb& web, bool quiet) {
    const std::vector<LobbyServer::Request> lobbyRequests = lobby.takeRequests();
    const std::vector<WebRequest> webRequests = web.takeRequests();
    // This comes after both lists have been taken, since a quiet run must empty them as well.
    if (quiet) {
        return;
    }
    for (const LobbyServer::Request& request : lobbyRequests) {
        std::cerr << "lobby << " << request.id << " (" << request.body.size() << " bytes)\n";
    }
    for (const WebRequest& request : webRequests) {
        std::cerr << "web << " << request.method << " " << withoutPasswords(request.target) << "\n";
    }
}

}  // namespace

int main(int count, char** arguments) {
    Options options;
    ServersScript script;
    try {
        options = parseOptions(count, arguments);
    } catch (const std::exception& problem) {
        std::cerr << "loopback-servers: " << problem.what() << "\n" << kUsage;
        return 2;
    }
    try {
        script = readScript(options.script);
    } catch (const std::exception& problem) {
        std::cerr << "loopback-servers: " << problem.what() << "\n";
        return 2;
    }

    // Held by pointer so that they can be built inside the try block, where a taken port is
    // reported, and still live until main ends.
    std::unique_ptr<LobbyServer> listening;
    std::unique_ptr<PaymentApi> serving;
    try {
        listening = std::make_unique<LobbyServer>(options.lobbyPort);
        serving = std::make_unique<PaymentApi>(script.paymentToken, script.paymentAppKey, options.webPort);
    } catch (const std::system_error& problem) {
        std::cerr << "loopback-servers: " << problem.what() << "\n";
        return 1;
    }
    LobbyServer& lobby = *listening;
    PaymentApi& web = *serving;
    // Refers to the lobby's world instead of copying it, so what a web handler changes is what the
    // lobby serves from. The handlers below keep a reference to this object.
    SharedWorld shared{.world = lobby.world};
    answerAccountChanges(web.web, shared, script.settings);
    answerPropUses(web.web, shared);
    answerFromScript(script, lobby, web);
    // Without deposits every order would be refused as an unknown product, so the order handlers
    // are not installed at all.
    if (!script.deposits.empty()) {
        answerOrders(web, shared, script.deposits);
    }
    std::cout << "lobby " << lobby.port() << "\nweb " << web.root() << "\n";
    if (!options.deployment.empty()) {
        try {
            deployAssets(options.assets, options.deployment, deploymentOf(script, lobby, web));
        } catch (const std::exception& problem) {
            std::cerr << "loopback-servers: " << problem.what() << "\n";
            return 1;
        }
        std::cout << "assets " << std::filesystem::absolute(options.deployment).string() << "\n";
    }
    // Output to a pipe is buffered, and the loop below prints nothing more there. Without the
    // flush a script that waits for these lines would not see them until the end.
    std::cout.flush();

    std::signal(SIGINT, end);
    std::signal(SIGTERM, end);
    // A peer that closes its connection early would otherwise end the whole program when something
    // is written to it.
    std::signal(SIGPIPE, SIG_IGN);
    while (ending == 0) {
        {
            // The lock covers one round of serving and is released before the pause, which gives
            // the web handlers their turn at the world. Held across the sleep, it would leave them
            // hardly any chance to run.
            const std::lock_guard lock(shared.lock);
            lobby.serve();
        }
        tellRequests(lobby, web.web, options.quiet);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // What came in after the last round.
    tellRequests(lobby, web.web, options.quiet);
    return 0;
}
