/*
 * Runs the login panel and its on-screen keyboard. A touch on the name or password field chooses
 * which of two strings is edited; each key then changes that string and redraws its text. Logging
 * in copies both strings into the base's edit boxes, reads them back from there and fills the
 * base's request. The first opening measures where the panel rests, and all later slides depend on
 * that measurement.
 */
#include "app/variants/login_ex.h"

#include <array>

#include "base/text.h"
#include "lobby/accounts/login/login_keys.h"
#include "lobby/services/model.h"
#include "platform/lookup.h"
#include "platform/stored_values.h"

namespace {

constexpr int32_t kGameArea = 30;
constexpr int32_t kFirstLoginScore = 1000;
// Frames of 1/60 s.
constexpr UINT kSlideFrames = 20;
constexpr UINT kSlideDelay = 10;
// Closing takes 40 frames, two thirds of a second, twice as long as the slide in.
constexpr UINT kSlideOutFrames = 40;

struct KeyboardKey {
    const char* key;
    const char* text;
};

// The caps of the keyboard and what each types.
constexpr auto kKeyboardKeys = std::to_array<KeyboardKey>({
    {"keyboard+", "+"}, {"keyboard#", "#"}, {"keyboard@", "@"},   {"keyboard.", "."},      {"keyboard_", "_"},
    {"keyboard-", "-"}, {"keyboard/", "/"}, {"keyboard\\", "\\"}, {"keyboardcom", ".com"}, {"keyboardshuzidian", "."},
    {"keyboard0", "0"}, {"keyboard1", "1"}, {"keyboard2", "2"},   {"keyboard3", "3"},      {"keyboard4", "4"},
    {"keyboard5", "5"}, {"keyboard6", "6"}, {"keyboard7", "7"},   {"keyboard8", "8"},      {"keyboard9", "9"},
    {"keyboarda", "a"}, {"keyboardb", "b"}, {"keyboardc", "c"},   {"keyboardd", "d"},      {"keyboarde", "e"},
    {"keyboardf", "f"}, {"keyboardg", "g"}, {"keyboardh", "h"},   {"keyboardi", "i"},      {"keyboardj", "j"},
    {"keyboardk", "k"}, {"keyboardl", "l"}, {"keyboardm", "m"},   {"keyboardn", "n"},      {"keyboardo", "o"},
    {"keyboardp", "p"}, {"keyboardq", "q"}, {"keyboardr", "r"},   {"keyboards", "s"},      {"keyboardt", "t"},
    {"keyboardu", "u"}, {"keyboardv", "v"}, {"keyboardw", "w"},   {"keyboardx", "x"},      {"keyboardy", "y"},
    {"keyboardz", "z"},
});

// A null text from the bus becomes an empty string, so callers can test and copy it freely.
std::string editText(LCCFunc& bus, LCCFunc::Key key) {
    const char* text = bus.GetText(key);
    return text ? text : "";
}

// Removes the last character, not only its last byte.
void dropLastCharacter(std::string& text) {
    while (!text.empty()) {
        const auto last = static_cast<unsigned char>(text.back());
        text.pop_back();
        // In UTF-8 the bytes after a character's first have 10 as their top bits. For "é", C3 A9,
        // A9 is removed and the loop goes on, then C3 is removed and it stops; for "a", 61, it
        // stops at once.
        if ((last & 0xC0) != 0x80) {
            return;
        }
    }
}

}  // namespace

int CLoginEx::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    // The command is not looked at, so whatever the two fields report opens the keyboard, and
    // repeating it does no harm.
    if (key == LoginExKey::kNameButton || key == LoginExKey::kPasswordButton) {
        SetRender(LoginExKey::kKeyboard, TRUE);
        editingName_ = key == LoginExKey::kNameButton;
        showEdited();
    }
    return CLogin::OnUICommand(key, command, wparam, lparam);
}

