/*
 * Builds message boxes and defines the stream operators of the framework records that carry texts.
 * Each operator hands the record, its size and its text fields to writeWithTexts or readWithTexts,
 * and both operators of a pair must name the same fields in the same order. A record without
 * operators here has no texts, and its body is the record itself.
 */
#include "table/protocol/framework_messages.h"

#include "base/charset.h"
#include "base/text.h"

// A record's size bounds its body, so peers rely on it.
static_assert(sizeof(msgMessageBox) == 339);
static_assert(sizeof(msgTableData) == 16);
static_assert(sizeof(msgPlayerItem) == 129);
static_assert(sizeof(msgPlayerData) == 322);
static_assert(sizeof(msgPlayerDataEx) == 9);
static_assert(sizeof(msgPlayerEnter) == 9);
static_assert(sizeof(msgPlayerLeave) == 72);
static_assert(sizeof(msgPlayerStart) == 12);
static_assert(sizeof(msgPlayerTimer) == 20);
static_assert(sizeof(msgStarted) == 4);
static_assert(sizeof(msgEnding) == 4);
static_assert(sizeof(msgQueryAction) == 24);
static_assert(sizeof(msgReplyActionSetup) == 8);
static_assert(sizeof(msgVideoLoginData) == 110);
static_assert(sizeof(msgVideoID) == 13);
static_assert(sizeof(msgAdUrl) == 257);
static_assert(sizeof(msgBtnToRoom) == 1024);
static_assert(sizeof(msgTalkMsg) == 15);
static_assert(sizeof(msgFpHead) == 4);

void msgMessageBox::setText(std::string_view gbText) {
    // At 254 bytes the length prefix still takes one byte, so a full box is 19 bytes of numbers,
    // 64 of title and 255 of text: 338 of the 339 allowed. A text of 255 bytes would need a
    // three-byte prefix and reach 341.
    copyToField(text, cutGb2312(gbText, kMaxTextBytes));
}

msgMessageBox makeSystemHint(std::string_view utf8Text, uint32_t color, uint8_t method) {
    // The converter refuses a very long text. No character shrinks to less than half, so this much fills the box.
    constexpr size_t kEnoughUtf8Bytes = 2 * sizeof(msgMessageBox::text);
    msgMessageBox box{.method = method, .color = static_cast<int32_t>(color)};
    copyToField(box.title, utf8ToGb2312("【系统提示】"));
    // Cut twice, in two encodings: to 512 bytes of UTF-8 before converting, then to 254 of GB2312
    // in setText. Of three-byte Chinese characters the first cut leaves 170, which become 340
    // bytes, and the second leaves 127.
    box.setText(utf8ToGb2312(cutUtf8(utf8Text, kEnoughUtf8Bytes)));
    return box;
}

bostream& operator<<(bostream& out, const msgMessageBox& record) {
    return writeWithTexts(out, &record, sizeof record, {record.title, record.text});
}

bistream& operator>>(bistream& in, msgMessageBox& record) {
    return readWithTexts(in, &record, sizeof record, {record.title, record.text});
}

bostream& operator<<(bostream& out, const msgPlayerItem& record) {
    return writeWithTexts(out, &record, sizeof record, {record.ids, record.widths});
}

bistream& operator>>(bistream& in, msgPlayerItem& record) {
    return readWithTexts(in, &record, sizeof record, {record.ids, record.widths});
}

bostream& operator<<(bostream& out, const msgPlayerData& record) {
    // ipName lies apart from the other two texts, behind 103 bytes of numbers, but it belongs in
    // the same list.
    return writeWithTexts(out, &record, sizeof record, {record.nickName, record.platformNumber, record.ipName});
}

bistream& operator>>(bistream& in, msgPlayerData& record) {
    return readWithTexts(in, &record, sizeof record, {record.nickName, record.platformNumber, record.ipName});
}

bostream& operator<<(bostream& out, const msgPlayerLeave& record) {
    return writeWithTexts(out, &record, sizeof record, {record.reason});
}

bistream& operator>>(bistream& in, msgPlayerLeave& record) {
    return readWithTexts(in, &record, sizeof record, {record.reason});
}

bostream& operator<<(bostream& out, const msgVideoLoginData& record) {
    return writeWithTexts(out, &record, sizeof record, {record.address, record.userName, record.password});
}

bistream& operator>>(bistream& in, msgVideoLoginData& record) {
    return readWithTexts(in, &record, sizeof record, {record.address, record.userName, record.password});
}

bostream& operator<<(bostream& out, const msgAdUrl& record) {
    return writeWithTexts(out, &record, sizeof record, {record.address});
}

bistream& operator>>(bistream& in, msgAdUrl& record) {
    return readWithTexts(in, &record, sizeof record, {record.address});
}

bostream& operator<<(bostream& out, const msgBtnToRoom& record) {
    // The record is one text: 1021 bytes and their three-byte prefix fill its 1024 exactly.
    return writeWithTexts(out, &record, sizeof record, {record.text});
}

bistream& operator>>(bistream& in, msgBtnToRoom& record) {
    return readWithTexts(in, &record, sizeof record, {record.text});
}
