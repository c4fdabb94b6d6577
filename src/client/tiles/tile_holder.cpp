#include "client/tiles/tile_holder.h"

#include <typeinfo>
#include <utility>

#include "gui/core/widget/gui_atr.h"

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

void TileHolder::markDirty() {
    dirty_ = true;
    GetAtr()->SetUpdateQuiet(typeid(TileHolder), false);
}

// Once the tiles are laid out, nothing is left to do until the look changes again.
BOOL TileHolder::OnUpdate(FLOAT /*dt*/) {
    UpdateMahUI();
    GetAtr()->SetUpdateQuiet(typeid(TileHolder), !dirty_);
    return TRUE;
}
