// The game's hint layer. Its dialog hint is a chain of three frame animations at one place, the way in, the text and
// the way out; a new text starts the chain again. Before a box opens it closes the web pages that would cover it.
#pragma once

#include "lobby/services/hint.h"

namespace DialogKey {

constexpr const char* kIn = "KW_DIALOG_IN";
constexpr const char* kDialog = "KW_DIALOG";
constexpr const char* kOut = "KW_DIALOG_OUT";
constexpr const char* kText = "KW_DIALOG_TEXT";

}  // namespace DialogKey

class CHintEx : public CHint {
public:
    int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) override;
    bool ShowDialogHint(Text text) override;
    bool ShowMessageBoxValue(Text title, Text text, BOOL onlyOk, int32_t notifyId, const char* boxKey,
                             const char* titleKey, const char* textKey) override;

private:
    // From its first frame: a strip that has played once stands on its last.
    void playOnce(Key key);
};
