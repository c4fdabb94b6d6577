// What a row of a hand and a meld have in common: tile widgets side by side over a shadow, and a pool of idle ones.
#pragma once

#include <span>
#include <vector>

#include "client/tiles/tile_holder.h"
#include "gui/bindings/widgets/widget_pool.h"

// For the getters that fill an array: copies as many as fit.
template <typename Value>
void copyToArray(const std::vector<Value>& values, std::span<Value> array, BYTE& count) {
    count = static_cast<BYTE>(std::min({values.size(), array.size(), size_t{UINT8_MAX}}));
    std::copy_n(values.begin(), count, array.begin());
}

class TileStrip : public TileHolder {
public:
    using Tiles = std::vector<MahUI*>;

    // Tiles are counted as they are shown. Null out of range.
    size_t GetMahCount() const { return tiles_.size(); }
    MahUI* GetMahUI(size_t index) const { return index < tiles_.size() ? tiles_[index] : nullptr; }
    const Tiles& tiles() const { return tiles_; }
    // Gives their number.
    size_t DeleteAllMahjongs();

    void SetSubUICapture(bool capture);
    void ShowExist(BYTE code, bool on);
    MahUI* GetOneExist(BYTE code) const;
    void ShowShadow(bool shown);
    void UpdateShadow();

    // The sound of tiles that land. Empty plays nothing.
    void setPutDownEffect(const std::string& name) { putDownEffect_ = name; }

    MahUI* GetOneMahUI(GUI* owner) { return pool_.take(owner); }
    void RecycleOneMahUI(MahUI* tile);
    void ClearSleepMahUIs() { pool_.clear(); }

    BOOL OnCreate(LONG w, LONG h) override;

protected:
    // Attaches the tile at the end or, drawn below the others, at the front.
    void addTile(MahUI& tile, bool atFront);
    // Sizes the strip, and its shadow with it. That places the tiles anew, so it comes before their layout.
    void resize(const Size& size);

    Tiles tiles_;
    std::string putDownEffect_;

private:
    WidgetPool<MahUI> pool_{"mah"};
    GUI* shadow_ = nullptr;
};
