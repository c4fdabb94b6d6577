// The editor's life: starting and closing, its panels, and the moves between its modes.

#include "gui/editor/shell/ui_pretty.h"

#include "gui/config/binder/binder.h"
#include "gui/config/controls/ui_bm_text.h"
#include "gui/config/record/cfg.h"
#include "gui/editor/animation/ui_ani_board.h"
#include "gui/editor/animation/ui_ani_menu.h"
#include "gui/editor/animation/ui_msg_box.h"
#include "gui/editor/animation/ui_pickers.h"
#include "gui/editor/attributes/ui_cfg_board.h"
#include "gui/editor/history/ui_history.h"
#include "gui/editor/kit/ui_buttons.h"
#include "gui/editor/kit/ui_node.h"
#include "gui/editor/menus/ui_menu.h"
#include "gui/editor/resources/ui_res_board.h"
#include "gui/editor/shell/ui_focus.h"
#include "gui/editor/shell/ui_tool_bar.h"
#include "gui/editor/tree/ui_tree.h"

DEFINE_RUNTIME_CLASS(uiPretty, GUI);

namespace {

constexpr UINT kShowFrames = 15;
// A panel leaves in this time, and its successor waits as long before it moves in, so a change of
// panels takes 8 + 8 = 16 frames.
constexpr UINT kTreeFrames = 8;
constexpr UINT kModeFrames = 16;
// The tree takes a third of the width and the attribute board a third of the height, which leaves
// two thirds for the screen.
constexpr float kShrunk = 2.0F / 3;
// In animation mode the menu and the board take a twelfth each.
constexpr float kAnimationShrunk = 11.0F / 12;
constexpr LONG kToolBarWidth = 520;
constexpr LONG kToolBarHeight = 44;
// The width of the tool bar that stays in view when it is folded.
constexpr float kFoldedBar = 30;
constexpr LONG kFoldWidth = 18;
constexpr LONG kTabWidth = 30;
constexpr LONG kTabFontSize = 18;
constexpr DWORD kTabFolded = 0xFFFFE5A5;
constexpr DWORD kTabUnfolded = 0xFF8E8E8E;

// The one editor of the process. The link outlasts closing, which hides the editor without
// destroying it.
GuiLink& editorHolder() {
    static GuiLink link;
    return link;
}

// The trees slow down as they come and go; the panels of the modes move evenly.
enum class Pace { kEven, kSlowingDown };

void moveTo(GUI& panel, const Point& to, UINT frames, UINT delay, Pace pace) {
    // A move still under way would compete with the new one for the panel's position.
    panel.StopAction(Command::kMoveFinish);
    if (pace == Pace::kSlowingDown) {
        panel.AutoSlowDownMoveTo(to.x, to.y, frames, delay, 0);
    } else {
        panel.AutoMoveTo(to.x, to.y, frames, delay, 0);
    }
}

// Leaves to the point and then fades out, ending hidden.
void leave(GUI* panel, const Point& to, Pace pace = Pace::kEven) {
    if (panel) {
        moveTo(*panel, to, kTreeFrames, 0, pace);
        panel->AutoFaceOut(1, kTreeFrames, FALSE, TRUE, 0);
    }
}

// Comes back, undoing a fade that has not ended yet or has.
void enter(GUI* panel, const Point& to, Pace pace = Pace::kEven) {
    if (panel) {
        panel->StopAction(Command::kFadeFinish);
        panel->SetAlpha(255, FALSE);
        panel->SetVisible(TRUE);
        moveTo(*panel, to, kTreeFrames, kTreeFrames, pace);
    }
}

// Starts from the given point, not from where the panel stands; an immediate call goes straight to
// the end.
void slide(GUI& panel, const Point& from, const Point& to, bool immediate) {
    panel.StopAction(Command::kMoveFinish);
    if (immediate) {
        panel.SetStartPos(to);
        return;
    }
    panel.SetStartPos(from);
    panel.AutoMoveTo(to.x, to.y, kShowFrames, 0, 0);
}

}  // namespace

// Starting and closing.

uiPretty* uiPretty::GetPretty() {
    return static_cast<uiPretty*>(editorHolder().get());
}

