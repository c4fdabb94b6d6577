// The help: the game's packaged help pages in the web view, one a tab, and a feedback form whose text goes to the
// platform, at most eleven times a day.
//
// Its screen passes on its view, every frame and every widget command.
#pragma once

#include <string>

#include "lobby/services/hint.h"
#include "platform/http/request_kinds.h"

namespace HelpKey {

constexpr const char* kButton = "KW_BTN_HELP";
constexpr const char* kPanel = "KW_HELP_BACK";
// The tabs of the help pages.
constexpr const char* kRuleTab = "KW_BTN_HELP_RULE";
constexpr const char* kQuestionTab = "KW_BTN_HELP_QUESTION";
constexpr const char* kAboutTab = "KW_BTN_HELP_VISION";
constexpr const char* kChannel = "KW_ID_GAMETYPE_CHANNEL";
constexpr const char* kFeedbackTab = "KW_BTN_HELP_SUGGEST_INCLIENT";
constexpr const char* kFeedbackForm = "KW_BTN_HELP_SUGGEST_PANEL";
constexpr const char* kFeedbackText = "KW_HELP_SUGGEST_CONTENT";
constexpr const char* kBugBox = "KW_BTN_HELP_SUGGEST_BUG";
constexpr const char* kSuggestionBox = "KW_BTN_HELP_SUGGEST_SUG";
constexpr const char* kSubmit = "KW_BTN_HELP_SUGGEST_SUBMIT";

}  // namespace HelpKey

constexpr HTTPREQTYPES EREQ_FEEDBACK = 6;

class CHelp : public HintedModule {
public:
    // The feedback form stands where a page would be.
    static constexpr const char* kNoPage = "NULLSTRING";
    // The help's own boxes.
    static constexpr int32_t kBoxId = 10;

    static CHelp* CreateHelp();
    static void ReleaseHelp(CHelp* help);

    virtual void InitHelp();
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual int OnUpdate(float dt);
    // 0 while the help is switched off.
    virtual int ShowHelp(BOOL show);
    virtual void RequestLocalWebPage();
    // 0 without a network.
    virtual int SubmitMessage();
    // Type 0 an error report, 1 a suggestion, 2 anything else.
    virtual int ObtainLogSuggestion(const char* text, int type);

    const std::string& currentPage() const { return page_; }

private:
    struct WebRect {
        float width = 0;
        float height = 0;
        float y = 0;
        float x = 0;
    };

    void openPage(const std::string& page, const std::string& parameter);

    WebRect rect_;
    std::string page_;
};

// Reports a click on one of the help's buttons.
void DataCollect_Func_HELP(const std::string& label, int index);
