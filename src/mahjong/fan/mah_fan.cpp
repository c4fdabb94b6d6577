// The fan table, and counting a seat's hand against it.
#include "mahjong/fan/mah_fan.h"

#include <cmath>
#include <limits>

#include "mahjong/rule/mah_rule.h"
#include "mahjong/store/mah_data.h"
#include "mahjong/tiles/text_fields.h"

namespace {

// Products of points grow fast: a total stops at the limits of its type.
int32_t toTotal(double points) {
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(std::clamp<double>(points, Limits::min(), Limits::max()));
}

template <typename Map>
typename Map::mapped_type valueOr(const Map& map, const typename Map::key_type& key, typename Map::mapped_type absent) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : absent;
}

}  // namespace

CMahFan::CMahFan() = default;

CMahFan::~CMahFan() = default;

bool CMahFan::init(CMahData* data, CMahRule* rule) {
    data_ = data;
    rule_ = rule;
    return true;
}

void CMahFan::reset() {
    totalMode_ = FanTotal::kAdd;
    defaultCompany_ = FanCompany::kOnlyCombined;
    company_.clear();
    combined_.clear();
    excluded_.clear();
    seat_ = 0;
    fixed_.clear();
    unfixed_.clear();
    flesh_comb_cnt();
}

// ---- The fan table ----

bool CMahFan::addfan(int32_t id, std::string_view name, int32_t points) {
    order_.push_back(id);
    definitions_.try_emplace(id, TFANDEF{id, std::string(name), points});
    add_fan_func(id, create_fan_func(id));
    return true;
}

bool CMahFan::add_fan_func(int32_t id, _IsFanType* tester) {
    if (tester == nullptr) {
        return false;
    }
    tester->init(this);
    testers_.try_emplace(id, PooledTester(tester));
    return true;
}

PooledTester CMahFan::borrowTester(int32_t id) {
    PooledTester tester(create_fan_func(id));
    if (tester) {
        tester->init(this);
    }
    return tester;
}

_IsFanType* CMahFan::testerOf(int32_t id) const {
    const auto found = testers_.find(id);
    return found != testers_.end() ? found->second.get() : nullptr;
}

std::string CMahFan::get_ft_name(int32_t id) const {
    return valueOr(definitions_, id, {}).name;
}

int32_t CMahFan::get_ft_point(int32_t id) const {
    return valueOr(definitions_, id, {}).points;
}

int32_t CMahFan::get_fan_fan_flag(int32_t id) const {
    return valueOr(company_, id, get_fan_fan_flag());
}

bool CMahFan::add_fan_fan_con(int32_t a, int32_t b, int16_t value) {
    combined_[std::minmax(a, b)] = value;
    return true;
}

bool CMahFan::add_fan_fan_rep(int32_t a, int32_t b, int16_t value) {
    excluded_[std::minmax(a, b)] = value;
    return true;
}

bool CMahFan::can_fan_fan_con(int32_t found, int32_t later) const {
    if (get_fan_fan_flag(found) == FanCompany::kOnlyCombined) {
        return valueOr(combined_, std::minmax(found, later), 0) != 0;
    }
    return valueOr(excluded_, std::minmax(found, later), 0) == 0;
}

bool CMahFan::cancon(int32_t id, const FanCounts& found) const {
    return std::ranges::all_of(found, [&](const TFANCNT& fan) { return can_fan_fan_con(fan.id, id); });
}

// ---- Counting a hand ----

bool CMahFan::sep_hu_stands(Seat seat, SplitList& splits) {
    TJOKERDATA jokerData;
    TileList hand;
    SplitTypes types;
    getmd()->get_joker_data(jokerData);
    getmd()->get_hu_stands(seat, hand);
    getmd()->get_sep_types(types);
    getmr()->ordermahs(hand, jokerData);

    splits.clear();
    for (const int16_t type : types) {
        SplitList ofType;
        if (type >= SplitType::kSetsAndPair && type <= SplitType::kThirteenTerminals) {
            getmr()->sep_hu_stands(type, hand, jokerData, ofType);
        } else {
            sep_to_extend_septype(seat, type, ofType);
        }
        std::ranges::move(ofType, std::back_inserter(splits));
    }
    for (TSEPHAND& split : splits) {
        for (TCOMB& meld : split.combs) {
            if (meld.seat == kNoSeat) {
                meld.seat = seat;
            }
        }
    }
    return !splits.empty();
}

