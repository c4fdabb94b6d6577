#include "table/framework/ref_ptr.h"

void RefCount::OnDestroy() {
    delete this;
}

void RefCount::DownRefs() {
    if (--references_ == 0) {
        OnDestroy();
    }
}
