// One playing card: a shadow, the face, a selection mark, an overlay and a glow. It moves along a path of one step a
// frame, and may hold a real value that takes the place of the shown one when it lands.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "client/cards/commands.h"
#include "client/cards/layers.h"
#include "gui/core/widget/gui_link.h"

// The pictures of one group of "CardConfig.xml".
struct uiCardProperty {
    std::string ResShadows;
    std::string ResSurface;  // a frame for each value
    std::string ResChecked;
    std::string ResOverlay;
    std::string ResGlowBox;

    void Reset() { *this = {}; }
};

class uiCard : public GUI {
public:
    DECLARE_RUNTIME_CLASS(uiCard);

    static constexpr BYTE kBack = 55;
    static constexpr UINT kDefaultSlowRates = 10;

    // The configuration. It is read once, on the first question, also when that fails.

    static bool LoadCardProp();
    static bool GetCardProperty(BYTE group, uiCardProperty& property);
    static void SetCardProperty(BYTE group, const uiCardProperty& property);
    // That of the group's surface picture.
    static std::optional<Size> GetCardSize(BYTE group);
    static void GetCardsRes(std::set<std::string>& names);

    // The pool of the process. A card comes out detached, opaque and visible, and keeps the rest of its look.

    static uiCard* GetOneCard();
    // Ignores any other widget.
    static void RecycleOneCard(GUI* widget);
    static void ClearListCards();

    // Value and look.

    static LONG AniIndexByCard(BYTE value) { return (value == 0 ? kBack : value) - 1; }
    void SetCard(BYTE value);
    BYTE GetCard() const { return value_; }
    void SetGroupID(BYTE group, bool update);
    // False, and nothing changes, for an unknown group.
    bool UpdateCard(bool immediate);
    // The row leaves a gap where this changes from one card to the next.
    BYTE SetSuitID(BYTE suit) { return std::exchange(suit_, suit); }
    BYTE GetSuitID() const { return suit_; }

    // Values that wait for the landing.

    void SetRealCard(BYTE value) { real_ = value; }
    BYTE GetRealCard() const { return real_.value_or(value_); }
    void ResetHaveRealCard() { real_.reset(); }
    // Shows what waits. False when no real value does.
    bool CheckRealCard();
    // Gives a card of that value, real or shown, the face of another. False for any other card.
    bool SetSpecialCard(BYTE value, BYTE special);
    BYTE GetSpecialCard() const { return special_.value_or(0); }
    void ResetHaveSpecialCard() { special_.reset(); }

    // Marks.

    // Gives the state before.
    bool SetCheckedCard(bool checked, bool immediate);
    bool IsCheckedCard() const { return checked_; }
    virtual void OnCheckedCard(bool checked, bool immediate);
    void SetCheckedMark(bool on) { on ? overlay_->SlowShow(true) : overlay_->SlowHide(true); }
    void ShowShadows(bool on) { shadow_->SetRender(on); }
    bool IsShowShadows() const { return shadow_ && shadow_->IsRender(); }
    void SlowShowGlow(bool immediate) { glow_->SlowShow(immediate); }
    void SlowHideGlow(bool immediate) { glow_->SlowHide(immediate); }

    // These act on the face alone.

    using GUI::AutoFaceIn;
    using GUI::AutoFaceOut;
    using GUI::SetAlpha;
    void SetAlpha(BYTE alpha);
    void AutoFaceIn(UINT frames, UINT delay) { surface_->AutoFaceIn(frames, delay, FALSE, TRUE, 0); }
    void AutoFaceOut(UINT frames, UINT delay) { surface_->AutoFaceOut(frames, delay, FALSE, TRUE, 0); }

    // Moves. With `append` a move starts where the pending path ends; else it replaces that. False for no frames.

    bool AutoMoveToEx(const Point& target, UINT frames, bool append);
    bool AutoSpeedUpMoveToEx(const Point& target, UINT frames, bool append);
    bool AutoSlowDownMoveToEx(const Point& target, UINT frames, bool append);
    bool SmartMoveTo(const Point& target, UINT frames, bool append) {
        return AutoSlowDownMoveToEx(target, frames, append);
    }
    // Where the pending path ends.
    Point restPos() const;
    // Lifts the card off its shadow, and lets it wait so many frames before it moves.
    void SetFlyCard(UINT delay);

    // A window position that survives a change of parent. A missing coordinate is the present one.
    void SavePositionMark(std::optional<FLOAT> x = {}, std::optional<FLOAT> y = {});
    void ResetPositionMark();
    void ClearPositionMark() { mark_.reset(); }

    // Kept for the row. The setters give the value before.

    // False for anything but a card row.
    bool SetSlowOwner(GUI* row);
    GUI* GetSlowOwner() const { return slowOwner_.get(); }
    UINT SetSlowRates(UINT frames) { return std::exchange(slowRates_, frames); }
    UINT GetSlowRates() const { return slowRates_; }
    FLOAT SetSlowScale(FLOAT scale) { return std::exchange(slowScale_, scale); }
    FLOAT GetSlowScale() const { return slowScale_; }

    BOOL OnCreate(LONG w, LONG h) override;
    void OnAutoMoveFinish() override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;
    virtual void OnClickCard(UINT state);

private:
    bool moveAlong(FLOAT (*curve)(FLOAT), const Point& target, UINT frames, bool append);

    static inline std::map<BYTE, uiCardProperty> m_theCardProperty;
    static inline bool ms_bCardPropLoaded = false;
    static std::vector<uiCard*>& m_lpListCards();

    VFX::uiBaseLayer* shadow_ = nullptr;
    VFX::uiBaseLayer* surface_ = nullptr;
    VFX::uiSlowLayer* checkMark_ = nullptr;
    VFX::uiSlowLayer* overlay_ = nullptr;
    VFX::uiSlowLayer* glow_ = nullptr;
    GuiLink slowOwner_;
    BYTE value_ = kBack;
    BYTE suit_ = 0;
    bool checked_ = false;
    std::optional<Point> mark_;
    BYTE group_ = 0;
    // The group whose pictures the layers have.
    std::optional<BYTE> shownGroup_;
    UINT slowRates_ = kDefaultSlowRates;
    FLOAT slowScale_ = 1;
    std::optional<BYTE> real_;
    std::optional<BYTE> special_;
};

// Reads "CardConfig.xml" into the properties. A failure is logged, and keeps what was read before it.
bool readCardConfig(std::map<BYTE, uiCardProperty>& properties);

using CardList = std::vector<uiCard*>;

// Null for any other widget.
inline uiCard* TestKindOf_wrap(GUI* widget) {
    return dynamic_cast<uiCard*>(widget);
}

// The cards among a widget's children, bottom first.
CardList cardsOf(const GUI& parent, bool visibleOnly = false);
std::vector<BYTE> valuesOf(const CardList& cards);
bool isOnCard(const GUI& parent, const Point& point);
