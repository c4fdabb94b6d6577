// The discards of one seat, in lines that grow towards the middle of the table. It passes on the commands of its rows.
#pragma once

#include "client/tiles/hand_mah_ui.h"

class OutMahUI : public TileHolder {
public:
    DECLARE_RUNTIME_CLASS(OutMahUI);

    void SetLocal(int16_t place);
    // Tiles a line, from the next redraw on.
    void setLineLimit(LONG limit) { lineLimit_ = static_cast<size_t>(std::max(limit, 1)); }
    // The sound of a flown tile that lands here.
    void setPutEffect(const std::string& name) { putEffect_ = name; }
    const std::string& putEffect() const { return putEffect_; }

    // Contents, in the order of play.

    // `mode` is a DiscardRedraw.
    void SetMahs(const ShownTiles& tiles, BYTE mode);
    void ReSetMahs(const ShownTiles& tiles);
    // These cannot start the first line.
    bool AddOneMah(const TMAH_C& tile);
    void AddMahs(const ShownTiles& tiles);
    void DeleteAllMahjongs();
    void ArrangeMahjongPosition();

    size_t GetMahCount() const { return tiles_.size(); }
    const ShownTiles& GetMahs() const { return tiles_; }
    void GetMahs(std::span<TMAH_C> array, BYTE& count) const { copyToArray(tiles_, array, count); }
    const std::vector<HandMahUI*>& GetMahUIs() const { return rows_; }
    // The widget of the discard with that index, and of the newest. Null when there is none.
    MahUI* tileAt(size_t index) const;
    MahUI* GetLastMah() const { return tileAt(tiles_.size() - 1); }

    // Hints.

    void ShowExist(BYTE code, bool on);
    MahUI* GetOneExist(BYTE code) const;
    // The index counts all discards.
    void ShowAlready4(LONG index, BYTE code, bool on);
    // The index counts within the last line.
    MahUI* GetAlready4(LONG index, BYTE code) const;

    void SetSubUICapture(bool capture);
    void SetSubUIEnableOut(bool enabled);

    HandMahUI* GetOneHandMahUI(GUI* owner) { return pool_.take(owner); }
    void RecycleOneHandMahUI(HandMahUI* row);
    void ClearSleepHandMahUIs() { pool_.clear(); }

    LONG OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) override;

protected:
    void rebuild() override;

private:
    bool append(const TMAH_C& tile);
    static MahUI* tileInRow(const HandMahUI& row, size_t position);

    std::string putEffect_;
    size_t lineLimit_ = 10;
    WidgetPool<HandMahUI> pool_{"麻将"};
    std::vector<HandMahUI*> rows_;
    int16_t local_ = Place::kNone;
    ShownTiles tiles_;
};
