// Picking a widget on the shrunken screen or choosing its row, finding bindings for records, and the commands of
// the panels.

#include "base/format.h"
#include "gui/config/binder/binder.h"
#include "gui/config/container/cfg_ui.h"
#include "gui/config/record/cfg.h"
#include "gui/editor/animation/ui_ani_board.h"
#include "gui/editor/animation/ui_ani_buttons.h"
#include "gui/editor/animation/ui_ani_menu.h"
#include "gui/editor/animation/ui_pickers.h"
#include "gui/editor/attributes/ui_cfg_board.h"
#include "gui/editor/kit/editor_commands.h"
#include "gui/editor/kit/ui_buttons.h"
#include "gui/editor/kit/ui_node.h"
#include "gui/editor/shell/ui_focus.h"
#include "gui/editor/shell/ui_pretty.h"
#include "gui/editor/shell/ui_tool_bar.h"
#include "gui/editor/tree/ui_tree.h"

namespace {

// This equals the 8 frames of waiting plus the 8 of movement with which ShowDuiTree brings a tree
// in.
constexpr UINT kTreeSwitchDelay = 16;
constexpr UINT kDuiSwitchDelay = 15;
// Agrees with the two decimals that writeDraggedOffsets prints; change both together.
constexpr int kOffsetDecimals = 2;

// The offset that an alignment code gives a widget at `start` of length `own` in a parent of length `parent`.
bool offsetByCode(int32_t code, float start, float own, float parent, float& offset) {
    // Codes 0 to 2 measure the widget's start, middle and end from the parent's start, 3 to 5
    // measure them from its middle, and 6 to 8 from its end. For a start of 120, a length of 100
    // and a parent of 300, code 0 gives 120, code 4 gives 120 - (300 - 100) / 2 = 20, and code 8
    // gives 120 - 200 = -80.
    switch (code) {
        case 0:
            offset = start;
            return true;
        case 1:
            offset = start + own / 2;
            return true;
        case 2:
            offset = start + own;
            return true;
        case 3:
            offset = start - parent / 2;
            return true;
        case 4:
            offset = start - (parent - own) / 2;
            return true;
        case 5:
            offset = start - (parent / 2 - own);
            return true;
        case 6:
            offset = start - parent;
            return true;
        case 7:
            offset = start - (parent - own / 2);
            return true;
        case 8:
            offset = start - (parent - own);
            return true;
        // An unknown code leaves the offset as the caller had it.
        default:
            return false;
    }
}

}  // namespace

// Picking by touch.

void uiPretty::OnMouseLButton(FLOAT /*x*/, FLOAT /*y*/, UINT state) {
    // While the frame can be dragged to animate a position, a click must not pick another widget.
    if (state != PressState::kClick || !focus_ || focus_->IsDragDrop()) {
        return;
    }
    std::vector<CBinder*> hits;
    FindBinderPointIn(GetRoot(), GetCursorPosX(), GetCursorPosY(), hits);
    // Parents stand before their children and earlier siblings before later ones, so the walk from
    // the back meets the innermost, latest widget first. With hits of root, panel and button, a
    // button of alpha 0 is passed over and the panel is chosen.
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) {
        GUI* widget = (*hit)->GetGui();
        if (widget && widget->IsRender() && widget->GetAlpha() != 0 && (*hit)->GetCfg()) {
            ChooseFocus((*hit)->GetCfg());
            return;
        }
    }
}

// Collects depth first the bindings whose widgets contain the point. Hits are appended, so the
// caller passes an empty list for a fresh search.
bool uiPretty::FindBinderPointIn(CBinder* binding, FLOAT x, FLOAT y, std::vector<CBinder*>& hits) {
    GUI* widget = binding ? binding->GetGui() : nullptr;
    // A widget that is not rendered cuts off its whole subtree.
    if (!widget || !widget->IsRender()) {
        return false;
    }
    if (widget->TestPointIn(x, y)) {
        hits.push_back(binding);
    }
    // Children are searched even when the parent misses the point, since a child may reach beyond
    // its parent.
    const CBinder::Bindings children = binding->GetChildren();
    for (CBinder* child : children) {
        FindBinderPointIn(child, x, y, hits);
    }
    // This speaks of the whole list, earlier hits included, which is why the recursion above
    // ignores the result.
    return !hits.empty();
}

