// A layout record: the attributes of one "GUI" element of a layout file, linked into a tree like the elements.
// Records outlive their widgets. A screen's tree stays in the caches and is shared by every build of that screen.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "gui/config/parse/color_value.h"
#include "gui/config/record/layout_store.h"
#include "gui/config/record/weak_link.h"

class CCfg : public LinkTarget {
public:
    // One attribute of an update block, as written.
    struct CfgAttribute {
        std::string name;
        std::string value;
    };
    using UpdateMap = std::map<std::string, std::vector<CfgAttribute>>;

    CCfg();
    // Leaves the child records alone: see ReleaseChildren and CfgTree.
    virtual ~CCfg();
    CCfg& operator=(const CCfg&) = delete;

    void Reset() { store_->Reset(); }
    CLCFG* GetLpCfg() { return store_.get(); }
    bool Check() const { return store_ != nullptr; }

    // The tree.

    // A new record of the type, keyed and captioned `key`, inserted as by InsertCfg. Null for an unknown type.
    static CCfg* Create(const std::string& type, const std::string& key, CCfg* parent, CCfg* after);
    // Right behind `after`, or at the end when that is no child of the parent.
    static void InsertCfg(CCfg* parent, CCfg* record, CCfg* after);
    // These free the records with their subtrees.
    bool ReleaseChild(CCfg* child);
    bool ReleaseChildren();

    std::vector<CCfg*>& GetChildren() { return children_; }
    const std::vector<CCfg*>& GetChildren() const { return children_; }
    void SetRootCfg(CCfg* record) { store_->root = record; }
    CCfg* GetRootCfg() const { return store_->root; }
    void SetParentCfg(CCfg* record) { store_->parent = record; }
    CCfg* GetParentCfg() const { return store_->parent; }

    // Search. Depth first, a record before its children.

    virtual CCfg* FindCfg(const std::string& key);
    virtual CCfg* FindCfgFromRoot(const std::string& key);
    // Adds the resources of the subtree, except those of AutoRelease subtrees.
    virtual bool FindRes(NameSet& names);
    // Adds the resources of the templates that this screen lists in "DuiKeys".
    virtual bool FindDuiRes(NameSet& names);
    // Adds the instance keys of the template instances in the subtree.
    void FindDuiCfg(NameSet& keys) const;

    // Loading. The record types must be started (InitGuiCfg).

    bool Load(const std::string& file, const std::string& key);
    bool Load(const TiXmlElement* root, const std::string& key);
    // Instantiates a template of "DUI.xml" under `parent`. This record only serves as the reader.
    bool LoadDUI(const std::string& type, const std::string& key, CCfg* parent, CCfg* after);
    // What the last successful LoadDUI of this reader inserted.
    CCfg* loadedInstance() const { return loadedInstance_; }
    virtual bool LoadSelf(const std::string& prefix);
    virtual bool LoadChildren(const std::string& prefix);
    virtual bool OnLoadAttribute() { return true; }

    // Updates.

    // Makes this an update record: the "UUI" block of a screen for one display. True also when there is no block.
    bool Update(const std::string& file, const std::string& key, const std::string& id);
    virtual bool LoadUpdate();
    const UpdateMap& GetUpdateMap() const { return updates_; }
    // True for a common attribute. Any other goes to OnUpdateAttribute and gives false.
    virtual bool UpdateAttribute(const std::string& name, const std::string& value);
    virtual bool OnUpdateAttribute(const std::string& /*name*/, const std::string& /*value*/) { return true; }

    // Attribute values. `out` first takes the fallback; false when the text is null or no keyword of the type.

    static bool Attribute(const char* text, std::string& out, const std::string& fallback);
    static bool Attribute(const char* text, BOOL& out, BOOL fallback);
    static bool Attribute(const char* text, BYTE& out, BYTE fallback);
    static bool Attribute(const char* text, char& out, char fallback);
    static bool Attribute(const char* text, LONG& out, LONG fallback);
    static bool Attribute(const char* text, UINT& out, UINT fallback);
    static bool Attribute(const char* text, ColorValue& out, ColorValue fallback);
    static bool Attribute(const char* text, float& out, float fallback);
    static bool Attribute(const char* text, tagPoint& out, tagPoint fallback);
    static bool Attribute(const char* text, tagSize& out, tagSize fallback);
    static bool Attribute(const char* text, HOR_ALIGN& out, HOR_ALIGN fallback);
    static bool Attribute(const char* text, VER_ALIGN& out, VER_ALIGN fallback);
    static bool Attribute(const char* text, SIZE_ALIGN& out, SIZE_ALIGN fallback);
    static bool Attribute(const char* text, TextLayout& out, TextLayout fallback);

