// The pop-up list from which the player picks one of several melds. It knows no rules: the logic fills it, and hears
// of presses with Command::kMeldChoice.
#pragma once

#include "client/tiles/comb_mah_ui.h"
#include "gui/config/controls/ui_style_ctrl.h"

class CombMahListUI : public uiStyleCtrl {
public:
    DECLARE_RUNTIME_CLASS(CombMahListUI);

    struct Spacing {
        // From one candidate to the next.
        Point gap = {10, 0};
        // The margins before and after the candidates.
        Point start = {10, 20};
        Point end = {10, 20};
    };

    CombMahListUI() { MahUI::LoadMahjongConfig(); }

    void setSpacing(const Spacing& spacing) { spacing_ = spacing; }
    void setSelectEffect(const std::string& name) { selectEffect_ = name; }
    void SetGroupID(BYTE group);
    void SetGatherID(BYTE gather);

    // The claimed tile of a candidate looks disabled. False for an unknown group.
    bool AddListItem(const TCOMB_C& meld, UINT value);
    // Does nothing: candidates leave only all at once.
    void DelListItem(UINT /*value*/) {}
    void ClearList();
    void UpdateMahUI();
    void UpdateList();
    virtual void OnArrange() {}

    // At a window position, moved up and left as far as it takes to stay inside the bounds; null is the parent.
    bool ShowList(LONG x, LONG y, GUI* bounds);
    void SetEnabled(BOOL enabled);
    static bool CompareIntersect(const Point& point, const GUI* widget);

    CombMahUI* GetOneCombMahUI(GUI* owner) { return pool_.take(owner); }
    void RecycleOneCombMahUI(CombMahUI* candidate);
    void ClearSleepCombMahUIs() { pool_.clear(); }
    const std::vector<CombMahUI*>& candidates() const { return items_; }

    BOOL OnUpdate(FLOAT dt) override;
    LONG OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) override;

private:
    Spacing spacing_;
    std::string selectEffect_;
    WidgetPool<CombMahUI> pool_{"麻将"};
    // One for every position ever used.
    std::vector<GUI*> backgrounds_;
    std::vector<CombMahUI*> items_;
    ShownMelds melds_;
    tagMahParam param_;
    bool dirty_ = false;
};
