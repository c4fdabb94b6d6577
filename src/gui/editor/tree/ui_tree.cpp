/*
 * Shows layout records as trees of rows, one scrolling list per root record, with one list chosen
 * at a time and an optional slider to switch between them. A row with a record is held in several
 * places at once: the list's flat order, the parent and child links between rows, and the records_
 * map. Building, adding, moving and deleting must keep these in step, and ArrangeTree then
 * computes positions from the links and fold states. Clicks on rows come back through
 * OnChildCommand, which reports the chosen record to the owner. Structure edits work on the
 * current tree.
 */
#include "gui/editor/tree/ui_tree.h"

#include <algorithm>

#include "base/format.h"
#include "gui/bindings/widgets/browse.h"
#include "gui/config/controls/ui_bm_text.h"
#include "gui/config/record/cfg.h"
#include "gui/core/animation/gui_animation.h"
#include "gui/core/widget/gui_link.h"
#include "gui/editor/kit/editor_commands.h"
#include "gui/editor/kit/kit_drawing.h"
#include "gui/editor/kit/ui_node.h"
#include "gui/editor/kit/ui_slider.h"
#include "gui/editor/tree/ui_tree_tool.h"

DEFINE_RUNTIME_CLASS(uiTree, uiDrawCrop);

namespace {

constexpr LONG kSelectorWidth = 18;
constexpr UINT kMoveFrames = 15;
constexpr DWORD kBackground = 0xFF3D3D3D;
constexpr DWORD kTemplateText = 0xFFFFE5A5;
constexpr UINT kScrollSizeStyle = 1;
constexpr CommandParam kPartMask = 0xFF;

// A record's label: its caption, or its key while it has none.
std::string labelOf(const CCfg& record) {
    return record.GetCaption().empty() ? record.GetKey() : record.GetCaption();
}

// Renumbers a whole subtree after a move: a row put at depth 1 gives its children 2 and theirs 3.
// The last-depth flag of each row stays as it was.
void setDepthBelow(uiNode& row, BYTE depth) {
    row.SetDepth(depth, row.IsLastDepth());
    for (uiNode* child : row.childNodes()) {
        setDepthBelow(*child, static_cast<BYTE>(depth + 1));
    }
}

// Puts the row into the list's order next to the anchor, behind it or in front of it; at the end without one.
void placeInOrder(uiBrowse& list, GUI* row, const GUI* anchor, bool after) {
    std::vector<GUI*> items;
    list.GetGuis(items);
    // The row leaves the list before the anchor is looked up, so it cannot appear twice and the
    // found position stays valid. From A, B, C, placing C behind A gives A, C, B.
    std::erase(items, row);
    auto at = std::find(items.begin(), items.end(), anchor);
    if (at != items.end() && after) {
        ++at;
    }
    items.insert(at, row);
    list.ClearGuiVector();
    for (GUI* item : items) {
        list.InsertGuiVector(item);
    }
}

void eraseChild(uiNode* parent, const uiNode* row) {
    if (parent) {
        std::erase(parent->childNodes(), row);
    }
}

}  // namespace

uiTree::~uiTree() = default;

// Building.

