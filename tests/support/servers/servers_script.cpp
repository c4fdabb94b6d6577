/*
 * Turns the JSON script into a world for the lobby and replies for the web service. Small readers
 * each take one section, check its types and leave the defaults where an entry is absent. A
 * mistake is thrown with the path of its entry, built up in the "at" texts, and the parser at the
 * end catches it and hands the message to its caller. Address marks pass through unread, since the
 * ports are not known yet; the last function replaces them later.
 */
#include "support/servers/servers_script.h"

#include <json/reader.h>
#include <json/value.h>

#include <charconv>
#include <memory>
#include <stdexcept>

namespace {

// A mistake in the script, with the entry it is in.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Gives a null value for an absent entry, and for anything asked of a non-object. Callers need no
// test for that: null has no members, no elements, and reads as false. The type check is jsoncpp's
// convertibility, so a number also passes for a boolean.
const Json::Value& member(const Json::Value& object, const char* name, Json::ValueType type, const std::string& at) {
    // Static, because the function returns a reference, which must stay valid after the call.
    static const Json::Value kAbsent;
    const Json::Value& value = object.isObject() ? object[name] : kAbsent;
    if (!value.isNull() && !value.isConvertibleTo(type)) {
        throw ScriptError(at + name + " has the wrong type");
    }
    return value;
}

std::string textOf(const Json::Value& value, const std::string& at) {
    if (!value.isString()) {
        throw ScriptError(at + " is not a text");
    }
    return value.asString();
}

// An absent or null entry leaves the field at its default. A number without a fraction counts as
// whole, so 5.0 is taken as 5, while 5.5 and the text "5" are refused.
template <typename Number>
void readNumber(const Json::Value& object, const char* name, Number& field, const std::string& at) {
    const Json::Value& value = object[name];
    if (value.isNull()) {
        return;
    }
    if (!value.isIntegral()) {
        throw ScriptError(at + name + " is not a whole number");
    }
    field = static_cast<Number>(value.asInt64());
}

void readText(const Json::Value& object, const char* name, std::string& field, const std::string& at) {
    if (!object[name].isNull()) {
        field = textOf(object[name], at + name);
    }
}

// The order matters: the platform id copies the account, the account text copies the nickname, and
// the password is filed under the account, so each source must be read first. With no player in
// the script the world's default one stays.
void readPlayer(const Json::Value& player, ServersScript& script) {
    if (player.isNull()) {
        return;
    }
    if (!player.isObject()) {
        throw ScriptError("player is not an object");
    }
    const std::string at = "player.";
    LobbyWorld::Player& own = script.world.player;
    readText(player, "account", own.account, at);
    own.platformId = own.account;
    readText(player, "nickname", own.nickname, at);
    own.accountText = own.nickname;
    std::string sex;
    readText(player, "sex", sex, at);
    if (!sex.empty()) {
        // Only the first character counts, and it is kept as a character, not as a number.
        own.sex = sex[0];
    }
    readNumber(player, "numId", own.numId, at);
    readNumber(player, "areaId", own.areaId, at);
    readNumber(player, "score", own.score, at);
    readNumber(player, "wealth", own.wealth, at);
    readNumber(player, "purse", own.purse, at);
    readNumber(player, "bank", own.bank, at);
    if (const Json::Value& adult = member(player, "adult", Json::booleanValue, at); !adult.isNull()) {
        own.adultMark = adult.asBool() ? 1 : 0;
    }
    // A password is recorded only if the script gives a non-empty one; the account otherwise has
    // no entry in the world's passwords.
    if (std::string password; (readText(player, "password", password, at), !password.empty())) {
        script.world.passwords[own.account] = password;
    }
}

// JSON names are texts, so ids used as names are converted here. The whole name must be digits
// that fit 32 bits: "37" gives 37, while "37x" and an empty name are refused.
uint32_t idOf(const std::string& name, const std::string& at, const char* what = "a room's application id") {
    uint32_t id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (error != std::errc() || end != name.data() + name.size()) {
        throw ScriptError(at + name + " is not " + what);
    }
    return id;
}

void readRooms(const Json::Value& rooms, LobbyWorld& world) {
    for (const std::string& name : rooms.getMemberNames()) {
        const std::string at = "rooms." + name + ".";
        const Json::Value& entry = rooms[name];
        LobbyWorld::Room room;
        readText(entry, "name", room.name, at);
        readNumber(entry, "type", room.type, at);
        readNumber(entry, "joinFlag", room.joinFlag, at);
        room.waitsForSitDown = member(entry, "waitsForSitDown", Json::booleanValue, at).asBool();
        // Rooms are filed by number, so "07" and "7" are the same room, and the one read later
        // replaces the other.
        world.rooms[idOf(name, "rooms.")] = room;
    }
}

void readDispatched(const Json::Value& dispatched, LobbyWorld& world) {
    // The world has a fixed number of places, so the size is checked before any is written. Places
    // beyond the script's list keep their defaults.
    if (dispatched.size() > world.dispatchedRooms.size()) {
        throw ScriptError("dispatched names more than three rooms");
    }
    for (Json::ArrayIndex index = 0; index < dispatched.size(); ++index) {
        if (!dispatched[index].isUInt()) {
            throw ScriptError("dispatched holds what is not a room's application id");
        }
        world.dispatchedRooms[index] = static_cast<uint16_t>(dispatched[index].asUInt());
    }
}

void readProps(const Json::Value& props, LobbyWorld& world) {
    for (Json::ArrayIndex index = 0; index < props.size(); ++index) {
        const std::string at = "props[" + std::to_string(index) + "].";
        LobbyWorld::CountedProp prop;
        readNumber(props[index], "id", prop.id, at);
        readNumber(props[index], "count", prop.count, at);
        readNumber(props[index], "endTime", prop.endTime, at);
        world.props.push_back(prop);
    }
}

// A text, or lines to be joined.
std::string linesOf(const Json::Value& value, const std::string& at) {
    // Each line of a list gets a line break, the last one too, whereas a single text is kept
    // exactly as written. Nothing at all gives an empty text.
    if (!value.isArray()) {
        return value.isNull() ? "" : textOf(value, at);
    }
    std::string text;
    for (const Json::Value& line : value) {
        text += textOf(line, at) + "\n";
    }
    return text;
}

// A body alone, or an object with the body and its status and type.
WebReply replyOf(const Json::Value& value, const std::string& at) {
    // An object is always read as the parts of a reply, so a JSON body has to be written as a text
    // or as lines of text. An absent status or type keeps the reply's default.
    if (!value.isObject()) {
        return WebReply{.body = linesOf(value, at)};
    }
    WebReply reply{.body = linesOf(value["body"], at + ".body")};
    readNumber(value, "status", reply.status, at + ".");
    readText(value, "contentType", reply.contentType, at + ".");
    return reply;
}

// Checks every name before any content is read. A query after the path is left in the name, to be
// split off when the replies are installed.
std::vector<std::string> pathsOf(const Json::Value& object, const std::string& at) {
    std::vector<std::string> paths = object.getMemberNames();
    for (const std::string& path : paths) {
        if (!path.starts_with("/")) {
            throw ScriptError(at + path + " is not a path");
        }
    }
    return paths;
}

std::map<std::string, WebReply> repliesOf(const Json::Value& replies, const std::string& at) {
    std::map<std::string, WebReply> byPath;
    for (const std::string& path : pathsOf(replies, at)) {
        byPath[path] = replyOf(replies[path], at + path);
    }
    return byPath;
}

std::map<std::string, std::string> textsOf(const Json::Value& object, const std::string& at) {
    std::map<std::string, std::string> texts;
    for (const std::string& name : object.getMemberNames()) {
        texts[name] = textOf(object[name], at + name);
    }
    return texts;
}

void readDeposits(const Json::Value& deposits, ServersScript& script) {
    for (const std::string& product : deposits.getMemberNames()) {
        const std::string at = "payment.deposits." + product + ".";
        const Json::Value& entry = deposits[product];
        Deposit deposit;
        readNumber(entry, "type", deposit.type, at);
        readNumber(entry, "value", deposit.value, at);
        // Checked after reading, so that a default left by an absent entry is judged too.
        // Crediting relies on this, as it treats whatever is not the score as wealth.
        if (deposit.type != Deposit::kScore && deposit.type != Deposit::kWealth) {
            throw ScriptError(at + "type is neither 8, the score, nor 9, the wealth");
        }
        if (deposit.value <= 0) {
            throw ScriptError(at + "value is not a positive whole number");
        }
        script.deposits[idOf(product, "payment.deposits.", "a product's id")] = deposit;
    }
}

void readPayment(const Json::Value& payment, ServersScript& script) {
    if (payment.isNull()) {
        return;
    }
    readDeposits(member(payment, "deposits", Json::objectValue, "payment."), script);
    readText(payment, "token", script.paymentToken, "payment.");
    readText(payment, "appKey", script.paymentAppKey, "payment.");
    script.paymentReplies = repliesOf(member(payment, "replies", Json::objectValue, "payment."), "payment.replies.");
}

}  // namespace

