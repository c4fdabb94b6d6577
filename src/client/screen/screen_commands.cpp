// What the table screen does with the commands of its widgets, and with touches beside its panels.
#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "client/screen/screen_keys.h"
#include "client/screen/ui_framework.h"
#include "client/shell/table_analytics.h"
#include "client/shell/table_root.h"
#include "gui/bindings/widgets/commands.h"
#include "gui/config/client/events.h"
#include "lobby/services/hint.h"
#include "lobby/services/match.h"
#include "lobby/services/playtime/defend.h"
#include "lobby/services/set.h"
#include "platform/model/game_data.h"

namespace {

constexpr uint32_t kOwnChatColor = 0xff000000;
constexpr int kRoomReturnSeconds = 20;
constexpr int kMostSeats = 5;

// Pairs a radio button with the page it brings up; onChatTab hides the other pages.
struct ChatTab {
    const char* button;
    const char* page;
};
constexpr ChatTab kChatTabs[] = {
    {TableKey::kHistoryTab, TableKey::kHistoryPage},
    {TableKey::kPhraseTab, TableKey::kPhrasePage},
    {TableKey::kEmotionTab, TableKey::kEmotionPage},
};

// A touch closes these, unless it is on the panel or on that button.
struct Popup {
    const char* panel;
    const char* button;
};
constexpr Popup kPopups[] = {
    {TableKey::kChatPanel, TableKey::kChatButton},
    {TableKey::kEmotionPanel, TableKey::kChatButton},
    {SetKey::kPanel, SetKey::kButton},
};

}  // namespace

int uiFramework::QueryInterface(void** out) {
    if (!out) {
        return ClientResult::kNullArgument;
    }
    // The pointer handed out counts as a reference, which its receiver must give up again.
    AddRef();
    *out = static_cast<IGameShell*>(this);
    return ClientResult::kOk;
}

// Takes events of one kind; another id gets kFailed and changes nothing.
int uiFramework::Invoke(IClientUnknown* sender, UINT id, const char* data, UINT length) {
    return id == EventId::kChildCmd ? OnEventChildCommand(sender, data, length) : ClientResult::kFailed;
}

// Wraps a command raised in code in a widget's record, so it takes the same path as one from the
// screen.
void uiFramework::SendNotifyMessage(UINT command, CommandParam wparam, CommandParam lparam, Key /*window*/,
                                    int /*windowId*/, Key key) {
    ChildCommand record{.command = command, .wparam = wparam, .lparam = lparam};
    copyToField(record.key, key);
    OnEventChildCommand(this, reinterpret_cast<const char*>(&record), sizeof record);
}

// Passes one command along a fixed chain: the OnNotifyMessage hook, the scene, this screen's own
// handling, then match, settings and hints. The hook can end the chain with a nonzero answer, and
// kOk then says that the command is used up. Otherwise the result is kFailed, even if a later link
// acted on the command.
int uiFramework::OnEventChildCommand(IClientUnknown* /*sender*/, const char* record, UINT length) {
    const auto event = readEvent<ChildCommand>(record, length);
    if (!event) {
        return ClientResult::kFailed;
    }
    const Key key = fieldText(event->key);
    // Comes before the hook, so a touch on the screen is reported even if the hook takes the
    // command.
    if (event->command == Command::kMouseLButton && key == TableKey::kScreen) {
        OnMouseLButton(GetCursorPosX(), GetCursorPosY(), static_cast<UINT>(event->wparam));
    }
    if (OnNotifyMessage(event->command, event->wparam, event->lparam, "", 0, key) != 0) {
        return ClientResult::kOk;
    }
    if (GetScene()) {
        GetScene()->SendChildCommand(reinterpret_cast<const char*>(&*event), length);
    }
    runOwnCommand(key, *event);
    match_->OnUICommand(key, event->command, event->wparam, event->lparam);
    settings_->OnUICommand(key, event->command, event->wparam, event->lparam);
    hints_->OnUICommand(key, event->command, event->wparam, event->lparam);
    return ClientResult::kFailed;
}

