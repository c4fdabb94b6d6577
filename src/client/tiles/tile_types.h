// The layout types of the tile widgets that take no keys: "Mah", "HandMah", "CombMah", "WallMah", "OutMah" and
// "ShowingMah".
#pragma once

#include "client/tiles/comb_mah_ui.h"
#include "client/tiles/out_mah_ui.h"
#include "client/tiles/showing_mahjong.h"
#include "client/tiles/wall_mah_ui.h"
#include "gui/bindings/registry/typed_binding.h"

// A record with a whole tagMahParam.
class MahParamCfg : public TypedCfg {
public:
    tagMahParam param = {.group = 1, .gather = 1};

protected:
    void readFields(const FieldReader& read) override;
};

// A record whose look follows from a local position.
class PlacedMahCfg : public TypedCfg {
public:
    BYTE group = 1;
    BYTE local = Place::kBottom;

protected:
    void readFields(const FieldReader& read) override;
};

// Tile widgets size themselves, so they are created without picture or size.
template <typename Widget, typename Record>
class TileBinding : public TypedBinding<Widget, Record> {
protected:
    bool createWidget(GUI* owner) override { return this->createAs(CreationForm::kZeroSize, owner); }
};

// For those that take their place anew whenever their size changes.
template <typename Widget, typename Record>
class SelfPlacingTileBinding : public TileBinding<Widget, Record> {
public:
    void OnArrange() override { this->Arrange(); }
};

class CMahUICfg : public MahParamCfg {};

class CCfgMahUI : public TileBinding<MahUI, CMahUICfg> {
protected:
    void applyAttributes(const AttributeChoice& wanted, const CMahUICfg& record) override;
};

class CHandMahUICfg : public MahParamCfg {};

class CCfgHandMahUI : public SelfPlacingTileBinding<HandMahUI, CHandMahUICfg> {
protected:
    void applyAttributes(const AttributeChoice& wanted, const CHandMahUICfg& record) override;
};

class CCombMahUICfg : public MahParamCfg {
public:
    Point fromOffset;

protected:
    void readFields(const FieldReader& read) override;
};

class CCfgCombMahUI : public SelfPlacingTileBinding<CombMahUI, CCombMahUICfg> {
protected:
    void applyAttributes(const AttributeChoice& wanted, const CCombMahUICfg& record) override;
};

class CWallMahUICfg : public PlacedMahCfg {};

// An update shows only once the widget is built again.
class CCfgWallMahUI : public SelfPlacingTileBinding<WallMahUI, CWallMahUICfg> {
protected:
    void applyAttributes(const AttributeChoice& wanted, const CWallMahUICfg& record) override;
};

class COutMahUICfg : public PlacedMahCfg {
public:
    LONG lineLimit = 8;
    std::string putEffect;

protected:
    void readFields(const FieldReader& read) override;
};

class CCfgOutMahUI : public SelfPlacingTileBinding<OutMahUI, COutMahUICfg> {
protected:
    void applyAttributes(const AttributeChoice& wanted, const COutMahUICfg& record) override;
};

class CShowingMahUICfg : public MahParamCfg {
public:
    CShowingMahUICfg() { param.gather = kPlaceLooks[Place::kBottom].melds; }
};

class CCfgShowingMahUI : public TileBinding<ShowingMahjong, CShowingMahUICfg> {
public:
    bool CreateChildren() override;

protected:
    void applyAttributes(const AttributeChoice& wanted, const CShowingMahUICfg& record) override;
};
