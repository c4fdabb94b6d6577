#include "mahjong/fan/tester_pool.h"

namespace {

CMFTRecycMng* g_mftrecycmng = nullptr;  // owned while g_nmftrecyccounter is above 0
int g_nmftrecyccounter = 0;

}  // namespace

std::unique_ptr<_IsFanType> CMFTRecyc::take() {
    if (idle_.empty()) {
        return make_();
    }
    std::unique_ptr<_IsFanType> tester = std::move(idle_.front());
    idle_.pop_front();
    return tester;
}

CMFTRecycMng::CMFTRecycMng() {
    addTesters(genericTesters());
}

CMFTRecycMngEx::CMFTRecycMngEx() {
    addTesters(variantTesters());
}

void CMFTRecycMng::addTesters(std::span<const TesterRow> rows) {
    for (const TesterRow& row : rows) {
        lists_.try_emplace(row.id, row.make);
    }
}

_IsFanType* CMFTRecycMng::get_fan_func(int32_t id) {
    const auto list = lists_.find(id);
    return list != lists_.end() ? list->second.take().release() : nullptr;
}

bool CMFTRecycMng::release_fan_func(_IsFanType* tester) {
    const auto list = tester != nullptr ? lists_.find(tester->getid()) : lists_.end();
    if (list == lists_.end()) {
        return false;
    }
    list->second.giveBack(std::unique_ptr<_IsFanType>(tester));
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