BOOL uiTree::Create(LPCSTR caption, LONG w, LONG h, const RootMap& roots, CCfg* first, HGUI parent) {
    // Needs at least one root and works once: a tree that already holds lists refuses to build
    // again.
    if (roots.empty() || !trees_.empty()) {
        return FALSE;
    }
    const BOOL created = uiDrawCrop::Create(caption, w, h, parent, nullptr);
    if (!created) {
        return FALSE;
    }
    for (const auto& [key, record] : roots) {
        if (!record) {
            continue;
        }
        // The count so far is the index this record's tree is about to get. Null records were
        // skipped above, so it can be lower than the record's place in the map.
        if (record == first) {
            toShow_ = static_cast<int>(trees_.size());
        }
        // A failed build ends the loop, but the trees built before it stay usable.
        if (!buildTree(record)) {
            break;
        }
    }
    ChangeTree(toShow_);
    // Made after the trees, because it needs one part per tree: part i stands for trees_[i] and
    // carries its caption.
    auto* selector = new uiSlider();
    if (selector->Create("uiSlider", kSelectorWidth, h, nullptr, nullptr)) {
        AppendChild(selector, static_cast<float>(w - kSelectorWidth), 0);
        selector->SetParts(GetTreeCount(), static_cast<BYTE>(std::max(toShow_, 0)));
        selector->FocusPart(toShow_);
        for (int i = 0; i < GetTreeCount(); ++i) {
            if (uiBMText* label = selector->GetPartText(i)) {
                label->SetText(trees_[i]->caption.c_str());
            }
        }
        selector_ = selector;
    } else {
        selector->RemoveSelf(TRUE);
    }
    drawBackground();
    return created;
}

// Starts without any tree and makes no selector; the trees come later through AddTree.
BOOL uiTree::Create(LPCSTR caption, LONG w, LONG h, HGUI parent) {
    const BOOL created = uiDrawCrop::Create(caption, w, h, parent, nullptr);
    if (created) {
        drawBackground();
    }
    return created;
}

void uiTree::drawBackground() {
    Clear();
    fillControl(*this, kBackground, EditorLook::kBorder);
}

uiBrowse* uiTree::makeList() {
    auto* list = new uiBrowse();
    if (!list->Create("uiPanel", static_cast<LONG>(GetGuiW()), static_cast<LONG>(GetGuiH()), nullptr, nullptr)) {
        // The list has no parent until AppendChild, so a failed one has to remove itself here. The
        // same holds for the filler and the rows below.
        list->RemoveSelf(TRUE);
        return nullptr;
    }
    AppendChild(list, 0, 0);
    list->SetAutoScroll(TRUE);
    list->SetScrollSizeStyle(kScrollSizeStyle);
    list->EnableScrollHor(FALSE);
    list->EnableScrollVer(TRUE);
    list->SetAdjustMove(FALSE);
    list->SetVertical(TRUE);
    list->SetDistanceX(GetGuiW());
    list->SetDistanceY(kRowHeight);
    return list;
}

// The filler covers the space below the last row when the rows are shorter than the tree. It stays
// hidden until ArrangeTree gives it a size and a place.
uiNode* uiTree::makeFiller(uiBrowse& list) {
    auto* filler = new uiNode();
    if (!filler->Create("uiDrawCtrl", static_cast<LONG>(GetGuiW()), static_cast<LONG>(GetGuiH()), nullptr, nullptr)) {
        filler->RemoveSelf(TRUE);
        return nullptr;
    }
    list.AppendChild(filler, 0, 0);
    filler->SetCapture(FALSE);
    filler->SetVisible(FALSE);
    filler->SetDown_Up_BorderColor(EditorLook::kReleasedFill, EditorLook::kReleasedFill, EditorLook::kBorder);
    return filler;
}

uiNode* uiTree::makeRow(uiBrowse& list, const std::string& text, float y) {
    auto* row = new uiNode();
    if (!row->Create("uiNode", static_cast<LONG>(GetGuiW()), static_cast<LONG>(kRowHeight), nullptr, nullptr)) {
        row->RemoveSelf(TRUE);
        return nullptr;
    }
    list.AppendChild(row, 0, y);
    row->SetCapture(FALSE);
    // The list is the row's parent, but the tree is its owner, so that the row's clicks and long
    // presses arrive in this class's OnChildCommand.
    row->SetOwner(this);
    row->SetText(text.c_str());
    return row;
}

