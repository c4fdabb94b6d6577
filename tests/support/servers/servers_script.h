// What the loopback servers answer, read from a JSON script, so that the real program can be played against them.
//
// Every entry is optional; texts are UTF-8. In every text "{lobbyPort}" stands for the lobby's port and "{web}" for
// the web service's root, such as "http://127.0.0.1:41235"; in a web reply "{now}" stands for the time of the reply in
// seconds since 1970. The lobby has one player, whom its table knows: every account logs in as him, and the password
// holds for his own account alone. A player who is not "adult" is held by the limit on the time of play.
//
//     {
//       "player": {"account": "tester", "password": "secret", "nickname": "小明", "numId": 1000, "areaId": 1,
//                  "sex": "1", "score": 50000, "wealth": 50000, "purse": 5000, "bank": 0, "adult": false},
//       "rooms": {"7": {"name": "一号房"}, "8": {"name": "银行", "joinFlag": 0, "waitsForSitDown": false}},
//       "dispatched": [7],
//       "props": [{"id": 3, "count": 2}],
//       "gameList": ["<list>", "...", "</list>"],
//       "web": {"/a": "<html>春季赛</html>", "/rank": {"body": "{}", "status": 200, "contentType": "..."},
//               "/stats?req=C.N.1": "{...}"},
//       "pictures": ["201.png"],
//       "archives": {"/pkg/props.zip": {"props.xml": "<prop id=\"12\" name=\"记牌器\"/>"}},
//       "payment": {"token": "tok9", "appKey": "1-77", "replies": {"/v1/pay/products": "{...}"},
//                   "deposits": {"201": {"type": 9, "value": 3000}}},
//       "settings": {"web.rankUrl": "{web}"},
//       "lobbyData": {"HTTP_SECRET_TOKEN": "tok9"}
//     }
//
// "gameList" is delivered by the lobby as the game list file (its lines joined). "web" answers by path; a path written
// with a query answers only the requests that carry each of its fields with that value, and of those that match, the
// one with the most fields answers. "payment" answers the platform's payment API ("/v1/pay/...") by path, and refuses a
// request that is not signed with its token and app key. With "deposits", the products that it names can be bought:
// each order gets an id of its own, its status credits the product's deposit (type 8 to the score, 9 to the wealth)
// to the player once, and its removal forgets it. A picture is served under "/pictures/" with its name; an archive is
// served as a zip of its files. "settings" and "lobbyData" go into the deployment that the program is started with
// (see deployment.h). Beyond the script, the servers keep what the player changes: a prop used, a nickname or a
// password (see live_answers.h).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/lobby/lobby_world.h"
#include "support/web/scripted_web.h"

// What buying a product credits to the player.
struct Deposit {
    static constexpr int32_t kScore = 8;
    static constexpr int32_t kWealth = 9;

    int32_t type = kWealth;
    int32_t value = 0;
};

struct ServersScript {
    LobbyWorld world;
    std::string gameList;
    std::map<std::string, WebReply> web;
    std::vector<std::string> pictures;
    // The files of each, by name.
    std::map<std::string, std::map<std::string, std::string>> archives;
    std::string paymentToken;
    std::string paymentAppKey;
    std::map<std::string, WebReply> paymentReplies;
    // By product id.
    std::map<uint32_t, Deposit> deposits;
    std::map<std::string, std::string> settings;
    std::map<std::string, std::string> lobbyData;

    // Nothing when the text is not a script; the error then says where.
    static std::optional<ServersScript> parse(const std::string& json, std::string& error);
};

// The text with "{lobbyPort}" and "{web}" put in.
std::string withAddresses(std::string text, const std::string& lobbyPort, const std::string& webRoot);