void CLoginEx::showEdited() {
    // Call this after each change to edited(), since the visible text is a copy and does not
    // follow the string.
    SetText(editingName_ ? LoginExKey::kNameText : LoginExKey::kPasswordText, edited());
}

void CLoginEx::OnCmdButton(Key key, CommandParam wparam, CommandParam lparam) {
    if (key == LoginExKey::kClose || key == LoginKey::kBackdrop) {
        ShowLoginPanel(FALSE);
    } else if (const KeyboardKey* cap = findRecord(kKeyboardKeys, &KeyboardKey::key, key)) {
        edited() += cap->text;
        showEdited();
    } else if (key == LoginExKey::kBackspace) {
        dropLastCharacter(edited());
        showEdited();
    } else if (key == LoginExKey::kDone) {
        // Only the keyboard is hidden; the typed strings stay for the next edit or the login.
        SetRender(LoginExKey::kKeyboard, FALSE);
    }
    CLogin::OnCmdButton(key, wparam, lparam);
}

void CLoginEx::copyTypedTexts() {
    SetText(LoginKey::kNameEdit, name_);
    SetText(LoginKey::kPasswordEdit, password_);
}

// This is more than a question: it overwrites both edit boxes with the typed strings before
// testing that neither is empty.
bool CLoginEx::CanLogin() {
    copyTypedTexts();
    return !editText(*this, LoginKey::kNameEdit).empty() && !editText(*this, LoginKey::kPasswordEdit).empty();
}

// The request's area is that of the chosen user type: the game's own area is overwritten at once.
int CLoginEx::OnBtnLogin() {
    if (!CanLogin()) {
        ShakeLoginEditBack();
        return 1;
    }
    copyTypedTexts();
    const std::string name = editText(*this, LoginKey::kNameEdit);
    const std::string password = editText(*this, LoginKey::kPasswordEdit);
    request().areaId = kGameArea;
    // When no user info can be obtained, nothing is sent and the remember setting keeps its value.
    if (GetObtainLoginUserInfo(GetSelectedUserType(), name, password, request())) {
        ObtainToLogin(request());
        setRemembersPassword(IsRender(LoginKey::kSaveKey));
    }
    return 1;
}

int CLoginEx::ShowLoginPanel(BOOL show) {
    if (!show) {
        SetRender(LoginKey::kBackdrop, FALSE);
        // Before the first opening the home position and the height are not measured yet, so there
        // is nowhere to slide to.
        if (!firstShow_) {
            slideTo(LoginKey::kPanel, panelHome_.x, panelHome_.y + backdropSize_.height, kSlideOutFrames, 0);
        }
        return 1;
    }
    if (firstShow_) {
        SetRender(LoginKey::kBackdrop, TRUE);
        GetSize(LoginKey::kBackdrop, backdropSize_);
        // The home position is read before the panel is pushed down, or the lowered place would be
        // taken for home. With home y 100 and a backdrop 720 high, the panel waits at 820, slides
        // up to 100 and closes back to 820.
        GetStartPos(LoginKey::kPanel, panelHome_);
        SetOffsetVert(LoginKey::kPanel, backdropSize_.height);
        firstShow_ = false;
    }
    SetRender(LoginKey::kBackdrop, TRUE);
    slideTo(LoginKey::kPanel, panelHome_.x, panelHome_.y, kSlideFrames, kSlideDelay);
    GetCheckedTypeFromLocal(selectedType());
    ShowAreaInfo(selectedType());
    return 1;
}

// The award shows only for a stored score of exactly 1000: "1000" lights it, "999" and "2000" do
// not, and with nothing stored the number is not read at all.
void CLoginEx::ShowFirstLoginAward() {
    if (const std::string score = stored::load(stored::kCurrentScore);
        !score.empty() && leadingInteger(score) == kFirstLoginScore) {
        SetRender(LoginExKey::kFirstAward, TRUE);
    }
}
