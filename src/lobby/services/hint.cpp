#include "lobby/services/hint.h"

#include "base/text.h"
#include "bridge/sys_func.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/services/deadline.h"
#include "lobby/services/module_factory.h"

namespace {

constexpr const char* kBoxTitle = "KW_TITLE_HINT";
constexpr const char* kBoxText = "KW_TEXT_HINT";
constexpr const char* kTipBack = "KW_TIPS_BACK";
constexpr const char* kTipText = "KW_TIP_INFO";
constexpr const char* kScrollText = "KW_SCROLLTEXT";
constexpr const char* kBackHint = "KW_GUI_BACK_HINT";
constexpr const char* kBackHintText = "KW_TEXT_BACK_HINT";
constexpr const char* kLoadingAnimation = "KW_LOADING_ANI";
constexpr const char* kLoadingTip = "KW_LOADING_TIP";

constexpr const char* kTimeOutText = "操作超时啦, 客官请稍等再试~";
constexpr const char* kScrollTextStyle = "|0xffffffff|1";

constexpr UINT kSlideFrames = 50;
constexpr UINT kSlideOutDelay = 300;
constexpr UINT kSlidIn = 0;
constexpr UINT kSlidOut = 1;

constexpr UINT kTipFadeDelay = 120;
constexpr UINT kTipBackFadeFrames = 100;
constexpr UINT kTipTextFadeFrames = 98;
constexpr BYTE kFullAlpha = 255;

std::string takeFirst(std::deque<std::string>& texts) {
    std::string first = std::move(texts.front());
    texts.pop_front();
    return first;
}

}  // namespace

CHint* CHint::CreateHint() {
    return ModuleFactory<CHint>::create();
}

void CHint::ReleaseHint(CHint* hint) {
    delete hint;
}

// A loading belongs to the screen that showed it: bound to another view, or to none, the hint forgets its time-outs,
// or a screen long gone would answer for the next one with a time-out box.
void CHint::SetShellView(IGameShell* shell, IGameView* view) {
    if (view != GetGameView()) {
        loadingDeadline_ = 0;
        smallLoadingDeadline_ = 0;
    }
    LCCFunc::SetShellView(shell, view);
    if (shell && view) {
        InitDialogHint();
    }
}

bool CHint::OnUpdate(float /*dt*/) {
    openNextBox();
    expireLoadings();
    showNextTip();
    return true;
}

int CHint::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam /*lparam*/) {
    switch (command) {
        case Command::kBoxOk:
        case Command::kBoxCancel:
            if (key == currentBox_.boxKey) {
                boxOpen_ = false;
            }
            break;
        // Every module has a layer of its own over the one dialog: a text that waited for another layer's slide
        // goes once that one is out, or it would wait for ever.
        case Command::kMoveFinish:
            if (key == HintKey::kDialog && wparam == kSlidOut && (dialogShown_ || !waitingDialogs_.empty())) {
                showNextDialogHint();
            }
            break;
        case Command::kAniPlayFinish:
            playNextNumber(key);
            break;
        default:
            break;
    }
    return 0;
}

// Message boxes.

bool CHint::MsgBoxCache::repeats(const MsgBoxCache& other) const {
    return boxKey == other.boxKey && titleKey == other.titleKey && textKey == other.textKey && title == other.title &&
           text == other.text && notifyId == other.notifyId;
}

