/*
 * Turns a server's reply text into boxes and the go-store callout. The text is split into items,
 * each item's kind is looked up in a table, and the result decides what the hint layer shows.
 * Whether any item had a bar is kept apart from the items' kinds, because it alone decides if the
 * text is shown raw.
 */
#include "app/variants/typed_replies.h"

#include <algorithm>
#include <array>

#include "base/base_func.h"
#include "lobby/services/hint.h"

namespace {

constexpr std::string_view kItemSeparator = "||";
constexpr char kKindSeparator = '|';

struct KindRow {
    std::string_view kind;
    TypedShowing showing;
};

// A new kind needs a row here, or its messages are dropped without a sign.
constexpr auto kKinds = std::to_array<KindRow>({
    {"HINT", TypedShowing::kMessageBox},
    {"RESU", TypedShowing::kMessageBox},
    {"PROG", TypedShowing::kMessageBox},
    {"SUGG", TypedShowing::kMessageBox},
    {"SYST", TypedShowing::kMessageBox},
    {"FEXG", TypedShowing::kMessageBox},
    {"FCGR", TypedShowing::kMessageBox},
    {"ADVE", TypedShowing::kMessageBox},
    {"FULL", TypedShowing::kMessageBox},
    {"DOWN", TypedShowing::kMessageBox},
    {"BYCD", TypedShowing::kMessageBox},
    {"MLSH", TypedShowing::kMessageBox},
    {"TPUP", TypedShowing::kGoStore},
});

}  // namespace

// "HINT|Full||TPUP|Low" gives the items HINT with "Full" and TPUP with "Low".
TypedReply splitTypedReply(std::string_view text) {
    CBaseFunc::Texts pieces;
    CBaseFunc::stovs(text, kItemSeparator, pieces);
    TypedReply reply;
    for (const std::string& piece : pieces) {
        // Only the first bar divides, so "HINT|a|b" keeps "a|b" as its message.
        const size_t bar = piece.find(kKindSeparator);
        if (bar == std::string::npos) {
            continue;
        }
        reply.anyBar = true;
        reply.items.push_back({piece.substr(0, bar), piece.substr(bar + 1)});
    }
    return reply;
}

TypedShowing showingOfKind(std::string_view kind) {
    // Kinds are compared exactly, so "hint" or "HINT " finds no row.
    const auto* row =
        std::find_if(kKinds.begin(), kKinds.end(), [kind](const KindRow& each) { return each.kind == kind; });
    return row == kKinds.end() ? TypedShowing::kNothing : row->showing;
}

void showTypedReply(std::string_view text, std::string_view title, CHint& hint) {
    const TypedReply reply = splitTypedReply(text);
    // "Try later" is shown whole, while "ABCD|x" has a bar but an unknown kind and shows nothing.
    if (!reply.anyBar) {
        hint.ShowMessageBox(title, text, 1, 0, nullptr);
        return;
    }
    // Items are shown in the text's order, and one reply may ask for several boxes as well as the
    // callout.
    for (const TypedItem& item : reply.items) {
        switch (showingOfKind(item.kind)) {
            case TypedShowing::kMessageBox:
                hint.ShowMessageBox(title, item.message, 1, 0, nullptr);
                break;
            case TypedShowing::kGoStore:
                // The callout carries no text from the reply, so this item's message is not shown.
                hint.SetRender(TypedReplyKey::kGoStoreBox, TRUE);
                break;
            case TypedShowing::kNothing:
                break;
        }
    }
}
