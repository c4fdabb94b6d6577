// The switches that decide which features the lobby offers, with their keys in the lobby data file and in the store.
#pragma once

#include <array>
#include <cstddef>

enum class Feature {
    kBindMobilePhone,
    kChangePassword,
    kChangeNickName,
    kSignin,
    kStore,
    kActivity,
    kBank,
    kAnnounce,
    kLogin,
    kHelp,
    kDefend,
    kRetrievePassword,
    kRegister,
    kChangeHeadPortrait,
    kProp,

    kCount
};

struct FeatureRow {
    Feature feature;
    const char* key;
};

constexpr std::array<FeatureRow, static_cast<size_t>(Feature::kCount)> kFeatures = {{
    {Feature::kBindMobilePhone, "IS_OPEN_BIND_MOBILE_PHONE"},
    {Feature::kChangePassword, "IS_OPEN_CHANGE_PASSWORD"},
    {Feature::kChangeNickName, "IS_OPEN_CHANGE_NICKNAME"},
    {Feature::kSignin, "IS_OPEN_SIGNIN"},
    {Feature::kStore, "IS_OPEN_STORE"},
    {Feature::kActivity, "IS_OPEN_ACTIVITY"},
    {Feature::kBank, "IS_OPEN_BANK"},
    {Feature::kAnnounce, "IS_OPEN_ANNOUNCE"},
    {Feature::kLogin, "IS_OPEN_LOGIN"},
    {Feature::kHelp, "IS_OPEN_HELP"},
    {Feature::kDefend, "IS_OPEN_DEFEND"},
    {Feature::kRetrievePassword, "IS_OPEN_RETRIEVEPASSWORD"},
    {Feature::kRegister, "IS_OPEN_REGISTER"},
    {Feature::kChangeHeadPortrait, "IS_OPEN_CHANGE_HEAD_PORTRAIT"},
    {Feature::kProp, "IS_OPEN_PROP"},
}};

// Any other text of a switch means off.
constexpr const char* kSwitchOn = "T";
