/*
 * Deletes a counted object by default, so it must come from new.
 */
#include "table/framework/ref_ptr.h"

void RefCount::OnDestroy() {
    delete this;
}
