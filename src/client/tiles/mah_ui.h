// One tile: a body, a face, a joker mark and perhaps a disabled overlay, in the look of its group and gather.
// Durations and delays are ticks.
#pragma once

#include <array>

#include "client/tiles/tile_config.h"
#include "gui/bindings/events/tile_display.h"
#include "gui/core/widget/gui.h"

class MahUI : public GUI {
public:
    DECLARE_RUNTIME_CLASS(MahUI);

    static constexpr LONG kFadeOut = -1;
    static constexpr LONG kFadeIn = 1;

    // The configuration.

    // Reads it once a process, also when that fails. Every tile widget asks for it when it is made.
    static bool LoadMahjongConfig();
    // Null, or zero, for an unknown id.
    static const tagMahGroupConfig* GetmahGroupConfig(BYTE group);
    static const tagMahGatherConfig* GetMahGatherConfig(BYTE group, BYTE gather);
    static FLOAT MahUIWidth(BYTE group, BYTE gather) { return tileSize(group, gather).width; }
    static FLOAT MahUIHeight(BYTE group, BYTE gather) { return tileSize(group, gather).height; }
    static Size tileSize(BYTE group, BYTE gather);
    static Point MahUIPopOffset(BYTE group, BYTE gather);
    static std::string MahUIName(const TMAH_C& tile);
    // -1 for a code without a face.
    static LONG MahUIAniFrame(const TMAH_C& tile);
    static BYTE GetMahVal(std::string_view key);

    MahUI();

    // The tile and its marks. False when the group or gather is unknown.

    // A code without a face keeps the look of the tile before.
    bool SetMah(const TMAH_C& tile);
    const TMAH_C& GetMah() const { return tile_; }
    bool isFaceDown() const { return tile_.mah == GetMahVal(kBackFaceKey); }
    // The flag alone: it is the row that raises a chosen tile.
    void SetChoose(BYTE chosen) { tile_.choose = chosen; }
    bool IsChoose() const { return tile_.choose != 0; }
    bool SetDisable(BYTE disabled);
    bool IsDisable() const { return tile_.disable != 0; }
    bool SetJoker(BYTE mark);
    bool IsJoker() const { return tile_.joker != 0; }
    // Any other tint wins over this one.
    bool SetHintExist(bool on);
    bool SetHintAlready4(bool on);

    // The look. A change shows with the next UpdateMahUI.

    void SetGroupID(BYTE group);
    void SetGatherID(BYTE gather);
    BYTE GetGroupID() const { return group_; }
    BYTE GetGatherID() const { return gather_; }
    FLOAT GetDisWidth() const { return step().x; }
    FLOAT GetDisHeight() const { return step().y; }
    Point step() const { return gather() ? gather()->step() : Point(); }
    bool UpdateMahUI();

    // Motion. The tile remembers the end of a move as the place where it belongs.

    using GUI::AutoMoveTo;
    using GUI::AutoSlowDownMoveTo;
    using GUI::AutoSpeedUpMoveTo;
    using GUI::StopAction;
    UINT AutoMoveTo(FLOAT x, FLOAT y, UINT frames, UINT delay);
    UINT AutoSpeedUpMoveTo(FLOAT x, FLOAT y, UINT frames, UINT delay);
    UINT AutoSlowDownMoveTo(FLOAT x, FLOAT y, UINT frames, UINT delay);
    // Puts a moving tile there at once, fully opaque.
    void StopAction();
    // Drops in from above.
    void FlyMah(UINT frames, LONG height, LONG fade, UINT delay);
    // Moves by the way from its parent to a window position.
    void FlyMah(UINT frames, const Point& target, UINT delay);
    // The owner hears of the end with Command::kFadeFinish.
    void FadeMah(UINT frames, LONG fade, UINT delay);
    void cancelFade();

    BOOL OnCreate(LONG w, LONG h) override;
    BOOL OnUpdate(FLOAT dt) override;
    LONG OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) override;

private:
    // The next update redraws the tile; until then the update has work.
    void lookChanged(bool changed);

    const tagMahGatherConfig* gather() const { return GetMahGatherConfig(group_, gather_); }
    std::array<GUI*, 3> layers() const { return {block_, face_, jokerMark_}; }
    void tint(DWORD color);
    void showTile(const tagMahConfig& look);

    static inline std::vector<tagMahFace> ms_tMahFaces;
    static inline std::map<BYTE, tagMahGroupConfig> ms_tMahGroupConfigs;

    GUI* block_ = nullptr;
    GUI* face_ = nullptr;
    GUI* jokerMark_ = nullptr;
    GUI* disableMark_ = nullptr;
    bool dirty_ = false;
    BYTE group_ = 0;
    BYTE gather_ = 0;
    Point restPos_;
    TMAH_C tile_;
};
