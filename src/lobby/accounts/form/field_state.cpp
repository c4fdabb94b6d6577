#include "lobby/accounts/form/field_state.h"

void showFieldState(LCCFunc& bus, const FieldKeys& keys, BOOL show, int error, const std::string& text) {
    const bool locks = !keys.lockedEdit.empty();
    bus.PlayAni(keys.busy, 0, 1, FALSE);
    bus.SetRender(keys.busy, FALSE);
    bus.SetRender(keys.mark, show);
    // A field that locks knows only the errors 0 and 1.
    if (!locks || error == 0 || error == 1) {
        bus.GoAniFrame(keys.mark, error != 0 ? 1 : 0);
    }
    if (locks) {
        bus.SetCapture(keys.lockedEdit, !(show && error == 0));
    }
    bus.SetRender(keys.errorBack, !text.empty());
    if (!text.empty()) {
        bus.SetText(keys.error, text);
    }
}

void showFieldChecking(LCCFunc& bus, const FieldKeys& keys) {
    showFieldState(bus, keys, FALSE, 0, "");
    bus.SetRender(keys.busy, TRUE);
    bus.PlayAni(keys.busy, -1, 1, FALSE);
}