bool CHint::ShowMessageBox(Text title, Text text, BOOL onlyOk, int32_t notifyId, const char* boxKey,
                           const char* titleKey, const char* textKey) {
    MsgBoxCache box{std::string(textOrEmpty(boxKey)),
                    std::string(textOrEmpty(titleKey)),
                    std::string(textOrEmpty(textKey)),
                    std::string(title),
                    std::string(text),
                    notifyId,
                    onlyOk};
    if (box.boxKey.empty()) {
        box.boxKey = HintKey::kMessageBox;
    }
    if (box.boxKey == HintKey::kMessageBox) {
        if (box.titleKey.empty()) {
            box.titleKey = kBoxTitle;
        }
        if (box.textKey.empty()) {
            box.textKey = kBoxText;
        }
        SetRender(HintKey::kLoadingPanel, FALSE);
    }

    if (title == kEntryFailedTitle) {
        SetRender(HintKey::kEntryFailedPanel, TRUE);
        return true;
    }
    const auto isRepeated = [&](const MsgBoxCache& other) { return box.repeats(other); };
    if (!(boxOpen_ && isRepeated(currentBox_)) &&
        std::none_of(waitingBoxes_.begin(), waitingBoxes_.end(), isRepeated)) {
        waitingBoxes_.push_back(std::move(box));
    }
    return true;
}

void CHint::openNextBox() {
    if (boxOpen_ || waitingBoxes_.empty()) {
        return;
    }
    currentBox_ = std::move(waitingBoxes_.front());
    waitingBoxes_.pop_front();
    ShowMessageBoxValue(currentBox_.title, currentBox_.text, currentBox_.onlyOk, currentBox_.notifyId,
                        currentBox_.boxKey.c_str(), currentBox_.titleKey.c_str(), currentBox_.textKey.c_str());
}

bool CHint::ShowMessageBoxValue(Text title, Text text, BOOL onlyOk, int32_t notifyId, const char* boxKey,
                                const char* titleKey, const char* textKey) {
    boxOpen_ = true;
    if (!textOrEmpty(titleKey).empty()) {
        SetText(titleKey, title);
        // A box without a title shows no heading band.
        SetRender(titleKey, !title.empty());
    }
    if (!textOrEmpty(textKey).empty()) {
        SetText(textKey, text);
    }
    ShowLoading(FALSE);
    ShowSmallLoading(FALSE);
    LCCFunc::ShowMessageBox(textOrEmpty(boxKey), onlyOk, notifyId);
    return true;
}

bool CHint::HideMessageBox() {
    return SetRender(HintKey::kMessageBox, FALSE);
}

// Loading indicators.

bool CHint::ShowLoading(BOOL show, LONG seconds, const char* tip) {
    if (!show) {
        StopAni(kLoadingAnimation, FALSE);
        SetRender(HintKey::kLoadingBack, FALSE);
        loadingDeadline_ = 0;
        return true;
    }
    SetRender(HintKey::kLoadingBack, TRUE);
    ReStartAni(kLoadingAnimation, -1, 1, FALSE);
    if (tip) {
        SetText(kLoadingTip, tip);
    }
    if (seconds != 0) {
        loadingDeadline_ = deadlineIn(seconds);
    }
    return true;
}

bool CHint::ShowSmallLoading(BOOL show, LONG seconds) {
    if (!show) {
        smallLoadingDeadline_ = 0;
        SetRender(HintKey::kLoadingBack, FALSE);
        SysFunc::RemoveLoadingView();
        return true;
    }
    if (seconds != 0) {
        smallLoadingDeadline_ = deadlineIn(seconds);
    }
    SetRender(HintKey::kLoadingBack, TRUE);
    tagPoint corner;
    tagSize size;
    GetWorldPos(HintKey::kLoadingBack, corner);
    GetSize(HintKey::kLoadingBack, size);
    SysFunc::AddLoadingView(static_cast<int>(corner.x + size.width / 2), static_cast<int>(corner.y + size.height / 2),
                            0);
    return true;
}

void CHint::expireLoadings() {
    if (hasPassed(smallLoadingDeadline_)) {
        ShowSmallLoading(FALSE);
        ShowMessageBox("", kTimeOutText, TRUE);
        smallLoadingDeadline_ = 0;
    }
    if (hasPassed(loadingDeadline_)) {
        ShowLoading(FALSE);
        ShowMessageBox("", kTimeOutText, TRUE);
        loadingDeadline_ = 0;
    }
}

// Texts.

