/*
 * Ties the layout attributes of the tile widgets to record fields and widget setters. A table
 * names each attribute with its field and, where there is one, its setter, and larger tables are
 * smaller ones with rows added. readFields fills a record through a table; applyAttributes then
 * hands the wanted values to the widget through the same table or a part of it.
 */
#include "client/tiles/tile_types.h"

#include "gui/bindings/registry/attribute_table.h"

namespace {

// Both kinds of record have it.
constexpr const char* kGroupID = "GroupID";

// What a single tile takes of a whole tagMahParam.
constexpr AttributeTable kMahAttributes{
    attribute(kGroupID, memberOf<&MahParamCfg::param, &tagMahParam::group>,
              [](auto& tiles, BYTE group) { tiles.SetGroupID(group); }),
    attribute("GatherID", memberOf<&MahParamCfg::param, &tagMahParam::gather>,
              [](auto& tiles, BYTE gather) { tiles.SetGatherID(gather); }),
};

// Applied to a TileHolder.
constexpr auto kMahParamAttributes =
    kMahAttributes + AttributeTable{
                         attribute("VerArr", memberOf<&MahParamCfg::param, &tagMahParam::vertical>,
                                   [](TileHolder& tiles, BYTE vertical) { tiles.SetMahArr(vertical != 0); }),
                         attribute("BackOrder", memberOf<&MahParamCfg::param, &tagMahParam::reversed>,
                                   [](TileHolder& tiles, BYTE reversed) { tiles.SetMahOrder(reversed != 0); }),
                     };

// The offset applies on creation and with every update, whatever it changed.
constexpr auto kCombMahAttributes = kMahParamAttributes + AttributeTable{
                                                              attribute("FromOffset", &CCombMahUICfg::fromOffset),
                                                          };

// There is no GatherID row, since the look comes from the place: WallMahUI::SetLocal, for one,
// picks it from the place and the group set so far.
constexpr AttributeTable kPlacedMahAttributes{
    attribute(kGroupID, &PlacedMahCfg::group, [](auto& tiles, BYTE group) { tiles.SetGroupID(group); }),
    attribute("Local", &PlacedMahCfg::local, [](auto& tiles, BYTE local) { tiles.SetLocal(local); }),
};

// The added setters belong to CCfgOutMahUI, so this table fits that widget alone, while the
// generic rows before them also serve the wall.
constexpr auto kOutMahAttributes =
    kPlacedMahAttributes + AttributeTable{
                               attribute("LineLimit", &COutMahUICfg::lineLimit, &CCfgOutMahUI::setLineLimit),
                               attribute("PutEffect", &COutMahUICfg::putEffect, &CCfgOutMahUI::setPutEffect),
                           };

}  // namespace

void MahParamCfg::readFields(const FieldReader& read) {
    kMahParamAttributes.read(read, *this);
}

void PlacedMahCfg::readFields(const FieldReader& read) {
    kPlacedMahAttributes.read(read, *this);
}

// The record has read VerArr and BackOrder as well, but the smaller table passes on only the group
// and the gather.
void CCfgMahUI::applyAttributes(const AttributeChoice& wanted, const CMahUICfg& record) {
    kMahAttributes.apply(wanted, record, *this);
}

void CCfgHandMahUI::applyAttributes(const AttributeChoice& wanted, const CHandMahUICfg& record) {
    kMahParamAttributes.apply(wanted, record, static_cast<TileHolder&>(*this));
}

void CCombMahUICfg::readFields(const FieldReader& read) {
    kCombMahAttributes.read(read, *this);
}

void CCfgCombMahUI::applyAttributes(const AttributeChoice& wanted, const CCombMahUICfg& record) {
    kCombMahAttributes.apply(wanted, record, static_cast<TileHolder&>(*this));
    // The FromOffset row names no setter, so the value is handed over here without asking wanted.
    setFromOffset(record.fromOffset);
}

void CCfgWallMahUI::applyAttributes(const AttributeChoice& wanted, const CWallMahUICfg& record) {
    // On an existing wall SetLocal would change the look and mark it for a rebuild, so later
    // updates pass nothing on.
    if (wanted.isCreation()) {
        kPlacedMahAttributes.apply(wanted, record, *this);
    }
}

void COutMahUICfg::readFields(const FieldReader& read) {
    kOutMahAttributes.read(read, *this);
}

void CCfgOutMahUI::applyAttributes(const AttributeChoice& wanted, const COutMahUICfg& record) {
    kOutMahAttributes.apply(wanted, record, *this);
}

// A record without a GatherID brings the meld look of the bottom place, set by its constructor,
// instead of the usual 1.
void CCfgShowingMahUI::applyAttributes(const AttributeChoice& wanted, const CShowingMahUICfg& record) {
    kMahParamAttributes.apply(wanted, record, static_cast<TileHolder&>(*this));
}

bool CCfgShowingMahUI::CreateChildren() {
    // The children must exist before one of them can be found by name. The result tells of their
    // creation only, not of the search.
    const bool created = CBinder::CreateChildren();
    SetBlinkBack(FindGuiFromChild("KW_SHOWING_MAH_BLINK"));
    return created;
}