bool uiTree::buildTree(CCfg* record) {
    auto tree = std::make_unique<RootAtr>();
    tree->root = record;
    tree->caption = labelOf(*record);
    tree->list = makeList();
    if (!tree->list) {
        return false;
    }
    tree->rootRow = CreateNodeWithCfg(nullptr, tree->list, record, 0, true);
    tree->filler = makeFiller(*tree->list);
    if (!tree->filler) {
        return false;
    }
    tree->list->Arrange();
    // The tree is stored before it is arranged, because ArrangeTree looks it up by index.
    trees_.push_back(std::move(tree));
    ArrangeTree(GetTreeCount() - 1, true);
    return true;
}

uiNode* uiTree::CreateNodeWithCfg(uiNode* parentRow, uiBrowse* list, CCfg* record, BYTE depth, bool topLevel) {
    if (!record || !list) {
        return nullptr;
    }
    // A template instance below the top is a single row named by its template key, and its own
    // records get no rows. At the top level the same record is opened up like any other.
    const bool instance = record->IsDui() && !topLevel;
    uiNode* row = makeRow(*list, instance ? record->GetDuiKey() : labelOf(*record), 0);
    if (!row) {
        return nullptr;
    }
    // The row enters the list before its children are made, so the flat order is the reading
    // order: a parent, then its whole subtree, then its next sibling.
    list->InsertGuiVector(row);
    row->SetParentNode(parentRow);
    row->SetUserData(record);
    // The user data is a plain address for comparing; this entry is what RecordOf asks for the
    // record itself.
    records_[row] = record;
    if (instance) {
        row->SetFold_UnFold_TextColor(kTemplateText, EditorLook::kDimText);
        row->SetDepth(depth, true);
        return row;
    }
    row->SetDepth(depth, record->GetChildren().empty());
    for (CCfg* child : record->GetChildren()) {
        // A child whose row could not be made is left out, and its siblings are still built.
        if (uiNode* childRow = CreateNodeWithCfg(row, list, child, static_cast<BYTE>(depth + 1), false)) {
            row->childNodes().push_back(childRow);
        }
    }
    return row;
}

BOOL uiTree::ReleaseNodeWithCfg(uiNode* row, uiBrowse* list) {
    if (!row || !list) {
        return FALSE;
    }
    // Children are released before their parent, from a copy of the links. The row is not taken
    // out of its own parent's links here; DelNode does that beforehand.
    const std::vector<uiNode*> children = row->childNodes();
    for (uiNode* child : children) {
        ReleaseNodeWithCfg(child, list);
    }
    list->EraseGuiVector(row);
    // Every plain pointer to the row that this class keeps outside the row links is dropped before
    // the row goes.
    forget(row);
    row->RemoveSelf(TRUE);
    return TRUE;
}

void uiTree::forget(uiNode* row) {
    records_.erase(row);
    // A pending row left behind would block ChangeTree for good, as it refuses to switch while one
    // is set.
    if (pending_ == row) {
        pending_ = nullptr;
    }
    for (const auto& tree : trees_) {
        if (tree->rootRow == row) {
            // Without a root row ArrangeTree returns early instead of walking released rows.
            tree->rootRow = nullptr;
        }
    }
}

BOOL uiTree::AddTree(CCfg* record) {
    if (!record) {
        return FALSE;
    }
    for (int i = 0; i < GetTreeCount(); ++i) {
        // A record that already has a tree is brought to the front rather than built twice.
        if (trees_[i]->root == record) {
            toShow_ = i;
            ChangeTree(i);
            return TRUE;
        }
    }
    if (!buildTree(record)) {
        return FALSE;
    }
    toShow_ = GetTreeCount() - 1;
    ChangeTree(toShow_);
    return TRUE;
}

