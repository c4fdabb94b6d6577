// The hint layer, through which a module talks to the player outside its own panels: one message box at a time, a
// sliding dialog hint, fading tips, running texts, two loading indicators and number animations. It owns no widget,
// and a key that the screen lacks has no effect.
//
// Its owner passes on its view, every frame, and every widget command before handling that itself.
#pragma once

#include <deque>
#include <map>
#include <memory>

#include "gui/bindings/events/lcc_func.h"

namespace HintKey {

constexpr const char* kMessageBox = "KW_MSGBOX_HINT";
constexpr const char* kLoadingPanel = "LOADING";
constexpr const char* kEntryFailedPanel = "KW_MSG";
constexpr const char* kDialog = "KW_GUI_DIALOG_HINT";
constexpr const char* kDialogText = "KW_TEXT_DIALOG_HINT";
constexpr const char* kLoadingBack = "KW_LOADING_BACK";
// The running text of the lobby and the table.
constexpr const char* kMovingText = "KW_MATCH_MOVING_TEXT";

}  // namespace HintKey

// The two boxes of a money check, which the lobby and the table both show.
namespace MoneyBox {

constexpr const char* kStoreKey = "StoreMessageBox";
constexpr int32_t kStoreId = 2000;
constexpr const char* kQuickStartKey = "QuickStartMessageBox";
constexpr int32_t kQuickStartId = 2001;

}  // namespace MoneyBox

class CHint : public LCCFunc {
public:
    // In place of a box with this title, the screen's own panel for a failed room entry is shown.
    static constexpr const char* kEntryFailedTitle = "进入房间失败";

    static CHint* CreateHint();
    static void ReleaseHint(CHint* hint);

    void SetShellView(IGameShell* shell, IGameView* view) override;
    virtual bool OnUpdate(float dt);
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);

    // Message boxes. The notify id comes back as the wparam of the box's buttons.

    // Opens on a later frame, once no other box is open. Null keys name the default box. A repeat is dropped.
    virtual bool ShowMessageBox(Text title, Text text, BOOL onlyOk, int32_t notifyId = 0, const char* boxKey = nullptr,
                                const char* titleKey = nullptr, const char* textKey = nullptr);
    // Opens at once.
    virtual bool ShowMessageBoxValue(Text title, Text text, BOOL onlyOk, int32_t notifyId, const char* boxKey,
                                     const char* titleKey, const char* textKey);
    // The default box still counts as open.
    virtual bool HideMessageBox();

    // Loading indicators. After the seconds a time-out box replaces them; 0 seconds keep an earlier deadline.

    virtual bool ShowLoading(BOOL show, LONG seconds = 0, const char* tip = nullptr);
    virtual bool ShowSmallLoading(BOOL show, LONG seconds = 0);

    // Texts. The first four are false for an empty text, and queue it while another is shown.

    virtual bool ShowDialogHint(Text text);
    virtual bool ShowTipInfo(Text text);
    virtual bool ShowMovingText(Text text);
    virtual bool ShowScrollText(Text text);
    virtual bool ShowBackHint(BOOL show, Text text);
    // Parks the dialog hint above the place that the layout gives it.
    virtual bool InitDialogHint();

    // Plays a motion on a number. Of those that wait for the same widget, the newest plays first.
    virtual bool ReStartAniByID(Key key, int32_t number, UINT animationId);

private:
    struct MsgBoxCache {
        std::string boxKey;
        std::string titleKey;
        std::string textKey;
        std::string title;
        std::string text;
        int32_t notifyId = 0;
        BOOL onlyOk = TRUE;

        // Whichever buttons it has.
        bool repeats(const MsgBoxCache& other) const;
    };

    struct NumberAniCache {
        int32_t number = 0;
        UINT animationId = 0;
    };

    void openNextBox();
    void expireLoadings();
    void showNextDialogHint();
    void showNextTip();
    void playNextNumber(Key key);

    std::deque<MsgBoxCache> waitingBoxes_;
    MsgBoxCache currentBox_;
    bool boxOpen_ = false;

    // Tick counts; 0 is none.
    DWORD smallLoadingDeadline_ = 0;
    DWORD loadingDeadline_ = 0;

    tagPoint dialogHome_;
    bool dialogShown_ = false;
    std::deque<std::string> waitingDialogs_;
    std::deque<std::string> waitingTips_;

    // A key has an entry, empty or not, for as long as its animation runs.
    std::map<std::string, std::vector<NumberAniCache>, std::less<>> waitingNumbers_;
};

// The base of the modules that own a hint layer, which it wires to their view.
class HintedModule : public LCCFunc {
public:
    void SetShellView(IGameShell* shell, IGameView* view) override;

protected:
    CHint& hint() const { return *hint_; }

private:
    std::unique_ptr<CHint> hint_{CHint::CreateHint()};
};
