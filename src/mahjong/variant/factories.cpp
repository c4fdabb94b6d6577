// The generic classes' factories. They are defined here because what they make is this game's variant.
#include "mahjong/variant/mah_data_ex.h"
#include "mahjong/variant/mah_fan_ex.h"
#include "mahjong/variant/mah_rule_ex.h"

namespace {

// Makes an object in two steps, since oncreate runs on the finished object. The unique_ptr frees
// it if oncreate throws; after release() the caller owns it and hands it back through the matching
// release function.
template <typename Variant>
Variant* create() {
    auto object = std::make_unique<Variant>();
    object->oncreate();
    return object.release();
}

}  // namespace

CMahData* CMahData::create_mah_data() {
    return create<CMahDataEx>();
}

void CMahData::release_mah_data(CMahData* data) {
    delete data;
}

CMahRule* CMahRule::create_mah_rule() {
    return create<CMahRuleEx>();
}

void CMahRule::release_mah_rule(CMahRule* rule) {
    delete rule;
}

CMahFan* CMahFan::create_mah_fan() {
    return create<CMahFanEx>();
}

void CMahFan::release_mah_fan(CMahFan* fan) {
    delete fan;
}

// Unlike the other factories, this one does not go through create(), so no oncreate call is made
// here.
CMFTRecycMng* CMFTRecycMng::CreateMFTRecycMng() {
    return new CMFTRecycMngEx;
}

void CMFTRecycMng::ReleaseMFTRecycMng(CMFTRecycMng* manager) {
    delete manager;
}