// Choosing.

LONG uiPretty::ChooseFocus(CCfg* record) {
    // Finds the record's row and brings up the tree that holds it. The boards and the frame are
    // not set here; chooseFromTree does that when a tree reports kTreeRowChosen. The result is 1
    // whether or not a row was found.
    if (!record) {
        return 1;
    }
    if (tree_) {
        // The layout tree is asked first, so a record that has rows in both trees is chosen here
        // and the instance tree is not searched.
        if (uiNode* row = tree_->FindNodeWithKey(tree_->GetTreeIndex(), record)) {
            if (tree_->IsVisible()) {
                tree_->ChooseNode(tree_->GetTreeIndex(), row, 0);
            } else if (duiTree_ && duiTree_->IsVisible()) {
                // Clearing has to precede ChooseNode, because it wipes the focus state of both
                // trees and would undo the new choice.
                ClearFocus();
                ShowDuiTree(false, false);
                tree_->ChooseNode(tree_->GetTreeIndex(), row, kTreeSwitchDelay);
            } else if (aniMenu_ && aniMenu_->IsVisible()) {
                // Back in layout mode the layout tree shows.
                savedDuiMode_ = false;
                tree_->ChooseNode(tree_->GetTreeIndex(), row, 0);
            }
            return 1;
        }
    }
    // There is no instance tree when the layouts hold no instances.
    if (!duiTree_) {
        return 1;
    }
    for (int index = 0; index < duiTree_->GetTreeCount(); ++index) {
        uiNode* row = duiTree_->FindNodeWithKey(index, record);
        if (!row) {
            continue;
        }
        // In animation mode the layout tree is hidden as well. While the modes are changing both
        // can still be visible, and then this does not count as animating.
        const bool animating = aniMenu_ && aniMenu_->IsVisible() && !(tree_ && tree_->IsVisible());
        if (duiTree_->IsVisible() || animating) {
            if (animating) {
                // ShowAni(false) reads this to decide which tree comes back, so leaving animation
                // mode will show the instance tree with the row chosen here.
                savedDuiMode_ = true;
            }
            duiTree_->ChangeTree(index);
            duiTree_->ChooseNode(index, row, 0);
        } else if (tree_ && tree_->IsVisible()) {
            // The right tree is selected before the panel slides in, and the row is chosen last,
            // after the clearing.
            duiTree_->ChangeTree(index);
            ClearFocus();
            ShowDuiTree(true, false);
            duiTree_->ChooseNode(index, row, kDuiSwitchDelay);
        }
        return 1;
    }
    return 1;
}

// Takes the current choice out of the frame, both trees, the boards and the animation menu. Each
// panel may be missing, as buildTrees and the closing of the editor also call this.
LONG uiPretty::ClearFocus() {
    if (focus_) {
        focus_->SetFocus(nullptr);
    }
    // Clearing the key focus is refused by the widget base: null there changes nothing.
    SetKeyFocus(nullptr);
    for (uiTree* tree : {tree_, duiTree_}) {
        if (tree) {
            tree->ClearFocusState();
        }
    }
    if (cfgBoard_) {
        cfgBoard_->SetBoardWithBinder(nullptr, false);
    }
    if (aniBoard_) {
        aniBoard_->Reset();
        aniBoard_->SetCurBinder(nullptr);
    }
    if (aniMenu_) {
        aniMenu_->SetCurBinder(nullptr);
    }
    return 1;
}