// Creates the editor on first use and afterwards reuses it for the new screen. A widget without a
// parent is ignored, since the parent gives the editor its size and its place.
void uiPretty::StartPretty(CBinder* binding) {
    GUI* widget = binding ? binding->GetGui() : nullptr;
    GUI* parent = widget ? widget->GetParent() : nullptr;
    if (!parent) {
        return;
    }
    uiPretty* editor = GetPretty();
    if (!editor) {
        // Must be set before Create: createPanels measures the area through editedWidget, which
        // reads it.
        ms_pRootBinder = binding;
        editor = new uiPretty();
        editorHolder() = GuiLink(editor);
        editor->Create("uiPretty", static_cast<LONG>(parent->GetGuiW()), static_cast<LONG>(parent->GetGuiH()), nullptr,
                       binding);
        editor->ShowPretty(true, false);
        return;
    }
    // After closing, ms_pRootBinder is null, so reopening the same screen does not stop here.
    if (ms_pRootBinder.get() == binding && editor->IsRender()) {
        return;
    }
    ms_pRootBinder = binding;
    editor->SetRoot(binding);
    // The records of this moment: instances come and go with the screens.
    editor->buildTrees(*binding);
    if (editor->tree_ && binding->GetCfg()) {
        // buildTrees may have kept the trees of another screen, so the layout tree has to be
        // pointed at this one.
        editor->tree_->FocusCurCfgTree(binding->GetCfg());
    }
    editor->ShowPretty(true, false);
}

void uiPretty::RemovePretty() {
    // Hides the editor and keeps its panels; the next StartPretty shows them again.
    if (uiPretty* editor = GetPretty()) {
        editor->ShowPretty(false, false);
    }
}

uiPretty::~uiPretty() {
    // While the editor is open the bar hangs under the editor's parent, so it would not go away
    // along with the editor's children.
    if (GUI* bar = toolBar_.get(); bar && bar->GetParent() && bar->GetParent() != this) {
        bar->RemoveSelf(TRUE);
    }
    // The shared state is cleared if the link names this editor or nothing. If it names another
    // editor, that one still uses the state.
    if (editorHolder().get() == this || !editorHolder()) {
        editorHolder() = GuiLink();
        ms_pRootBinder = nullptr;
        // The next editor must measure the screen's own scale anew.
        ms_firstShow = true;
        ms_gameTouches = false;
        uiMenu::ClearMenuMap();
        uiMsgBox::ClearMsgBoxMap();
        uiScrollLine::ClearScrollLineMap();
        uiScrollCircle::ClearScrollCircleMap();
        uiAnchor::ClearAnchor();
    }
}

// Panels.

GUI* uiPretty::editedWidget() {
    // Null also when the widget has been detached, so callers may use the parent of the result
    // without a check.
    CBinder* edited = ms_pRootBinder.get();
    GUI* widget = edited ? edited->GetGui() : nullptr;
    return widget && widget->GetParent() ? widget : nullptr;
}

float uiPretty::areaWidth() const {
    // Measured on the parent, because the edited widget itself is being shrunk. Without one, the
    // editor's own size serves.
    const GUI* widget = editedWidget();
    return widget ? widget->GetParent()->GetGuiW() : GetGuiW();
}

float uiPretty::areaHeight() const {
    const GUI* widget = editedWidget();
    return widget ? widget->GetParent()->GetGuiH() : GetGuiH();
}

uiToolBar* uiPretty::GetToolBar() const {
    return static_cast<uiToolBar*>(toolBar_.get());
}

BOOL uiPretty::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) {
    if (!GUI::Create(caption, w, h, owner, param)) {
        return FALSE;
    }
    // The binding comes in as the untyped creation parameter. Without it the editor is created
    // bare, with no panels, and that counts as success.
    auto* binding = static_cast<CBinder*>(param);
    if (!binding) {
        return TRUE;
    }
    uiMenu::InitMenuMap(this);
    uiResBoard::InitResBoard(this);
    uiTreeTool::InitTreeTool(this);
    uiHistory::InitHistory(this);
    uiMsgBox::InitMsgBoxMap(this);
    uiAnchor::InitAnchor(this);
    SetRoot(binding);
    return createPanels(*binding) ? TRUE : FALSE;
}

// Leaves the member either null or pointing at a panel that was created. A failed panel is removed
// at once, and the caller gives up.
template <typename Panel>
static bool madeOrDropped(Panel*& member, Panel* made, bool created) {
    if (!created) {
        made->RemoveSelf(TRUE);
        member = nullptr;
        return false;
    }
    member = made;
    return true;
}

