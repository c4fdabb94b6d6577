#include "mahjong/fan/tester_pool.h"

#include <algorithm>

namespace {

CMFTRecycMng* g_mftrecycmng = nullptr;  // owned while g_nmftrecyccounter is above 0
int g_nmftrecyccounter = 0;

}  // namespace

std::unique_ptr<_IsFanType> CMFTRecyc::take() {
    if (idle_.empty()) {
        return make_();
    }
    std::unique_ptr<_IsFanType> tester = std::move(idle_.front());
    idle_.erase(idle_.begin());
    return tester;
}

CMFTRecycMng::CMFTRecycMng() {
    addTesters(genericTesters());
}

CMFTRecycMngEx::CMFTRecycMngEx() {
    addTesters(variantTesters());
}

// The first row of an id holds, and an id that the pool has already keeps its list. The rows are appended and the
// whole sorted once: the sort keeps rows of one id in their order, so the first of them is the one kept.
void CMFTRecycMng::addTesters(std::span<const TesterRow> rows) {
    lists_.reserve(lists_.size() + rows.size());
    for (const TesterRow& row : rows) {
        lists_.emplace_back(row.id, CMFTRecyc(row.make));
    }
    std::stable_sort(lists_.begin(), lists_.end(), [](const Pool& a, const Pool& b) { return a.first < b.first; });
    lists_.erase(
        std::unique(lists_.begin(), lists_.end(), [](const Pool& a, const Pool& b) { return a.first == b.first; }),
        lists_.end());
}

CMFTRecyc* CMFTRecycMng::poolOf(int32_t id) {
    const auto place = std::ranges::lower_bound(lists_, id, {}, &Pool::first);
    return place != lists_.end() && place->first == id ? &place->second : nullptr;
}

_IsFanType* CMFTRecycMng::get_fan_func(int32_t id) {
    CMFTRecyc* pool = poolOf(id);
    return pool ? pool->take().release() : nullptr;
}

bool CMFTRecycMng::release_fan_func(_IsFanType* tester) {
    CMFTRecyc* pool = tester != nullptr ? poolOf(tester->getid()) : nullptr;
    if (!pool) {
        return false;
    }
    pool->giveBack(std::unique_ptr<_IsFanType>(tester));
    return true;
}

int init_mft_recyc() {
    if (g_nmftrecyccounter == 0) {
        g_mftrecycmng = CMFTRecycMng::CreateMFTRecycMng();
    }
    return ++g_nmftrecyccounter;
}

int done_mft_recyc() {
    if (g_nmftrecyccounter > 0 && --g_nmftrecyccounter == 0) {
        CMFTRecycMng::ReleaseMFTRecycMng(std::exchange(g_mftrecycmng, nullptr));
    }
    return g_nmftrecyccounter;
}

_IsFanType* create_fan_func(int32_t id) {
    return g_mftrecycmng != nullptr ? g_mftrecycmng->get_fan_func(id) : nullptr;
}

bool release_fan_func(_IsFanType* tester) {
    return g_mftrecycmng != nullptr && g_mftrecycmng->release_fan_func(tester);
}

void TesterReturn::operator()(_IsFanType* tester) const {
    if (!release_fan_func(tester)) {
        delete tester;
    }
}
