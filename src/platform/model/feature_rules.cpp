// The game list's say in the feature switches. Its "hidegui" text is a row of rules, each of the form
// [version'version#channel'low-high#KEY:value'KEY:value].
#include <cstdio>

#include "platform/device.h"
#include "platform/lookup.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"

namespace {

constexpr const char* kBlanks = " \t\n\v\f\r";
constexpr size_t kMaxRuleLength = 4095;
constexpr size_t kMaxSwitchTextLength = 511;

std::string_view skipAll(std::string_view text, const char* characters) {
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view firstWord(std::string_view text, size_t maxLength) {
    text = skipAll(text, kBlanks);
    return text.substr(0, std::min(text.find_first_of(kBlanks), maxLength));
}

// After the first rule, a blank ends the row.
CGameData::Texts cutRules(std::string_view text) {
    CGameData::Texts rules;
    while (text.starts_with('[')) {
        text = skipAll(text, "[");
        const std::string_view rule = text.substr(0, std::min(text.find(']'), kMaxRuleLength));
        if (rule.empty()) {
            break;
        }
        rules.emplace_back(rule);
        text.remove_prefix(rule.size());
        text = text.starts_with(']') ? firstWord(skipAll(text, "]"), kMaxRuleLength) : "";
    }
    return rules;
}

bool coversChannel(const std::string& entry, const std::string& channel) {
    int low = 0;
    int high = 0;
    if (std::sscanf(entry.c_str(), "%d-%d", &low, &high) == 2) {
        const int32_t number = leadingInteger(channel);
        return low <= number && number <= high;
    }
    return entry == channel;
}

bool coversAnyChannel(const CGameData::Texts& entries, const std::string& channel) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const std::string& entry) { return coversChannel(entry, channel); });
}

void applySwitch(CGameData& data, std::string_view entry) {
    const size_t colon = entry.find(':');
    if (colon == std::string_view::npos) {
        return;
    }
    const std::string_view value = firstWord(entry.substr(colon + 1), kMaxSwitchTextLength);
    if (!value.empty()) {
        data.SetActiveBtnSwhitch(std::string(entry.substr(0, colon)), std::string(value));
    }
}

}  // namespace

void CGameData::SetActiveBtnSwhitch(const std::string& key, const std::string& value) {
    if (const FeatureRow* row = findRecord(kFeatures, &FeatureRow::key, key)) {
        setOpen(row->feature, value == kSwitchOn);
        stored::save(key, value);
    }
}

void CGameData::SetHideGui() {
    const std::string* rules = findValue(game_.extensions, "hidegui");
    if (!rules) {
        return;
    }
    const std::string version = deviceText(SysFunc::GetBundleVersion);
    for (const std::string& rule : cutRules(*rules)) {
        const Texts sections = split(rule, "#");
        if (sections.size() >= 3 && containsText(split(sections[0], "'"), version) &&
            coversAnyChannel(split(sections[1], "'"), GetGameChannelType())) {
            for (const std::string& entry : split(sections[2], "'")) {
                applySwitch(*this, entry);
            }
            return;
        }
    }
}