void uiFramework::runOwnCommand(Key key, const ChildCommand& command) {
    switch (command.command) {
        case Command::kMouseLButton:
            // The name need only occur somewhere in the key, so numbered faces match as well.
            if (command.wparam == PressState::kDown && key.find(TableKey::kFace) != Key::npos) {
                showCard(key);
            }
            break;
        case Command::kButtonClick:
            onClick(key);
            break;
        case Command::kRadioClick:
            onChatTab(key);
            break;
        case Command::kGridItemTap:
            // For a tap in a list, wparam carries the row and lparam a pointer to the item's key.
            onPanelItem(key, static_cast<int32_t>(command.wparam), paramToPointer<const char>(command.lparam));
            break;
        case Command::kBoxOk:
        case Command::kBoxCancel:
            onRoomBoxAnswer(command.command == Command::kBoxOk, command.wparam);
            break;
        default:
            break;
    }
}

void uiFramework::onClick(Key key) {
    if (key == TableKey::kStartButton) {
        onStartClick();
    } else if (key == TableKey::kChangeSeatButton) {
        onChangeSeatClick();
    } else if (key == TableKey::kContinueMatchButton) {
        SetRender(key, false);
        ReqSignup();
    } else if (key == MatchKey::kContinueButton) {
        onContinueMatchClick();
    } else if (key == TableKey::kLeaveGameButton) {
        ShowMessageBox(false, nullptr);
        GameClientClose(CloseCode::kForced);
    } else if (key == DefendKey::kStopPanelOk) {
        GameClientClose(CloseCode::kNormal);
    } else if (key == TableKey::kOpenExitMenuButton || key == TableKey::kCloseExitMenuButton) {
        ShowExitMenu(key == TableKey::kOpenExitMenuButton);
    } else if (key == TableKey::kShowTopBarButton || key == TableKey::kHideTopBarButton) {
        ShowTopBar(key == TableKey::kShowTopBarButton);
    } else if (key == TableKey::kChatButton) {
        SetRender(TableKey::kChatPanel, true);
        DataCollect_Fuc_UiGame("聊天按钮", TableButton::kChat);
    } else if (key == TableKey::kEmotionButton) {
        SetRender(TableKey::kEmotionPanel, true);
    } else if (key == TableKey::kChatSendButton) {
        onChatSendClick();
    }
}

void uiFramework::onStartClick() {
    const bool returning = CGameData::shareGameData()->GetHadLeaveRoom() != 0;
    if (returning) {
        hints_->ShowLoading(true, kRoomReturnSeconds, "正在获取游戏数据中,请稍等.");
    }
    // A refused start fetches nothing: its loading would only cover the stop panel until it timed out.
    if (!SetReadyStart() && returning) {
        // Reached only after a refusal. In the test above, SetReadyStart is the first operand so
        // that it also runs for players who are not returning.
        hints_->ShowLoading(false);
    }
    DataCollect_Fuc_UiGame("点击准备按钮", TableButton::kStart);
}

void uiFramework::onChangeSeatClick() {
    // The request goes out in either case; the count below is for the report, which online games
    // alone make.
    ReqSignup();
    if (!IsOnlineGame()) {
        return;
    }
    int32_t seatedPlayers = 0;
    for (int seat = 0; seat < kMostSeats; ++seat) {
        IPLAYER* player = nullptr;
        // A seat counts as taken when the lookup finds a player: with seats 0, 2 and 3 filled the
        // result is 3.
        seatedPlayers += GetPlayerByFilter(kFilterBySeat, seat, 0, player) ? 1 : 0;
    }
    table_analytics::reportSeatChange(seatedPlayers);
}

void uiFramework::onContinueMatchClick() {
    // The offers to continue are taken away and the waiting panel is put up before the request
    // goes out.
    match_->ShowMatchContinuePancel(false);
    match_->ShowMathContinueBtn(false);
    match_->SetShowRestTime(false);
    match_->ShowWaitForMatchStartPancel(true);
    ReqSignup();
}

