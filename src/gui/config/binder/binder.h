// The link between a layout record and the widget built from it. Every configurable widget derives from a widget
// class and from CBinder (see types/binding.h), so a binding lives exactly as long as its widget. Bindings form a
// tree like their widgets, and pass the commands of their widget's children on to the screen's shell.
#pragma once

#include <string>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "base/types.h"
#include "gui/config/record/weak_link.h"
#include "gui/core/widget/geometry.h"

class CCfg;
class CCfgUI;
class GUI;
class IGameShell;
class IGameView;
class uiTVTool;
namespace ClientInterface::EVENT::BASIC {
struct EventChildCmd;
}

// Formats into one buffer, cut to 1023 bytes. The text is valid until the next call, and may be an argument of it.
[[gnu::format(printf, 1, 2)]] char* FormatString(const char* format, ...);

class CBinder : public LinkTarget {
public:
    using Bindings = std::vector<CBinder*>;

    // Stands for an AutoRelease record, and remembers where its widget belongs.
    struct AutoBinder {
        WeakLink<CCfg> previousRecord;
        WeakLink<CCfg> record;
        CBinder* parent = nullptr;
        CBinder* previousBinding = nullptr;
        bool created = false;
        bool building = false;
    };

    CBinder() = default;
    // Releases nothing.
    virtual ~CBinder();

    // Clears every link, and so leaves the parent and the container.
    void Reset();

    // What a widget type supplies.

    virtual GUI* GetGui() = 0;
    // Binds the record and creates the widget under `parent`: right above `after`, or on top when that is null.
    virtual bool CreateSelf(CCfg* record, GUI* parent, GUI* after) = 0;
    virtual bool UpdateAllAttribute() = 0;
    virtual bool OnUpdateAttribute(const std::string& /*name*/, bool /*arrange*/) { return true; }
    virtual bool OnSelfCreated() { return true; }
    virtual bool OnWillReleaseBinder() { return true; }
    // Before a child goes, while its subtree is still whole.
    virtual void onChildReleasing(CBinder& /*child*/) {}
    // After every update of the screen, once RegisterUpdateScale has asked for it.
    virtual void OnUpdateScale() {}

    // Building and releasing. A released widget stays valid until the next update pass. Records are not released.

    // Builds a screen below `parent`, with this binding as its root.
    bool CreateCfgGuis(const std::string& file, const std::string& key, GUI* parent, const std::string& id);
    // True even when single children fail; those are logged and left out.
    virtual bool CreateChildren();
    // `index` is the record's place among the child records.
    virtual bool CreateChild(CCfg* record, UINT index);
    bool ReleaseChild(CBinder* child);
    bool ReleaseChildren();
    // Moves widget, binding and record next to the target's.
    virtual bool BringToBinder(CBinder* target, bool after);

    // Updating and layout.

    // Applies a screen's update block, then scales the root to cover its parent.
    bool UpdateCfgGuis(const std::string& file, const std::string& key, const std::string& id);
    // Stores the value in the record, where later builds see it too, and applies it.
    virtual bool UpdateSelf(const std::string& name, const std::string& value, bool arrange);
    // Applies the record's current value to the widget.
    virtual bool UpdateAttribute(const std::string& name, bool arrange);
    bool RegisterUpdateScale();
    virtual bool Arrange();
    // The direct children only.
    virtual bool ArrangeChildren();
    virtual bool SetPos();
    virtual bool SetSize();
    // Starts the in- or out-animations of the "PlayAni" widgets; gives the longest time in milliseconds.
    virtual UINT StartCfgAni(bool show);
    virtual tagSize GetScreenSize();
    virtual float GetScreenScale();

    // Lookup. None of these builds an AutoRelease widget.

    // Among the direct children, then in the whole screen.
    virtual CBinder* FindBinder(const std::string& key);
    // In this subtree, this binding first.
    virtual CBinder* FindBinderFromChild(const std::string& key);
    virtual CBinder* FindBinderFromChildWithSubKey(const std::string& key);
    virtual CBinder* FindBinderFromChild(CCfg* record);
    virtual CBinder* FindBinderFromThisChild(CCfg* record);
    virtual CBinder* FindBinderFromRoot(const std::string& key);
    virtual GUI* FindGui(const std::string& key);
    virtual GUI* FindGuiFromChild(const std::string& key);
    virtual GUI* FindGuiFromChildWithSubKey(const std::string& key);
    virtual GUI* FindGuiFromRoot(const std::string& key);
    // Adds the visible bindings under a window point, outer before inner.
    virtual void FindPointIn(const tagPoint& point, Bindings& hits);
    virtual void FindPointInFromRoot(const tagPoint& point, Bindings& hits);

