// The tree tool's structure commands: each changes the live layout, the layout tree and the edit history alike, on
// the binding chosen on the attribute board. The history replays the change in the file when the designer saves.

#include <algorithm>

#include "base/format.h"
#include "gui/config/binder/binder.h"
#include "gui/config/container/cfg_ui.h"
#include "gui/config/record/cfg.h"
#include "gui/editor/attributes/ui_cfg_board.h"
#include "gui/editor/history/ui_history.h"
#include "gui/editor/shell/ui_pretty.h"
#include "gui/editor/tree/ui_tree.h"

namespace {

constexpr char kNewNode[] = "新节点";
constexpr char kNewType[] = "Gui";
constexpr char kNoSize[] = "0,0";

// Numbers the keys of added nodes for the whole process, so that no two added nodes share a key.
int& newNodeCounter() {
    static int counter = 0;
    return counter;
}

THistory entryFor(const CCfg* record, int32_t kind) {
    THistory entry;
    EditHistory::DescribeRecord(record, entry);
    entry.kind = kind;
    return entry;
}

void push(THistory entry) {
    if (uiHistory* history = uiHistory::GetHistory()) {
        history->PushHistory(std::move(entry));
    }
}

// Whether the record is the other or lies inside it.
bool isWithin(const CCfg* record, const CCfg* other) {
    for (const CCfg* above = record; above; above = above->GetParentCfg()) {
        if (above == other) {
            return true;
        }
    }
    return false;
}

size_t positionIn(const CBinder::Bindings& siblings, const CBinder* binding) {
    return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), binding) - siblings.begin());
}

}  // namespace

void uiPretty::OnTreeToolCallBack(TreeToolBtn button, LPCSTR /*text*/) {
    CBinder* chosen = cfgBoard_ ? cfgBoard_->GetCurBinder() : nullptr;
    if (!tree_ || !chosen || !chosen->GetCfg()) {
        return;
    }
    const GuiLink alive(this);
    CBinder* parent = chosen->GetParent();
    switch (button) {
        case kTreeToolAdd:
            addNode(*chosen);
            break;
        case kTreeToolDelete:
            deleteNode(*chosen);
            break;
        case kTreeToolUp:
            if (parent) {
                const CBinder::Bindings& siblings = parent->GetChildren();
                const size_t at = positionIn(siblings, chosen);
                if (at > 0 && at < siblings.size()) {
                    moveNode(*chosen, *siblings[at - 1], false);
                }
            }
            break;
        case kTreeToolDown:
            if (parent) {
                const CBinder::Bindings& siblings = parent->GetChildren();
                const size_t at = positionIn(siblings, chosen);
                if (at + 1 < siblings.size()) {
                    moveNode(*chosen, *siblings[at + 1], true);
                }
            }
            break;
        case kTreeToolMoveHere:
            if (uiTreeTool* tool = uiTreeTool::GetTreeTool()) {
                CBinder* marked = tool->GetCacheBinder();
                tool->SetCacheBinder(nullptr);
                if (marked) {
                    moveNode(*marked, *chosen, true);
                }
            }
            break;
        case kTreeToolMark:
            if (uiTreeTool* tool = uiTreeTool::GetTreeTool()) {
                tool->SetCacheBinder(chosen);
            }
            break;
        default:
            break;
    }
}

void uiPretty::forgetAddedNodes() {
    newNodeCounter() = 0;
}

void uiPretty::addNode(CBinder& chosen) {
    CCfgUI* container = chosen.GetCfgUI();
    CBinder* parent = chosen.GetParent();
    if (!container || !parent) {
        return;
    }
    const std::string key = formatText("%s%d", kNewNode, newNodeCounter()++);
    // Taken before the append, which moves the chosen record's later siblings.
    THistory entry = entryFor(chosen.GetCfg(), HistoryKind::kAdd);
    CBinder* added = container->Append(kNewType, key, parent, &chosen);
    if (!added || !added->GetCfg()) {
        return;
    }
    tree_->AddNode(added->GetCfg());
    entry.attributes = {{"Type", kNewType}, {"Keyword", key}, {"Caption", key}, {"Size", kNoSize}};
    push(std::move(entry));
}

void uiPretty::deleteNode(CBinder& chosen) {
    CCfg* record = chosen.GetCfg();
    CCfgUI* container = chosen.GetCfgUI();
    // The screen's root cannot be released, and its entry would make the save delete the screen.
    if (!container || !chosen.GetParent() || &chosen == GetRoot() || !record->GetParentCfg()) {
        return;
    }
    push(entryFor(record, HistoryKind::kDelete));
    // A mark on the node or inside it would outlive what it marks.
    if (uiTreeTool* tool = uiTreeTool::GetTreeTool()) {
        CBinder* marked = tool->GetCacheBinder();
        if (marked && marked->GetCfg() && isWithin(marked->GetCfg(), record)) {
            tool->SetCacheBinder(nullptr);
        }
    }
    tree_->DelNode(record);
    container->Release(&chosen);
    ClearFocus();
}

void uiPretty::moveNode(CBinder& moved, CBinder& target, bool after) {
    CCfg* record = moved.GetCfg();
    CCfg* targetRecord = target.GetCfg();
    // Behind itself or into its own subtree there is nowhere to go.
    if (!record || !targetRecord || isWithin(targetRecord, record)) {
        return;
    }
    THistory entry = entryFor(record, HistoryKind::kMove);
    THistory targetEntry;
    EditHistory::DescribeRecord(targetRecord, targetEntry);
    entry.attributes[kMoveTargetAttribute] = targetEntry.key;
    entry.dui = targetEntry.dui;
    entry.after = after ? 1 : 0;
    // The keys are those from before the move, as the file has them when the entry is replayed.
    if (!moved.BringToBinder(&target, after)) {
        return;
    }
    push(std::move(entry));
    tree_->BringToNode(record, targetRecord, after);
}
