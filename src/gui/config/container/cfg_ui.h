// The configured UI of one window. It finds bindings by key, builds AutoRelease subtrees on demand, and adds and
// removes dynamic items. It owns neither the widgets, which go with their parent, nor the cached records; only the
// records of its template instances end with it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "gui/config/binder/binder.h"

class CCfgUI : public LinkTarget {
public:
    using Factory = std::unique_ptr<CCfgUI> (*)();

    CCfgUI();
    virtual ~CCfgUI();

    // Chooses the class of every window's container from now on. With null it is a plain CCfgUI.
    static void setFactory(Factory factory);
    static CCfgUI* CreateOneCfgUI();
    static void ReleaseOneCfgUI(CCfgUI* container);

    // The screen.

    // Releases the widgets of an earlier screen first.
    virtual bool CreateCfgUI(const std::string& file, const std::string& key, GUI* parent, const std::string& id);
    virtual bool UpdateCfgUI(const std::string& file, const std::string& key, const std::string& id);
    // Takes the records of the template instances out of the shared layout tree. Releases no widget.
    virtual bool ReleaseCfgUI();
    virtual bool Arrange();
    virtual bool InitShell(IGameShell* shell);
    virtual bool InitGameView(IGameView* view);
    CBinder* GetBinder() const { return root_; }

    // Lookup.

    virtual CBinder* FindBinder(const std::string& key);
    virtual GUI* FindGui(const std::string& key);
    // Also builds the widget of an AutoRelease record.
    virtual GUI* GetCfgGui(const std::string& key);

    // AutoRelease subtrees.

    bool AutoCreateSelf(const std::string& key);
    bool AutoReleaseSelf(const std::string& key);

    // Dynamic items. The record goes behind that of `after`, or last; the widget goes on top.

    virtual CBinder* Append(const std::string& type, const std::string& key, CBinder* parent, CBinder* after);
    // An instance of a template of "DUI.xml". Its widgets are keyed `key`, "/" and the template's keys; `key`
    // alone finds its root.
    virtual CBinder* AppendDUI(const std::string& type, const std::string& key, CBinder* parent, CBinder* after);
    // These release the binding together with its records.
    virtual bool Release(const std::string& key);
    virtual bool Release(CBinder* binding);
    virtual bool ReleaseDUI(const std::string& key);
    virtual bool ReleaseAllDUI();
    // These release the records only.
    virtual bool ReleaseDUICfg(const std::string& key);
    virtual bool ReleaseAllDUICfg();

    // Events. A record that is missing or not of the exact size is refused.

    virtual int Invoke(UINT id, const char* data, UINT length);
    virtual int OnEventChildCommand(const char* data, UINT length);
    virtual int OnEventStartCfgAni(const char* data, UINT length);
    virtual int OnEventArrange(const char* data, UINT length);
    virtual int OnEventSetTVKeyFocus(const char* data, UINT length);

    // What the bindings report.

    bool RegisterUpdateScale(CBinder* binding);
    void InsertAutoCfg(const std::string& key, const CBinder::AutoBinder& placeholder);
    // Under the record's caption when the key is empty. The first binding with a name keeps it.
    void InsertBinderMap(const std::string& key, CBinder* binding);
    void RemoveBinderMap(const std::string& key);
    // Drops every mention of a binding that is being released or destroyed, while it is still in its parent's list.
    void forgetBinding(CBinder& binding);

private:
    using Bindings = std::unordered_map<std::string, CBinder*>;

    struct Instance {
        CBinder* binding = nullptr;  // null once released
        WeakLink<CCfg> record;
    };

    void releaseScreen();
    void clearLastLookup();
    // Takes the entry's name out of its binding's list of names.
    void forgetName(Bindings::const_iterator entry);
    void forgetInPlaceholders(const CBinder& binding);
    bool buildAutoChild(CBinder::AutoBinder placeholder);
    CBinder* buildItem(CCfg& record, CBinder& parent);
    void releaseUnboundInstances();

    WeakLink<CBinder> root_;
    std::string lastKey_;
    GUI* lastWidget_ = nullptr;
    std::map<std::string, CBinder::AutoBinder> placeholders_;
    std::vector<CBinder*> scaleListeners_;
    // A screen holds a thousand bindings or more, and the logic asks for them by key all the time: hashed.
    // Each binding lists the names it was entered with, as its record's key may have changed since. They point to
    // the keys of this map, whose entries stay in place until they are erased.
    Bindings bindings_;
    // Of two instances with one key the first is found, but both must leave the shared tree in the end.
    std::multimap<std::string, Instance> instances_;
};