// Returns either a complete script or nothing with the reason in the error text; a script that
// fails halfway is dropped whole. Syntax errors are worded by the JSON reader, mistakes in the
// content by the readers above.
std::optional<ServersScript> ServersScript::parse(const std::string& json, std::string& error) {
    Json::Value root;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    if (!reader->parse(json.data(), json.data() + json.size(), &root, &error)) {
        return std::nullopt;
    }
    try {
        if (!root.isObject()) {
            throw ScriptError("the script is not an object");
        }
        ServersScript script;
        readPlayer(root["player"], script);
        readRooms(member(root, "rooms", Json::objectValue, ""), script.world);
        readDispatched(member(root, "dispatched", Json::arrayValue, ""), script.world);
        readProps(member(root, "props", Json::arrayValue, ""), script.world);
        script.gameList = linesOf(root["gameList"], "gameList");
        script.web = repliesOf(member(root, "web", Json::objectValue, ""), "web.");
        for (const Json::Value& picture : member(root, "pictures", Json::arrayValue, "")) {
            script.pictures.push_back(textOf(picture, "pictures"));
        }
        // The outer object maps paths to archives, and each archive maps the names of its files to
        // their texts. A null archive is accepted and has no files.
        const Json::Value& archives = member(root, "archives", Json::objectValue, "");
        for (const std::string& path : pathsOf(archives, "archives.")) {
            script.archives[path] =
                textsOf(member(archives, path.c_str(), Json::objectValue, "archives."), "archives." + path + ".");
        }
        readPayment(member(root, "payment", Json::objectValue, ""), script);
        script.settings = textsOf(member(root, "settings", Json::objectValue, ""), "settings.");
        script.lobbyData = textsOf(member(root, "lobbyData", Json::objectValue, ""), "lobbyData.");
        return script;
    } catch (const ScriptError& mistake) {
        error = mistake.what();
        return std::nullopt;
    }
}

// The search goes on behind the inserted value, so a value that held a mark itself would not be
// expanded again without end. With port 5000, "port {lobbyPort}" matches at 5, becomes "port 5000"
// and is searched further from 9. Other marks in braces are left alone.
std::string withAddresses(std::string text, const std::string& lobbyPort, const std::string& webRoot) {
    const std::pair<std::string, const std::string*> marks[] = {{"{lobbyPort}", &lobbyPort}, {"{web}", &webRoot}};
    for (const auto& [mark, value] : marks) {
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value->size())) {
            text.replace(at, mark.size(), *value);
        }
    }
    return text;
}
