// The managers behind the two factories: for every widget type a pool of objects that were handed back for reuse.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "gui/config/binder/binder.h"
#include "gui/config/record/cfg.h"

// The free list of one type, oldest first.
template <typename Object, typename Deleter>
using RecycPool = std::deque<std::unique_ptr<Object, Deleter>>;

struct BindingDeleter {
    void operator()(CBinder* binding) const;
};

using CCfgRecyc = RecycPool<CCfg, std::default_delete<CCfg>>;
using CBinderRecyc = RecycPool<CBinder, BindingDeleter>;

class CCfgRecycMng {
public:
    virtual ~CCfgRecycMng() = default;

    static CCfgRecycMng* CreateCfgRecycMng();
    static void ReleaseCfgRecycMng(CCfgRecycMng* manager);

    // A pooled record as it was handed back, else a new one. Null for an unknown type.
    virtual CCfg* GetObject(const std::string& type);
    // Takes the record over. False, leaving it with the caller, when its type is unknown.
    virtual bool ReleaseObject(CCfg* record);

private:
    std::map<std::string, CCfgRecyc> pools_;
};

class CBinderRecycMng {
public:
    virtual ~CBinderRecycMng() = default;

    static CBinderRecycMng* CreateBinderRecycMng();
    static void ReleaseBinderRecycMng(CBinderRecycMng* manager);

    virtual CBinder* GetObject(const std::string& type);
    // The widget is detached, made opaque and hidden.
    virtual bool ReleaseObject(CBinder* binding);

private:
    std::map<std::string, CBinderRecyc> pools_;
};
