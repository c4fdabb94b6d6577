/*
 * Shows the settings dialog on opening and hides it before leaving.
 */
#include "app/subscreens/settings_screen.h"

void uiSet::open() {
    module().ShowSet(TRUE);
}

void uiSet::onBackButton() {
    module().ShowSet(FALSE);
    goBack();
}
