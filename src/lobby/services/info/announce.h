// The platform's announcements in the lobby: a button, a badge with their number, and a panel that lists each with its
// heading, body and closing line. The last text outlives the screen and the process, so the lobby shows it at once,
// and the statistics service is asked again at most every 30 seconds.
//
// Its screen passes on its view, every frame, the start of every touch, every widget command and every web reply.
#pragma once

#include <string>
#include <vector>

#include "lobby/services/hint.h"
#include "platform/http/request_kinds.h"
#include "platform/stored_values.h"

namespace AnnounceKey {

constexpr const char* kButton = "KW_BTN_ANNOUNCE";
constexpr const char* kCount = "KW_ANNOUNCE_COUNT";
constexpr const char* kCountBack = "KW_ANNOUNCE_COUNT_BACK";
constexpr const char* kPanelBack = "KW_GUI_ANNOUNCE_BACK";
constexpr const char* kClose = "KW_BTN_ANNOUNCE_CLOSE";
constexpr const char* kPanel = "KW_ANNOUNCE_PANEL";
constexpr const char* kTemplate = "DAnnouncePanel";
constexpr const char* kHead = "KW_TEXT_ANNOUNCE_HEAD";
// The text is stored under the label's key.
constexpr const char* kInfo = stored::kAnnouncement;
constexpr const char* kEnd = "KW_TEXT_ANNOUNCE_END";
constexpr const char* kItemBack = "KW_PANEL_BTN";

}  // namespace AnnounceKey

constexpr HTTPREQTYPES EREQ_ANNOUNCE = 5;

struct TMAINANNOUNCEINFO {
    std::string strHead;
    std::string strInfo;
    std::string strEnd;
};

class CAnnounce : public LCCFunc {
public:
    static CAnnounce* CreateAnnounce();
    static void ReleaseAnnounce(CAnnounce* announce);
    // As in a new process, the next request goes out at once. The game never calls it: a test does at its start.
    static void forgetLastRequest();

    void SetShellView(IGameShell* shell, IGameView* view) override;

    virtual void InitAnnounce();
    virtual int OnUpdate(float dt);
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual void OnCursorDown(UINT id, float x, float y);
    virtual std::string GetAnnounceDUIKey(int index);
    virtual std::string GetAnnounceUIKeyword(int index, const std::string& sub);
    // 0 while the announcements are switched off.
    virtual int ObtainLogAnnounce();
    virtual int OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text);
    virtual void ParseLogAnnounce(const char* text, LONG result);
    virtual int OnRespAnnounce(const std::string& text);
    virtual void ParseAnnoucement(const std::string& text);
    virtual int AppendAnnouncePanel();
    virtual void ClearAnnouncePanel();
    virtual void UpDataAnnounceInfo();
    virtual void SaveAnnounceToLocal(const std::string& text);
    virtual bool GetAnnounceFromLocal(std::string& text);
    virtual int ShowAnnounce(BOOL show);
    virtual BOOL IsShowAnnounce();
    virtual int ShowAnnconceCount(BOOL show);

    const std::vector<TMAINANNOUNCEINFO>& entries() const { return entries_; }

private:
    std::vector<TMAINANNOUNCEINFO> entries_;
    BOOL shown_ = FALSE;
    std::string cached_;
};

// Replaces every occurrence in place, never searching a replacement again, and answers a copy.
std::string Replace(std::string& text, const char* from, const char* to);