    // Of the element being read.
    const char* GetAttribute(const char* name) const { return CLCFG::GetAttribute(store_->element, name); }
    template <typename Value>
    bool GetAttribute(const char* name, Value& out, const std::type_identity_t<Value>& fallback) const {
        return Attribute(GetAttribute(name), out, fallback);
    }

    // The process-wide layout state.

    static BOOL IsTVMode();
    static tagSize GetRefSize() { return CLCFG::ms_szRefSize; }
    // The resources of a preloaded screen. False, with the set untouched, for any other key.
    static bool GetResSet(const std::string& key, NameSet& names);

    // Diagnostics.

    // "key,type,caption,resource"; empty for null.
    static std::string GetCfgInfo(const CCfg* record);
    std::string GetSelfInfo() const { return GetCfgInfo(this); }
    std::string GetParentInfo() const { return GetCfgInfo(GetParentCfg()); }
    static void WriteBinderLog(const std::string& text);

    // Identity.

    void SetID(LONG value) { store_->id = value; }
    LONG GetID() const { return store_->id; }
    void SetType(const std::string& text) { store_->type = text; }
    const std::string& GetType() const { return store_->type; }
    void SetKey(const std::string& text) { store_->key = text; }
    const std::string& GetKey() const { return store_->key; }
    // The key before its last "/", which for a record of a template instance is the instance key.
    std::string GetDuiKey() const;
    void SetCaption(const std::string& text) { store_->caption = text; }
    const std::string& GetCaption() const { return store_->caption; }
    void SetDui(BOOL on) { store_->dui = on; }
    BOOL IsDui() const { return store_->dui; }
    // The "Type" of the template that an instance's root record was made from; empty for every other record.
    void SetDuiType(const std::string& text) { store_->duiType = text; }
    const std::string& GetDuiType() const { return store_->duiType; }

    // Look and behaviour.

    void SetRes(const std::string& text) { store_->res = text; }
    const std::string& GetRes() const { return store_->res; }
    void SetRender(BOOL on) { store_->render = on; }
    BOOL GetRender() const { return store_->render; }
    void SetCapture(BOOL on) { store_->capture = on; }
    BOOL GetCapture() const { return store_->capture; }
    void SetDragDrop(BOOL on) { store_->dragDrop = on; }
    BOOL GetDragDrop() const { return store_->dragDrop; }
    void SetFilling(BOOL on) { store_->filling = on; }
    BOOL GetFilling() const { return store_->filling; }
    void SetPlayAni(BOOL on) { store_->playAni = on; }
    BOOL GetPlayAni() const { return store_->playAni; }
    void SetAutoRelease(BOOL on) { store_->autoRelease = on; }
    BOOL GetAutoRelease() const { return store_->autoRelease; }
    void SetTV(LONG value) { store_->tv = value; }
    LONG GetTV() const { return store_->tv; }
    void SetInAnimationID(const std::string& text) { store_->inAnimationId = text; }
    const std::string& GetInAnimationID() const { return store_->inAnimationId; }
    void SetOutAnimationID(const std::string& text) { store_->outAnimationId = text; }
    const std::string& GetOutAnimationID() const { return store_->outAnimationId; }

    // Transform.

    void SetScale(float x, float y) {
        SetScaleX(x);
        SetScaleY(y);
    }
    void SetScaleX(float value) { store_->scaleX = value; }
    float GetScaleX() const { return store_->scaleX; }
    void SetScaleY(float value) { store_->scaleY = value; }
    float GetScaleY() const { return store_->scaleY; }
    void SetFlip(BOOL x, BOOL y) {
        SetFlipX(x);
        SetFlipY(y);
    }
    void SetFlipX(BOOL on) { store_->flipX = on; }
    BOOL GetFlipX() const { return store_->flipX; }
    void SetFlipY(BOOL on) { store_->flipY = on; }
    BOOL GetFlipY() const { return store_->flipY; }
    void SetSkew(float x, float y) {
        SetSkewX(x);
        SetSkewY(y);
    }
    void SetSkewX(float value) { store_->skewX = value; }
    float GetSkewX() const { return store_->skewX; }
    void SetSkewY(float value) { store_->skewY = value; }
    float GetSkewY() const { return store_->skewY; }
    void SetRotation(float value) { store_->rotation = value; }
    float GetRotation() const { return store_->rotation; }

