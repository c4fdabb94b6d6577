// One meld. A kong's fourth tile lies on the middle one; the claimed tile is either turned or carries a marker that
// points at the seat it came from.
#pragma once

#include <optional>

#include "client/tiles/tile_strip.h"

namespace FromStyle {

constexpr BYTE kTurned = 0;
constexpr BYTE kMarker = 1;

}  // namespace FromStyle

class CombMahUI : public TileStrip {
public:
    DECLARE_RUNTIME_CLASS(CombMahUI);

    // Both count from the next meld on.
    void setFromStyle(BYTE style) { fromStyle_ = style; }
    // Added to the place of a turned tile.
    void setFromOffset(const Point& offset) { fromOffset_ = offset; }

    bool SetComb(const TCOMB_C& meld);
    void GetComb(TCOMB_C& meld) const { meld = comb_; }
    void ArrangeMahjongPosition();
    // Drops the tiles in.
    void FlyMahs();

    // Takes the joker marks of a meld with as many tiles.
    bool SetJoker(const TCOMB_C& meld);
    void SetSubUIDisable(BYTE code, bool disabled);
    // A concealed kong never shows the marker.
    void ShowFrom(bool shown);
    // The index counts in the meld's own order. Nothing, or null, unless that tile has the code.
    void ShowAlready4(LONG index, BYTE code, bool on);
    MahUI* GetAlready4(LONG index, BYTE code) const;

    LONG OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) override;

protected:
    void rebuild() override;
    void onParamChanged() override { SetFromParam(comb_.from); }

private:
    // How the claimed tile is turned.
    struct Turn {
        BYTE gather = 0;
        size_t index = 0;  // in the meld's own order
        size_t slot = 0;   // as shown
        Point shift;
    };

    void SetFromParam(LONG source);
    void SetFromStartPos(size_t index, const Point& place);
    bool isTurned(size_t position, size_t Turn::*counting) const;
    void giveLook(MahUI& tile, bool turned) const;
    void updateMarker();

    BYTE fromStyle_ = FromStyle::kTurned;
    Point fromOffset_;
    GUI* marker_ = nullptr;
    std::optional<Turn> turn_;
    TCOMB_C comb_;
};
