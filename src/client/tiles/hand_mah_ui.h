// A row of tiles: a standing hand, the drawn tile apart from it, a line of discards or a run of the wall. The player
// raises a tile with a tap, and plays it with a second tap or a drag out of the seat's area. The row only reports
// that; it is the logic that takes the tile away.
#pragma once

#include <map>
#include <optional>

#include "client/tiles/tile_strip.h"

class HandMahUI : public TileStrip {
public:
    DECLARE_RUNTIME_CLASS(HandMahUI);

    // Contents. The adding operations give the number added.

    size_t SetMahs(std::span<const TMAH_C> tiles);
    size_t AddMahs(std::span<const TMAH_C> tiles);
    bool AddOneMah(const TMAH_C& tile);
    bool AddOneMahUI(MahUI* tile);
    // The window position at which a tile added at the end will stand.
    Point GetAddMahPos() const;
    void ArrangeMahjongPosition();

    ShownTiles GetMahs() const;
    void GetMahs(std::span<TMAH_C> array, BYTE& count) const { copyToArray(GetMahs(), array, count); }
    void GetMahs(std::vector<BYTE>& codes) const;
    void GetMahs(std::span<BYTE> array, BYTE& count) const;
    bool GetMahUIIndex(const MahUI* tile, size_t& index) const;

    // Each fills a list, a map by index, or an array and its count.
    template <typename... Out>
    void GetMahUIs(Out&&... out) const {
        collect([](const MahUI&) { return true; }, out...);
    }
    template <typename... Out>
    void GetEnabledMahUIs(Out&&... out) const {
        collect([](const MahUI& tile) { return !tile.IsDisable(); }, out...);
    }
    template <typename... Out>
    void GetDisabledMahUIs(Out&&... out) const {
        collect([](const MahUI& tile) { return tile.IsDisable(); }, out...);
    }

    // Takes the disabled flags of a list that is as long as the row.
    bool SetDisable(const ShownTiles& tiles);
    size_t ClearDisabledMahs();

    // Choosing and playing.

    void setSelectEffect(const std::string& name) { selectEffect_ = name; }
    // Tiles rise either way, but only an enabled row plays them.
    void SetEnableOut(bool enabled);
    bool OutMah(MahUI* tile, BYTE playedBy);
    void SetChooseMahUI(MahUI* tile, bool chosen);
    // Raises one tile for each of these, at once and without a command.
    bool SetChosenMah(const ShownTiles& tiles);
    bool GetChosenMah(ShownTiles& tiles) const;
    MahUI* GetChosenMahUI() const;
    size_t ClearChosenMah();
    // Whether the point lies no higher than the widget's top edge.
    static bool CompareIntersect(const Point& point, const GUI* widget);

    // Flights. All but the jokers' end with Command::kRowStepOver. A new layout stops them.

    // In groups of four; it needs at least one such group.
    void FlyTakeFirstMahs();
    void FlyNext4Mah(size_t start);
    enum class SortStep { kPause = 1, kDropIn = 2 };
    void FlySortMahs(SortStep step);
    void FlyLastMah();
    // Moves the tiles that this copy of the row marks as jokers to the front.
    bool FlyJokerMah(const ShownTiles& tiles);
    void StopMahMoving();

    BOOL OnUpdate(FLOAT dt) override;
    void OnCursorDown(UINT cursor, FLOAT x, FLOAT y) override;
    void OnCursorUp(UINT cursor, FLOAT x, FLOAT y) override;
    void OnChildDragTest(HGUI child, Point* proposed, const Point& current) override;
    void OnChildDragging(HGUI child) override;
    LONG OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) override;

protected:
    void rebuild() override;

private:
    using TileTest = bool (*)(const MahUI&);
    enum class JokerStep { kNone, kFadeOut, kRegroup, kDone };

    void collect(TileTest wanted, Tiles& list) const;
    void collect(TileTest wanted, std::map<size_t, MahUI*>& byIndex) const;
    void collect(TileTest wanted, std::span<MahUI*> array, BYTE& count) const;
    Point placeOf(size_t index) const;
    void press(MahUI& tile);
    void slideBack(MahUI& tile);
    void dropIn(size_t start, size_t end, UINT frames, UINT delay);
    void FlyJokerMah(JokerStep step);
    // Keeps the update hook running until what waits on the clock is done.
    void waitForTheClock();

    std::string selectEffect_;
    bool enableOut_ = false;
    // Where the chosen tile stands when it is raised.
    Point raised_;

    // The tile whose landing continues the flight, and the first tile that has not flown yet.
    MahUI* flyLast_ = nullptr;
    std::optional<size_t> nextFly_;
    Tiles jokers_;
    JokerStep jokerStep_ = JokerStep::kNone;
    // Tick counts.
    std::optional<DWORD> sortStart_;
    std::optional<DWORD> soundDue_;
};
