// The table's options, the lookup of its users, and the commands of its host.
#include "table/framework/framework_logic.h"

#include <algorithm>

#include "base/clock.h"
#include "base/settings.h"
#include "base/text.h"
#include "table/replay/game_save.h"
#include "table/table_random.h"

namespace {

// Connects the game's logic with the host's table: it reads the rule string into options_, lists
// and finds users, and carries out the host's commands. All of it works through table_, which
// onCreate sets; before that, lookups find nobody and options read as empty or 0. A command's text
// is read by key just as the rule string is, and its effect goes out through the send methods or
// into the ready and end-of-game handlers. Those command helpers use table_ without a test, so
// onCreate must have run first.
constexpr int32_t kDefaultVideoPort = 8906;

// The member pointer selects players or watchers, so one loop serves both. An empty user asks for
// the first, and each call moves him on until it returns false; without a table the list is empty.
UserList listUsers(ITable* table, bool (ITable::*next)(UserRef&)) {
    UserList users;
    for (UserRef user; table && (table->*next)(user);) {
        users.push_back(user);
    }
    return users;
}

UserRef findUser(const UserList& users, uint32_t brandId, uint32_t numberId) {
    const auto found =
        std::ranges::find_if(users, [=](const UserRef& user) { return user->hasIds(brandId, numberId); });
    return found != users.end() ? *found : nullptr;
}

}  // namespace

CFrameworkLogic::CFrameworkLogic() : replay_(std::make_unique<CGameSave>()) {}

CFrameworkLogic::~CFrameworkLogic() = default;

int32_t CFrameworkLogic::onCreate(ITable* table, const std::string& rule) {
    tableRandom().seed(currentSeconds() / 2);
    // Must precede readOptions, because GetLuaValue ignores every fallback while there is no
    // table.
    table_ = table;
    // The smaller number wins: a table with 6 chairs and a game for 4 uses 4 seats.
    seatsInUse_ = std::min<int32_t>(table->getChairs(), GetMaxPlayers());
    readOptions(rule);
    recording_ = false;
    return 0;
}

// Options.

void CFrameworkLogic::readOptions(const std::string& rule) {
    const auto readNumber = [&](const char* key, int32_t smallest, int32_t fallback) {
        int32_t value = 0;
        GetLuaValue(rule, key, value, fallback);
        // The fallback thus covers a missing value and one that is too small. A VideoSvrPort of 0
        // becomes 8906, while a CanChat of 0 is allowed and stays 0; only an empty one becomes 1.
        return value < smallest ? fallback : value;
    };
    std::string videoGame;
    GetLuaValue(rule, "IsVideoGame", videoGame, "0");
    // Any text but "0" switches video on, even "no"; an empty value was already replaced by "0".
    options_.videoGame = videoGame != "0";
    GetLuaValue(rule, "VideoSvrIP", options_.videoAddress, deploymentSettings().get(Setting::kVideoAddress));
    options_.videoPort = readNumber("VideoSvrPort", 1, kDefaultVideoPort);
    options_.falseName = readNumber("FalseName", 0, 0);
    options_.canChat = readNumber("CanChat", 0, 1);
    GetLuaValue(rule, "ADURL", options_.pageUrl);
    GetLuaValue(rule, "ADTOP", options_.topBannerUrl);
    GetLuaValue(rule, "ADGAME", options_.gameBannerUrl);
    GetLuaValue(rule, "ADMODE", options_.adMode);
    GetLuaValue(rule, "BtnToRoom", options_.roomButton);
}

bool CFrameworkLogic::GetLuaValue(const std::string& rule, const std::string& key, std::string& value,
                                  const std::string& fallback) const {
    if (!table_) {
        value.clear();
        return false;
    }
    const std::string text = table_->getLuaStrValue(rule, key);
    // An empty value cannot be told from an absent key, so a rule cannot set an option to empty
    // text where a fallback is given.
    value = text.empty() ? fallback : text;
    return true;
}

bool CFrameworkLogic::GetLuaValue(const std::string& rule, const std::string& key, int32_t& value,
                                  int32_t fallback) const {
    std::string text;
    // Read without a fallback, so that an empty text is still recognisable below. Without a table
    // the result is 0 even when the fallback is 1.
    const bool bound = GetLuaValue(rule, key, text);
    value = bound && text.empty() ? fallback : leadingInteger(text);
    return bound;
}