// Carries a chosen row to the frame, the boards and the animation menu, or opens the instance's
// own tree when the row is an instance in the layout tree.
void uiPretty::chooseFromTree(HGUI tree, CCfg* record) {
    if (!record) {
        return;
    }
    if (cfgBoard_) {
        // What was created for the previous choice is released before FindBinder runs. The other
        // way round, the release could take away the binding just found; this way FindBinder can
        // create it again if the new record needs it.
        if (CBinder* shown = cfgBoard_->GetCurBinder(); shown && shown->GetCfg()) {
            AutoReleaseCfg(shown->GetCfg(), shown->GetCfgUI());
        }
    }
    // The same record chosen in the instance tree does not stop here and is edited like any other.
    if (tree == tree_ && record->IsDui()) {
        if (duiTree_) {
            duiTree_->AddTree(record);
            if (duiFold_) {
                duiFold_->BringToTop();
            }
            ClearFocus();
            ShowDuiTree(true, false);
        }
        return;
    }
    CBinder* binding = FindBinder(record);
    if (!binding) {
        return;
    }
    if (cfgBoard_) {
        cfgBoard_->SetBoardWithBinder(binding, false);
    }
    if (aniBoard_) {
        aniBoard_->SetCurBinder(binding);
    }
    if (focus_) {
        focus_->SetFocus(binding);
    }
    if (aniMenu_) {
        aniMenu_->SetCurBinder(binding);
    }
}

// Finding bindings.

CBinder* uiPretty::FindBinder(CCfg* record) {
    // Looks under the parent's binding by record, then by key, and as a last resort lets the
    // container create what is missing.
    CBinder* root = GetRoot();
    if (!record || !root) {
        return nullptr;
    }
    CBinder* found = nullptr;
    if (CCfg* parent = record->GetParentCfg()) {
        CBinder* parentBinding = root->GetCfg() == parent ? root : root->FindBinderFromChild(parent);
        if (parentBinding) {
            for (CBinder* child : parentBinding->GetChildren()) {
                // Comparing records comes before the search by key, since keys need not be unique.
                if (child->GetCfg() == record) {
                    found = child;
                    break;
                }
            }
            if (!found) {
                found = parentBinding->FindBinder(record->GetKey());
            }
        }
    } else {
        // A record without a parent is either the root's own or is sought below the root by its
        // key.
        found = root->GetCfg() == record ? root : root->FindBinder(record->GetKey());
    }
    if (!found && root->GetCfgUI()) {
        found = AutoCreateCfg(record, root->GetCfgUI());
    }
    // A key can name a widget of another record; only the record's own binding will do.
    return found && found->GetCfg() == record ? found : nullptr;
}

// Climbs from the record to the nearest ancestor, itself included, that is marked for automatic
// release and can be created, then looks the record up by key. For a button in a panel in a page,
// where just the page is marked, the page is created and the button is returned. Null if no
// ancestor qualifies or the key is not found afterwards.
CBinder* uiPretty::AutoCreateCfg(CCfg* record, CCfgUI* container) {
    if (!record || !container) {
        return nullptr;
    }
    for (CCfg* above = record; above; above = above->GetParentCfg()) {
        if (above->GetAutoRelease() && container->AutoCreateSelf(above->GetKey())) {
            return container->FindBinder(record->GetKey());
        }
    }
    return nullptr;
}

// Counterpart of AutoCreateCfg: climbs the same way and stops at the first ancestor that is
// released. False means that nothing was.
bool uiPretty::AutoReleaseCfg(CCfg* record, CCfgUI* container) {
    if (!record || !container) {
        return false;
    }
    for (CCfg* above = record; above; above = above->GetParentCfg()) {
        if (above->GetAutoRelease() && container->AutoReleaseSelf(above->GetKey())) {
            return true;
        }
    }
    return false;
}

// The walk goes on below a match, so instances nested in other instances are collected too. The
// result tells whether the map holds anything, even from an earlier call.
bool uiPretty::FindDuiCfg(CCfg* record, CfgMap& instances) {
    if (!record) {
        return false;
    }
    if (record->IsDui()) {
        instances.emplace(record->GetKey(), record);
    }
    for (CCfg* child : record->GetChildren()) {
        FindDuiCfg(child, instances);
    }
    return !instances.empty();
}

bool uiPretty::FindAllDuiCfg(const CfgMap& roots, CfgMap& instances) {
    for (const auto& [key, record] : roots) {
        FindDuiCfg(record, instances);
    }
    return !instances.empty();
}

