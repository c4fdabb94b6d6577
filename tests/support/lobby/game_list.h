// The game list that the test lobby hands out: the lobby itself as the one server, the room groups, and one game with
// its entries and rooms. A test starts from the plainest lobby and changes what it is about.
//
//     GameList list;                                          // group 1 "Beginners", which seats anyone, and room 7
//     list.groups.push_back(GameList::offlineGroup(3, "Alone"));
//     list.entries = {{"bankid", "8"}};
//     server.world.files[kGameListFile] = deflated(list.text(server.port()));
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct GameList {
    // The <ext> entries of a group, a game or a room, in order.
    using Entries = std::vector<std::pair<std::string, std::string>>;

    struct Group {
        int32_t id = 1;
        std::string name;
        // 0 plays at the offline table, 1 in online rooms, 2 in matches.
        int32_t kind = 1;
        // Further attributes, as they stand in the file.
        std::string attributes;
        Entries entries;
    };

    struct Room {
        int32_t id = 7;
        // The room's application id, which the lobby's counts and dispatches name.
        int32_t roomId = 70;
        int32_t group = 1;
        std::string name = "First";
        std::string attributes;
        Entries entries;
    };

    // Online rooms at a stake of 10, for players from that score on, which suit anyone.
    static Group onlineGroup(int32_t id, std::string name, const std::string& minScore = "1");
    static Group offlineGroup(int32_t id, std::string name);

    std::vector<Group> groups = {onlineGroup(1, "Beginners")};
    std::string gameId = "30114";
    Entries entries;
    std::vector<Room> rooms = {Room{}};

    // The file, in GB2312 as the lobby delivers it, with the lobby at that port as its server.
    std::string text(const std::string& port) const;
};