bool CMahFan::countfan(Seat seat, MeldList& melds, FanCounts& fans) {
    SplitList splits;
    sep_hu_stands(seat, splits);
    int32_t best = 0;
    for (const TSEPHAND& split : splits) {
        FanCounts found;
        int32_t total = 0;
        initvar(seat, split);
        testfan(found, total);
        if (total >= best) {
            best = total;
            melds = split.combs;
            fans = std::move(found);
        }
    }
    return true;
}

bool CMahFan::reach_min_fan(Seat seat) {
    seat_ = seat;
    SplitList splits;
    sep_hu_stands(seat, splits);
    return std::ranges::any_of(splits, [&](const TSEPHAND& split) {
        initvar(seat, split);
        return testmin();
    });
}

bool CMahFan::isfan(Seat seat, int32_t id) {
    const PooledTester tester = borrowTester(id);
    SplitList splits;
    return tester && sep_hu_stands(seat, splits) && std::ranges::any_of(splits, [&](const TSEPHAND& split) {
               initvar(seat, split);
               return (*tester)(seat, false) > 0;
           });
}

int16_t CMahFan::is_fan_type(int32_t id) {
    const PooledTester tester = borrowTester(id);
    return tester ? (*tester)(getseat(), false) : int16_t{0};
}

int32_t CMahFan::withPoints(int32_t total, double points) const {
    return toTotal(get_fan_flag() == FanTotal::kAdd ? total + points : total * points);
}

int32_t CMahFan::count_fan_point(const FanCounts& fans) const {
    int32_t total = emptyTotal();
    for (const TFANCNT& fan : fans) {
        total = withPoints(total, static_cast<double>(get_ft_point(fan.id)) * fan.count);
    }
    return total;
}

bool CMahFan::testfan(FanCounts& found, int32_t& total) {
    found.clear();
    total = emptyTotal();
    for (const int32_t id : order_) {
        if (!cancon(id, found)) {
            continue;
        }
        _IsFanType* tester = testerOf(id);
        const int16_t count = tester != nullptr ? (*tester)(getseat(), true) : is_extend_fan_type(id);
        if (count > 0) {
            found.push_back({id, count});
            // Where points multiply, each further occurrence doubles.
            const double points = get_ft_point(id);
            total =
                withPoints(total, get_fan_flag() == FanTotal::kAdd ? points * count : std::ldexp(points, count - 1));
        }
    }
    return true;
}

bool CMahFan::testmin() {
    FanCounts found;
    int32_t total = emptyTotal();
    for (const int32_t id : order_) {
        _IsFanType* tester = testerOf(id);
        const int16_t count = tester != nullptr && cancon(id, found) ? (*tester)(getseat(), true) : int16_t{0};
        if (count > 0) {
            found.push_back({id, count});
            total = withPoints(total, get_ft_point(id));
            if (total >= kMinimumTotal) {
                return true;
            }
        }
    }
    return false;
}

// ---- Text forms ----

void CMahFan::fancnts_s(const FanCounts& fans, std::string& text) const {
    text = joinEach(fans, Separator::kField, [](const TFANCNT& fan) {
        return joinNumbers({fan.id, fan.count}, Separator::kItem);
    });
}

void CMahFan::fancnts_fanstr(const FanCounts& fans, std::string& text) const {
    text = joinEach(fans, Separator::kField, [this](const TFANCNT& fan) {
        return joinFields({get_ft_name(fan.id), ntos(get_ft_point(fan.id)), ntos(fan.count)}, Separator::kItem);
    });
}