    // Place and size.

    void SetHorAlign(HOR_ALIGN align) { store_->horAlign = align; }
    HOR_ALIGN GetHorAlign() const { return store_->horAlign; }
    void SetVerAlign(VER_ALIGN align) { store_->verAlign = align; }
    VER_ALIGN GetVerAlign() const { return store_->verAlign; }
    void SetOffset(const tagPoint& point) { store_->offset = point; }
    void SetOffset(LONG x, LONG y) { store_->offset = {static_cast<float>(x), static_cast<float>(y)}; }
    void SetOffsetX(LONG x) { store_->offset.x = static_cast<float>(x); }
    void SetOffsetY(LONG y) { store_->offset.y = static_cast<float>(y); }
    const tagPoint& GetOffset() const { return store_->offset; }
    float GetOffsetX() const { return store_->offset.x; }
    float GetOffsetY() const { return store_->offset.y; }
    void SetFixSize(BOOL on) { store_->fixSize = on; }
    BOOL GetFixSize() const { return store_->fixSize; }
    void SetSize(const tagSize& size) { store_->size = size; }
    void SetSize(LONG width, LONG height) { store_->size = {static_cast<float>(width), static_cast<float>(height)}; }
    const tagSize& GetSize() const { return store_->size; }
    float GetSizeCX() const { return store_->size.width; }
    float GetSizeCY() const { return store_->size.height; }
    void SetStartSizeAlign(SIZE_ALIGN align) { store_->startSizeAlign = align; }
    SIZE_ALIGN GetStartSizeAlign() const { return store_->startSizeAlign; }
    void SetEndSizeAlign(SIZE_ALIGN align) { store_->endSizeAlign = align; }
    SIZE_ALIGN GetEndSizeAlign() const { return store_->endSizeAlign; }
    void SetStartOffset(const tagPoint& point) { store_->startOffset = point; }
    void SetStartOffset(LONG x, LONG y) { store_->startOffset = {static_cast<float>(x), static_cast<float>(y)}; }
    void SetStartOffsetX(LONG x) { store_->startOffset.x = static_cast<float>(x); }
    void SetStartOffsetY(LONG y) { store_->startOffset.y = static_cast<float>(y); }
    const tagPoint& GetStartOffset() const { return store_->startOffset; }
    float GetStartOffsetX() const { return store_->startOffset.x; }
    float GetStartOffsetY() const { return store_->startOffset.y; }
    void SetEndOffset(const tagPoint& point) { store_->endOffset = point; }
    void SetEndOffset(LONG x, LONG y) { store_->endOffset = {static_cast<float>(x), static_cast<float>(y)}; }
    void SetEndOffsetX(LONG x) { store_->endOffset.x = static_cast<float>(x); }
    void SetEndOffsetY(LONG y) { store_->endOffset.y = static_cast<float>(y); }
    const tagPoint& GetEndOffset() const { return store_->endOffset; }
    float GetEndOffsetX() const { return store_->endOffset.x; }
    float GetEndOffsetY() const { return store_->endOffset.y; }

protected:
    // The attributes and updates of the record alone: the copy has no children, and its tree links are the
    // original's until they are set (CopyGUICfg).
    CCfg(const CCfg& other);

private:
    bool loadScreen(const TiXmlElement& screen, const std::string& key);
    CfgTree loadChild(const TiXmlElement& element, CCfg& parent, const std::string& prefix) const;
    CfgTree loadTemplate(const TiXmlElement& widget, const std::string& type, const std::string& key,
                         CCfg& parent) const;
    bool checkElement() const;
    bool checkChild(size_t index) const;

    std::unique_ptr<CLCFG> store_;
    std::vector<CCfg*> children_;
    UpdateMap updates_;
    WeakLink<CCfg> loadedInstance_;
};
