/*
 * Builds and takes down a judge's rule objects in the order their dependencies ask for.
 */
#include "mahjong/variant/rule_objects.h"

#include "mahjong/rule/mah_rule.h"
#include "mahjong/variant/mah_data_ex.h"
#include "mahjong/variant/mah_fan_ex.h"

// fan_ starts empty because the tester pool must be opened before the counter is made. The
// downcasts hold because the factories create this game's classes.
RuleObjects::RuleObjects()
    : data_(CMahData::create_mah_data(), CMahData::release_mah_data),
      rule_(CMahRule::create_mah_rule(), CMahRule::release_mah_rule),
      fan_(nullptr, CMahFan::release_mah_fan),
      dataEx_(static_cast<CMahDataEx*>(data_.get())) {
    init_mft_recyc();
    fan_.reset(CMahFan::create_mah_fan());
    fanEx_ = static_cast<CMahFanEx*>(fan_.get());
    fan_->init(data_.get(), rule_.get());
}

// The store and the rule object go after this body, as members, so they outlive the counter bound
// to them.
RuleObjects::~RuleObjects() {
    // The counter gives its testers back before the pool can go.
    fan_.reset();
    done_mft_recyc();
}
