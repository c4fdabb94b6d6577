#include "client/tiles/tile_holder.h"

#include <utility>

void TileHolder::SetMahParam(const tagMahParam& param) {
    if (param != param_) {
        param_ = param;
        onParamChanged();
        markDirty();
    }
}

void TileHolder::setField(BYTE tagMahParam::*field, BYTE value) {
    tagMahParam param = param_;
    param.*field = value;
    SetMahParam(param);
}

void TileHolder::UpdateMahUI() {
    if (std::exchange(dirty_, false)) {
        rebuild();
        OnArrange();
    }
}

BOOL TileHolder::OnUpdate(FLOAT /*dt*/) {
    UpdateMahUI();
    return TRUE;
}
