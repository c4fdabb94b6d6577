// What the player has earned on the platform: the achievements panel of the main lobby with its daily tasks, whose
// finished rewards the player claims, and the medal strip of the player panel.
#pragma once

#include <string>
#include <vector>

#include "lobby/services/hint.h"
#include "platform/http/request_kinds.h"

// Declares two lobby modules that fetch data over HTTP and show it in the interface: one for
// achievements and daily tasks, one for medals. Both take replies in OnRespHttpResult, and their
// methods come in three kinds: Obtain for requests, Parse for raw reply text with a failure value,
// and OnResp for the outcome. The first module keeps just the numbers of its achievements but
// whole records of its daily tasks; the second keeps a list of numbers. The key constants name the
// widgets and templates of the layout, so they must match it letter for letter.
class CLobby30;

namespace VelmoraArchiveKey {

constexpr const char* kButton = "KW_BTN_ACHIEVE";
constexpr const char* kPanel = "KW_GUI_ARCHIVE_BACK";
constexpr const char* kClose = "KW_BTN_ARCHIVE_CLOSE";
constexpr const char* kAchieveTab = "KW_BTN_ACH";
constexpr const char* kDailyTab = "KW_BTN_DailyTask";
constexpr const char* kAchieveLabel = "KW_BTN_ACH_tips";
constexpr const char* kDailyLabel = "KW_BTN_DailyTask_tips";
constexpr const char* kAchievePage = "CropArch";
constexpr const char* kDailyPage = "CropDailyTask";
constexpr const char* kMedalPage = "CropMedal";

constexpr const char* kAchieveList = "KW_ARCHIVE_PANEL";
constexpr const char* kAchieveTemplate = "DArchiveListPanel";
constexpr const char* kAchievePrefix = "KW_ARCHIVE_COMMON";
constexpr const char* kAchieveMedal = "KW_MEDAL_LOGO";
constexpr const char* kAchieveTitle = "KW_ARCH_TITLE";
constexpr const char* kAchieveDesc = "KW_ARCH_DESC";
constexpr const char* kAchieveProgress = "KW_ARCH_PROCESS";
constexpr const char* kAchieveInProgress = "KW_ARCH_ING";
constexpr const char* kAchieveTake = "KW_ARCH_TAKE";
constexpr const char* kAchieveDone = "KW_ARCH_FINI";

constexpr const char* kDailyList = "KW_DailyTask_PANEL";
constexpr const char* kDailyTemplate = "DDailyTaskPanel";
constexpr const char* kDailyPrefix = "KW_DailyTask_COMMON";
constexpr const char* kDailyTitle = "KW_DailyTask_TITLE";
constexpr const char* kDailyDesc = "KW_DailyTask_DESC";
constexpr const char* kDailyProgress = "KW_DailyTask_PROCESS";
constexpr const char* kDailyInProgress = "KW_DailyTask_ING";
constexpr const char* kDailyTake = "KW_DailyTask_TAKE";
constexpr const char* kDailyDone = "KW_DailyTask_FINI";

constexpr const char* kMedalText = "KW_GOD_TEXT";
constexpr const char* kMedalStrip = "CropGod";
constexpr const char* kMedalList = "KW_GOD_PANEL";
constexpr const char* kMedalPrefix = "KW_GOD_COMMON";
constexpr const char* kMedalTemplate = "DGodPanel";
constexpr const char* kMedalPicture = "KW_God_LOGO";
constexpr const char* kMedalBack = "KW_God_LOGO_BACK";

}  // namespace VelmoraArchiveKey

// The frame of a medal's picture: its number's last two digits, less one.
inline int medalFrame(int32_t medal) {
    // Medal 1203 gives 3 - 1 = frame 2. A number that ends in 00, including the default 0, gives
    // -1, so a usable frame needs an ending from 01 to 99.
    return medal % 100 - 1;
}

// One achievement as it is handed to OnRespArchiveList. The progress is ready text, not a number
// to compute with.
struct ArchiveListInfo {
    int32_t id = 0;
    std::string name;
    std::string desc;
    int32_t btnIsClick = 0;  // 0 in progress, 1 ready to take, 2 done
    std::string progress;
    int32_t medal = 0;
};

// Carries the fields of an achievement except the medal. Unlike achievements, these records stay
// in the module after the reply.
struct DailyTask {
    int32_t id = 0;
    std::string name;
    std::string desc;
    int32_t btnIsClick = 0;
    std::string progress;
};

class CVelmoraArchive : public HintedModule {
public:
    static CVelmoraArchive* CreateVelmoraArchive();
    static void ReleaseVelmoraArchive(CVelmoraArchive* module);
    CVelmoraArchive();

    virtual bool OnUpdate(float dt);
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual int OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text);
    virtual void ParseArchiveList(const char* text, LONG failed);
    virtual void OnRespArchiveList(const std::vector<ArchiveListInfo>& achievements);
    virtual void ShowDailyTask(BOOL show);
    virtual void ShowAchieve(BOOL show);
    virtual void ParseGetPrise(const char* text, LONG failed);
    virtual void OnRespGetPrise();

    void ObtainArchiveList();
    void ObtainGetPrise(int id);

    // Both getters return references to the module's own vectors: they end with the module and
    // show later changes, so a caller that needs a lasting snapshot must copy.
    const std::vector<int32_t>& achievementIds() const { return achievementIds_; }
    const std::vector<DailyTask>& dailyTasks() const { return dailyTasks_; }

private:
    void chooseTab(bool achievements);
    // The list key comes with the tap because an index alone could not tell an achievement from a
    // daily task.
    void onItemTap(Key list, CommandParam index, CommandParam child);

    std::vector<int32_t> achievementIds_;
    std::vector<DailyTask> dailyTasks_;
    // Null until set. Only a pointer is held, so the forward declaration above is enough for this
    // header.
    CLobby30* lobby_ = nullptr;
};

class CVelmoraMadel : public HintedModule {
public:
    static CVelmoraMadel* CreateVelmoraMadel();
    static void ReleaseVelmoraMadel(CVelmoraMadel* module);

    virtual bool OnUpdate(float dt);
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual int OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text);

    void ObtainMadel();
    void ParseMadel(const char* text, LONG failed);
    // An empty text draws the medals; any other shows that the player has none.
    void OnRespMadel(const std::string& text);
    // The widget keys come as arguments, so the drawing is not tied to one panel. All seven are
    // strings, and the compiler will not notice two that are swapped: keep the order at each call.
    void OnRespMadelEx(const std::string& noticeKey, const std::string& pageKey, const std::string& listKey,
                       const std::string& itemPrefix, const std::string& templateName, const std::string& pictureKey,
                       const std::string& backKey);

    const std::vector<int32_t>& groups() const { return groups_; }

private:
    std::vector<int32_t> groups_;
};