// Panels that exist are skipped, so a repeated call fills in what is missing; the trees are
// checked by buildTrees. The first failure ends the work and leaves the earlier panels in place.
bool uiPretty::createPanels(CBinder& binding) {
    const float w = areaWidth();
    const float h = areaHeight();
    if (!focus_) {
        auto* focus = new uiFocus();
        if (!madeOrDropped(focus_, focus, focus->Create("uiFocus", 0, 0, this, nullptr))) {
            return false;
        }
        AppendChild(focus_, 0, 0);
        // The frame lets touches through until the position row of the animation menu is checked.
        focus_->SetCapture(FALSE);
    }
    if (!buildTrees(binding)) {
        return false;
    }
    if (!cfgBoard_) {
        auto* board = new uiCfgBoard();
        const bool made = board->Create("uiCfgBoard", static_cast<LONG>(w), static_cast<LONG>(h / 3), this, nullptr);
        if (!madeOrDropped(cfgBoard_, board, made)) {
            return false;
        }
        // The lower third: for a height of 720 the board is 240 high and lies at 480.
        AppendChild(cfgBoard_, 0, h - h / 3);
    }
    if (!aniMenu_) {
        auto* menu = new uiAniMenu();
        const bool made = menu->Create("uiAniMenu", static_cast<LONG>(w / 12), static_cast<LONG>(h), this, nullptr);
        if (!madeOrDropped(aniMenu_, menu, made)) {
            return false;
        }
        // The menu waits beyond the left edge, as the animation board does below the bottom edge,
        // until ShowAni brings them in.
        AppendChild(aniMenu_, -w / 12, 0);
        aniMenu_->SetVisible(FALSE);
    }
    if (!aniBoard_) {
        auto* board = new uiAniBoard();
        const bool made = board->Create("uiAniBoard", static_cast<LONG>(w - w / 12), static_cast<LONG>(h / 12), this,
                                        nullptr) != FALSE;
        if (!madeOrDropped(aniBoard_, board, made)) {
            return false;
        }
        AppendChild(aniBoard_, w / 12, h);
        aniBoard_->SetVisible(FALSE);
        // These need the animation board, so they cannot be set up in Create with the other shared
        // panels.
        uiScrollLine::InitScrollLineMap(this, aniBoard_);
        uiScrollCircle::InitScrollCircleMap(this, aniBoard_);
    }
    if (!toolBar_) {
        auto* bar = new uiToolBar();
        if (!bar->Create("uiToolBar", kToolBarWidth, kToolBarHeight, this, nullptr)) {
            bar->RemoveSelf(TRUE);
            return false;
        }
        // Kept with the editor while it is closed; it lies beside the editor while it is open.
        AppendChild(bar, w, 0);
        bar->SetVisible(FALSE);
        toolBar_ = GuiLink(bar);
    }
    if (!layoutTab_) {
        // Four characters of size 18 fill the 72 of this label in one row. The other tab swaps the
        // sides, so that its 20 holds one character per line and the text runs downwards.
        layoutTab_ = makeTab(0, h - h / 12, static_cast<LONG>(w / 12), static_cast<LONG>(h / 12), "界面编辑", {72, 20});
        if (!layoutTab_) {
            return false;
        }
        layoutTab_->SetCheck(true);
        layoutTab_->SetVisible(FALSE);
    }
    if (!aniTab_) {
        aniTab_ = makeTab(0, h - h / 3, kTabWidth, static_cast<LONG>(h / 3), "动画编辑", {20, 72});
        if (!aniTab_) {
            return false;
        }
    }
    return true;
}