// Users.

UserList CFrameworkLogic::players() const {
    return listUsers(table_, &ITable::getNextPlayer);
}

UserList CFrameworkLogic::watchers() const {
    return listUsers(table_, &ITable::getNextSeeer);
}

UserRef CFrameworkLogic::GetPlayerUser(int16_t seat) {
    return table_ ? table_->getPlayer(seat) : nullptr;
}

UserRef CFrameworkLogic::GetPlayerUser(uint32_t brandId, uint32_t numberId) {
    // Searches players only, so a watcher's ids give null here; GetLookerUser is the counterpart
    // for them.
    return findUser(players(), brandId, numberId);
}

UserRef CFrameworkLogic::GetLookerUser(uint32_t brandId, uint32_t numberId) {
    return findUser(watchers(), brandId, numberId);
}

// The host's commands.

int32_t CFrameworkLogic::onReciveServerCommand(UserRef user, int32_t command, const std::string& text) {
    switch (command) {
        case ServerCommand::kStart:
            pressStartFor(user);
            break;
        case ServerCommand::kEndGame:
            // The host's ending brings no results, hence the null list with a count of 0. The
            // message follows only after the game has been ended.
            EndGame(nullptr, 0);
            sendCommandMessage(user, text, BoxMethod::kChatLine);
            break;
        case ServerCommand::kShowButtons:
            sendCommandButtons(user, text);
            break;
        case ServerCommand::kNotice:
            sendCommandMessage(user, text, BoxMethod::kMovingText);
            break;
        case ServerCommand::kMessageBox:
            sendCommandBox(text);
            break;
        default:
            break;
    }
    return 0;
}

void CFrameworkLogic::pressStartFor(const UserRef& user) {
    if (user) {
        // Calls the handler directly, as if the client had sent the message; the size must be that
        // of the record, or the handler ignores the call.
        OnPlayerReady(user, {user->getBrandID(), user->getNumberID()}, sizeof(msgPlayerStart));
    }
}

void CFrameworkLogic::sendCommandMessage(const UserRef& to, const std::string& text, uint8_t method) {
    const std::string message = table_->getLuaStrValue(text, "message");
    // A command without a message text sends no hint; for kEndGame the game is ended all the same.
    if (!message.empty()) {
        SendHintInfo(to, message.c_str(), kSystemTalk, method);
    }
}

void CFrameworkLogic::sendCommandButtons(const UserRef& to, const std::string& text) {
    msgShowBtn buttons;
    buttons.flags |= table_->getLuaIntValue(text, "startbtn") != 0 ? msgShowBtn::kStartButton : 0;
    buttons.flags |= table_->getLuaIntValue(text, "matchbtn") != 0 ? msgShowBtn::kMatchButton : 0;
    // Without a user the buttons go to the players only, unlike hints, which then reach the
    // watchers too.
    to ? SendStreamPacket_OnePlayer(to, buttons) : SendStreamPacket_AllPlaying(buttons);
}

void CFrameworkLogic::sendCommandBox(const std::string& text) {
    const auto number = [&](const char* key) { return table_->getLuaIntValue(text, key); };
    msgMessageBox box{
        .brandId = static_cast<uint32_t>(number("BrandID")),
        .numberId = static_cast<uint32_t>(number("NumberID")),
        .method = static_cast<uint8_t>(number("Method")),
        .style = static_cast<uint8_t>(number("Style")),
        .action = static_cast<uint8_t>(number("Action")),
        .delay = number("Delay"),
        .color = number("Color"),
    };
    // The strict comparison leaves a byte for the terminator. A title that is too long is left out
    // whole, not cut, and the box is still sent: a field of 32 bytes would take 31 characters of
    // one byte each.
    if (const std::string title = table_->getLuaStrValue(text, "Title"); title.size() < sizeof box.title) {
        copyToField(box.title, title);
    }
    if (const std::string body = table_->getLuaStrValue(text, "Text"); body.size() < sizeof box.text) {
        box.setText(body);
    }
    // Goes to players and watchers alike; the ids from the command travel inside the record and do
    // not narrow down who receives it.
    SendStreamPacket_AllPlayer(box);
}