// Works back from where the widget stands now to the offset attributes that its alignment would
// need. On false, offset.x may already have been written, as the horizontal code is handled first.
bool uiPretty::GetAttOffset(GUI* widget, tagPoint& offset) {
    const GUI* parent = widget ? widget->GetParent() : nullptr;
    if (!parent) {
        return false;
    }
    const Point start = widget->GetStartPos();
    if (!offsetByCode(static_cast<int32_t>(widget->GetHorAlign()), start.x, widget->GetGuiW(), parent->GetGuiW(),
                      offset.x)) {
        return false;
    }
    return offsetByCode(static_cast<int32_t>(widget->GetVerAlign()), start.y, widget->GetGuiH(), parent->GetGuiH(),
                        offset.y);
}

// Commands.

void uiPretty::writeDraggedOffsets(GUI* widget) {
    // The board fades out in animation mode; once it is no longer rendered, a drag leaves the
    // layout attributes alone.
    if (!widget || !cfgBoard_ || !cfgBoard_->IsRender()) {
        return;
    }
    tagPoint offset;
    GetAttOffset(widget, offset);
    uiCfgItem* x = cfgBoard_->GetOffsetXItem();
    uiCfgItem* y = cfgBoard_->GetOffsetYItem();
    if (!x || !y) {
        return;
    }
    // The numbers pass through the board's items so that CheckNumber can act on them, and what is
    // saved is the text read back afterwards. An offset of 12.3456 enters as 12.35.
    x->SetText(GetFormatString("%0.2f", static_cast<double>(offset.x)));
    y->SetText(GetFormatString("%0.2f", static_cast<double>(offset.y)));
    uiCfgBoard::CheckNumber(x, kOffsetDecimals);
    uiCfgBoard::CheckNumber(y, kOffsetDecimals);
    // A std::string must not be built from a null pointer, hence the empty fallback.
    const std::string xText = x->GetText() ? x->GetText() : "";
    const std::string yText = y->GetText() ? y->GetText() : "";
    cfgBoard_->SaveChange("OffsetX", xText, false);
    cfgBoard_->SaveChange("OffsetY", yText, false);
}

void uiPretty::refreshRow(CCfg* record) {
    if (!record || !tree_) {
        return;
    }
    if (uiNode* row = tree_->FindNodeWithKey(tree_->GetTreeIndex(), record)) {
        const std::string& caption = record->GetCaption();
        // A record without a caption is shown by its key.
        row->SetText(caption.empty() ? record->GetKey().c_str() : caption.c_str());
        row->Refresh();
    }
}

void uiPretty::toggleGameTouches() {
    // Capture gets the flag's value from before the flip. The first call passes FALSE and sets the
    // flag, so touches go past the editor; the second passes TRUE and clears it.
    SetCapture(ms_gameTouches ? TRUE : FALSE);
    ms_gameTouches = !ms_gameTouches;
    if (uiToolBar* bar = GetToolBar()) {
        bar->SetFold(true);
    }
}

void uiPretty::onAnimationMenuClick(HGUI button, CommandParam state) {
    if (!button || !aniMenu_) {
        return;
    }
    if (button == aniMenu_->GetBtnYesNo()) {
        if (aniBoard_) {
            aniBoard_->SetCurExtYesNo(state != 0);
        }
    } else if (button == aniMenu_->GetBtnYesNo2()) {
        if (focus_) {
            // The state is inverted here: a non-zero state switches horizontal dragging off, and
            // OnDragTest then holds x at its start. The next button does the same for y.
            focus_->SetHorScroll(state == 0);
        }
    } else if (button == aniMenu_->GetBtnYesNo3()) {
        if (focus_) {
            focus_->SetVerScroll(state == 0);
        }
    } else if (button == aniMenu_->GetBtnAnchor()) {
        uiAnchor* anchor = uiAnchor::GetAnchor();
        if (!anchor || !focus_) {
            return;
        }
        tagRect buttonArea;
        tagRect focusArea;
        button->GetWorldRectInScale(buttonArea);
        focus_->GetWorldRectInScale(focusArea);
        anchor->InitWithFocus(buttonArea, focusArea);
        anchor->BringToTop();
        // The anchor panel answers to the animation board, not to the editor.
        anchor->SetCallBack(aniBoard_);
        anchor->SetRender(TRUE);
    }
}

