/*
 * Builds one hidden board from the known resource names and leads the user from group to resource
 * to preview to confirmation. ShowBoard slides in the group list; a row chosen there reaches
 * ShowSufTree through OnChildCommand, and a row of the resource list reaches ShowResView, which
 * sets selected_ and brings in the buttons. groupIndex_ ties each group name to its tree in the
 * resource list and is read both ways: name to tree when a group opens, tree to name when
 * selected_ is put together. Parts that could not be created stay null, so the methods test them
 * before use.
 */
#include "gui/editor/resources/ui_res_board.h"

#include <vector>

#include "gui/config/controls/ui_bm_text.h"
#include "gui/core/widget/commands.h"
#include "gui/core/widget/gui_helpers.h"
#include "gui/core/widget/gui_link.h"
#include "gui/editor/kit/editor_commands.h"
#include "gui/editor/kit/kit_drawing.h"
#include "gui/editor/kit/ui_draw_crop.h"
#include "gui/editor/kit/ui_node.h"
#include "gui/editor/tree/ui_tree.h"
#include "gui/editor/util/editor_text.h"

DEFINE_RUNTIME_CLASS(uiResBoard, uiDrawCtrl);

namespace {

constexpr LONG kListWidth = 200;
constexpr LONG kButtonWidth = 120;
constexpr LONG kButtonHeight = 32;
constexpr UINT kSlideFrames = 15;
constexpr DWORD kBackground = 0x88000000;
constexpr DWORD kViewBackground = 0xff3d3d3d;
constexpr char kWritableResources[] = "Resources";

// ShowBoard passes what follows the first dot of a name, so "face.png" gives "png" and counts as a
// picture file, while "Common.Button" gives "Button" and does not. The comparison is
// case-sensitive.
bool isBarePictureType(const std::string& resource) {
    return resource == "png" || resource == "jpg" || resource == "jpeg";
}

bool isOfferedFile(const std::string& name) {
    // The last dot counts here, so "a.b.png" is kept as a png. A name without a dot is dropped.
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        return false;
    }
    const std::string type = name.substr(dot + 1);
    return type == "xml" || isBarePictureType(type);
}

GuiLink& holder() {
    static GuiLink link;
    return link;
}

}  // namespace

void uiResBoard::InitResBoard(HGUI root) {
    if (holder() || !root) {
        return;
    }
    std::set<std::string> names;
    GUI::GetAllRes(names);
    auto* board = new uiResBoard();
    // Fails for an empty set of names, and then no board exists at all, even if the writable
    // folder holds pictures.
    if (!board->Create("ResBoard", static_cast<LONG>(root->GetGuiW()), static_cast<LONG>(root->GetGuiH()), names,
                       nullptr)) {
        board->RemoveSelf(TRUE);
        return;
    }
    root->AppendChild(board, 0, 0);
    board->SetVisible(FALSE);
    holder() = GuiLink(board);
}

uiResBoard* uiResBoard::shareResBoard() {
    return static_cast<uiResBoard*>(holder().get());
}

BOOL uiResBoard::Create(LPCSTR caption, LONG w, LONG h, const std::set<std::string>& names, HGUI owner) {
    if (names.empty()) {
        return FALSE;
    }
    const BOOL created = uiDrawCtrl::Create(caption, w, h, owner, nullptr);
    if (created) {
        // The lists have to exist first: CreatePictureList adds its group to them and does nothing
        // without them.
        CreateResList(names);
        CreatePictureList();
        Refresh();
    }
    return created;
}

uiTree* uiResBoard::makeList(float x) {
    auto* list = new uiTree();
    if (!list->Create("PreTree", kListWidth, static_cast<LONG>(GetGuiH()), nullptr)) {
        list->RemoveSelf(TRUE);
        return nullptr;
    }
    AppendChild(list, x, 0);
    return list;
}

// In whole pixels, so that the buttons stand on the preview's bottom edge.
LONG uiResBoard::previewHeight() const {
    return 2 * static_cast<LONG>(GetGuiH()) / 3;
}

// The buttons meet at the middle of the preview, confirm on the left.
Point uiResBoard::buttonPlace(bool confirm) const {
    // The preview is as wide as the board less both lists. For a board 1280 wide it is 880 with
    // its middle at 440; middle comes to 380, so confirm starts at 320 and clear at 440, where the
    // two meet.
    const LONG middle = (static_cast<LONG>(GetGuiW()) - 2 * kListWidth - kButtonWidth) / 2;
    constexpr float kHalfButton = static_cast<float>(kButtonWidth) / 2;
    return {static_cast<float>(middle) + (confirm ? -kHalfButton : kHalfButton),
            static_cast<float>(previewHeight() - kButtonHeight)};
}