void uiFramework::onChatSendClick() {
    if (const std::string text(textOrEmpty(GetText(TableKey::kChatField))); !text.empty()) {
        SendChat(kOwnChatColor, text);
        // Cleared whatever SendChat answered. An empty field skips both steps, and the panel
        // closes either way.
        SetText(TableKey::kChatField, "");
    }
    SetRender(TableKey::kChatPanel, false);
}

void uiFramework::onChatTab(Key key) {
    // Without this test, a radio button that belongs to no tab would match none of them and hide
    // all the pages.
    if (std::ranges::none_of(kChatTabs, [&](const ChatTab& tab) { return key == tab.button; })) {
        return;
    }
    for (const ChatTab& tab : kChatTabs) {
        SetRender(tab.page, key == tab.button);
    }
}

void uiFramework::onPanelItem(Key key, int32_t index, const char* itemKey) {
    if (key == TableKey::kPhraseList) {
        // The row equals the index in phrases_, because InitCommonPanel fills the list in that
        // order.
        SendTalk(kOwnChatColor, static_cast<uint16_t>(index));
        SetRender(TableKey::kChatPanel, false);
        table_analytics::reportPhrase(index);
    } else if (key == TableKey::kEmotionList) {
        // An emotion travels as a chat line: item 3 becomes "[/3e]", which GetEmotion turns back
        // into 3. It therefore counts towards the limit for free chat, not the one for phrases.
        SendChat(kOwnChatColor, formatText("[/%de]", index));
        SetRender(TableKey::kChatPanel, false);
        table_analytics::reportEmotion(index);
    } else if (key == TableKey::kHistoryList && itemKey) {
        const Text line = textOrEmpty(GetText(childKey(itemKey, TableKey::kItemText)));
        const size_t colon = line.find(':');
        // What follows the first colon is taken, so later colons survive: "A说:at 3:15" gives "at
        // 3:15". A line without a colon is taken whole.
        SetText(TableKey::kChatField, colon == Text::npos ? line : line.substr(colon + 1));
    }
}

void uiFramework::OnCursorDown(UINT /*cursor*/, FLOAT x, FLOAT y) {
    // Missed means visible and not touched, so a hidden panel does not count as missed.
    const auto missed = [&](Key key) { return LCCFunc::IsRender(key) && !LCCFunc::TestPointIn(key, x, y); };
    for (const Popup& popup : kPopups) {
        if (missed(popup.panel) && !LCCFunc::TestPointIn(popup.button, x, y)) {
            SetRender(popup.panel, false);
        }
    }
    if (missed(TableKey::kExitMenu)) {
        // Goes through ShowExitMenu because the leave button must disappear along with the menu.
        ShowExitMenu(false);
    }
    for (size_t local = 0; local < cardTimers_.size(); ++local) {
        // A timer that is still running marks a card on show; its index is also the number in the
        // widget's key.
        if (!cardTimers_[local].IsTimeUp() && missed(numberedKey(TableKey::kCard, static_cast<int>(local)))) {
            hideCard(local);
        }
    }
}

bool uiFramework::ShowBtn(Key key, bool show, bool enable) {
    // Enabling is tried only if SetRender reports success, so the result is true when both steps
    // worked.
    return SetRender(key, show) && SetEnabled(key, enable);
}

void uiFramework::ShowExitMenu(bool show) {
    SetRender(TableKey::kExitMenu, show);
    SetRender(TableKey::kLeaveGameButton, show);
}

// Keeps one of the two buttons in view: the show button while the bar is hidden, the hide button
// while it is shown.
void uiFramework::ShowTopBar(bool show) {
    SetRender(TableKey::kShowTopBarButton, !show);
    SetRender(TableKey::kHideTopBarButton, show);
    SetRender(TableKey::kTopBar, show);
}

void uiFramework::SetSelfCardsCapture(bool capture) {
    LCCFunc::SetCapture(TableKey::kOwnCards, capture);
}