BOOL uiTree::AddTree(const std::vector<std::string>& texts) {
    if (texts.empty()) {
        return FALSE;
    }
    auto tree = std::make_unique<RootAtr>();
    tree->list = makeList();
    if (!tree->list) {
        return FALSE;
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        // These rows get neither records nor links, so their positions are set here: ArrangeTree
        // skips a tree without a root row.
        if (uiNode* row = makeRow(*tree->list, texts[i], kRowHeight * static_cast<float>(i))) {
            tree->list->InsertGuiVector(row);
        }
    }
    tree->filler = makeFiller(*tree->list);
    // The list is never lower than the tree. With rows of 20 and a tree of 300, ten texts give 300
    // and twenty give 400.
    tree->list->SetSize(static_cast<LONG>(GetGuiW()),
                        static_cast<LONG>(std::max(kRowHeight * static_cast<float>(texts.size()), GetGuiH())));
    trees_.push_back(std::move(tree));
    ChangeTree(GetTreeCount() - 1);
    return TRUE;
}

const uiTree::RootAtr* uiTree::GetTree(int index) const {
    // Any index may be asked for; one out of range gives null, which callers rely on when there is
    // no current tree.
    return index >= 0 && index < GetTreeCount() ? trees_[index].get() : nullptr;
}

void uiTree::ChangeTree(int index) {
    // While a delayed choice is pending the tree must not change, because the choice is finished
    // with current_ as its index.
    if (index < 0 || index >= GetTreeCount() || pending_ || index == current_) {
        return;
    }
    current_ = index;
    // Marks in the tree being left are not cleared now; the next row click does that in
    // OnChildCommand.
    treeChanged_ = true;
    for (int i = 0; i < GetTreeCount(); ++i) {
        if (trees_[i]->list) {
            trees_[i]->list->SetVisible(i == current_ ? TRUE : FALSE);
        }
    }
}

// Rows.

std::vector<uiNode*> uiTree::rowsOf(int index) const {
    std::vector<uiNode*> rows;
    const RootAtr* tree = GetTree(index);
    if (!tree || !tree->list) {
        return rows;
    }
    std::vector<GUI*> items;
    tree->list->GetGuis(items);
    for (GUI* item : items) {
        // The filler is a uiNode too, so the cast alone would let it through as a row. The result
        // keeps the list's order.
        if (auto* row = dynamic_cast<uiNode*>(item); row && row != tree->filler) {
            rows.push_back(row);
        }
    }
    return rows;
}

CCfg* uiTree::RecordOf(const uiNode* row) const {
    // Null has two meanings here: the row never had a record, or its record is gone. Callers that
    // must tell them apart also ask records_.contains.
    const auto found = records_.find(row);
    return found == records_.end() ? nullptr : found->second.get();
}

uiNode* uiTree::FindNodeWithKey(int index, const CCfg* record) const {
    for (uiNode* row : rowsOf(index)) {
        // Compares addresses and never reads the record. The records_ test keeps out text rows,
        // whose user data was not set to a record.
        if (records_.contains(row) && row->GetUserData() == record) {
            return row;
        }
    }
    return nullptr;
}

BOOL uiTree::AddNode(CCfg* record) {
    const std::vector<uiNode*> rows = rowsOf(current_);
    if (!record || rows.empty()) {
        return FALSE;
    }
    // The last checked row is the reference, or the first row when none is checked. The new row
    // becomes its sibling at the same depth.
    size_t reference = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->IsCheck()) {
            reference = i;
        }
    }
    uiNode* marked = rows[reference];
    uiBrowse* list = trees_[current_]->list;
    uiNode* row = makeRow(*list, record->GetKey(), kRowHeight * static_cast<float>(reference));
    if (!row) {
        return FALSE;
    }
    placeInOrder(*list, row, marked, true);
    row->SetUserData(record);
    records_[row] = record;
    row->SetDepth(marked->GetDepth(), true);
    if (uiNode* parent = marked->GetParentNode()) {
        row->SetParentNode(parent);
        auto& siblings = parent->childNodes();
        // The marked row is sure to be found, because building, adding and moving set the parent
        // and the child link together. Without a hit the + 1 would step past the end.
        siblings.insert(std::find(siblings.begin(), siblings.end(), marked) + 1, row);
    }
    ArrangeTree(current_, true);
    return TRUE;
}

