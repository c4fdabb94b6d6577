// The shown tile: a tile that was just played, enlarged over a shadow and a blinking back. It then flies into the
// discards, into a meld or onto a hand, and hides itself.
#pragma once

#include "client/tiles/tile_holder.h"
#include "gui/core/scene/tick_timer.h"
#include "gui/core/widget/gui_link.h"

class OutMahUI;
class PlayerMahUI;

class ShowingMahjong : public TileHolder {
public:
    DECLARE_RUNTIME_CLASS(ShowingMahjong);

    ShowingMahjong();

    bool SetMahjong(const TMAH_C& tile);
    void GetMahjong(TMAH_C& tile) const { tile = tile_; }
    // `mode` is a ShownFlight. The newest discard or meld stays hidden until the tile has landed on it.
    void FlyMahjong(OutMahUI* area, BYTE mode);
    void FlyMahjong(PlayerMahUI* seat, BYTE mode);

    void SetSubUICapture(bool capture) { tileWidget_->SetCapture(capture); }
    void SetBlinkBack(GUI* back) { blinkBack_ = back; }
    GUI* GetBlinkBack() const { return blinkBack_.get(); }
    bool UpdateShadow();

    BOOL OnCreate(LONG w, LONG h) override;
    BOOL OnUpdate(FLOAT dt) override;
    LONG OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) override;

protected:
    void rebuild() override;

private:
    enum class Blink { kOff, kDue, kRunning };

    void OnGameTickTimer();
    void MahBackAutoBlink();
    void hideBackdrop();
    void hide();
    // Towards the middle of a box in the window.
    void moveTileOver(const Point& corner, const Size& size, UINT frames, UINT delay);
    FLOAT scaleFor(const tagMahParam& target) const;
    void land(UINT command);

    MahUI* tileWidget_ = nullptr;
    GUI* shadow_ = nullptr;
    GuiLink blinkBack_;
    TMAH_C tile_;
    CTickTimer backdropTimer_;
    GuiLink discardTarget_;
    GuiLink meldTarget_;
    Blink blink_ = Blink::kOff;
};