uiNode* uiResBoard::makeButton(LPCSTR name, float x, float y, LPCSTR text) {
    uiNode* button = CreateTextButton(this, name, kButtonWidth, kButtonHeight, text);
    if (button) {
        button->SetStartPos(x, y);
    }
    return button;
}

void uiResBoard::CreateResList(const std::set<std::string>& names) {
    std::map<std::string, std::vector<std::string>> grouped;
    for (const std::string& name : names) {
        // Splits at the first dot only: "Common.Button.Up" becomes resource "Button.Up" of group
        // "Common". Names without a dot have no group and are left out.
        if (const size_t dot = name.find('.'); dot != std::string::npos) {
            grouped[name.substr(0, dot)].push_back(name.substr(dot + 1));
        }
    }
    std::vector<std::string> groupNames;
    groupNames.reserve(grouped.size());
    for (const auto& [group, resources] : grouped) {
        groupNames.push_back(group);
    }
    const float w = GetGuiW();
    const LONG viewHeight = previewHeight();
    // Each part is built only while its pointer is null, and the first failure ends the method,
    // leaving the later parts null.
    if (!viewArea_) {
        auto* area = new uiDrawCrop();
        if (!area->Create("ViewBack", static_cast<LONG>(w) - 2 * kListWidth, viewHeight, nullptr, nullptr)) {
            area->RemoveSelf(TRUE);
            return;
        }
        fillControl(*area, kViewBackground, EditorLook::kBorder);
        AppendChild(area, 0, 0);
        viewArea_ = area;
        // The view has no size of its own; it is the centre point of the preview to which
        // ShowResView attaches the animation.
        auto* view = new GUI();
        if (!view->Create("ResView", 0, 0, nullptr, nullptr)) {
            view->RemoveSelf(TRUE);
            return;
        }
        area->AppendChild(view, 0, 0);
        view->SetReference(area, HOR_ALIGN::kCenterCenter, VER_ALIGN::kCenterCenter, Point(0, 0));
        view_ = view;
    }
    if (!resources_) {
        resources_ = makeList(w - 2 * kListWidth);
        if (!resources_) {
            return;
        }
        for (const auto& [group, resources] : grouped) {
            resources_->AddTree(resources);
            // Must be read straight after AddTree, so that the group is tied to the tree just
            // added.
            groupIndex_[group] = static_cast<UINT>(resources_->GetTreeIndex());
        }
    }
    if (!groups_) {
        groups_ = makeList(w - kListWidth);
        if (!groups_) {
            return;
        }
        groups_->AddTree(groupNames);
    }
    if (!confirm_) {
        const Point place = buttonPlace(true);
        if (!(confirm_ = makeButton("NodeOK", place.x, place.y, "确认"))) {
            return;
        }
    }
    if (!clear_) {
        const Point place = buttonPlace(false);
        clear_ = makeButton("NodeClear", place.x, place.y, "清除");
    }
}

void uiResBoard::CreatePictureList() {
    std::vector<std::string> files;
    ScanPictures(GetWritablePath(kWritableResources), 0, files);
    std::vector<std::string> kept;
    for (std::string& name : files) {
        if (const size_t at = name.find(kWritableResources); at != std::string::npos) {
            // sizeof counts the terminating zero, so this skips "Resources" and the separator
            // after it: "x/Resources/a/b.png" becomes "a/b.png". std::min guards a name that ends
            // with the folder, since substr throws for a start beyond the end.
            name = name.substr(std::min(name.size(), at + sizeof kWritableResources));
        }
        if (isOfferedFile(name)) {
            kept.push_back(name);
        }
    }
    if (kept.empty() || !groups_ || !resources_) {
        return;
    }
    groups_->AddNode(std::string(kTemporaryGroup));
    resources_->AddTree(kept);
    groupIndex_[kTemporaryGroup] = static_cast<UINT>(resources_->GetTreeIndex());
}

void uiResBoard::Refresh() {
    Clear();
    fillControl(*this, kBackground, 0);
}

void uiResBoard::slideIn(GUI& widget, const Point& from, const Point& to) {
    // Ends a slide that may still be running before the widget is put at its new start.
    widget.StopAction(Command::kMoveFinish);
    widget.SetStartPos(from);
    widget.SetVisible(TRUE);
    widget.AutoSlowDownMoveTo(to.x, to.y, kSlideFrames, 0, 0);
}

