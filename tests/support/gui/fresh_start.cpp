/*
 * Clears the static animation map, then the one resource manager's lists.
 */
#include "support/gui/fresh_start.h"

#include "gui/core/animation/gui_animation.h"
#include "gui/core/resources/res_mgr.h"

void forgetWidgetLibraryState() {
    GUIAnimation::forgetAnimationMap();
    CResMgr::instance()->forgetAll();
}
