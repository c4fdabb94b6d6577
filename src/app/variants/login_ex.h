// The game's login module. Its panel is typed through an on-screen keyboard; the base's edit boxes only carry the
// typed texts to the base's login, and its panel slides alone, without areas bar or logo.
#pragma once

#include "lobby/accounts/login/login.h"

namespace LoginExKey {

constexpr const char* kKeyboard = "keyboard";
constexpr const char* kNameButton = "KW_TEXT_USERNAME1";
constexpr const char* kPasswordButton = "KW_TEXT_PASSWORD1";
constexpr const char* kNameText = "KW_TEXT_USERNAME";
constexpr const char* kPasswordText = "KW_TEXT_PASSWORD";
constexpr const char* kClose = "KW_BTN_LOGIN_CLOSE";
constexpr const char* kBackspace = "keyboardhuishan";
constexpr const char* kDone = "keyboardok";
constexpr const char* kFirstAward = "KW_FIRSTAWARD";

}  // namespace LoginExKey

class CLoginEx : public CLogin {
public:
    int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) override;
    void OnCmdButton(Key key, CommandParam wparam, CommandParam lparam) override;
    bool CanLogin() override;
    int OnBtnLogin() override;
    int ShowLoginPanel(BOOL show) override;
    void ShowFirstLoginAward() override;

    const std::string& typedName() const { return name_; }

private:
    std::string& edited() { return editingName_ ? name_ : password_; }
    void showEdited();
    void copyTypedTexts();

    std::string name_;
    std::string password_;
    bool editingName_ = true;
    bool firstShow_ = true;
};