// Rebuilds both trees from the records that exist now, or keeps the present ones if those records
// are unchanged. Either way the layout tree is the current one afterwards and duiMode_ is false.
bool uiPretty::buildTrees(CBinder& binding) {
    const float w = areaWidth();
    const float h = areaHeight();
    const auto treeWidth = static_cast<LONG>(w / 3);
    const auto treeHeight = static_cast<LONG>(h - h / 3);
    CfgMap roots;
    for (const auto& [key, record] : CLCFG::ms_RootCfgMap) {
        roots.emplace(key, record.get());
    }
    CfgMap instances;
    FindAllDuiCfg(roots, instances);
    if (tree_ && treesShow(roots, instances)) {
        // Nothing came or went since they were built: they are the trees of this moment.
        ShowDuiTree(false, true);
        ClearFocus();
        return true;
    }
    treeRecords_.clear();
    // treesShow compares in this same order, roots first and then instances.
    for (const CfgMap* records : {&roots, &instances}) {
        for (const auto& [key, record] : *records) {
            treeRecords_.emplace_back(record, record);
        }
    }
    // Pointers to the members, so that the members themselves become null.
    for (uiTree** old : {&tree_, &duiTree_}) {
        if (*old) {
            (*old)->RemoveSelf(TRUE);
            *old = nullptr;
        }
    }
    // The fold button was a child of the instance tree and went with it; just the pointer is left
    // to clear.
    duiFold_ = nullptr;
    duiMode_ = false;
    savedDuiMode_ = false;

    auto* tree = new uiTree();
    if (!madeOrDropped(tree_, tree, tree->Create("uiTree", treeWidth, treeHeight, roots, binding.GetCfg(), this))) {
        return false;
    }
    AppendChild(tree_, 0, 0);
    tree_->SetToolCallBack(this);

    // Without instances duiTree_ and duiFold_ stay null, which the other methods allow for.
    if (instances.empty()) {
        return true;
    }
    auto* duiTree = new uiTree();
    const bool made =
        duiTree->Create("uiDuiTree", treeWidth, treeHeight, instances, instances.begin()->second, this) != FALSE;
    if (!madeOrDropped(duiTree_, duiTree, made)) {
        return false;
    }
    AppendChild(duiTree_, -w / 3, 0);
    duiTree_->SetVisible(FALSE);
    auto* fold = new uiBtnFold();
    if (!madeOrDropped(duiFold_, fold, fold->Create("BtnFold", kFoldWidth, treeHeight, this, nullptr) != FALSE)) {
        return false;
    }
    // Along the tree's right edge: a tree 426 wide has the button at 426 - 18 = 408.
    duiTree_->AppendChild(duiFold_, static_cast<float>(treeWidth - kFoldWidth), 0);
    duiFold_->SetDirection(uiBtnFold::kLeft);
    // The button's parent is the tree, but its clicks are handled in the editor's OnChildCommand.
    duiFold_->SetOwner(this);
    return true;
}

bool uiPretty::treesShow(const CfgMap& roots, const CfgMap& instances) const {
    // Equal sizes are also what keeps the iterator below from running past the end.
    if (treeRecords_.size() != roots.size() + instances.size()) {
        return false;
    }
    auto built = treeRecords_.begin();
    for (const CfgMap* records : {&roots, &instances}) {
        for (const auto& [key, record] : *records) {
            // An address alone could be taken over by a new record after the old one has gone, so
            // the second half of the pair must still yield the record too.
            if (built->first != record || built->second.get() != record) {
                return false;
            }
            ++built;
        }
    }
    return true;
}

// Makes a checkable tab with a centred label and appends it to the editor, or returns null with
// nothing left behind.
uiNode* uiPretty::makeTab(float x, float y, LONG w, LONG h, LPCSTR text, const tagSize& label) {
    auto* tab = new uiNode();
    if (!tab->Create("BtnCfgBoard", w, h, this, nullptr)) {
        tab->RemoveSelf(TRUE);
        return nullptr;
    }
    AppendChild(tab, x, y);
    tab->SetOwner(this);
    tab->SetText(text);
    if (uiBMText* caption = tab->GetLPText()) {
        caption->SetFontSize(kTabFontSize);
        caption->SetEndEllipsis(FALSE);
        caption->SetDimensions(label);
        caption->SetHorzLayout(TextLayout::kCenter);
        caption->SetReference(tab, HOR_ALIGN::kCenterCenter, VER_ALIGN::kCenterCenter, Point(0, 0));
    }
    tab->SetFold_UnFold_TextColor(kTabFolded, kTabUnfolded);
    tab->EnableCheck();
    return tab;
}

// Showing and hiding.

