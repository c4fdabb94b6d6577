#include "client/tiles/tile_types.h"

namespace {

void applyParam(const AttributeChoice& wanted, const tagMahParam& param, TileHolder& widget) {
    if (wanted("GroupID")) {
        widget.SetGroupID(param.group);
    }
    if (wanted("GatherID")) {
        widget.SetGatherID(param.gather);
    }
    if (wanted("VerArr")) {
        widget.SetMahArr(param.vertical != 0);
    }
    if (wanted("BackOrder")) {
        widget.SetMahOrder(param.reversed != 0);
    }
}

}  // namespace

void MahParamCfg::readFields(const FieldReader& read) {
    read("GroupID", param.group);
    read("GatherID", param.gather);
    read("VerArr", param.vertical);
    read("BackOrder", param.reversed);
}

void PlacedMahCfg::readFields(const FieldReader& read) {
    read("GroupID", group);
    read("Local", local);
}

void CCfgMahUI::applyAttributes(const AttributeChoice& wanted, const CMahUICfg& record) {
    if (wanted("GroupID")) {
        SetGroupID(record.param.group);
    }
    if (wanted("GatherID")) {
        SetGatherID(record.param.gather);
    }
}

void CCfgHandMahUI::applyAttributes(const AttributeChoice& wanted, const CHandMahUICfg& record) {
    applyParam(wanted, record.param, *this);
}

void CCombMahUICfg::readFields(const FieldReader& read) {
    MahParamCfg::readFields(read);
    read("FromOffset", fromOffset);
}

void CCfgCombMahUI::applyAttributes(const AttributeChoice& wanted, const CCombMahUICfg& record) {
    applyParam(wanted, record.param, *this);
    setFromOffset(record.fromOffset);
}

void CCfgWallMahUI::applyAttributes(const AttributeChoice& wanted, const CWallMahUICfg& record) {
    if (wanted.isCreation()) {
        SetGroupID(record.group);
        SetLocal(record.local);
    }
}

void COutMahUICfg::readFields(const FieldReader& read) {
    PlacedMahCfg::readFields(read);
    read("LineLimit", lineLimit);
    read("PutEffect", putEffect);
}

void CCfgOutMahUI::applyAttributes(const AttributeChoice& wanted, const COutMahUICfg& record) {
    if (wanted("GroupID")) {
        SetGroupID(record.group);
    }
    if (wanted("Local")) {
        SetLocal(record.local);
    }
    if (wanted("LineLimit")) {
        setLineLimit(record.lineLimit);
    }
    if (wanted("PutEffect")) {
        setPutEffect(record.putEffect);
    }
}

void CCfgShowingMahUI::applyAttributes(const AttributeChoice& wanted, const CShowingMahUICfg& record) {
    applyParam(wanted, record.param, *this);
}

bool CCfgShowingMahUI::CreateChildren() {
    const bool created = CBinder::CreateChildren();
    SetBlinkBack(FindGuiFromChild("KW_SHOWING_MAH_BLINK"));
    return created;
}
