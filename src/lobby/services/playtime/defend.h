// The play-time limit: holds a player whose identity shows no adult to a daily allowance of play. It counts the
// seconds of online hands, warns at fixed amounts of time left, refuses new hands once three hours are used, reports
// the time played to the online-time service every hour, learns today's time from it at login, and starts the
// allowance anew at the server's midnight. It also invites a player without identity on file to verify his real name.
//
// One instance serves the process. The screens bind it to their view, and a screen that goes unbinds it; they pass
// on every frame, widget command, web reply and temporary session, and the login. The online table starts and stops
// the timing and asks before the player declares ready; the room list asks before it lets a player into a game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "lobby/services/hint.h"
#include "platform/http/request_kinds.h"

struct TLOBBYPLAYERDATA;

namespace DefendKey {

constexpr const char* kVerifyButton = "KW_DEFEND_BOX_OK";
constexpr const char* kSettledSign = "KW_DEFEND_BOX_OK_FAIL";
constexpr const char* kPointer = "KW_DEFEND_BOX_OK_ANIM";
constexpr const char* kInvitation = "KW_DEFEND_BOX_HINT";
constexpr const char* kInvitationClose = "KW_DEFEND_BOX_CANCEL";
constexpr const char* kForm = "KW_DEFEND_CHECK_NAME_BOX";
constexpr const char* kNameField = "KW_DEFEND_CHECK_NAME_TEXT";
constexpr const char* kNumberField = "KW_DEFEND_CHECK_NUM_TEXT";
constexpr const char* kFormSubmit = "KW_DEFEND_CHECK_NAME_BOX_OK";
constexpr const char* kFormClose = "KW_DEFEND_CHECK_NAME_BOX_CANCEL";
constexpr const char* kStopPanel = "KW_DEFEND_STOPGAME_HINT";
constexpr const char* kStopPanelOk = "KW_DEFEND_STOPGAME_OK";

}  // namespace DefendKey

// The request kinds of the online-time and real-name services.
constexpr HTTPREQTYPES EREQ_DEFEND_SEND_INFO = 8;
constexpr HTTPREQTYPES EREQ_DEFEND_REAL_NAME = 9;
constexpr HTTPREQTYPES EREQ_DEFEND_PLAYER_INFO = 10;

class CDefend : public HintedModule {
public:
    // The temporary session of a report.
    static constexpr int kReportSession = 6;
    static constexpr int kDayAllowance = 18000;
    static constexpr int kNoStage = 7;

    // Made on the first call.
    static CDefend* sharedCDefend();
    // The caller owns the result.
    static CDefend* CreateDefend();
    // Destroys it; when it is the shared one, the next share makes another.
    static void ReleaseDefend(CDefend* defend);

    CDefend();

    // The screen and its view; both null to unbind. Binding runs InitDefend.
    void SetShellView(IGameShell* shell, IGameView* view) override;
    // Unbinds when the limit still draws on that view, which is about to go.
    void UnbindView(IGameView* view);

    virtual void InitDefend();
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    // 1 while the limit applies.
    virtual int OnUpdate(float dt);
    virtual void OnUpdateDefend(float dt);
    virtual void OnUpdateOverDay(float dt);
    virtual void ShowDefendFillName(BOOL show);
    // The login answer; 0 is logged in.
    virtual void SetDefend(int result, const TLOBBYPLAYERDATA& player);

    // Real-name verification.

    // False when a field is empty, or the limit does not apply.
    virtual bool OnRealName(const char* name, const char* number);
    virtual int OnResRealName(bool verified, const std::string& message);

    // The online-time service.

    // 1 when the query was sent.
    virtual int OnDefendPlayerInfo();
    virtual void SaveDefendPlayerInfo(int total, int continuousMinutes, int lastReportTime, int serverTime);

    // Timing, and the question before a new hand: 1 refuses it.

    virtual void OnStartTiming();
    virtual void OnStopTiming();
    virtual int IsDefendOverTimes();

    // Reports.

    // 1 when a report was started.
    virtual int OnDefendSendInfo();
    virtual void OnRespTempSession(bool ok, int kind, const std::string& session);
    // 0 for an area that does not report.
    virtual int ObtainDefendSendInfo(int minutes);
    virtual int ObtainDefendSupplyPlayerInfo(const char* name, const char* number);
    virtual int OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* data);
    virtual void ParseDefendPlayerInfo(const char* answer, LONG result);
    virtual void ParseDefendSendInfo(const char* answer, LONG result);
    virtual void ParseDefendSupplyPlayerInfo(const char* answer, LONG result);

    // The unreported minutes, kept with the server's date and hour so that a new login the same day restores them.
    void SaveDefendTimes();
    // In seconds.
    int LoadDefendTimes();
    void OnShowDefendTips(const std::string& message);

    // State, for the screens and tests.

    bool applies() const { return enabled_; }
    bool isTiming() const { return timing_; }
    int remainingAllowance() const { return allowance_; }
    float unreportedSeconds() const { return unreported_; }
    int stageIndex() const { return stage_; }
    bool reportPending() const { return reportPending_; }
    // The server's local time at the last online-time answer.
    const std::optional<CalendarTime>& serverTime() const { return serverTime_; }

private:
    static constexpr DWORD kDayMs = 86400000;

    struct Stage {
        float hours;
        std::string message;
    };

    bool loggedInWithNumber() const;
    void giveUpReport();
    void checkStages(int remaining);
    static int tickSeconds();
    void startDay();

    bool enabled_ = false;
    bool timing_ = false;
    float unreported_ = 0;
    int stage_ = kNoStage;
    int wholeUnreported_ = 0;
    int allowance_ = kDayAllowance;
    bool reportPending_ = false;
    int reportWait_ = 0;
    float pointerTime_ = 0;
    bool identitySettled_ = false;
    int reportingSeconds_ = 0;
    // A tick count; 0 starts a day at the next frame.
    DWORD rollOverTick_ = 0;
    int lastReportSecond_ = 0;
    std::vector<Stage> stages_;
    std::optional<CalendarTime> serverTime_;
};

// The server's local time at the last online-time answer, or none.
std::optional<CalendarTime> GetServeTimes();
