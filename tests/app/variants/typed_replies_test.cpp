/*
 * Checks how a reply text is cut into pairs of kind and message, what each kind brings up, and
 * which boxes follow. The splitting cases compare one flattened string per reply, while the last
 * test hands showTypedReply a recording CHint and compares what it gathered.
 */
#include "app/variants/typed_replies.h"

#include <gtest/gtest.h>

#include "lobby/services/hint.h"

namespace {

// Items as "kind:message", joined by spaces.
std::string describe(const TypedReply& reply) {
    std::string text;
    for (const TypedItem& item : reply.items) {
        text += (text.empty() ? "" : " ") + item.kind + ":" + item.message;
    }
    return text;
}

struct SplitCase {
    const char* text;
    const char* items;
    bool anyBar;
};

TEST(TypedReplies, SplitsAtDoubleBarsThenAtTheFirstBar) {
    // A piece without a bar yields no item, and the double bars do not count for anyBar: "||"
    // gives nothing and false, while "|||" still holds a lone "|", an item with empty kind and
    // message, described as ":".
    const SplitCase kCases[] = {
        {"HINT|座位已满||TPUP|请充值", "HINT:座位已满 TPUP:请充值", true},
        {"FULL|房间已满||ABCD|x", "FULL:房间已满 ABCD:x", true},
        {"SYST|a|b", "SYST:a|b", true},
        {"人数已满", "", false},
        {"WXYZ|人数已满", "WXYZ:人数已满", true},
        {"|", ":", true},
        {"||", "", false},
        {"|||", ":", true},
        {"plain||HINT|x", "HINT:x", true},
        {"", "", false},
    };
    for (const SplitCase& each : kCases) {
        const TypedReply reply = splitTypedReply(each.text);
        EXPECT_EQ(describe(reply), each.items) << each.text;
        EXPECT_EQ(reply.anyBar, each.anyBar) << each.text;
    }
}

TEST(TypedReplies, KnowsTwelveBoxKindsAndTheGoStoreKind) {
    for (const char* kind :
         {"HINT", "RESU", "PROG", "SUGG", "SYST", "FEXG", "FCGR", "ADVE", "FULL", "DOWN", "BYCD", "MLSH"}) {
        EXPECT_EQ(showingOfKind(kind), TypedShowing::kMessageBox) << kind;
    }
    EXPECT_EQ(showingOfKind("TPUP"), TypedShowing::kGoStore);
    // Kinds match whole and by case, so a trailing space or a missing letter already means
    // kNothing.
    for (const char* kind : {"", "hint", "WXYZ", "HINT ", "TPU"}) {
        EXPECT_EQ(showingOfKind(kind), TypedShowing::kNothing) << kind;
    }
}

class RecordingHint : public CHint {
public:
    bool ShowMessageBox(Text title, Text text, BOOL onlyOk, int32_t notifyId, const char* boxKey, const char*,
                        const char*) override {
        // The suffix exposes arguments that a plain notice must leave alone: a notifyId or a
        // boxKey adds "/other" and breaks the comparison.
        boxes.push_back(std::string(title) + "/" + std::string(text) + (onlyOk ? "/ok" : "/two") +
                        (notifyId == 0 && !boxKey ? "" : "/other"));
        return true;
    }

    std::vector<std::string> boxes;
};

TEST(TypedReplies, OpensABoxForEachBoxKindOrOneForATextWithoutKinds) {
    // Without any bar the whole text goes into one box, even "||"; with a bar but no box kind, as
    // in "WXYZ|人数已满", no box opens.
    const struct {
        const char* text;
        std::vector<std::string> boxes;
    } kCases[] = {
        {"SYST|维护中||TPUP|请充值", {"系统提示/维护中/ok"}},
        {"HINT|一||RESU|二", {"系统提示/一/ok", "系统提示/二/ok"}},
        {"人数已满", {"系统提示/人数已满/ok"}},
        {"||", {"系统提示/||/ok"}},
        {"WXYZ|人数已满", {}},
        {"|", {}},
    };
    for (const auto& each : kCases) {
        RecordingHint hint;
        showTypedReply(each.text, "系统提示", hint);
        EXPECT_EQ(hint.boxes, each.boxes) << each.text;
    }
}

}  // namespace