BOOL uiTree::AddNode(const std::string& text) {
    const RootAtr* tree = GetTree(current_);
    if (text.empty() || !tree || !tree->list) {
        return FALSE;
    }
    // The row count gives the next free line: with four rows present the new one starts at four
    // row heights.
    const auto count = static_cast<float>(rowsOf(current_).size());
    uiNode* row = makeRow(*tree->list, text, kRowHeight * count);
    if (!row) {
        return FALSE;
    }
    tree->list->InsertGuiVector(row);
    return TRUE;
}

BOOL uiTree::DelNode(const CCfg* record) {
    const RootAtr* tree = GetTree(current_);
    if (!record || !tree || rowsOf(current_).empty()) {
        return FALSE;
    }
    if (uiNode* row = FindNodeWithKey(current_, record)) {
        // The link from the parent goes first, so that ArrangeTree does not walk into a released
        // row. A record without a row changes nothing and still answers TRUE.
        eraseChild(row->GetParentNode(), row);
        ReleaseNodeWithCfg(row, tree->list);
        ArrangeTree(current_, true);
    }
    return TRUE;
}

const CCfg* uiTree::GetLastCfg(const CCfg* record) {
    // Follows the last child downwards: if A holds B and C, and C holds D, the answer for A is D.
    // A record without children is its own answer.
    while (record && !record->GetChildren().empty()) {
        record = record->GetChildren().back();
    }
    return record;
}

BOOL uiTree::BringToNode(const CCfg* moved, const CCfg* target, bool after) {
    const RootAtr* tree = GetTree(current_);
    if (!moved || !target || !tree || rowsOf(current_).empty()) {
        return FALSE;
    }
    // Into its own subtree the row would become its own ancestor.
    for (const CCfg* above = target->GetParentCfg(); above; above = above->GetParentCfg()) {
        if (above == moved) {
            return FALSE;
        }
    }
    uiNode* row = FindNodeWithKey(current_, moved);
    uiNode* targetRow = FindNodeWithKey(current_, target);
    // A template instance is one row: its records below have none.
    const CCfg* last = GetLastCfg(target);
    uiNode* lastRow = FindNodeWithKey(current_, last);
    // If the target's last child is an instance holding X, the search starts at X, finds no row
    // and climbs to the instance, whose row ends the subtree.
    while (!lastRow && last && last != target) {
        last = last->GetParentCfg();
        lastRow = FindNodeWithKey(current_, last);
    }
    if (!row || !targetRow || !lastRow || row == targetRow) {
        return TRUE;
    }
    eraseChild(row->GetParentNode(), row);
    // Behind the target means behind its whole subtree, hence the anchor lastRow; in front of it,
    // the target's own row is the anchor.
    placeInOrder(*tree->list, row, after ? lastRow : targetRow, after);
    setDepthBelow(*row, targetRow->GetDepth());
    uiNode* parent = targetRow->GetParentNode();
    row->SetParentNode(parent);
    if (parent) {
        auto& siblings = parent->childNodes();
        // The position is looked up after the row has left its old parent, which may be the same
        // one. Moving A behind C in A, B, C searches B, C and gives B, C, A.
        siblings.insert(std::find(siblings.begin(), siblings.end(), targetRow) + (after ? 1 : 0), row);
    }
    ArrangeTree(current_, false);
    return TRUE;
}

