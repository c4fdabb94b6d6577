// The picture chooser of the Res attribute. From right to left: the resource groups, the resources of the chosen
// group, and a preview with "确认" and "清除". It offers every animation of the resource manager, grouped by the
// text before the first dot, and the picture files of the writable "Resources" folder as the group "临时资源".
#pragma once

#include <map>
#include <set>
#include <string>

#include "gui/config/controls/ui_draw_ctrl.h"

class uiDrawCrop;
class uiNode;
class uiResBoard;
class uiTree;

class ResBoardCallBack {
public:
    virtual ~ResBoardCallBack() = default;
    // A resource as its group, a dot and its name; a temporary picture as its file name; empty after "清除".
    virtual void OnResBoardCallBack(uiResBoard* board, LPCSTR name) = 0;
};

class uiResBoard : public uiDrawCtrl {
public:
    DECLARE_RUNTIME_CLASS(uiResBoard);

    // The group of the picture files found in the writable "Resources" folder.
    static constexpr char kTemporaryGroup[] = "临时资源";

    // Builds the board under the editor root from the resources known now, unless it stands already.
    static void InitResBoard(HGUI root);
    static uiResBoard* shareResBoard();

    // FALSE, creating nothing, without any resource name.
    BOOL Create(LPCSTR caption, LONG w, LONG h, const std::set<std::string>& names, HGUI owner);
    using uiDrawCtrl::Create;

    void ShowBoard(const std::string& current);
    void ShowSufTree(const std::string& group, const std::string& resource);
    void ShowResView(const std::string& resource);
    // True for a name in the temporary group: the path is what follows the group's name and one more character.
    static bool SubResName(const std::string& fullName, std::string& path);
    void SetResBoardCallBack(ResBoardCallBack* callback) { callback_ = callback; }
    ResBoardCallBack* GetResBoardCallBack() const { return callback_; }
    void Refresh();

    uiTree* GetGroupList() const { return groups_; }
    uiTree* GetResourceList() const { return resources_; }
    GUI* GetView() const { return view_; }
    uiNode* GetConfirmButton() const { return confirm_; }
    uiNode* GetClearButton() const { return clear_; }
    const std::string& GetSelected() const { return selected_; }

    BOOL OnUpdate(FLOAT /*dt*/) override { return FALSE; }
    void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;
    LONG OnChildCommand(HGUI child, UINT cmd, CommandParam wparam, CommandParam lparam) override;

private:
    void CreateResList(const std::set<std::string>& names);
    void CreatePictureList();
    uiTree* makeList(float x);
    LONG previewHeight() const;
    Point buttonPlace(bool confirm) const;
    uiNode* makeButton(LPCSTR name, float x, float y, LPCSTR text);
    void slideIn(GUI& widget, const Point& from, const Point& to);

    ResBoardCallBack* callback_ = nullptr;
    std::map<std::string, UINT> groupIndex_;
    uiDrawCrop* viewArea_ = nullptr;
    GUI* view_ = nullptr;
    uiTree* groups_ = nullptr;
    uiTree* resources_ = nullptr;
    uiNode* confirm_ = nullptr;
    uiNode* clear_ = nullptr;
    std::string selected_;
};
