// The layout type "PlayerMah". It adds the remote: left and right raise the next tile, OK plays it.
#pragma once

#include "client/tiles/player_mah_ui.h"
#include "client/tiles/tile_types.h"

class CPlayerMahUICfg : public TypedCfg {
public:
    CPlayerMahUICfg() { takeLooksOfPlace(); }

    BYTE group = 1;
    BYTE local = Place::kBottom;
    // Those of the place, unless attributes of their own say otherwise.
    tagMahParam melds;
    tagMahParam standing;
    PlayerMahUI::Layout layout;
    std::string selectEffect;
    std::string putEffect;

protected:
    void readFields(const FieldReader& read) override;

private:
    void takeLooksOfPlace();
};

class CCfgPlayerMahUI : public TileBinding<PlayerMahUI, CPlayerMahUICfg> {
public:
    // Null when the focus is on no tile.
    MahUI* GetTVFocusMahUI() const;
    HandMahUI* GetTVFoucusHandMahUI() const;
    void RefreshTVFocusMah();

    // These keep the focused tile raised.
    void SetMahs(ShownMelds& melds, ShownTiles& hand, ShownTiles& drawn, BYTE kind) override;
    void ClearChosenMah() override;

    void OnKeyDown(UINT key, UINT flags) override;
    LONG OnCommand(HGUI sender, UINT command, CommandParam wparam, CommandParam lparam) override;
    LONG OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) override;

protected:
    void applyAttributes(const AttributeChoice& wanted, const CPlayerMahUICfg& record) override;

private:
    void moveFocusTo(size_t index);
    void leave(LONG direction);
    void pressFocusedTile();

    // Over the hand's tiles and then the drawn one.
    size_t focus_ = 0;
    bool focusMoved_ = false;
    // During a deal and a sort.
    bool focusPaused_ = true;
};
