// The edit history: every committed change to the edited screen, and the IDs of the animations recorded, until the
// designer saves. The writers apply it to the XML of the layout, template, update and animation files; they know
// nothing of widgets or files, so that they can be read as XML in and XML out.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/types.h"
#include "gui/core/animation/keyframe.h"

class CCfg;
class GUIAnimation;
class TiXmlDocument;
class TiXmlElement;

namespace HistoryKind {
constexpr int32_t kAttribute = 0;
// A new node behind the record; its attributes are those of the new element.
constexpr int32_t kAdd = 1;
constexpr int32_t kDelete = 2;
// The record goes next to the target whose unique key is the attribute "Key".
constexpr int32_t kMove = 3;
}  // namespace HistoryKind

// The attribute of a move entry that names its target.
inline constexpr char kMoveTargetAttribute[] = "Key";

// One recorded change.
struct THistory {
    // The unique key of the record (uiHistory::GetUniqueKey), taken when the change was pushed.
    std::string key;
    // Set when the record belongs to a template instance: the change goes to "DUI.xml".
    BOOL dui = FALSE;
    int32_t kind = HistoryKind::kAttribute;
    // Moves only: 1 behind the target, 0 in front of it.
    int32_t after = 0;
    std::map<std::string, std::string> attributes;

    // The record's own key, by which update blocks name their widgets.
    std::string recordKey;
    // The "Type" of the template instance that the record roots or lies in; empty for records of the screen.
    std::string templateType;
    // Set for the screen's root record and for the root record of a template instance. Their elements are found by
    // what they are (the screen's element, the root "GUI" of the template of that type) and not by position.
    bool root = false;
};

class EditHistory {
public:
    // Entries, in the order pushed.

    void PushHistory(THistory entry) { entries_.push_back(std::move(entry)); }
    size_t GetHistoryCount() const { return entries_.size(); }
    size_t GetHistoryGuiCount() const;
    size_t GetHistoryDuiCount() const;
    void GetHistory(std::vector<THistory>& entries) const { entries = entries_; }
    const std::vector<THistory>& entries() const { return entries_; }
    // Drops the entries of one family once its file has been written.
    void ConsumeFamily(bool templates);

    // Animation IDs.

    void PushAniKey(const std::string& id) { aniIds_.insert(id); }
    size_t GetAniIDCount() const { return aniIds_.size(); }
    void GetAniID(std::set<std::string>& ids) const { ids = aniIds_; }

    void Reset();

    // Unique keys and element identity.

    // The key names the record so that siblings of the same key stay apart: own key (or, in a template instance,
    // the text after the last "/"), the parent's key likewise, and the position among the parent's children. False
    // for a null record.
    static bool GetUniqueKey(const CCfg* record, std::string& key, BOOL& dui);
    // A whole entry for the record: unique key, flag, own key, template type and root mark.
    static bool DescribeRecord(const CCfg* record, THistory& entry);
    // The text after the last "/"; false when there is none.
    static bool FindSubDuiString(const std::string& key, std::string& tail);
    // The identity of an element: its "Key", else its "Keyword", as the layout loader reads it.
    static std::string IdentityOf(const TiXmlElement* element);
    // The element below the start node (or the start node) whose identity, parent's identity and position among
    // its "GUI" siblings join to the key. Depth first, first hit.
    static TiXmlElement* FindSubElem(TiXmlElement* start, const std::string& key);
    // Among the element and those that follow it at its level, the first whose "ID" is the id.
    static TiXmlElement* FindSubAniElem(TiXmlElement* first, const std::string& id);

    // Writers. Each answers false, changing nothing, for a null element.

    // Applies the entries of one family in push order to the screen's top-level "GUI" element (templates false)
    // or the root element of the template file. Entries whose element or target is missing are skipped.
    bool SaveXML(TiXmlElement* element, bool templates) const;
    // Writes the attribute changes into an update block, keyed by each record's own key.
    bool SaveXMLToUUI(TiXmlElement* container, const std::string& id) const;
    // Rebuilds the element of every remembered animation ID that is loaded, appending elements that are missing at
    // the top level of the document.
    bool SaveAniXML(TiXmlDocument& document) const;

    static bool SaveAttribute(TiXmlElement* node, const THistory& entry);
    // False, changing nothing, for a target that is the node or lies inside it.
    static bool MoveAttribute(TiXmlElement* node, TiXmlElement* target, const THistory& entry);
    static bool SaveXMLNodeFromAni(TiXmlElement* element, const GUIAnimation* animation);
    static void SaveXMLNodeWithKeyframe(TiXmlElement* element, GUISequenceType type, const GUIKeyframe* keyframe);

private:
    TiXmlElement* findNode(TiXmlElement* element, const THistory& entry, const std::string& key, bool root) const;

    std::vector<THistory> entries_;
    std::set<std::string> aniIds_;
};
