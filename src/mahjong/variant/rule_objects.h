// What a judge owns, on the table and in the client alike: a store, a rule object and a fan counter bound to both,
// with a use of the tester pool for as long as the counter lives.
#pragma once

#include <memory>

class CMahData;
class CMahDataEx;
class CMahFan;
class CMahFanEx;
class CMahRule;

class RuleObjects {
public:
    RuleObjects();
    ~RuleObjects();

    CMahDataEx& data() const { return *dataEx_; }
    CMahRule& rule() const { return *rule_; }
    CMahFanEx& fan() const { return *fanEx_; }
    // The same objects by their generic classes, for code that knows no more of them.
    CMahData& store() const { return *data_; }
    CMahFan& counter() const { return *fan_; }

private:
    std::unique_ptr<CMahData, void (*)(CMahData*)> data_;
    std::unique_ptr<CMahRule, void (*)(CMahRule*)> rule_;
    std::unique_ptr<CMahFan, void (*)(CMahFan*)> fan_;
    // The same two as this game's classes; the judges ask for them at every turn.
    CMahDataEx* dataEx_;
    CMahFanEx* fanEx_ = nullptr;
};
