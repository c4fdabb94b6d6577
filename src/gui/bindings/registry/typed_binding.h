// The base of the binding classes with attributes of their own. A type applies them in applyAttributes, in the order
// of creation, for a new widget and for every later update; most walk the table that their record reads
// (attribute_table.h).
#pragma once

#include <optional>
#include <string_view>

#include "gui/config/record/typed_cfg.h"
#include "gui/config/tv/tv_direction.h"
#include "gui/config/types/binding.h"

// Every attribute, for a new widget, or the one that an update has changed.
struct AttributeChoice {
    std::optional<std::string_view> changed;
    // The update asks for its result to show at once.
    bool refresh = false;

    bool operator()(std::string_view name) const { return !changed || changed == name; }
    bool isCreation() const { return !changed; }
};

constexpr bool isOkKey(UINT key) {
    return key == KeyCode::kCenter || key == KeyCode::kEnter;
}

template <typename Widget, typename Record>
class TypedBinding : public Binding<Widget, Record> {
public:
    bool OnUpdateAttribute(const std::string& name, bool refresh) override {
        if (const Record* record = this->record()) {
            applyAttributes({name, refresh}, *record);
        }
        return true;
    }

protected:
    virtual void applyAttributes(const AttributeChoice& wanted, const Record& record) = 0;
    void applyOwnAttributes() override { applyAttributes({}, *this->record()); }

    // The widget of that key in this binding's subtree, if it is of that class.
    template <typename Child>
    Child* findChild(const std::string& key) {
        return dynamic_cast<Child*>(this->FindGuiFromChild(key));
    }

    // For the types that take the remote's keys over while the TV focus is on them.

    bool takesKeys() { return this->IsRender() && this->IsKeyEnable(); }

    // The TV focus then moves on in that TvDirection.
    void handKeysBack(LONG direction) {
        this->SetKeyEnable(FALSE);
        this->EnableTVToolKey(true, direction);
    }

    // Answers Command::kTVKeyFocus. True when the keys are now this widget's.
    bool followTvFocus(CommandParam change) {
        if (change == TvFocus::kLost) {
            handKeysBack(TvDirection::kNone);
            return false;
        }
        this->EnableTVToolKey(false, TvDirection::kNone);
        GUI::SetKeyFocus(this);
        return true;
    }
};