void uiPretty::ShowPretty(bool show, bool immediate) {
    GUI* root = editedWidget();
    if (!root) {
        return;
    }
    GUI* parent = root->GetParent();
    const float w = parent->GetGuiW();
    const float h = parent->GetGuiH();
    // Measured once, before the editor has scaled the screen; a later reading could take the
    // shrunken scale for the real one.
    if (ms_firstShow) {
        ms_firstShow = false;
        rootScaleX_ = root->GetScaleX();
        rootScaleY_ = root->GetScaleY();
        // Half of what the parent's size, divided by the scale, exceeds the parent. A width of
        // 1200 at scale 0.8 gives 1200 * 0.25 / 2 = 150, and scale 1 gives 0.
        rootOffsetX_ = w * (1 / rootScaleX_ - 1) / 2;
        rootOffsetY_ = h * (1 / rootScaleY_ - 1) / 2;
    }
    uiToolBar* bar = GetToolBar();
    if (!show) {
        const GuiLink alive(this);
        // This needs editedWidget, so it has to run while ms_pRootBinder is still set.
        ShowDuiTree(false, true);
        ClearFocus();
        SetVisible(FALSE);
        if (bar) {
            bar->SetVisible(FALSE);
            // FALSE detaches the bar where the destructor's TRUE is for good. It goes back under
            // the editor once the editor itself has been taken out.
            bar->RemoveSelf(FALSE);
        }
        RemoveSelf(FALSE);
        if (bar) {
            AppendChild(bar, w, 0);
            bar->SetVisible(FALSE);
        }
        if (uiTreeTool* tool = uiTreeTool::GetTreeTool()) {
            tool->Reset();
        }
        if (uiHistory* history = uiHistory::GetHistory()) {
            // Closing does not save: a save command has to run before this reset.
            history->Reset();
        }
        if (!immediate) {
            root->AutoScaleTo(kShowFrames, rootScaleX_, rootScaleY_, 0, 0);
            root->AutoMoveTo(-rootOffsetX_, -rootOffsetY_, kShowFrames, 0, 0);
        }
        ms_pRootBinder = nullptr;
        return;
    }
    parent->AppendChild(this, 0, 0);
    SetVisible(TRUE);
    // Shrinking to 2/3 about the middle leaves a sixth free on each side. A shift of w/6 right and
    // h/6 up gathers that into the left third for the tree and the lower third for the board.
    const Point shrunk(w / 6 - rootOffsetX_, -h / 6 - rootOffsetY_);
    if (immediate) {
        root->SetStartPos(shrunk);
    } else {
        root->AutoScaleTo(kShowFrames, kShrunk * rootScaleX_, kShrunk * rootScaleY_, 0, 0);
        root->AutoMoveTo(shrunk.x, shrunk.y, kShowFrames, 0, 0);
    }
    if (uiTree* tree = duiMode_ ? duiTree_ : tree_) {
        slide(*tree, Point(-w / 3, 0), Point(0, 0), immediate);
    }
    if (cfgBoard_) {
        slide(*cfgBoard_, Point(0, h), Point(0, 2 * h / 3), immediate);
    }
    if (bar) {
        // The unfolded bar ends at the right edge and stands on the attribute board: in an area of
        // 1280 by 720 it lies at (760, 436).
        const Point unfolded(w - static_cast<float>(kToolBarWidth), 2 * h / 3 - static_cast<float>(kToolBarHeight));
        parent->AppendChild(bar, unfolded.x, unfolded.y);
        bar->InitStartPos();
        // The bar lies under the editor's parent, yet its clicks must come to the editor.
        bar->SetOwner(this);
        bar->SetVisible(TRUE);
        // An unfolded bar folds itself from its full place. One that is folded already slides in
        // from beyond the right edge, after the other panels have arrived.
        if (!bar->IsFold()) {
            bar->SetFold(true);
        } else {
            const Point folded(w - kFoldedBar, unfolded.y);
            bar->StopAction(Command::kMoveFinish);
            if (immediate) {
                bar->SetStartPos(folded);
            } else {
                bar->SetStartPos(w, unfolded.y);
                bar->AutoMoveTo(folded.x, folded.y, kShowFrames, kShowFrames, 0);
            }
        }
        bar->BringToTop();
    }
    if (focus_) {
        // The frame would lag behind the screen while that moves, so it is laid again afterwards.
        focus_->HideAndDelayApplyFocus(static_cast<int32_t>(kShowFrames));
    }
}