    // Commands. The shell may release this binding before these return.

    virtual LONG OnChildCommand(GUI* child, UINT command, CommandParam wparam, CommandParam lparam);
    int Invoke(const ClientInterface::EVENT::BASIC::EventChildCmd& event);

    // The TV focus. Without a tool these do nothing.

    void ApplyTV();
    void SetTVCircleFocus(GUI* widget);
    void SetTVKeyFocus(GUI* widget);
    // `direction` is a TvDirection.
    void EnableTVToolKey(bool enable, LONG direction);

    // The layout editor (editor_link.h). It opens only after SetPrettyCanInit(true).

    static void SetPrettyCanInit(bool allowed) { ms_bPrettyCanInit = allowed; }
    static void StartPretty(CBinder* binding);
    static void RemovePretty();
    static inline bool ms_bPrettyCanInit = false;

    // Links. None of them owns its target.

    void SetRoot(CBinder* root) { root_ = root; }
    CBinder* GetRoot() const { return root_; }
    void SetParent(CBinder* parent) { parent_ = parent; }
    CBinder* GetParent() const { return parent_; }
    const Bindings& GetChildren() const { return children_; }
    void SetCfgUI(CCfgUI* container);
    CCfgUI* GetCfgUI() const { return container_; }
    void SetCfg(CCfg* record);
    // Null once the record is freed, as that of a released template instance is while its widget still lingers.
    CCfg* GetCfg() const { return record_; }
    void SetShell(IGameShell* shell) { shell_ = shell; }
    IGameShell* GetShell() const { return shell_; }
    void SetGameView(IGameView* view) { view_ = view; }
    IGameView* GetGameView() const { return view_; }
    void SetTVTool(uiTVTool* tool);
    uiTVTool* GetTVTool() const { return tvTool_; }
    // For this binding and all below it.
    bool InitShell(IGameShell* shell);
    bool InitGameView(IGameView* view);
    void SetChildrenShell(IGameShell* shell);
    void SetChildrenGameView(IGameView* view);
    const std::string& GetType() const;
    bool Check() const { return GetCfg() && GetRoot() && GetParent() && shell_; }

    // Diagnostics.

    static void WriteBinderLog(const std::string& text);
    static std::string GetCfgInfo(const CCfg* record);
    std::string GetSelfInfo() const { return GetCfgInfo(GetCfg()); }
    std::string GetParentInfo() const;
    void CfgNullLog() const;
    void ParentNullLog() const;
    void GuiNullLog() const;
    void CreateFailedLog() const;
    void AppendFailedLog() const;

private:
    // The container builds AutoRelease children with the steps of CreateChild.
    friend class CCfgUI;

    CBinder* makeChild(CCfg& record, GUI* after);
    void rememberAutoChild(CCfg& record, UINT index);
    bool createChildrenOrLog();
    void completeBuild();
    void insertChild(CBinder& child, size_t index);
    void leaveParent();
    bool abandonBuild();
    void sizeRootFor(GUI& parent);
    void applyUpdates(const CCfg& update);
    void coverParentWithFullScreenWidgets(GUI& parent);
    UINT startOwnAnimation(bool show);
    bool hasChild(const CBinder* binding) const;

    WeakLink<CBinder> root_;
    WeakLink<CBinder> parent_;
    IGameShell* shell_ = nullptr;
    IGameView* view_ = nullptr;
    WeakLink<CCfgUI> container_;
    WeakLink<CCfg> record_;
    Bindings children_;
    WeakLink<uiTVTool> tvTool_;
    // The keys that the container has entered this binding under, pointing into its map. The container alone
    // reads and writes them; a binding has one or two.
    boost::container::small_vector<const std::string*, 2> containerNames_;
};
