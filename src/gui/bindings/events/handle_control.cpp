// The handlers of the events for texts, numbers, clocks, buttons and message boxes.

#include "gui/bindings/events/receiver.h"
#include "gui/bindings/events/widget_events.h"
#include "gui/bindings/widgets/clock.h"
#include "gui/bindings/widgets/message_box.h"
#include "gui/bindings/widgets/moving_text.h"
#include "gui/bindings/widgets/number.h"
#include "gui/bindings/widgets/push_button.h"
#include "gui/bindings/widgets/scroll_text.h"
#include "gui/config/controls/ui_bm_text.h"
#include "gui/config/controls/ui_edit_ctrl.h"
#include "gui/config/controls/ui_text_ctrl.h"

namespace {

using namespace ClientInterface::EVENT::BASIC;

// The three text controls have the same operations, but no common base. False for any other widget.
template <typename Action>
bool withTextControl(GUI& widget, Action act) {
    // A cast that misses gives null and so false, which lets the || below try the next class. The
    // first match runs the action and ends the search, so the action runs at most once.
    const auto actOn = [&act](auto* control) {
        if (control) {
            act(*control);
        }
        return control != nullptr;
    };
    return actOn(dynamic_cast<uiEditCtrl*>(&widget)) || actOn(dynamic_cast<uiTextCtrl*>(&widget)) ||
           actOn(dynamic_cast<uiBMText*>(&widget));
}

// Texts.

bool OnEventSetText(GUI& widget, const EventSetText& event) {
    // A number widget is none of the three text controls, so it has to be tried before them. It
    // takes the leading integer, shown without a sign, and has no use for `event.value`.
    if (auto* number = dynamic_cast<uiNumber*>(&widget)) {
        number->SetNumber(leadingInteger(fieldText(event.text)), FALSE);
        return true;
    }
    // The string from textOf is a temporary that lives until SetText returns, so the control must
    // not keep the pointer.
    return withTextControl(widget,
                           [&event](auto& control) { control.SetText(textOf(event.text).c_str(), event.value); });
}

// The record carries back the control's own pointer, not a copy of the text.
bool OnEventGetText(GUI& widget, EventGetText& event) {
    return withTextControl(widget, [&event](auto& control) { event.value = control.GetText(); });
}

bool OnEventClearText(GUI& widget, const EventClearText& /*event*/) {
    return withTextControl(widget, [](auto& control) { control.ClearText(); });
}

void OnEventSetHolderText(uiEditCtrl& edit, const EventSetHolderText& event) {
    edit.SetHolderText(event.value);
}

// The parameter's class limits the event to bitmap text; the edit and text controls that
// OnEventSetText accepts do not take it.
void OnEventSetTextColor(uiBMText& text, const EventSetTextColor& event) {
    text.SetTextColor(event.value);
}

void OnEventSetBorder(uiBMText& text, const EventSetBorder& event) {
    text.SetBorderStyle(static_cast<BorderStyle>(event.style));
    text.SetBorderColor(event.color);
}

void OnEventShowScrollText(uiScrollText& marquee, const EventShowScrollText& event) {
    marquee.AddScrollText(textOf(event.text));
}

void OnEventSetMovingText(uiMovingText& launcher, const EventSetMovingText& event) {
    launcher.PushOneText(textOf(event.text));
}

// Numbers and clocks.

void OnEventSetNumber(uiNumber& number, const EventSetNumber& event) {
    number.SetNumber(event.number, event.withSign);
}

// The style goes in first, so that the number is set with it already in place.
void OnEventSetNumberUI(uiNumber& number, const EventNumberUI& event) {
    number.setStyle(event.style);
    number.SetNumber(event.number, event.withSign);
}

void OnEventSetNumberWithBits(uiNumber& number, const EventSetNumberWithBits& event) {
    number.SetNumberWithBits(event.number, event.digits, event.withSign);
}

// Each set also overwrites the local value: a sender that uses the short form of SetClock passes 0
// and so resets an earlier one.
void OnEventSetClock(uiClock& clock, const EventSetClock& event) {
    clock.SetClock(event.id, event.seconds);
    clock.SetLocal(event.local);
}

// `event.value` is the id that OnEventSetClock was given.
void OnEventKillClock(uiClock& clock, const EventKillClock& event) {
    clock.KillClock(event.value);
}

// Buttons and boxes.

void OnEventSetEnabled(uiButton& button, const EventSetEnabled& event) {
    button.SetEnabled(event.value);
}

void OnEventSetCheck(uiPushButton& button, const EventSetCheck& event) {
    button.SetCheck(event.value, TRUE);
}

// The state is the handler's own result, since the record is const and carries nothing back. Any
// state but 0 counts as checked, so 2 gives true just as 1 does. False is also how OnEventGetText
// refuses a widget, so a sender cannot tell an unchecked button from a refusal.
bool OnEventGetCheck(uiPushButton& button, const EventGetCheck& /*event*/) {
    return button.GetCheck() != 0;
}

void OnEventShowMessageBox(uiMessageBox& box, const EventShowMessageBox& event) {
    box.ShowMessageBox(event.onlyOk, event.id);
}

// No widget keeps rows of an end panel, so these only tell whether the key exists.

void OnEventSetEndPlaneItem(GUI& /*widget*/, const EventEndPlaneUpdateItem& /*event*/) {}

void OnEventSetEndPlaneItemRest(GUI& /*widget*/, const EventEndPlaneRestItem& /*event*/) {}

// A handler is reached only through its entry here, so a new one needs both the function and a
// line in this table. The handlers may differ in widget class, in constness of the record and in
// result, because each entry is made from the function itself.
constexpr EventHandler kHandlers[] = {
    eventHandler<OnEventSetText>(),
    eventHandler<OnEventGetText>(),
    eventHandler<OnEventClearText>(),
    eventHandler<OnEventSetHolderText>(),
    eventHandler<OnEventSetTextColor>(),
    eventHandler<OnEventSetBorder>(),
    eventHandler<OnEventShowScrollText>(),
    eventHandler<OnEventSetMovingText>(),
    eventHandler<OnEventSetNumber>(),
    eventHandler<OnEventSetNumberUI>(),
    eventHandler<OnEventSetNumberWithBits>(),
    eventHandler<OnEventSetClock>(),
    eventHandler<OnEventKillClock>(),
    eventHandler<OnEventSetEnabled>(),
    eventHandler<OnEventSetCheck>(),
    eventHandler<OnEventGetCheck>(),
    eventHandler<OnEventShowMessageBox>(),
    eventHandler<OnEventSetEndPlaneItem>(),
    eventHandler<OnEventSetEndPlaneItemRest>(),
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run and the caller owns
// nothing.
std::span<const EventHandler> controlEventHandlers() {
    return kHandlers;
}
