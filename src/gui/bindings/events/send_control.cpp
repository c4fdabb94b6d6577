// The senders of the events that only some class of widget understands.

#include "gui/bindings/events/sending.h"

using namespace ClientInterface::EVENT::BASIC;

namespace {

// Stands in for a scroll bar value when the event fails. The getters return a plain number, so
// callers have to compare with it.
constexpr int32_t kNoAnswer = -1;

// The text is copied into the record, so the caller's text is not referred to by it.
template <typename Event>
bool sendText(LCCFunc& sender, LCCFunc::Key key, LCCFunc::Text text) {
    Event event;
    copyUtf8ToField(event.text, text);
    return send(sender, key, event);
}

// Writes the answer only after a successful send, so a caller can preset a default and ignore the
// result. Event must be named by the caller, while Value follows from the argument.
template <typename Event, typename Value>
bool askInto(LCCFunc& sender, LCCFunc::Key key, Value& answer) {
    Event event;
    if (!send(sender, key, event)) {
        return false;
    }
    answer = event.value;
    return true;
}

}  // namespace

// The third parameter is accepted and dropped, so it never reaches the widget.
bool LCCFunc::SetText(Key key, Text text, UINT /*unused*/) {
    return sendText<EventSetText>(*this, key, text);
}

// Gives nullptr as the fallback for a failed event, so callers must check before using the text.
const char* LCCFunc::GetText(Key key) {
    return askValue<EventGetText>(*this, key, nullptr);
}

// Hands over the pointer found in the record, not a copy of the characters, so the caller does not
// own them. Unlike the other overload, a failure leaves text unchanged and shows in the result.
bool LCCFunc::GetText(Key key, const char*& text) {
    return askInto<EventGetText>(*this, key, text);
}

bool LCCFunc::ClearText(Key key) {
    return send(*this, key, EventClearText{});
}

// Passes a pointer into the caller's string instead of copying the characters as SetText does. It
// holds only while that string lives unchanged, so a receiver that keeps the text has to copy it.
// InsertItem works the same way.
bool LCCFunc::SetHolderText(Key key, const std::string& text) {
    return sendFields<EventSetHolderText>(*this, key, text.c_str());
}

bool LCCFunc::SetTextColor(Key key, DWORD color) {
    return sendFields<EventSetTextColor>(*this, key, color);
}

bool LCCFunc::SetBorder(Key key, int32_t style, DWORD color) {
    return sendFields<EventSetBorder>(*this, key, style, color);
}

bool LCCFunc::SetMovingText(Key key, Text text) {
    return sendText<EventSetMovingText>(*this, key, text);
}

bool LCCFunc::ShowScrollText(Key key, Text message) {
    return sendText<EventShowScrollText>(*this, key, message);
}

bool LCCFunc::SetNumber(Key key, int32_t number, BOOL withSign) {
    return sendFields<EventSetNumber>(*this, key, number, withSign);
}

bool LCCFunc::SetNumberUI(Key key, int32_t number, BOOL withSign, BYTE style) {
    return sendFields<EventNumberUI>(*this, key, number, withSign, style);
}

bool LCCFunc::SetNumberWithBits(Key key, int32_t number, int32_t digits, BOOL withSign) {
    return sendFields<EventSetNumberWithBits>(*this, key, number, digits, withSign);
}

// The record takes its fields in another order than the parameters: id, seconds, then local.
// SetClock(key, 0, 7, 30) sends 7, 30, 0. All three are integers, so a mix-up would be easy to
// miss.
bool LCCFunc::SetClock(Key key, int16_t local, UINT id, UINT seconds) {
    return sendFields<EventSetClock>(*this, key, id, seconds, local);
}

bool LCCFunc::KillClock(Key key, UINT id) {
    return sendFields<EventKillClock>(*this, key, id);
}

bool LCCFunc::SetEnabled(Key key, BOOL enabled) {
    return sendFields<EventSetEnabled>(*this, key, enabled);
}

bool LCCFunc::SetCheck(Key key, UINT check) {
    return sendFields<EventSetCheck>(*this, key, check);
}

// The answer is the result of the send itself, as nothing is read back from the record. False
// therefore means either unchecked or that the event was not handled.
bool LCCFunc::GetCheck(Key key) {
    return send(*this, key, EventGetCheck{});
}

bool LCCFunc::ShowMessageBox(Key key, BOOL onlyOk, int32_t id) {
    return sendFields<EventShowMessageBox>(*this, key, onlyOk, id);
}

