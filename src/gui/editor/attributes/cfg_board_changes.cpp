// The attribute board's change tracking: edits take effect at once, and are either reverted when another widget is
// picked or committed as one entry of the edit history.

#include "base/format.h"
#include "gui/config/binder/binder.h"
#include "gui/config/record/cfg.h"
#include "gui/editor/attributes/ui_cfg_board.h"
#include "gui/editor/history/ui_history.h"
#include "gui/editor/kit/ui_node.h"

namespace {

constexpr char kKey[] = "Key";
constexpr char kFixSize[] = "FixSize";
constexpr char kPair[] = "%0.0f,%0.0f";

// The attributes that the files hold as one pair, and the names by which the board edits their halves.
enum Pair { kOffset, kStartOffset, kEndOffset, kSize, kPairCount };

struct PairNames {
    const char* whole;
    const char* x;
    const char* y;
};

constexpr PairNames kPairs[kPairCount] = {
    {"Offset", "OffsetX", "OffsetY"},
    {"StartOffset", "StartOffsetX", "StartOffsetY"},
    {"EndOffset", "EndOffsetX", "EndOffsetY"},
    {"Size", "SizeW", "SizeH"},
};

int pairOf(const std::string& name) {
    for (int pair = 0; pair < kPairCount; ++pair) {
        const PairNames& names = kPairs[pair];
        if (name == names.whole || name == names.x || name == names.y) {
            return pair;
        }
    }
    // Stands for no pair; it is one past the last index of the pair tables and must be tested
    // before indexing them.
    return kPairCount;
}

std::string pairText(float x, float y) {
    // Halves are rounded to whole numbers: 12.6 and 3 give "13,3".
    return formatText(kPair, static_cast<double>(x), static_cast<double>(y));
}

}  // namespace

void uiCfgBoard::SaveChange(const std::string& name, const std::string& value, bool restoring) {
    CBinder* binding = binding_.get();
    CCfg* edited = record();
    CLCFG* store = edited ? edited->GetLpCfg() : nullptr;
    const CfgRows::Row* row = CfgRows::findRow(name);
    if (!binding || !store || !row) {
        return;
    }
    // The value itself decides, not its rounded display: 0.35 shown as "0.3" is no "0.3".
    if (CfgRows::readsAsCurrent(*row, *store, value)) {
        return;
    }
    if (!restoring) {
        // The old text must be taken before the write below. emplace keeps the first one, so after
        // edits from 1 to 2 to 3 a revert still goes back to 1, while newValues_ holds the latest.
        oldValues_.emplace(name, CfgRows::exactText(*row, *store));
    }
    CfgRows::writeText(*row, *store, value);
    newValues_[name] = value;
    // Applying an attribute can end this board, so no member may be touched afterwards until the
    // link has been tested.
    const GuiLink alive(this);
    binding->UpdateAttribute(CfgRows::appliedName(*row), true);
    if (!alive || restoring) {
        return;
    }
    // Both pointers lead into the caller's strings; a receiver that needs the text later has to
    // copy it.
    SendChildCommand(Command::kRowCommitted, reinterpret_cast<CommandParam>(name.c_str()),
                     reinterpret_cast<CommandParam>(value.c_str()));
    if (GUI* button = saveButton_.get(); button && !button->IsVisible()) {
        button->SetVisible(TRUE);
    }
}

void uiCfgBoard::Reset() {
    if (GUI* button = saveButton_.get()) {
        button->SetVisible(FALSE);
    }
    // Applying an old value runs code outside this loop, so the loop walks a copy that such code
    // cannot change.
    const std::map<std::string, std::string> old = oldValues_;
    for (const auto& [name, value] : old) {
        SaveChange(name, value, true);
    }
    oldValues_.clear();
    // Must follow the loop, since restoring also enters the old values in newValues_.
    newValues_.clear();
}

bool uiCfgBoard::SaveCfgChange() {
    CCfg* committed = record();
    uiHistory* history = uiHistory::GetHistory();
    if (!binding_.get() || !history) {
        return false;
    }
    // The files still know the record by the key it had before this commit.
    const auto renamed = oldValues_.find(kKey);
    const std::string keyInFiles = renamed != oldValues_.end() ? renamed->second : std::string();
    const bool wasRenamed = renamed != oldValues_.end();
    // From here on a Reset can no longer revert these edits. Clearing invalidates the iterator, so
    // the key and the flag were copied out before.
    oldValues_.clear();
    if (!committed) {
        return true;
    }
    THistory entry;
    const std::string currentKey = committed->GetKey();
    // After a rename from "a" to "b" the entry is described under "a", and the record then gets
    // "b" back. The new key travels among the entry's attributes, as an edited value like others.
    if (wasRenamed) {
        committed->SetKey(keyInFiles);
    }
    EditHistory::DescribeRecord(committed, entry);
    committed->SetKey(currentKey);
    entry.kind = HistoryKind::kAttribute;
    entry.after = 0;
    TransCfgBoardAttsMap(entry.attributes, committed);
    history->PushHistory(std::move(entry));
    SendChildCommand(Command::kChangesCommitted, reinterpret_cast<CommandParam>(committed), 0);
    return true;
}

bool uiCfgBoard::TransCfgBoardAttsMap(std::map<std::string, std::string>& out, CCfg* record) const {
    if (!binding_.get() || !record) {
        return false;
    }
    bool marked[kPairCount] = {};
    for (const auto& [name, value] : newValues_) {
        const int pair = pairOf(name);
        if (pair != kPairCount) {
            // Turning the fixed size on is recorded through the Size pair instead of under its own
            // name; turning it off is recorded by name.
            marked[pair] = true;
        } else if (name == kFixSize && record->GetFixSize()) {
            marked[kSize] = true;
        } else {
            out.emplace(name, value);
        }
    }
    // Both halves come from the record, not from the edits: changing OffsetX to 5 while OffsetY is
    // 7 yields Offset "5,7".
    if (marked[kOffset]) {
        out.emplace(kPairs[kOffset].whole, pairText(record->GetOffsetX(), record->GetOffsetY()));
    }
    // A fixed size and the start and end offsets exclude each other, so marks for the kind not in
    // force are dropped.
    if (record->GetFixSize()) {
        if (marked[kSize]) {
            out.emplace(kPairs[kSize].whole, pairText(record->GetSizeCX(), record->GetSizeCY()));
        }
    } else {
        if (marked[kStartOffset]) {
            out.emplace(kPairs[kStartOffset].whole, pairText(record->GetStartOffsetX(), record->GetStartOffsetY()));
        }
        if (marked[kEndOffset]) {
            out.emplace(kPairs[kEndOffset].whole, pairText(record->GetEndOffsetX(), record->GetEndOffsetY()));
        }
    }
    return true;
}