BOOL uiTree::ChooseNode(int index, uiNode* row, UINT delayFrames) {
    if (!row) {
        return FALSE;
    }
    // A delayed choice plays a hold animation on the row first. Its end arrives in OnChildCommand
    // as kAniPlayFinish, which calls this method again without a delay.
    if (delayFrames > 0) {
        row->StopAni(FALSE);
        GUIAnimation* hold = GUIAnimation::GetAnimationByKey(GetFormatString("GA1_A255Tm0_A255Tm%u", delayFrames));
        if (hold) {
            hold->SetFinishVisible(true);
            row->ReStartAni(hold);
        }
        pending_ = row;
        return TRUE;
    }
    // The click may release the tree's rows: keep hold of the row.
    const GuiLink alive(row);
    row->Click(false);
    // Looked up after the click, since the click may have changed the trees as well.
    const RootAtr* tree = GetTree(index);
    if (alive && tree && tree->list) {
        // The list moves up by the row's own offset to bring the row to the top: a row at 240 asks
        // for a list position of -240.
        Point top(tree->list->GetStartPosX(), -row->GetStartPosY());
        tree->list->AdjustSize(top);
        tree->list->SetStartPos(top);
    }
    return TRUE;
}

// Marks.

void uiTree::SetFocusState(LPCSTR text, bool check) {
    for (uiNode* row : rowsOf(current_)) {
        // Both texts are tested for null before the comparison, as a string_view must not be built
        // from null. Among rows with equal texts the first one alone is marked.
        if (text && row->GetText() && std::string_view(row->GetText()) == text) {
            row->SetCheck(check);
            return;
        }
    }
}

void uiTree::ClearFocusState() {
    for (int i = 0; i < GetTreeCount(); ++i) {
        ClearFocusStateInIndex(i);
    }
}

void uiTree::ClearFocusStateInIndex(int index) {
    for (uiNode* row : rowsOf(index)) {
        row->SetCheck(false);
    }
}

void uiTree::FocusCurCfgTree(const CCfg* record) {
    for (int i = 0; i < GetTreeCount(); ++i) {
        // Goes through the selector, whose parts share the trees' indices, and does nothing
        // without one.
        if (trees_[i]->root == record && selector_) {
            selector_->FocusPart(i);
        }
    }
}

void uiTree::ShowTreeBack(bool hide) {
    // Passing true hides the current list and the selector, leaving the bare background; false
    // brings them back.
    if (const RootAtr* tree = GetTree(current_); tree && tree->list) {
        tree->list->SetVisible(hide ? FALSE : TRUE);
    }
    if (selector_) {
        selector_->SetVisible(hide ? FALSE : TRUE);
    }
}

// Arranging.

float uiTree::CalNodeSize(uiNode* row, float y) const {
    // Returns the y just below the row's visible subtree. An unfolded root with two children
    // counts three rows when one child is folded, however many that one holds.
    if (!row) {
        return y;
    }
    y += kRowHeight;
    if (!row->IsFoldState()) {
        for (uiNode* child : row->childNodes()) {
            y = CalNodeSize(child, y);
        }
    }
    return y;
}

void uiTree::ArrangeTree(int index, bool immediate) {
    const RootAtr* tree = GetTree(index);
    if (!tree || !tree->list || !tree->rootRow) {
        return;
    }
    float content = CalNodeSize(tree->rootRow, 0);
    const float height = GetGuiH();
    const auto width = static_cast<LONG>(tree->list->GetGuiW());
    if (tree->filler) {
        // With a tree of 300 and rows filling 120, the filler takes the 180 from y 120 down and
        // the list is kept at 300.
        if (content < height) {
            tree->filler->SetVisible(TRUE);
            tree->filler->SetSize(width, static_cast<LONG>(height - content));
            tree->filler->SetStartPos(0, content);
            tree->filler->Refresh();
        } else {
            tree->filler->SetVisible(FALSE);
        }
    }
    content = std::max(content, height);
    tree->list->SetSize(width, static_cast<LONG>(content));
    ArrangeNode(tree->rootRow, 0, immediate);
}