void uiPretty::onAnimationMenuCheck(uiNode* node, CommandParam state) {
    if (!aniMenu_ || !aniMenu_->GetCurBinder()) {
        return;
    }
    if (node && node == aniMenu_->GetBtnPos() && focus_) {
        // The position is animated by dragging the widget with its frame.
        focus_->SetCapture(state != 0 ? TRUE : FALSE);
        // Capture and dragging are switched together. While dragging is on, OnMouseLButton refuses
        // to pick.
        focus_->SetDragDrop(state != 0 ? TRUE : FALSE);
    }
    // Unchecking a row leaves the time line as it is. The row's text serves as the time line's
    // name.
    if (node && aniBoard_ && state != 0) {
        const char* name = node->GetText();
        aniBoard_->ShowTimeLine(name ? name : "");
    }
}

void uiPretty::OnChildDragStart(HGUI child) {
    // Drags of children other than the selection frame do not concern the animation board; the two
    // methods below filter likewise.
    if (child && child == focus_ && aniBoard_) {
        aniBoard_->OnFocusDragStart();
    }
}

void uiPretty::OnChildDragging(HGUI child) {
    if (child && child == focus_ && aniBoard_) {
        aniBoard_->OnFocusDragging();
    }
}

void uiPretty::OnChildDragDrop(HGUI child) {
    if (child && child == focus_ && aniBoard_) {
        aniBoard_->OnFocusDragDrop();
    }
}

LONG uiPretty::OnChildCommand(HGUI child, UINT cmd, CommandParam wparam, CommandParam lparam) {
    // The close command ends in RemoveSelf on this very editor, so the link stays in scope until
    // the switch is done.
    const GuiLink alive(this);
    switch (cmd) {
        case Command::kTreeRowChosen:
            if (child && (child == tree_ || child == duiTree_)) {
                chooseFromTree(child, reinterpret_cast<CCfg*>(lparam));
            }
            break;
        case Command::kEditorClick:
            if (child && child == toolBar_.get()) {
                switch (wparam) {
                    case uiToolBar::kClose:
                        ShowPretty(false, false);
                        break;
                    case uiToolBar::kSaveXml:
                        SaveXMLToGUI();
                        SaveXMLToANI();
                        break;
                    case uiToolBar::kSaveUpdate:
                        // Both saves write the animations too; they differ in whether the layout
                        // or the update of screen ms_XMLID is written.
                        SaveXMLToUUI(ms_XMLID);
                        SaveXMLToANI();
                        break;
                    case uiToolBar::kPlayGame:
                        toggleGameTouches();
                        break;
                    default:
                        break;
                }
            } else if (child && child == duiFold_) {
                ClearFocus();
                ShowDuiTree(false, false);
            } else if (child && child == layoutTab_) {
                ShowAni(false);
            } else if (child && child == aniTab_) {
                ShowAni(true);
            } else if (child && child == aniMenu_) {
                onAnimationMenuClick(reinterpret_cast<HGUI>(lparam), wparam);
            }
            break;
        case Command::kEditorCheck:
            if (child && child == aniMenu_) {
                // The menu may report a control that is not a uiNode. The cast then gives null,
                // which onAnimationMenuCheck passes over.
                onAnimationMenuCheck(dynamic_cast<uiNode*>(reinterpret_cast<GUI*>(lparam)), wparam);
            }
            break;
        case Command::kLayoutChanged:
            // This command runs both ways: a dragged frame writes the widget's offsets into the
            // board, and a change on the board lays the frame over the widget again.
            if (child && child == focus_) {
                writeDraggedOffsets(reinterpret_cast<GUI*>(wparam));
            } else if (child && child == cfgBoard_ && focus_) {
                focus_->ApplyFocus();
            }
            break;
        case Command::kChangesCommitted:
            if (child && child == cfgBoard_) {
                refreshRow(reinterpret_cast<CCfg*>(wparam));
            }
            break;
        default:
            break;
    }
    return 0;
}
