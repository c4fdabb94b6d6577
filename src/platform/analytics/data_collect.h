// What the game reports about its use: times of scenes and games, clicks, abnormal ends and the day's play time.
// A service whose application id is empty in the lobby data is switched off.
#pragma once

#include <optional>
#include <vector>

#include "platform/analytics/tk_switch.h"

// How often each value of one label occurred, and the upper bounds of the buckets that the counts are reported in.
struct TDD {
    std::vector<int32_t> ranges;
    std::map<std::string, int32_t> counts;
};

class CDataCollect : public TKSwitch {
public:
    // From an event's name to its labels and their texts.
    using Events = std::map<std::string, std::multimap<std::string, std::string>>;

    // The label and the ranges under which the screens count clicks.
    static constexpr const char* kButtonLabel = "按钮事件";
    static constexpr const char* kButtonRanges = "2/5/10/15/20";
    // The event ids of SendSceneLoadingTimes.
    static constexpr int32_t kLobbyLoaded = 80800;
    static constexpr int32_t kStoreLoaded = 80801;

    // With onlyGet it makes none, and may give null. Otherwise it also asks the model which services are on.
    static CDataCollect* sharedData(Text appId = "", bool onlyGet = false, Text vqAppId = "");
    // The caller owns the result.
    static CDataCollect* CreateDataCollect(Text appId, Text vqAppId);
    static void ReleaseDataCollect(CDataCollect* collector);

    CDataCollect(Text appId, Text vqAppId) : talkingDataOn_(!appId.empty()), vqOn_(!vqAppId.empty()) {}

    // Events.

    virtual void pushDatas(Text eventName, const Fields& fields);
    // Counts the value until the app is closed. The ranges are numbers divided by "/".
    virtual void pushDatas_Range(Text eventName, Text label, Text ranges, Text value);
    virtual void ChangeMsMap(Events& events);
    virtual void SaveTKLocal(const Events& events);
    virtual void SendTKLocal();

    // The app's life.

    virtual void onAppStart(Text appId, Text vqAppId, Text vqGroupId, Text channel, Text gameKeyword);
    virtual void onAppClose();
    virtual void onAppResume();
    virtual void onUpdate();
    virtual void onPlayerInfo(int32_t result, Text account, char sex, int32_t firstId, int32_t secondId, int32_t games);
    void resetOpenGameTimeCount();

    // Scenes and games.

    virtual void SaveScene(Text name);
    const std::string& sceneName() const { return sceneName_; }
    virtual void SaveSceneLoadingTimes();
    virtual void SendSceneLoadingTimes(int32_t eventId);
    virtual void SendGameStart();
    virtual void SendGameOver();
    virtual void SendOneGameTimes();
    virtual void AddGameTimes() { ++gameCount_; }
    // Asks for the length of the present game to be reported.
    virtual void SetMyPlayerIsTouKe() { reportGameLength_ = true; }

private:
    struct TableEvent;

    // "<2", "2-5" or ">20". A number on a bound belongs to the bucket below it.
    static std::string bucketOf(int32_t number, const std::vector<int32_t>& bounds);
    static int32_t secondsSince(uint32_t tick);

    bool sendTableTime(const TableEvent& event);
    void reportAbnormalEnd();
    void closeVq();
    void closeTalkingData();

    bool talkingDataOn_;
    bool vqOn_;
    std::string sceneName_;
    std::map<std::string, std::map<std::string, TDD>> statistics_;
    bool gameStarted_ = false;
    bool reportGameLength_ = false;
    int32_t gameCount_ = 0;

    uint32_t sceneStartTick_ = 0;
    uint32_t gameStartTick_ = 0;
    uint32_t openTick_ = 0;
    std::optional<uint32_t> lastUpdateTick_;
    bool midnightDone_ = false;
};
