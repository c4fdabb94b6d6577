// This game's fan counter.
#pragma once

#include "mahjong/fan/mah_fan.h"
#include "mahjong/variant/per_seat.h"

class CMahDataEx;
struct ScoredHand;

class CMahFanEx : public CMahFan {
public:
    // The bound store, which must be this game's.
    virtual CMahDataEx* getmdx() const;

    using CMahFan::countfan;
    // Counts the first of the splits with the table-driven engine. Without one the outputs stay as they were.
    virtual bool countfan(Seat seat, MeldList& melds, FanCounts& fans, const SplitList& splits);

    // Score one split of the seat's concealed tiles: as a win, or by its shape alone. `fans` is replaced by the fans
    // found, each with its points (so it is no list for count_fan_point). Neither needs registered fans.
    int16_t countfanhu(Seat seat, const MeldList& split, FanCounts& fans) const;
    int countfanex(Seat seat, const MeldList& split, FanCounts& fans) const;

    // The tests behind those two. They agree with the servers, and not always with the pool's tester of the same id.

    // Honours and suits.
    bool IsDaSiXi(const ScoredHand& hand) const;
    bool IsXiaoSiXi(const ScoredHand& hand) const;
    bool IsDaSanYuan(const ScoredHand& hand) const;
    bool IsXiaoSanYuan(const ScoredHand& hand) const;
    bool IsZiYiSe(const ScoredHand& hand) const;
    bool IsQingYiSe(const ScoredHand& hand) const;
    bool IsHunYiSe(const ScoredHand& hand) const;
    bool IsHunYaoJiu(const ScoredHand& hand) const;
    bool IsDuanYao(const ScoredHand& hand) const;
    bool IsXiaoYuWu(const ScoredHand& hand) const;
    bool IsDaYuWu(const ScoredHand& hand) const;
    bool IsBaiWanShi(const ScoredHand& hand) const;
    bool IsSanFengKe(const ScoredHand& hand) const;
    bool IsShuangJianKe(const ScoredHand& hand) const;
    bool IsQuanFengKe(const ScoredHand& hand) const;
    bool IsMenFengKe(const ScoredHand& hand) const;
    bool IsJianKe(const ScoredHand& hand) const;
    bool IsSiGuiYi(const ScoredHand& hand) const;

    // Straights and sequences.
    bool IsYiSeSiBuGao(const ScoredHand& hand) const;
    bool IsYiSeShuangLongHui(const ScoredHand& hand) const;
    bool IsQingLong(const ScoredHand& hand) const;
    bool IsYiBanGao(const ScoredHand& hand) const;
    bool IsLianLiu(const ScoredHand& hand) const;
    bool IsLaoShaoFu(const ScoredHand& hand) const;
    bool IsYiSeSanTongShun(const ScoredHand& hand) const;
    bool IsYiSeSiTongShun(const ScoredHand& hand) const;
    bool IsYiSeSanBuGao(const ScoredHand& hand) const;
    bool IsYiSeSanJieGao(const ScoredHand& hand) const;
    bool IsYiSeSiJieGao(const ScoredHand& hand) const;

    // The shape of the whole hand.
    bool IsQiDui(const ScoredHand& hand) const;
    bool IsLianQiDui(const ScoredHand& hand) const;
    bool IsPengPengHu(const ScoredHand& hand) const;
    bool IsPingHu(const ScoredHand& hand) const;
    bool IsQuanDaiYao(const ScoredHand& hand) const;
    bool IsJiuLianBaoDeng(const ScoredHand& hand) const;

    // Pungs and kongs.
    bool IsSiAnKe(const ScoredHand& hand) const;
    bool IsSanAnKe(const ScoredHand& hand) const;
    bool IsShuangAnKe(const ScoredHand& hand) const;
    bool IsYaoJiuKe(const ScoredHand& hand) const;
    bool IsSiKong(const ScoredHand& hand) const;
    bool IsSanKong(const ScoredHand& hand) const;
    bool IsShuangAnKong(const ScoredHand& hand) const;
    bool IsShuangMingKong(const ScoredHand& hand) const;
    bool IsMingGang(const ScoredHand& hand) const;
    bool IsAnGang(const ScoredHand& hand) const;

    // Pairs and waits.
    bool IsYaoJiuTou(const ScoredHand& hand) const;
    bool IsErWuBaJiang(const ScoredHand& hand) const;
    bool IsDanDiaoJiang(const ScoredHand& hand) const;
    bool IsKanZhang(const ScoredHand& hand) const;
    bool IsBianZhang(const ScoredHand& hand) const;

    // The manner of winning.
    bool IsZiMo(const ScoredHand& hand) const;
    bool IsQiangGangHu(const ScoredHand& hand) const;
    bool IsGangShangKaiHua(const ScoredHand& hand) const;
    bool IsMiaoShouHuiChun(const ScoredHand& hand) const;
    bool IsHaiDiLaoYue(const ScoredHand& hand) const;
    bool IsTianHu(const ScoredHand& hand) const;
    bool IsDiHu(const ScoredHand& hand) const;
    bool IsRenHu(const ScoredHand& hand) const;
    bool IsMenQianQing(const ScoredHand& hand) const;
    bool IsBuQiuRen(const ScoredHand& hand) const;
    bool IsQuanQiuRen(const ScoredHand& hand) const;
    bool IsTianTing(const ScoredHand& hand) const;
    bool IsBaoTing(const ScoredHand& hand) const;
    bool IsLiZhi(const ScoredHand& hand) const;
    bool IsJueZhangHu(const ScoredHand& hand) const;

    PerSeat<Tile> hu_mah;        // the tile that completes the hand; the judge sets it before each count
    PerSeat<uint8_t> tian_ting;  // declared ready before any discard or kong of its own
};
