// The base of the widgets that hold tiles in one look. Changes only mark the widget; the next update pass rebuilds
// looks and places once.
#pragma once

#include "client/tiles/commands.h"
#include "client/tiles/mah_param.h"
#include "client/tiles/mah_ui.h"

class TileHolder : public GUI {
public:
    TileHolder() { MahUI::LoadMahjongConfig(); }

    void SetMahParam(const tagMahParam& param);
    void SetParam(const tagMahParam& param) { SetMahParam(param); }
    const tagMahParam& GetMahParam() const { return param_; }
    const tagMahParam& GetParam() const { return param_; }
    void SetGroupID(BYTE group) { setField(&tagMahParam::group, group); }
    void SetGatherID(BYTE gather) { setField(&tagMahParam::gather, gather); }
    void SetMahArr(BYTE vertical) { setField(&tagMahParam::vertical, vertical); }
    void SetMahOrder(BYTE reversed) { setField(&tagMahParam::reversed, reversed); }
    BYTE GetGroupID() const { return param_.group; }
    BYTE GetGatherID() const { return param_.gather; }
    BYTE GetMahArr() const { return param_.vertical; }
    BYTE GetMahOrder() const { return param_.reversed; }

    // Applies the pending changes now.
    void UpdateMahUI();
    // After every layout.
    virtual void OnArrange() {}

    BOOL OnUpdate(FLOAT dt) override;

protected:
    // Hands the look to the tiles and lays them out.
    virtual void rebuild() = 0;
    virtual void onParamChanged() {}

    // Wakes the update pass for the widget.
    void markDirty();
    bool isDirty() const { return dirty_; }
    // Null for an unknown one.
    const tagMahGatherConfig* gather() const { return MahUI::GetMahGatherConfig(param_.group, param_.gather); }

private:
    void setField(BYTE tagMahParam::*field, BYTE value);

    tagMahParam param_;
    bool dirty_ = false;
};
