// Everything that one seat holds in front of it: the melds, the standing hand and the drawn tile that stands apart
// ("DanFang"). It passes on every command of its rows, and adds Command::kDealOver and Command::kSortOver.
#pragma once

#include "client/tiles/comb_mah_ui.h"
#include "client/tiles/hand_mah_ui.h"

class PlayerMahUI : public GUI {
public:
    DECLARE_RUNTIME_CLASS(PlayerMahUI);

    struct Layout {
        // The gather of the hand while it lies face down to be sorted.
        BYTE lyingGather = Gather::kBottomMelds;
        FLOAT groupSpace = 6;
        Point standOffset;
        Point combOffset;
        BYTE fromStyle = FromStyle::kMarker;
        Point fromOffset;
    };

    // Contents.

    // `kind` is a SeatRedraw. The lists may be changed.
    virtual void SetMahs(ShownMelds& melds, ShownTiles& hand, ShownTiles& drawn, BYTE kind);
    void ReSetMahs(const ShownMelds& melds, const ShownTiles& hand, const ShownTiles& drawn);
    void ReSetCombMahs(const ShownMelds& melds);
    void ReSetHandMahs(const ShownTiles& tiles);
    void ReSetDanFang(const ShownTiles& tiles);
    void DeleteAllMahjongs();
    void DeleteCombMahs();
    void DeleteHandMahs() { ReSetHandMahs({}); }
    void DeleteDanFang() { ReSetDanFang({}); }

    // The standing tiles are the hand and the drawn tile.
    size_t GetHandMahCount() const { return hand_->GetMahCount(); }
    size_t GetDanFangCount() const { return danFang_->GetMahCount(); }
    size_t GetStandMahCount() const { return GetHandMahCount() + GetDanFangCount(); }
    bool GetDanFang(TMAH_C& tile) const;
    ShownTiles GetHandMahs() const { return hand_->GetMahs(); }
    ShownTiles GetStandMahs() const;
    ShownTiles GetChosenMahs() const;
    void GetHandMahs(std::span<TMAH_C> array, BYTE& count) const { copyToArray(GetHandMahs(), array, count); }
    void GetStandMahs(std::span<TMAH_C> array, BYTE& count) const { copyToArray(GetStandMahs(), array, count); }
    void GetChosenMahs(std::span<TMAH_C> array, BYTE& count) const { copyToArray(GetChosenMahs(), array, count); }

    // The rows exist once the area is attached.
    HandMahUI* GetHandMahUI() const { return hand_; }
    HandMahUI* GetDanFangUI() const { return danFang_; }
    CombMahUI* GetCombMahUI(size_t index) const { return index < combs_.size() ? combs_[index] : nullptr; }
    CombMahUI* GetLastCombMah() const { return combs_.empty() ? nullptr : combs_.back(); }

    // Marks on the standing tiles, and hints on the melds.

    virtual void ClearChosenMah();
    void ClearDisabledMahs();
    void SetSubUICapture(bool capture);
    void ShowAlready4(LONG meldIndex, LONG tileIndex, BYTE code, bool on);
    MahUI* GetAlready4(LONG meldIndex, LONG tileIndex, BYTE code) const;
    void ShowExist(BYTE code, bool on);
    MahUI* GetOneExist(BYTE code) const;
    void ShowShadow(bool shown);

    // The look. Changes show with the next UpdateMahUI.

    // Takes the looks of that local position.
    void SetParam(BYTE group, BYTE local);
    void setLayout(const Layout& layout) { layout_ = layout; }
    void SetCombMahParam(const tagMahParam& param) { change(combParam_, param); }
    void SetCombMahGroupID(BYTE group) { change(combParam_.group, group); }
    void SetCombMahGatherID(BYTE gather) { change(combParam_.gather, gather); }
    void SetCombMahMahArr(BYTE vertical) { change(combParam_.vertical, vertical); }
    void SetCombMahMahOrder(BYTE reversed) { change(combParam_.reversed, reversed); }
    const tagMahParam& GetCombMahParam() const { return combParam_; }
    BYTE GetCombMahGroupID() const { return combParam_.group; }
    BYTE GetCombMahGatherID() const { return combParam_.gather; }
    BYTE GetCombMahMahArr() const { return combParam_.vertical; }
    BYTE GetCombMahMahOrder() const { return combParam_.reversed; }
    void SetStandMahParam(const tagMahParam& param) { change(standParam_, param); }
    void SetStandMahGroupID(BYTE group) { change(standParam_.group, group); }
    void SetStandMahGatherID(BYTE gather) { change(standParam_.gather, gather); }
    void SetStandMahMahArr(BYTE vertical) { change(standParam_.vertical, vertical); }
    void SetStandMahMahOrder(BYTE reversed) { change(standParam_.reversed, reversed); }
    const tagMahParam& GetStandMahParam() const { return standParam_; }
    BYTE GetStandMahGroupID() const { return standParam_.group; }
    BYTE GetStandMahGatherID() const { return standParam_.gather; }
    BYTE GetStandMahMahArr() const { return standParam_.vertical; }
    BYTE GetStandMahMahOrder() const { return standParam_.reversed; }
    void UpdateMahUI();
    void ArrangeMahjongPosition();
    virtual void OnArrange() {}

    void SetSelectEffect(const std::string& name);
    void SetPutDownEffect(const std::string& name);
    const std::string& GetSelectEffect() const { return selectEffect_; }
    const std::string& GetPutDownEffect() const { return putDownEffect_; }

    CombMahUI* GetOneCombMahUI(GUI* owner) { return pool_.take(owner); }
    void RecycleOneCombMahUI(CombMahUI* meld);
    void ClearSleepCombMahUIs() { pool_.clear(); }

    BOOL OnCreate(LONG w, LONG h) override;
    BOOL OnUpdate(FLOAT dt) override;
    void OnCursorDown(UINT cursor, FLOAT x, FLOAT y) override;
    LONG OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) override;

protected:
    std::array<HandMahUI*, 2> rows() const { return {hand_, danFang_}; }
    bool isAnimating() const { return updateKind_ == SeatRedraw::kDeal || updateKind_ == SeatRedraw::kSort; }

private:
    template <typename Value>
    void change(Value& field, const Value& value) {
        dirty_ |= field != value;
        field = value;
    }

    void addMeld(const TCOMB_C& meld);
    void fillRow(HandMahUI& row, const ShownTiles& tiles);
    void updateNow();
    bool keepsRoomForDrawnTile() const;
    void startSort(const ShownMelds& melds, const ShownTiles& hand, const ShownTiles& drawn);
    void standSortedHand();
    void abandonAnimation();
    void onHandStepOver(bool afterPause);

    Layout layout_;
    WidgetPool<CombMahUI> pool_{"麻将"};
    std::vector<CombMahUI*> combs_;
    HandMahUI* hand_ = nullptr;
    HandMahUI* danFang_ = nullptr;
    tagMahParam combParam_;
    tagMahParam standParam_;
    std::string putDownEffect_;
    std::string selectEffect_;
    BYTE local_ = Place::kNone;
    bool dirty_ = false;

    // The last redraw; plain again once a deal or a sort is over.
    BYTE updateKind_ = SeatRedraw::kPlain;
    // From the start of a deal to the end of the sort that follows it.
    bool touchesHeld_ = false;
    // While the hand lies face down: how it will stand up again.
    struct SortedHand {
        ShownTiles tiles;
        BYTE gather;
    };
    std::optional<SortedHand> sorted_;
};
