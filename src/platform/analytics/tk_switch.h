// The road to the two analytics services on the Java side: TalkingData, and the platform's own (VQ).
#pragma once

#include <cstdint>
#include <map>
#include <string>

class TKSwitch {
public:
    using Fields = std::map<std::string, std::string>;
    using Text = const std::string&;

    // TalkingData takes no more with one event.
    static constexpr size_t kMaxEventFields = 10;

    virtual ~TKSwitch() = default;

    // TalkingData.

    void onInit(Text appId, Text channel);
    void onEvent(Text eventName, const Fields& fields);
    void onPlayerAccount(Text account, char sex, int32_t firstId, int32_t secondId, int32_t games);

    // VQ. The first two leave the account's fields for the events that follow.

    void onInitVQ(Text appId, Text channel, Text groupId, Text isNew, int32_t platform);
    void onPlayerAccountVQ(int32_t failed, Text firstLogin, Text account, Text userId, Text userType, Text maker,
                           Text last);
    void onEventMapVQ(Text eventId, Text eventName, const Fields& fields);
    void onCustomNumberEveVQ(Text eventId, Text eventName, Text value, Fields fields);
    void onCustomTimesEveVQ(Text eventId, Text eventName, Fields fields);
    void onRegisterVQ(Text userName, Text userId, Text userType);
    void onPayShoppingVQ(Text type, Text price, Text itemId, Text itemName);
    void onEventSingleVQ(Text event);
    void onEventDoubleVQ(Text event, Text value);
    // The service measures durations itself, so none is passed on.
    void onLoginOutVQ(Text daySeconds, Text sessionSeconds);
    void onLoginDurationVQ(Text /*seconds*/) {}
    void onGameBegin(Text game);
    void onGameTask(Text first, Text second, Text third, Text fourth);
    void onSilverCost(Text first, Text second);

private:
    Fields accountFields() const;

    std::string isNew_;
    std::string channelName_;
    std::string userName_;
    std::string userId_;
    std::string userType_;
};