bool LCCFunc::InsertItem(Key key, const std::string& text, int32_t value) {
    return sendFields<EventInsertItem>(*this, key, text.c_str(), value);
}

bool LCCFunc::DeleteAllItems(Key key) {
    return send(*this, key, EventDeleteAllItems{});
}

// Only the row key can hold the event back. The three texts are copied first and their outcome is
// not looked at.
bool LCCFunc::SetEndPlaneItem(Key key, Key row, const TTextListItem& item) {
    EventEndPlaneUpdateItem event;
    copyUtf8ToField(event.column, item.column);
    copyUtf8ToField(event.text, item.text);
    copyUtf8ToField(event.extra, item.extra);
    event.value = item.value;
    return copyToField(event.itemKey, row) && send(*this, key, event);
}

bool LCCFunc::SetEndPlaneItemRest(Key key, BOOL flag) {
    return sendFields<EventEndPlaneRestItem>(*this, key, flag);
}

bool LCCFunc::SetScrollBarRange(Key key, int32_t range, int32_t page, int32_t line) {
    return sendFields<EventSetScrollRange>(*this, key, range, page, line);
}

// The range, page and line getters send the same event and each read one field of the answer, so
// asking for all three costs three events.
int32_t LCCFunc::GetScrollBarRange(Key key) {
    EventGetScrollRange event;
    return send(*this, key, event) ? event.range : kNoAnswer;
}

int32_t LCCFunc::GetScrollBarPage(Key key) {
    EventGetScrollRange event;
    return send(*this, key, event) ? event.page : kNoAnswer;
}

int32_t LCCFunc::GetScrollBarLine(Key key) {
    EventGetScrollRange event;
    return send(*this, key, event) ? event.line : kNoAnswer;
}

bool LCCFunc::SetScrollBarPos(Key key, int32_t position) {
    return sendFields<EventSetScrollPos>(*this, key, position);
}

int32_t LCCFunc::GetScrollBarPos(Key key) {
    return askValue<EventGetScrollPos>(*this, key, kNoAnswer);
}

// Both the template type and the item key have to be copied before anything is sent, as the &&
// chain stops at the first refusal. The value is placed by position after three parts that start
// empty.
bool LCCFunc::AppendDui(Key key, Text templateType, Key itemKey, int32_t value) {
    EventAppendDui event{{}, {}, {}, value};
    return copyToField(event.type, templateType) && copyToField(event.itemKey, itemKey) && send(*this, key, event);
}

bool LCCFunc::ClearDuis(Key key) {
    return send(*this, key, EventClearDuis{});
}

bool LCCFunc::ClearAllDui() {
    return send(*this, "", EventClearAllDui{});
}

// Falls back to 0 and not to kNoAnswer, so a loop over the count simply does nothing. An empty
// panel and a failed event look the same.
int32_t LCCFunc::GetPanelCount(Key key) {
    return askValue<EventPanelGetCount>(*this, key, 0);
}

// The item key travels in the field called text, but is copied as a key, and a refusal stops the
// send.
bool LCCFunc::ShowPanelDui(Key key, Key itemKey) {
    EventShowPanelDui event;
    return copyToField(event.text, itemKey) && send(*this, key, event);
}

// Keys past the size of the record's array are left out: if it held 10, a list of 12 would send
// the first 10 with a count of 10. An empty list is still sent, with a count of 0. A refused key
// ends the call before the send, so no partial order goes out.
bool LCCFunc::SortPanelDui(Key key, const std::vector<std::string>& itemKeys) {
    EventSortPanelDui event;
    event.count = static_cast<BYTE>(std::min(itemKeys.size(), std::size(event.itemKeys)));
    for (size_t item = 0; item < event.count; ++item) {
        if (!copyToField(event.itemKeys[item], itemKeys[item])) {
            return false;
        }
    }
    return send(*this, key, event);
}

// The offset is taken apart, since the record holds its x and y as separate fields.
bool LCCFunc::ScrollPanel(Key key, BYTE index, tagPoint offset) {
    return sendFields<EventScrollPanel>(*this, key, index, offset.x, offset.y);
}

bool LCCFunc::Arrange(Key key) {
    return send(*this, key, EventArrangeGui{});
}

// A failure leaves position as the caller set it, and so does GetScrollPosY.
bool LCCFunc::GetScrollPosX(Key key, FLOAT& position) {
    return askInto<EventGetScrollPosX>(*this, key, position);
}

bool LCCFunc::GetScrollPosY(Key key, FLOAT& position) {
    return askInto<EventGetScrollPosY>(*this, key, position);
}
