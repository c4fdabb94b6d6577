// The game's reading of a failed player act: the server's text carries message kinds. It is split at every "||"
// into items, and each item at its first "|" into a kind and a message. The kind decides whether the message opens
// a box, lights the go-store callout or is dropped; a text without any "|" is shown whole. Both roots and the site
// module show these replies, each through its own hint layer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CHint;

namespace TypedReplyKey {

// The callout that points at the store.
constexpr const char* kGoStoreBox = "KW_GOSTORE_MSGBOX";

}  // namespace TypedReplyKey

enum class TypedShowing {
    kMessageBox,
    kGoStore,
    kNothing,
};

struct TypedItem {
    std::string kind;
    std::string message;
};

struct TypedReply {
    // Only the items that had a "|", in the text's order.
    std::vector<TypedItem> items;
    // False when no item had one: the whole text is then shown. Not the same as no kind being known.
    bool anyBar = false;
};

TypedReply splitTypedReply(std::string_view text);
TypedShowing showingOfKind(std::string_view kind);

// Opens the boxes (default box, only an OK button) and the go-store callout that the text asks for, through a hint
// layer wired to the screen.
void showTypedReply(std::string_view text, std::string_view title, CHint& hint);
