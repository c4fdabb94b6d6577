/*
 * Turns a pushed security challenge into a sliding panel and the player's input into one reply
 * string. A push stores its two ids, fills in what it asks for and slides the panel in; a login
 * button gathers the typed text, and OnRespEAuth sends it with the stored ids and slides the panel
 * out. There is one pair of ids, so an answer belongs to the latest push. SetShellView must come
 * before the first push, since both moves are aimed from the position it reads.
 */
#include "lobby/accounts/security/eauth.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/text.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/module_factory.h"

namespace {

// The kinds of a push.
constexpr uint8_t kKeyCheck = 1;
constexpr uint8_t kCardCheck = 2;
constexpr uint8_t kTokenCheck = 3;

// A field of exactly 512 characters still passes; one of 513 gives -1.
constexpr size_t kMaxField = 512;
// Frames of 1/60 s.
constexpr UINT kOpenFrames = 20;
constexpr UINT kCloseFrames = 30;
constexpr UINT kDelay = 10;
// Added to the panel's width, so that a closed panel rests 50 units beyond its own width from
// home.
constexpr FLOAT kCloseOvershoot = 50;

struct CloseButton {
    const char* key;
    int panel;
};

constexpr CloseButton kCloseButtons[] = {
    {EauthKey::kCardClose, EauthPanel::kCard},
    {EauthKey::kMobileClose, EauthPanel::kMobileToken},
    {EauthKey::kMessageClose, EauthPanel::kMessageCode},
    {EauthKey::kKeyClose, EauthPanel::kKey},
};

// A std::string must not be built from a null pointer, so a missing text becomes an empty one.
std::string textOf(LCCFunc& bus, LCCFunc::Key key) {
    const char* text = bus.GetText(key);
    return text ? text : "";
}

}  // namespace

CEauth* CEauth::CreateCEauth() {
    return ModuleFactory<CEauth>::create();
}

void CEauth::ReleaseCEauth(CEauth* eauth) {
    delete eauth;
}

void CEauth::SetShellView(IGameShell* shell, IGameView* view) {
    HintedModule::SetShellView(shell, view);
    // Read once, before any slide has displaced the panel; a later reading could take a position
    // in mid-move for home.
    GetStartPos(EauthKey::kPanel, home_);
}

bool CEauth::OnUpdate(float dt) {
    return hint().OnUpdate(dt);
}

int CEauth::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint().OnUICommand(key, command, wparam, lparam);
    // Opening ends with the same command as closing, so the state tells them apart. The backdrop
    // stays until the panel has slid out.
    if (command == Command::kMoveFinish && key == EauthKey::kPanel && state_ == State::kClosing) {
        SetRender(EauthKey::kBackdrop, FALSE);
    }
    if (command != Command::kButtonClick) {
        return 0;
    }
    if (key == EauthKey::kCardLogin) {
        std::string answer;
        // Builds position:answer pairs joined by bars: positions A1, B2, C3 with answers 11, 22,
        // 33 give "A1:11|B2:22|C3:33". A challenge that failed to parse can leave fewer than three
        // positions, hence the bounds check; a missing one is sent as empty text before its colon.
        for (int n = 0; n < kCardPositions; ++n) {
            const std::string position = n < static_cast<int>(cardPositions_.size()) ? cardPositions_[n] : "";
            answer += (n == 0 ? "" : "|") + position + ":" + textOf(*this, formatText(EauthKey::kCardAnswer, n));
        }
        OnRespEAuth(answer, EauthPanel::kCard);
    } else if (key == EauthKey::kMobileLogin) {
        OnRespEAuth(textOf(*this, EauthKey::kMobileAnswer), EauthPanel::kMobileToken);
    } else if (key == EauthKey::kKeyLogin) {
        OnRespEAuth(textOf(*this, EauthKey::kKeyAnswer), EauthPanel::kKey);
    }
    // Closing by button sends no answer to the lobby.
    for (const CloseButton& close : kCloseButtons) {
        if (key == close.key) {
            ShowEAuthPanel(FALSE, close.panel);
        }
    }
    return 0;
}

void CEauth::OnPushReqEauth(const TREQEAUTH& request) {
    subAskId_ = request.saskid;
    askId_ = request.askid;
    // The kinds of a push are numbered differently from the panels: kind 1 opens panel 4, kind 2
    // panel 1 and kind 3 panel 2. An unknown kind opens nothing, though its ids have already
    // replaced the earlier ones.
    switch (request.etype) {
        case kCardCheck:
            // The card panel reads three positions by index, so it is opened only when all three
            // were parsed.
            if (ParseEAuthNumber(request.num, cardPositions_)) {
                ShowEAuthPanel(TRUE, EauthPanel::kCard);
            }
            break;
        case kTokenCheck:
            ShowEAuthPanel(TRUE, EauthPanel::kMobileToken);
            break;
        case kKeyCheck:
            keyChallenge_ = request.num;
            ShowEAuthPanel(TRUE, EauthPanel::kKey);
            break;
        default:
            break;
    }
}

