// The security check. An account with a second factor has its login interrupted by the lobby, which asks for three
// positions of a printed card, four digits of a key's number or a mobile token's code; this module shows the matching
// panel and sends the answer back through the lobby manager.
#pragma once

#include <vector>

#include "gui/core/widget/geometry.h"
#include "lobby/net/records/player_records.h"
#include "lobby/services/hint.h"

namespace EauthKey {

constexpr const char* kBackdrop = "KW_GUI_MIKA_BACK";
constexpr const char* kPanel = "KW_GUI_MIKA_PANEL";
constexpr const char* kText = "KW_MIKA_TEXT";
constexpr const char* kCard = "KW_ECARD";
constexpr const char* kCardText = "KW_ECARD_TEXT%d";
constexpr const char* kCardAnswer = "KW_ECARD_PASSWORD%d";
constexpr const char* kCardLogin = "KW_BTN_ECARD_LOGIN";
constexpr const char* kCardClose = "KW_BTN_ECARD_CLOSE";
constexpr const char* kMobile = "KW_EMOBILE";
constexpr const char* kMobileAnswer = "KW_EMOBILE_PASSWORD";
constexpr const char* kMobileLogin = "KW_BTN_EMOBILE_LOGIN";
constexpr const char* kMobileClose = "KW_BTN_EMOBILE_CLOSE";
constexpr const char* kMessage = "KW_MOBILEMSG";
constexpr const char* kMessageClose = "KW_BTN_MOBILEMSG_CLOSE";
constexpr const char* kKey = "KW_EKEY";
constexpr const char* kKeyText = "KW_EKEY_TEXT";
constexpr const char* kKeyAnswer = "KW_EKEY_PASSWORD";
constexpr const char* kKeyLogin = "KW_BTN_EKEY_LOGIN";
constexpr const char* kKeyClose = "KW_BTN_EKEY_CLOSE";

}  // namespace EauthKey

// The panels of ShowEAuthPanel.
namespace EauthPanel {

constexpr int kFrameOnly = 0;
constexpr int kCard = 1;
constexpr int kMobileToken = 2;
constexpr int kMessageCode = 3;
constexpr int kKey = 4;

}  // namespace EauthPanel

class CEauth : public HintedModule {
public:
    static constexpr int kCardPositions = 3;

    // The caller owns the result.
    static CEauth* CreateCEauth();
    static void ReleaseCEauth(CEauth* eauth);

    void SetShellView(IGameShell* shell, IGameView* view) override;
    virtual void Reset() {}
    virtual bool OnUpdate(float dt);
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual void OnPushReqEauth(const TREQEAUTH& request);
    virtual void OnRespEAuth(const std::string& answer, int panel);
    virtual void OnPushReqAuthMobileCode(int askId, int subAskId, const std::string& text);
    virtual void ShowEAuthPanel(BOOL show, int panel);

    // The n-th field of the text, from 0, and its length; -1 beyond the last field or for one above 512
    // characters. A text without separator is its own field 0, and every later field is empty.
    static int GetField(const std::string& text, int n, std::string& out, char separator);
    // Replaces the list with the first three fields; false at the first that is missing.
    static bool ParseEAuthNumber(const std::string& text, std::vector<std::string>& positions);

protected:
    const std::vector<std::string>& cardPositions() const { return cardPositions_; }
    const std::string& keyChallenge() const { return keyChallenge_; }
    // The key's four positions, from its number.
    static std::string keyPositionsText(const std::string& challenge);

private:
    enum class State { kNeverShown, kShown, kClosing };

    std::vector<std::string> cardPositions_;
    std::string keyChallenge_;
    int32_t subAskId_ = 0;
    int32_t askId_ = 0;
    State state_ = State::kNeverShown;
    tagPoint home_;
    tagSize size_;
};
