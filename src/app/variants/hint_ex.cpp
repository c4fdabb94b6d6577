/*
 * Plays the dialog hint as a chain of animations and clears covering web pages away before a
 * message box opens. ShowDialogHint starts only the first strip; each later one is started from
 * OnUICommand when the finish of the one before is reported.
 */
#include "app/variants/hint_ex.h"

#include "app/variants/panel_keys.h"
#include "bridge/web_invoke.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/services/info/activity.h"
#include "lobby/services/web/velmora_signin.h"

namespace {

constexpr int32_t kOnce = 1;
constexpr int32_t kStep = 1;

}  // namespace

void CHintEx::playOnce(Key key) {
    ReStartAni(key, kOnce, kStep, FALSE);
}

bool CHintEx::ShowDialogHint(Text text) {
    // An empty text starts nothing and leaves a hint that is already playing alone.
    if (text.empty()) {
        return false;
    }
    playOnce(DialogKey::kIn);
    SetText(DialogKey::kText, text);
    return true;
}

int CHintEx::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    CHint::OnUICommand(key, command, wparam, lparam);
    if (command == Command::kAniPlayFinish) {
        if (key == DialogKey::kIn) {
            playOnce(DialogKey::kDialog);
        } else if (key == DialogKey::kDialog) {
            // The chain ends here: the finish of the way out matches no branch.
            playOnce(DialogKey::kOut);
        }
    }
    return 0;
}

bool CHintEx::ShowMessageBoxValue(Text title, Text text, BOOL onlyOk, int32_t notifyId, const char* boxKey,
                                  const char* titleKey, const char* textKey) {
    // Each page is cancelled only if its backdrop is showing, so a box opened over the plain lobby
    // cancels nothing.
    for (const char* back : {VelmoraSigninKey::kWebPanel, PanelKey::kHelpBack}) {
        if (IsRender(back)) {
            WebInvoke::cancelWebPage();
            SetRender(back, FALSE);
        }
    }
    // An activity's page is open while its list is hidden.
    if (IsRender(PanelKey::kActivityBack) && GetCfgGui(ActivityKey::kPanel) && !IsRender(ActivityKey::kPanel)) {
        WebInvoke::cancelWebPage();
        SetRender(PanelKey::kActivityBack, FALSE);
    }
    return CHint::ShowMessageBoxValue(title, text, onlyOk, notifyId, boxKey, titleKey, textKey);
}
