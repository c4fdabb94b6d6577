// The editor's drop-down menus of fixed choices: columns of rows on a translucent background. The ten menus are
// made with the editor and shared; an opener places one beside itself, shows it and becomes its callback.
#pragma once

#include <string>
#include <vector>

#include <map>

#include "gui/config/controls/ui_draw_ctrl.h"
#include "gui/core/widget/gui_link.h"

class uiMenu;
class uiNode;

class MenuCallBack {
public:
    virtual ~MenuCallBack() = default;
    virtual void OnMenuCallBack(uiMenu* menu, LPCSTR text) = 0;
};

class uiMenu : public uiDrawCtrl {
public:
    DECLARE_RUNTIME_CLASS(uiMenu);

    enum MENU_TYPE {
        kWidgetTypes = 0,
        kTrueFalse = 1,
        kHorAlign = 2,
        kVerAlign = 3,
        kSizeAlign = 4,
        kEasings = 5,
        kAnimationIds = 6,
        kKeyframeProperties = 7,
        kAnimatedProperties = 8,
        kFrameEdits = 9,
    };

    static constexpr int kRowsPerColumn = 10;

    // Builds the ten menus under the editor root unless they stand already; the first that fails ends it.
    static void InitMenuMap(HGUI root);
    static uiMenu* GetMenu(int type);
    // Forgets the menus, so that the next editor builds its own.
    static void ClearMenuMap();

    // FALSE, creating nothing, for an empty list.
    BOOL Create(LPCSTR caption, LONG w, LONG h, const std::vector<std::string>& texts, TextLayout layout, HGUI parent);
    using uiDrawCtrl::Create;
    void CreateMenuNode(const std::vector<std::string>& texts, TextLayout layout);
    // The entry of that text, made at the end when there is none yet; null for a menu without entries.
    uiNode* InsertMenuNode(const std::string& text, TextLayout layout);
    uiNode* FindMenuNode(const std::string& text) const;
    const std::vector<uiNode*>& entries() const { return entries_; }
    void ClearFocusState();
    void SetMenuCallBack(MenuCallBack* callback) { callback_ = callback; }
    MenuCallBack* GetMenuCallBack() const { return callback_; }
    void Refresh();

    // Entries never time a long press.
    BOOL OnUpdate(FLOAT /*dt*/) override { return FALSE; }
    void OnCursorDown(UINT cursor, FLOAT x, FLOAT y) override;
    LONG OnChildCommand(HGUI child, UINT cmd, CommandParam wparam, CommandParam lparam) override;

    // The menus by type, while they live; only those that were built stand here.
    static inline std::map<int, GuiLink> ms_mapMenu;

private:
    uiNode* makeEntry(const std::string& text, LONG w, TextLayout layout);

    std::vector<uiNode*> entries_;
    int rowsPerColumn_ = kRowsPerColumn;
    MenuCallBack* callback_ = nullptr;
};
