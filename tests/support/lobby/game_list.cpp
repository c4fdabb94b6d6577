/*
 * Turns plain structs into the XML text of a game list. GameList::text builds it from the inside
 * out: group elements form the site part, the game's entries and rooms form the game part, and one
 * last format wraps both with the server line. Names and entries go through field, which converts
 * and escapes them, while attributes, gameId and the port are pasted in as given and must already
 * be in file form.
 */
#include "support/lobby/game_list.h"

#include "base/charset.h"
#include "base/format.h"

namespace {

// A value as the file writes it: in GB2312, with the characters that XML reserves as entities.
std::string field(const std::string& value) {
    std::string text;
    // Escaping byte by byte after the conversion is sound because GB2312 writes its two-byte
    // characters with bytes above 0x7F only, so no half of one looks like a reserved character.
    for (const char letter : utf8ToGb2312(value)) {
        switch (letter) {
            case '&':
                text += "&amp;";
                break;
            case '<':
                text += "&lt;";
                break;
            case '"':
                text += "&quot;";
                break;
            default:
                text += letter;
        }
    }
    return text;
}

std::string entriesOf(const GameList::Entries& entries) {
    std::string text;
    for (const auto& [key, value] : entries) {
        text += formatText(R"(<ext key="%s" value="%s"/>)", field(key).c_str(), field(value).c_str());
    }
    return text;
}

// An element with its attributes, and its entries inside when it has any.
std::string element(const std::string& opening, const std::string& attributes, const GameList::Entries& entries,
                    const char* name) {
    const std::string head = attributes.empty() ? opening : opening + " " + attributes;
    // The name serves only the closing tag, so it must match the word that opening starts with.
    return entries.empty() ? "<" + head + "/>" : "<" + head + ">" + entriesOf(entries) + "</" + name + ">";
}

}  // namespace

GameList::Group GameList::onlineGroup(int32_t id, std::string name, const std::string& minScore) {
    return {.id = id,
            .name = std::move(name),
            .kind = 1,
            .attributes = R"(base="10")",
            .entries = {
                {"minscore", minScore}, {"maxscore", "NaN"}, {"suitableminscore", "1"}, {"suitablemaxscore", "NaN"}}};
}

GameList::Group GameList::offlineGroup(int32_t id, std::string name) {
    return {.id = id, .name = std::move(name), .kind = 0};
}

std::string GameList::text(const std::string& port) const {
    std::string site;
    for (const Group& group : groups) {
        site += element(formatText(R"(group groupid="%d" groupname="%s" kind="%d")", group.id,
                                   field(group.name).c_str(), group.kind),
                        group.attributes, group.entries, "group");
    }
    // The game's own entries come before its rooms.
    std::string game = entriesOf(entries);
    for (const Room& room : rooms) {
        game += element(formatText(R"(room id="%d" roomid="%d" group="%d" roomname="%s")", room.id, room.roomId,
                                   room.group, field(room.name).c_str()),
                        room.attributes, room.entries, "room");
    }
    // Both parts are finished XML here; running them through field would escape their brackets.
    return formatText(R"(<list><srs version="0.0.0"><server ip="127.0.0.1" port="%s"/></srs>)"
                      R"(<site version="0.0.0">%s</site><game version="0.0.0" gameid="%s">%s</game></list>)",
                      port.c_str(), site.c_str(), gameId.c_str(), game.c_str());
}