float uiTree::ArrangeNode(uiNode* row, float y, bool immediate) {
    if (!row) {
        return y;
    }
    if (immediate) {
        row->StopAction(Command::kMoveFinish);
        // Any running slide is stopped first, or it would carry the row away from the place set
        // here.
        row->SetStartPos(0, y);
    } else if (row->GetStartPos() != Point(0, y)) {
        row->StopAction(Command::kMoveFinish);
        row->AutoSlowDownMoveTo(0, y, kMoveFrames, 0, 0);
    }
    const float below = y + kRowHeight;
    if (row->IsFoldState()) {
        for (uiNode* child : row->childNodes()) {
            // Folding a row folds its unfolded descendants as well, so opening it again shows one
            // level.
            if (child->GetFoldState() & uiNode::kUnfolded) {
                child->SetFoldState(uiNode::kFolded);
            }
            // The returned y is dropped on purpose: hidden children all share the line below the
            // row and take up no height.
            ArrangeNode(child, below, immediate);
            child->SetVisible(FALSE);
        }
        return below;
    }
    float next = below;
    for (uiNode* child : row->childNodes()) {
        next = ArrangeNode(child, next, immediate);
        child->SetVisible(TRUE);
    }
    return next;
}

// Commands.

void uiTree::openTreeTool(uiNode& row) {
    uiTreeTool* tool = uiTreeTool::GetTreeTool();
    if (!tool) {
        return;
    }
    const Point at = row.GetWorldPos();
    // Opens to the right of the row, centred on it: a row at 100 with height 20 and a tool of
    // height 60 give y 80.
    float x = at.x + row.GetGuiW();
    float y = at.y + row.GetGuiH() / 2 - tool->GetGuiH() / 2;
    if (const GUI* parent = tool->GetParent()) {
        // The inner max keeps the upper bound from going below zero, which std::clamp does not
        // allow. A tool wider than its parent lands at 0.
        x = std::clamp(x, 0.0F, std::max(0.0F, parent->GetGuiW() - tool->GetGuiW()));
        y = std::clamp(y, 0.0F, std::max(0.0F, parent->GetGuiH() - tool->GetGuiH()));
    }
    tool->SetWorldPos(x, y);
    tool->BringToTop();
    tool->SetRender(TRUE);
    // The tool is obtained through a static call, so the receiver is set at each opening to send
    // its commands to this tree's one.
    tool->SetCallBack(toolCallBack_);
    tool->SetFold(false);
}

LONG uiTree::OnChildCommand(HGUI child, UINT cmd, CommandParam wparam, CommandParam lparam) {
    if (cmd == Command::kSliderPart && child == selector_) {
        // The part index is the low byte of the parameter: 0x0102 selects part 2.
        ChangeTree(static_cast<int>(wparam & kPartMask));
        return 0;
    }
    auto* row = dynamic_cast<uiNode*>(child);
    if (!row) {
        return 0;
    }
    const GuiLink alive(row);
    switch (cmd) {
        case Command::kEditorClick: {
            if (lparam == 0) {
                ArrangeTree(current_, false);
            }
            if (treeChanged_) {
                treeChanged_ = false;
                for (int i = 0; i < GetTreeCount(); ++i) {
                    if (i != current_) {
                        ClearFocusStateInIndex(i);
                    }
                }
            }
            const bool recordRow = records_.contains(row);
            CCfg* record = RecordOf(row);
            // A text row is reported with a null record, but a row whose record has gone is not
            // reported, so that the owner does not take it for a text row.
            if (alive && (!recordRow || record)) {
                SendChildCommand(Command::kTreeRowChosen, reinterpret_cast<CommandParam>(row->GetText()),
                                 reinterpret_cast<CommandParam>(record));
            }
            break;
        }
        case Command::kAniPlayFinish:
            if (row == pending_) {
                // Cleared before the click, because ChangeTree would refuse any switch the click
                // leads to.
                pending_ = nullptr;
                ChooseNode(current_, row, 0);
            }
            break;
        case Command::kEditorLongPress:
            if (lparam == 1) {
                openTreeTool(*row);
            }
            break;
        default:
            break;
    }
    return 0;
}