void uiPretty::ShowDuiTree(bool on, bool immediate) {
    GUI* root = editedWidget();
    if (!root) {
        return;
    }
    const float w = root->GetParent()->GetGuiW();
    // Set before the trees are looked at, so the mode changes even if the tree to come is missing.
    duiMode_ = on;
    uiTree* going = on ? tree_ : duiTree_;
    uiTree* coming = on ? duiTree_ : tree_;
    const Point away(-w / 3, 0);
    if (going) {
        if (immediate) {
            going->StopAction(Command::kMoveFinish);
            going->SetStartPos(away);
            going->SetVisible(FALSE);
        } else {
            leave(going, away, Pace::kSlowingDown);
        }
    }
    if (!coming) {
        return;
    }
    if (immediate) {
        // A fade begun by leave would go on and hide the tree again, so it is stopped and the
        // alpha restored.
        coming->StopAction(Command::kFadeFinish);
        coming->SetAlpha(255, FALSE);
        coming->SetVisible(TRUE);
        coming->StopAction(Command::kMoveFinish);
        coming->SetStartPos(0, 0);
    } else {
        enter(coming, Point(0, 0), Pace::kSlowingDown);
    }
}

void uiPretty::ShowAni(bool on) {
    GUI* root = editedWidget();
    if (!root) {
        return;
    }
    const float w = root->GetParent()->GetGuiW();
    const float h = root->GetParent()->GetGuiH();
    const GuiLink alive(this);
    if (focus_) {
        focus_->HideAndDelayApplyFocus(static_cast<int32_t>(kModeFrames));
    }
    if (on) {
        // Remembers which tree was in use. ChooseFocus may change this during animation mode, and
        // the way back then switches trees.
        savedDuiMode_ = duiMode_;
    } else if (savedDuiMode_ != duiMode_) {
        ShowDuiTree(savedDuiMode_, true);
        if (uiTree* shown = duiMode_ ? duiTree_ : tree_) {
            // The immediate switch put the tree in its final place; it goes back outside so that
            // enter can slide it in.
            shown->SetStartPos(-w / 3, 0);
        }
    }
    const float scale = on ? kAnimationShrunk : kShrunk;
    // Half of the share that shrinking frees: (1 - 11/12) / 2 = 1/24 and (1 - 2/3) / 2 = 1/6.
    const float share = on ? 24 : 6;
    root->AutoScaleTo(kModeFrames, scale * rootScaleX_, scale * rootScaleY_, 0, 0);
    root->AutoMoveTo(w / share - rootOffsetX_, -h / share - rootOffsetY_, kModeFrames, 0, 0);
    // Read after the possible switch above, which changes duiMode_.
    uiTree* tree = duiMode_ ? duiTree_ : tree_;
    uiToolBar* bar = GetToolBar();
    const float barY = 2 * h / 3 - static_cast<float>(kToolBarHeight);
    if (on) {
        leave(tree, Point(-w / 3, 0));
        enter(aniMenu_, Point(0, 0));
        if (cfgBoard_) {
            cfgBoard_->Reset();
        }
        leave(cfgBoard_, Point(0, h));
        if (aniBoard_) {
            aniBoard_->ApplyBinder();
        }
        enter(aniBoard_, Point(w / 12, 11 * h / 12));
        enter(layoutTab_, Point(0, 11 * h / 12));
        leave(aniTab_, Point(0, h));
        if (bar) {
            // In animation mode the bar goes out past the right edge, folded or not.
            moveTo(*bar, Point(w, barY), kShowFrames, 0, Pace::kEven);
        }
        return;
    }
    enter(tree, Point(0, 0));
    if (aniMenu_) {
        aniMenu_->HideAllControl();
    }
    leave(aniMenu_, Point(-w / 12, 0));
    if (cfgBoard_) {
        cfgBoard_->SetBoardWithBinder(cfgBoard_->GetCurBinder(), true);
    }
    enter(cfgBoard_, Point(0, 2 * h / 3));
    if (aniBoard_) {
        aniBoard_->Reset();
    }
    leave(aniBoard_, Point(w / 12, h));
    leave(layoutTab_, Point(0, h));
    enter(aniTab_, Point(0, 2 * h / 3));
    if (bar) {
        // The bar returns in the state it left: 30 of its width in view if folded, otherwise all
        // 520.
        const float x = bar->IsFold() ? w - kFoldedBar : w - static_cast<float>(kToolBarWidth);
        moveTo(*bar, Point(x, barY), kShowFrames, 0, Pace::kEven);
    }
}