bool CHint::InitDialogHint() {
    ArrangeCfgGui(HintKey::kDialog);
    GetStartPos(HintKey::kDialog, dialogHome_);
    tagSize size;
    GetSize(HintKey::kDialog, size);
    SetStartPos(HintKey::kDialog, dialogHome_.x, dialogHome_.y - size.height);
    return true;
}

bool CHint::ShowDialogHint(Text text) {
    if (text.empty()) {
        return false;
    }
    if (dialogShown_ || IsAutoMoving(HintKey::kDialog)) {
        waitingDialogs_.emplace_back(text);
        return true;
    }
    tagSize size;
    GetSize(HintKey::kDialog, size);
    SetText(HintKey::kDialogText, text);
    AutoMoveTo(HintKey::kDialog, dialogHome_.x, dialogHome_.y, kSlideFrames, 0, kSlidIn);
    AutoMoveTo(HintKey::kDialog, dialogHome_.x, dialogHome_.y - size.height, kSlideFrames, kSlideOutDelay, kSlidOut);
    dialogShown_ = true;
    return true;
}

void CHint::showNextDialogHint() {
    dialogShown_ = false;
    if (!waitingDialogs_.empty()) {
        ShowDialogHint(takeFirst(waitingDialogs_));
    }
}

bool CHint::ShowTipInfo(Text text) {
    if (text.empty()) {
        return false;
    }
    if (IsRender(kTipBack)) {
        waitingTips_.emplace_back(text);
        return true;
    }
    for (const char* key : {kTipBack, kTipText}) {
        StopAction(key, Command::kFadeFinish);
        SetRender(key, TRUE);
        SetAlpha(key, kFullAlpha, FALSE);
    }
    SetText(kTipText, text);
    AutoFaceOut(kTipBack, kTipBackFadeFrames, kTipFadeDelay, FALSE, TRUE, 0);
    AutoFaceOut(kTipText, kTipTextFadeFrames, kTipFadeDelay, FALSE, TRUE, 0);
    return true;
}

// Not from the fade's own command: the backdrop is hidden only after that, and would take the next tip with it.
void CHint::showNextTip() {
    if (!waitingTips_.empty() && !IsRender(kTipBack)) {
        ShowTipInfo(takeFirst(waitingTips_));
    }
}

bool CHint::ShowMovingText(Text text) {
    return !text.empty() && SetMovingText(HintKey::kMovingText, text);
}

bool CHint::ShowScrollText(Text text) {
    return !text.empty() && LCCFunc::ShowScrollText(kScrollText, std::string(text) + kScrollTextStyle);
}

bool CHint::ShowBackHint(BOOL show, Text text) {
    const bool shown = show && !text.empty();
    SetRender(kBackHint, shown);
    if (shown) {
        SetText(kBackHintText, text);
    }
    return true;
}

// Number animations.

bool CHint::ReStartAniByID(Key key, int32_t number, UINT animationId) {
    const auto [entry, idle] = waitingNumbers_.try_emplace(std::string(key));
    if (!idle) {
        entry->second.push_back({number, animationId});
        return true;
    }
    SetRender(key, TRUE);
    SetNumber(key, number, TRUE);
    LCCFunc::ReStartAniByID(key, animationId);
    return true;
}

void CHint::playNextNumber(Key key) {
    const auto entry = waitingNumbers_.find(key);
    if (entry == waitingNumbers_.end()) {
        return;
    }
    std::vector<NumberAniCache> waiting = std::move(entry->second);
    waitingNumbers_.erase(entry);
    if (!waiting.empty()) {
        const NumberAniCache next = waiting.back();
        waiting.pop_back();
        ReStartAniByID(key, next.number, next.animationId);
        waitingNumbers_[std::string(key)] = std::move(waiting);
    }
}

void HintedModule::SetShellView(IGameShell* shell, IGameView* view) {
    LCCFunc::SetShellView(shell, view);
    hint_->SetShellView(shell, view);
}