void uiResBoard::ShowBoard(const std::string& current) {
    SetVisible(TRUE);
    const float w = GetGuiW();
    if (groups_) {
        groups_->ClearFocusState();
        slideIn(*groups_, {w, 0}, {w - kListWidth, 0});
    }
    if (resources_) {
        resources_->ClearFocusState();
        // Hidden, as are the preview and the buttons below, because ShowSufTree and ShowResView
        // slide in only what is not showing.
        resources_->SetVisible(FALSE);
    }
    for (GUI* widget : std::initializer_list<GUI*>{viewArea_, confirm_, clear_}) {
        if (widget) {
            widget->SetVisible(FALSE);
        }
    }
    const size_t dot = current.find('.');
    // With no usable current resource only the group list is shown, and the rest waits for a
    // choice.
    if (current.empty() || dot == std::string::npos) {
        return;
    }
    const std::string group = current.substr(0, dot);
    const std::string resource = current.substr(dot + 1);
    if (isBarePictureType(resource)) {
        if (groups_) {
            groups_->SetFocusState(kTemporaryGroup, true);
        }
        // A temporary picture is listed under its whole file name, so current is passed uncut.
        // ShowSufTree must come before ShowResView here and below, because the latter takes the
        // group from the tree then open in the list.
        ShowSufTree(kTemporaryGroup, current);
        ShowResView(current);
        return;
    }
    if (groups_) {
        groups_->SetFocusState(group.c_str(), true);
    }
    ShowSufTree(group, resource);
    ShowResView(resource);
}

void uiResBoard::ShowSufTree(const std::string& group, const std::string& resource) {
    const auto index = groupIndex_.find(group);
    if (!resources_ || index == groupIndex_.end()) {
        return;
    }
    if (!resources_->IsRender()) {
        const float w = GetGuiW();
        slideIn(*resources_, {w - kListWidth, 0}, {w - 2 * kListWidth, 0});
    }
    resources_->ChangeTree(static_cast<int>(index->second));
    // An empty resource, as passed when a group row is chosen, opens the tree without marking a
    // row.
    if (!resource.empty()) {
        resources_->SetFocusState(resource.c_str(), true);
    }
}

void uiResBoard::ShowResView(const std::string& resource) {
    if (!confirm_ || !viewArea_ || !view_) {
        return;
    }
    const float w = GetGuiW();
    if (!viewArea_->IsRender()) {
        slideIn(*viewArea_, {w - 2 * kListWidth, 0}, {0, 0});
    }
    for (uiNode* button : {confirm_, clear_}) {
        if (button && !button->IsRender()) {
            // From its own place, not from where a slide cut short by closing the board left it.
            const Point place = buttonPlace(button == confirm_);
            slideIn(*button, place + Point(w - 2 * kListWidth, 0), place);
        }
    }
    // Looks the group up backwards, from the open tree's index to its name, since the caller
    // passes only the resource.
    std::string group;
    for (const auto& [name, index] : groupIndex_) {
        if (resources_ && static_cast<int>(index) == resources_->GetTreeIndex()) {
            group = name;
        }
    }
    selected_ = group + "." + resource;
    view_->DetachAnimate();
    std::string path;
    // A temporary picture is attached by its bare file name, and a managed resource by its full
    // name with the group.
    view_->AttachAnimate(SubResName(selected_, path) ? resource.c_str() : selected_.c_str(), FALSE);
}

bool uiResBoard::SubResName(const std::string& fullName, std::string& path) {
    const size_t at = fullName.find(kTemporaryGroup);
    if (at == std::string::npos) {
        return false;
    }
    // The 1 skips the dot after the group's name, so "临时资源.a/b.png" gives "a/b.png". A name that
    // ends with the group gives an empty path instead of an exception from substr.
    path = fullName.substr(std::min(fullName.size(), at + std::string_view(kTemporaryGroup).size() + 1));
    return true;
}

void uiResBoard::OnMouseLButton(FLOAT /*x*/, FLOAT /*y*/, UINT state) {
    if (state == PressState::kDown) {
        // Closes the board without calling back, so the opener hears of no choice.
        SetVisible(FALSE);
    }
}

LONG uiResBoard::OnChildCommand(HGUI child, UINT cmd, CommandParam wparam, CommandParam /*lparam*/) {
    const auto* text = reinterpret_cast<LPCSTR>(wparam);
    if (cmd == Command::kTreeRowChosen) {
        if (child == groups_ && text) {
            ShowSufTree(text, "");
        } else if (child == resources_ && text) {
            ShowResView(text);
        }
        return 0;
    }
    // The test for a null child is needed because confirm_ and clear_ may be null themselves, and
    // a null child would then pass for a button.
    if (cmd != Command::kEditorClick || !child || (child != confirm_ && child != clear_)) {
        return 0;
    }
    // Hidden before the callback, so that a callback may open the board again.
    SetVisible(FALSE);
    if (child == clear_) {
        selected_.clear();
    }
    std::string chosen = selected_;
    std::string path;
    // "临时资源.a.png" is reported as "a.png", "Common.Button" in full, and a cleared choice as an
    // empty string.
    if (SubResName(selected_, path)) {
        chosen = path;
    }
    if (callback_) {
        callback_->OnResBoardCallBack(this, chosen.c_str());
    }
    return 0;
}
