/*
 * Turns events, account data and purchases into calls of the Java methods for the two analytics
 * services. Field maps are flattened into one text first, and a map without a usable pair is not
 * sent. VQ's custom events pass through a chain: a number event adds its value, a times event adds
 * the account and the channel, and onEventMapVQ sends the result. The account and channel come
 * from the last onPlayerAccountVQ and onInitVQ, so those calls belong before the events that
 * should carry them.
 */
#include "platform/analytics/tk_switch.h"

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "bridge/java_methods.h"
#include "platform/device.h"
#include "platform/http/text_codecs.h"
#include "platform/model/game_data.h"

namespace {

constexpr const char* kUnknown = "未知";
constexpr int32_t kLevelsPerBracket = 100;
// Games needed for one level, bracket by bracket: levels up to 100 take 2 games each, the next
// hundred 3 each, and so on.
constexpr int32_t kGamesPerLevel[] = {2, 3, 5, 10, 20, 50, 100, 200, 500, 1000};

// "key,value;key,value" of the first fields. Those with an empty side count, but are left out.
std::string pairsText(const TKSwitch::Fields& fields, size_t count) {
    std::string text;
    for (auto field = fields.begin(); field != fields.end() && count > 0; ++field, --count) {
        if (!field->first.empty() && !field->second.empty()) {
            text += (text.empty() ? "" : ";") + field->first + "," + field->second;
        }
    }
    return text;
}

// 0 beyond the last bracket.
int32_t accountLevel(int32_t games) {
    // For 350 games, the first bracket takes 200 and leaves 150 at level 100. These fit the
    // second, so the result is 100 + 150 / 3 = 150. The last level, 1000, is reached at 189000
    // games.
    int32_t level = 0;
    for (const int32_t width : kGamesPerLevel) {
        if (games <= kLevelsPerBracket * width) {
            // Only a negative argument can be below zero here, because a bracket is subtracted
            // only from a larger number.
            return games < 0 ? 0 : level + games / width;
        }
        games -= kLevelsPerBracket * width;
        level += kLevelsPerBracket;
    }
    return 0;
}

}  // namespace

void TKSwitch::onInit(Text appId, Text channel) {
    WriteLog(0, "TKSwitch::onInit!!!@!@!");
    WriteLog(0, "TKSwitch::onInit!!!@!@!.....");
    java::kOnInitTalkingData(appId, channel);
}

void TKSwitch::onEvent(Text eventName, const Fields& fields) {
    if (const std::string pairs = pairsText(fields, kMaxEventFields); !eventName.empty() && !pairs.empty()) {
        java::kOnEventTalkingData(eventName, pairs);
    }
}

void TKSwitch::onPlayerAccount(Text account, char sex, int32_t firstId, int32_t secondId, int32_t games) {
    // Ids 3 and 7, 350 games, account "abc" and kSexMale give "3.7;150;3;abc;1". Any other sex
    // gives 0 at the end.
    java::kOnPlayerAccountTalkingData(formatText("%d.%d;%d;%d;%s;%d", firstId, secondId, accountLevel(games), firstId,
                                                 account.c_str(), sex == kSexMale ? 1 : 0));
}

void TKSwitch::onInitVQ(Text appId, Text channel, Text /*groupId*/, Text isNew, int32_t platform) {
    // Kept as text for the purchase events, while the Java call below takes it as a number.
    isNew_ = isNew;
    channelName_ = channel;
    const std::string areaId = std::to_string(CGameData::shareGameData()->GetDefAreaID());
    // An identifier or address the device cannot tell becomes an empty text, so the other one
    // still goes into the hash.
    const std::string device = md5_encode(deviceText(SysFunc::GetUniqueIdentifier) + deviceText(SysFunc::MacAddress));
    java::kOnInitVqData(leadingInteger(isNew), platform, areaId, kUnknown, kUnknown, kUnknown, channel, device, appId);
}

void TKSwitch::onPlayerAccountVQ(int32_t failed, Text firstLogin, Text account, Text userId, Text userType, Text maker,
                                 Text last) {
    userName_ = account;
    userId_ = userId;
    userType_ = userType;
    java::kOnPlayerAccountVqData(failed, leadingInteger(firstLogin), account, userId, maker, userType, kUnknown,
                                 kUnknown, kUnknown, kUnknown, channelName_, kUnknown, last);
}

TKSwitch::Fields TKSwitch::accountFields() const {
    // Fields not yet set are empty, and pairsText leaves them out of the event.
    return {{"userName", userName_}, {"userId", userId_}, {"userType", userType_}};
}

void TKSwitch::onEventMapVQ(Text eventId, Text eventName, const Fields& fields) {
    // The limit of ten fields is TalkingData's, so here all of them are passed.
    if (const std::string pairs = pairsText(fields, fields.size()); !pairs.empty()) {
        java::kOnEventMapVqData(eventId, eventName, pairs);
    }
}

void TKSwitch::onCustomNumberEveVQ(Text eventId, Text eventName, Text value, Fields fields) {
    // A "value" already among the fields is kept. With this entry the map cannot be empty, so the
    // check in onCustomTimesEveVQ lets every number event through.
    fields.emplace("value", value);
    onCustomTimesEveVQ(eventId, eventName, std::move(fields));
}

void TKSwitch::onCustomTimesEveVQ(Text eventId, Text eventName, Fields fields) {
    // Checked before the merge, after which the map would never be empty.
    if (fields.empty()) {
        return;
    }
    // Merging keeps keys that are already there, so the account named by onRegisterVQ wins over
    // the stored one.
    fields.merge(accountFields());
    fields.emplace("channelName", channelName_);
    onEventMapVQ(eventId, eventName, fields);
}

void TKSwitch::onRegisterVQ(Text userName, Text userId, Text userType) {
    onCustomTimesEveVQ("6", "注册事件",
                       {{"userName", userName}, {"userId", userId}, {"userType", userType}, {"userCode", "1"}});
}

// Goes straight to onEventMapVQ, so no channel name is added, unlike with the custom events.
void TKSwitch::onPayShoppingVQ(Text type, Text price, Text itemId, Text itemName) {
    Fields fields = {{"type", type}, {"price", price}, {"itemId", itemId}, {"itemName", itemName}, {"itemNum", "1"}};
    fields.merge(accountFields());
    for (const char* key : {"isUserNew", "isGameNew", "isAreaNew"}) {
        // All three flags carry the text given to onInitVQ. Before that call it is empty, and they
        // are left out.
        fields[key] = isNew_;
    }
    for (const char* key : {"itemType", "areaName", "serverId", "serverName", "roomName"}) {
        fields[key] = kUnknown;
    }
    onEventMapVQ("60", "道具购买", fields);
}

void TKSwitch::onEventSingleVQ(Text event) {
    // Single and double events go out as given, without account or channel.
    java::kOnEventSingleVqData(event);
}

void TKSwitch::onEventDoubleVQ(Text event, Text value) {
    java::kOnEventDoubleVqData(event, value);
}

void TKSwitch::onLoginOutVQ(Text /*daySeconds*/, Text /*sessionSeconds*/) {
    java::kOnLoginOutVqData();
}

void TKSwitch::onGameBegin(Text game) {
    java::kOnGameBegin(game);
}

void TKSwitch::onGameTask(Text first, Text second, Text third, Text fourth) {
    java::kOnGameTask(first, second, third, fourth);
}

void TKSwitch::onSilverCost(Text first, Text second) {
    java::kOnCostSilver(first, second);
}
