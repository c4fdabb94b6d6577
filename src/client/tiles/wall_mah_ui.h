// One wall: stacks of two tiles. Tiles are taken from both ends, so each layer is shown as up to two runs.
#pragma once

#include <array>

#include "client/tiles/hand_mah_ui.h"

class WallMahUI : public TileHolder {
public:
    DECLARE_RUNTIME_CLASS(WallMahUI);

    // Any value but the four places looks like the top one and is laid out like the bottom one.
    void SetLocal(BYTE place);
    // Two places a stack, the lower first; code 0 is an empty place.
    void SetMahs(std::span<const TMAH_C> places);
    void SetMahs(std::span<const TMAH_C> places, BYTE group, BYTE place);
    void DeleteAllMahjongs();
    void ArrangeMahjongPosition();

    BOOL OnCreate(LONG w, LONG h) override;

protected:
    void rebuild() override;

private:
    struct Run {
        HandMahUI* row = nullptr;
        size_t firstStack = 0;
    };
    using Layer = std::array<Run, 2>;

    static void fill(Layer& layer, const ShownTiles& stacks);
    std::array<HandMahUI*, 4> rows() const { return {lower_[0].row, lower_[1].row, upper_[0].row, upper_[1].row}; }

    Layer lower_;
    Layer upper_;
    BYTE local_ = Place::kNone;
    size_t stacks_ = 0;
};