void CEauth::OnPushReqAuthMobileCode(int askId, int subAskId, const std::string& text) {
    askId_ = askId;
    subAskId_ = subAskId;
    SetText(EauthKey::kText, text);
    ShowEAuthPanel(TRUE, EauthPanel::kFrameOnly);
}

// The panel closes as soon as the answer is handed over, without waiting for the lobby's verdict.
void CEauth::OnRespEAuth(const std::string& answer, int panel) {
    CLobbyManager::shareLobbyManager()->RespEAuth(askId_, subAskId_, answer, static_cast<int32_t>(GetTickCount()));
    ShowEAuthPanel(FALSE, panel);
}

std::string CEauth::keyPositionsText(const std::string& challenge) {
    const int32_t number = leadingInteger(challenge);
    // Splits the number into decimal digits: 4827 gives 4, 8, 2, 7, and 507 gives 0, 5, 0, 7, so a
    // leading zero is kept. The first value is not reduced to one digit, so the number has to stay
    // below 10000.
    return formatText("第%d位、第%d位、第%d位、第%d位", number / 1000, number / 100 % 10, number / 10 % 10,
                      number % 10);
}

// The panel argument matters only when showing; hiding slides the whole frame out whichever
// content it holds.
void CEauth::ShowEAuthPanel(BOOL show, int panel) {
    if (!show) {
        StopAction(EauthKey::kPanel, Command::kMoveFinish);
        AutoSlowDownMoveTo(EauthKey::kPanel, home_.x + size_.width + kCloseOvershoot, home_.y, kCloseFrames, kDelay, 0);
        state_ = State::kClosing;
        return;
    }
    SetRender(EauthKey::kBackdrop, TRUE);
    // The width measured here serves twice: as the offset from which the panel slides in, and
    // later as part of the closing distance.
    GetSize(EauthKey::kPanel, size_);
    StopAction(EauthKey::kPanel, Command::kMoveFinish);
    SetOffsetHorz(EauthKey::kPanel, size_.width);
    AutoSlowDownMoveTo(EauthKey::kPanel, home_.x, home_.y, kOpenFrames, kDelay, 0);
    state_ = State::kShown;
    switch (panel) {
        case EauthPanel::kCard:
            for (int n = 0; n < kCardPositions; ++n) {
                SetText(formatText(EauthKey::kCardText, n), cardPositions_[n]);
                ClearText(formatText(EauthKey::kCardAnswer, n));
            }
            SetRender(EauthKey::kCard, TRUE);
            break;
        case EauthPanel::kMobileToken:
            ClearText(EauthKey::kMobileAnswer);
            SetRender(EauthKey::kMobile, TRUE);
            break;
        case EauthPanel::kMessageCode:
            SetRender(EauthKey::kMessage, TRUE);
            break;
        case EauthPanel::kKey:
            SetText(EauthKey::kKeyText, keyPositionsText(keyChallenge_));
            ClearText(EauthKey::kKeyAnswer);
            SetRender(EauthKey::kKey, TRUE);
            break;
        default:
            break;
    }
}

int CEauth::GetField(const std::string& text, int n, std::string& out, char separator) {
    // Without a separator a later field counts as empty, not as missing: "A1" parses as a card
    // challenge of A1 and two empty positions, whereas "A1|B2" fails at its third field.
    if (text.find(separator) == std::string::npos) {
        out = n == 0 ? text : "";
        return out.size() > kMaxField ? -1 : static_cast<int>(out.size());
    }
    size_t start = 0;
    // Skips n separators. For field 1 of "A|B|C" start moves from 0 to 2, the next bar is at 3,
    // and the result is "B". When the separators run out first, out is left as it was.
    for (int field = 0; field < n; ++field) {
        const size_t next = text.find(separator, start);
        if (next == std::string::npos) {
            return -1;
        }
        start = next + 1;
    }
    const size_t end = text.find(separator, start);
    out = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    return out.size() > kMaxField ? -1 : static_cast<int>(out.size());
}

// A second challenge replaces the first's positions, which would otherwise be shown and answered again.
bool CEauth::ParseEAuthNumber(const std::string& text, std::vector<std::string>& positions) {
    // On failure the list keeps the fields read so far: "A1|B2" returns false with two entries.
    positions.clear();
    for (int n = 0; n < kCardPositions; ++n) {
        std::string field;
        if (GetField(text, n, field, '|') < 0) {
            return false;
        }
        positions.push_back(field);
    }
    return true;
}
