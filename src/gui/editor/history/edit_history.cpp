/*
 * Applies recorded editor changes to XML trees. DescribeRecord gives a record a key made of its
 * own key, its parent's key and its position, and FindSubElem builds the same key from elements to
 * find the record's node again. SaveXML replays the entries of one family in push order, because
 * each key holds positions as they were when it was taken. SaveXMLToUUI instead gathers attribute
 * changes in update blocks named by the record's own key. SaveAniXML rebuilds animation elements
 * from the loaded animations, merging properties that share a frame and easing into one keyframe
 * element.
 */
#include "gui/editor/history/edit_history.h"

#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "base/format.h"
#include "gui/config/load/layout_xml.h"
#include "gui/config/record/cfg.h"
#include "gui/core/animation/gui_animation.h"
#include "gui/core/animation/keyframe.h"
#include "gui/editor/util/frames.h"

namespace {

constexpr char kAnimationTag[] = "GUIAnimation";
constexpr char kKeyframeTag[] = "KeyFrame";
constexpr char kTvAttribute[] = "TV";
constexpr char kTvOff[] = "0";
constexpr char kFixSize[] = "FixSize";
constexpr char kNotFixed[] = "F";
constexpr char kSize[] = "Size";
constexpr char kScale[] = "Scale";
constexpr char kScaleX[] = "ScaleX";
constexpr char kScaleY[] = "ScaleY";

// Type 0 stands for no property, and no reader takes it; a keyframe of it is written under its name all the same.
constexpr char kNoProperty[] = "None";
// The properties are written in the order of their types, type 0 first.
static_assert(std::ranges::is_sorted(kSequenceSpellings, {}, &SequenceSpelling::type));
// Together with the sort this keeps type 0 out of the table. SaveXMLNodeFromAni writes type 0 on
// its own and would otherwise handle it twice.
static_assert(kSequenceSpellings.front().type > GUISequenceType::None);

// The attribute under which the animation file holds the property; null for a type that it has none for.
const char* spellingOf(GUISequenceType type) {
    if (type == GUISequenceType::None) {
        return kNoProperty;
    }
    const auto* spelling = std::ranges::find(kSequenceSpellings, type, &SequenceSpelling::type);
    return spelling == kSequenceSpellings.end() ? nullptr : spelling->attribute;
}

void saveSequence(TiXmlElement& element, const GUIAnimation& animation, GUISequenceType type) {
    const GUISequenceProperty* sequence = animation.GetSequence(type);
    if (!sequence) {
        return;
    }
    std::vector<GUIKeyframe*> keyframes;
    sequence->getKeyframes(keyframes);
    for (const GUIKeyframe* keyframe : keyframes) {
        EditHistory::SaveXMLNodeWithKeyframe(&element, type, keyframe);
    }
}

std::string attributeOf(const TiXmlElement* element, const char* name) {
    // A null element, a missing attribute and an empty one all give "", so callers cannot tell
    // them apart.
    const char* value = element ? element->Attribute(name) : nullptr;
    return value ? value : "";
}

// Records and elements must both build their keys here, or the lookup stops matching. Own key
// "Ok", parent "Panel" and index 2 give "OkPanel2".
std::string joinKey(const std::string& own, const std::string& parent, int index) {
    return formatText("%s%s%d", own.c_str(), parent.c_str(), index);
}

std::string tailOrWhole(const std::string& key) {
    std::string tail;
    return EditHistory::FindSubDuiString(key, tail) ? tail : key;
}

// An attribute name that the file can hold and read back. Any other would make the written file unreadable, and so
// lose the layout: it is left out.
bool isAttributeName(const std::string& name) {
    // The cast matters: the character tests are undefined for negative values, which bytes above
    // 127 have where char is signed.
    const auto nameStart = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; };
    const auto namePart = [&](char c) {
        return nameStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.';
    };
    // "ScaleX" passes; an empty name, "2x" and "a b" do not.
    return !name.empty() && nameStart(name.front()) && std::all_of(name.begin(), name.end(), namePart);
}

// The loader reads "Scale" before "ScaleX" and "ScaleY", so a single-axis value is written only once "Scale" has
// been split into both.
void setAttribute(TiXmlElement& node, const std::string& name, const std::string& value) {
    if (!isAttributeName(name)) {
        return;
    }
    if ((name == kScaleX || name == kScaleY) && node.Attribute(kScale)) {
        // Copied before the removal, which frees the text that Attribute points to. With "Scale"
        // at 2, setting "ScaleX" to 3 first makes both axes 2 and then leaves "ScaleX" 3 and
        // "ScaleY" 2, so the untouched axis keeps its value.
        const std::string scale = node.Attribute(kScale);
        node.RemoveAttribute(kScale);
        node.SetAttribute(kScaleX, scale);
        node.SetAttribute(kScaleY, scale);
    }
    node.SetAttribute(name, value);
}

bool notFixed(const THistory& entry) {
    const auto found = entry.attributes.find(kFixSize);
    return found != entry.attributes.end() && found->second == kNotFixed;
}

// Sets the attributes of a layout element, but "TV", which layouts never carry, and a "FixSize" of "F", which stands
// for the element having no "Size".
void writeLayoutAttributes(TiXmlElement& node, const THistory& entry, std::initializer_list<const char*> skipped) {
    for (const auto& [name, value] : entry.attributes) {
        const std::string& attribute = name;
        const bool skip =
            std::any_of(skipped.begin(), skipped.end(), [&attribute](const char* s) { return attribute == s; });
        if (skip || name == kTvAttribute || (name == kFixSize && value == kNotFixed)) {
            continue;
        }
        setAttribute(node, name, value);
    }
    // Done after the loop, because the entry may hold a "Size" as well. The map yields "FixSize"
    // before "Size", so a removal inside the loop would be undone by the later write.
    if (notFixed(entry)) {
        node.RemoveAttribute(kSize);
    }
}

// Counts the widget elements in front of the node; comments and other tags do not shift the
// result. It has to agree with the index that DescribeRecord takes from the parent's child list:
// the third widget gives 2.
int positionAmongWidgets(const TiXmlElement& node) {
    int position = 0;
    for (const TiXmlNode* sibling = node.PreviousSibling(); sibling; sibling = sibling->PreviousSibling()) {
        const TiXmlElement* element = sibling->ToElement();
        position += element && element->ValueStr() == kWidgetTag ? 1 : 0;
    }
    return position;
}

// A node counts as inside itself, which lets MoveAttribute refuse a node as its own target with
// the same test.
bool isInside(const TiXmlNode* node, const TiXmlNode* ancestor) {
    for (; node; node = node->Parent()) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

// The first definition of the type decides: if it has no widget child the result is null, even
// when a later definition has the same type.
TiXmlElement* templateRoot(TiXmlElement& templates, const std::string& type) {
    for (TiXmlElement* definition = templates.FirstChildElement(kTemplateTag); definition;
         definition = definition->NextSiblingElement(kTemplateTag)) {
        if (attributeOf(definition, "Type") == type) {
            return definition->FirstChildElement(kWidgetTag);
        }
    }
    return nullptr;
}

}  // namespace

size_t EditHistory::GetHistoryGuiCount() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const THistory& entry) { return !entry.dui; });
}

size_t EditHistory::GetHistoryDuiCount() const {
    return entries_.size() - GetHistoryGuiCount();
}

void EditHistory::ConsumeFamily(bool templates) {
    // Entries of the other family keep their order, which SaveXML relies on. The flag is a BOOL,
    // so it is made a bool before comparing, and any nonzero value counts as set. Animation IDs
    // are not touched.
    std::erase_if(entries_, [templates](const THistory& entry) { return static_cast<bool>(entry.dui) == templates; });
}

void EditHistory::Reset() {
    entries_.clear();
    aniIds_.clear();
}

// Unique keys and element identity.

bool EditHistory::FindSubDuiString(const std::string& key, std::string& tail) {
    // "a/b/Ok" gives "Ok", and a key that ends in "/" gives an empty tail with true. Without a
    // slash the tail is left as it was.
    const size_t slash = key.rfind('/');
    if (slash == std::string::npos) {
        return false;
    }
    tail = key.substr(slash + 1);
    return true;
}

bool EditHistory::GetUniqueKey(const CCfg* record, std::string& key, BOOL& dui) {
    // Filled in a local entry first, so key and dui keep their old values when the record is null.
    THistory entry;
    if (!DescribeRecord(record, entry)) {
        return false;
    }
    key = entry.key;
    dui = entry.dui;
    return true;
}

// Overwrites the fields that identify the record and leaves kind, after and attributes alone, so
// the caller may set those before or after. A record "Box/Ok" at position 2 under "Box/Panel" gets
// the key "OkPanel2"; without slashes the keys are joined whole.
bool EditHistory::DescribeRecord(const CCfg* record, THistory& entry) {
    if (!record) {
        return false;
    }
    const std::string& own = record->GetKey();
    const CCfg* parent = record->GetParentCfg();
    int index = 0;
    if (parent) {
        const auto& siblings = parent->GetChildren();
        index = static_cast<int>(std::find(siblings.begin(), siblings.end(), record) - siblings.begin());
    }
    std::string tail;
    entry.dui = FindSubDuiString(own, tail) ? TRUE : FALSE;
    if (entry.dui) {
        entry.key = parent ? joinKey(tail, tailOrWhole(parent->GetKey()), index) : tail;
    } else {
        entry.key = parent ? joinKey(own, parent->GetKey(), index) : own;
    }
    entry.recordKey = own;
    entry.templateType.clear();
    // The search starts at the record itself and stops at the nearest template type, so in nested
    // instances the inner one wins.
    for (const CCfg* above = record; above; above = above->GetParentCfg()) {
        if (!above->GetDuiType().empty()) {
            entry.templateType = above->GetDuiType();
            break;
        }
    }
    entry.root = !parent || !record->GetDuiType().empty();
    // The root of an instance belongs to the template family even when its own key has no slash.
    // The key built above may then not be in template form, which does no harm to the lookup of
    // the root, as findNode goes by templateType there.
    if (!record->GetDuiType().empty()) {
        entry.dui = TRUE;
    }
    return true;
}

std::string EditHistory::IdentityOf(const TiXmlElement* element) {
    const std::string key = attributeOf(element, "Key");
    // An empty "Key" counts as missing and falls back to "Keyword".
    return key.empty() ? attributeOf(element, "Keyword") : key;
}

TiXmlElement* EditHistory::FindSubElem(TiXmlElement* start, const std::string& key) {
    if (!start) {
        return nullptr;
    }
    std::string id = IdentityOf(start);
    // A top-level element has the document as its parent, which is no element and so adds an empty
    // identity: "Main" becomes "Main0". DescribeRecord gives a record without a parent plain
    // "Main", which is why findNode compares the screen's root by identity instead of coming here.
    if (const TiXmlNode* parent = start->Parent()) {
        id = joinKey(id, IdentityOf(parent->ToElement()), positionAmongWidgets(*start));
    }
    if (id == key) {
        return start;
    }
    for (TiXmlElement* child = start->FirstChildElement(kWidgetTag); child;
         child = child->NextSiblingElement(kWidgetTag)) {
        if (TiXmlElement* found = FindSubElem(child, key)) {
            return found;
        }
    }
    return nullptr;
}

TiXmlElement* EditHistory::FindSubAniElem(TiXmlElement* first, const std::string& id) {
    for (TiXmlElement* element = first; element; element = element->NextSiblingElement()) {
        if (attributeOf(element, "ID") == id) {
            return element;
        }
    }
    return nullptr;
}

// Writers.

TiXmlElement* EditHistory::findNode(TiXmlElement* element, const THistory& entry, const std::string& key,
                                    bool root) const {
    // Screen entries are sought in the whole tree below the element, or, for the root, matched
    // against the element itself. Template entries first choose a definition by type and then
    // search inside it. Without a type, the definitions are tried in file order and the first hit
    // is taken.
    if (!entry.dui) {
        if (root) {
            return IdentityOf(element) == key ? element : nullptr;
        }
        return FindSubElem(element, key);
    }
    if (root) {
        return templateRoot(*element, entry.templateType);
    }
    for (TiXmlElement* definition = element->FirstChildElement(kTemplateTag); definition;
         definition = definition->NextSiblingElement(kTemplateTag)) {
        if (!entry.templateType.empty() && attributeOf(definition, "Type") != entry.templateType) {
            continue;
        }
        if (TiXmlElement* found = FindSubElem(definition, key)) {
            return found;
        }
    }
    return nullptr;
}

bool EditHistory::SaveXML(TiXmlElement* element, bool templates) const {
    if (!element) {
        return false;
    }
    // Each entry is looked up in the tree as the entries before it left it. After an add behind
    // the first child, the former second child stands at position 2, and a key taken after that
    // change says so. Sorting or merging entries would make keys hit other elements.
    for (const THistory& entry : entries_) {
        if (static_cast<bool>(entry.dui) != templates) {
            continue;
        }
        TiXmlElement* node = findNode(element, entry, entry.key, entry.root);
        // The element that the save starts from stays where it is: taken out, it would be freed, and the entries
        // after it would write into freed memory.
        if (!node || (node == element && (entry.kind == HistoryKind::kDelete || entry.kind == HistoryKind::kMove))) {
            continue;
        }
        if (entry.kind == HistoryKind::kMove) {
            const auto target = entry.attributes.find(kMoveTargetAttribute);
            if (target != entry.attributes.end()) {
                // Both elements are looked up before anything moves, so the positions in both keys
                // refer to the same state of the tree. The target is sought by its key as an
                // ordinary record, never as a root.
                if (TiXmlElement* to = findNode(element, entry, target->second, false)) {
                    MoveAttribute(node, to, entry);
                }
            }
        } else {
            SaveAttribute(node, entry);
        }
    }
    // True says that there was an element to start from; skipped entries do not change the answer.
    return true;
}

bool EditHistory::SaveAttribute(TiXmlElement* node, const THistory& entry) {
    if (!node) {
        return false;
    }
    switch (entry.kind) {
        case HistoryKind::kAttribute:
            writeLayoutAttributes(*node, entry, {});
            break;
        case HistoryKind::kAdd: {
            TiXmlNode* parent = node->Parent();
            if (!parent) {
                break;
            }
            TiXmlElement added(kWidgetTag);
            // Set first so that they lead the new element, since attributes are written in the
            // order they were added. The call below then skips both.
            for (const char* first : {"Type", "Keyword"}) {
                if (const auto found = entry.attributes.find(first); found != entry.attributes.end()) {
                    added.SetAttribute(first, found->second);
                }
            }
            writeLayoutAttributes(added, entry, {"Type", "Keyword"});
            // The tree takes a copy, so the local element may go out of scope.
            parent->InsertAfterChild(node, added);
            break;
        }
        case HistoryKind::kDelete:
            if (TiXmlNode* parent = node->Parent()) {
                // This frees the node, so neither it nor anything below it may be used afterwards.
                parent->RemoveChild(node);
            }
            break;
        // A move ends here without effect, as it needs a target; MoveAttribute handles it.
        default:
            break;
    }
    return true;
}

bool EditHistory::MoveAttribute(TiXmlElement* node, TiXmlElement* target, const THistory& entry) {
    // A target inside the node would be freed together with it, and the insertion below would then
    // use a dead pointer.
    if (!node || !target || entry.kind != HistoryKind::kMove || isInside(target, node)) {
        return false;
    }
    TiXmlNode* from = node->Parent();
    TiXmlNode* to = target->Parent();
    if (!from || !to) {
        return false;
    }
    // Cloned first because RemoveChild deletes the node with its subtree. The insertion copies the
    // clone once more, so the clone still has to be freed here.
    const std::unique_ptr<TiXmlNode> copy(node->Clone());
    from->RemoveChild(node);
    if (entry.after == 1) {
        to->InsertAfterChild(target, *copy);
    } else {
        to->InsertBeforeChild(target, *copy);
    }
    return true;
}

bool EditHistory::SaveXMLToUUI(TiXmlElement* container, const std::string& /*id*/) const {
    if (!container) {
        return false;
    }
    for (const THistory& entry : entries_) {
        // Update blocks can only change attributes of widgets, so adds, deletes and moves are left
        // to SaveXML.
        if (entry.kind != HistoryKind::kAttribute) {
            continue;
        }
        const std::string& key = entry.recordKey.empty() ? entry.key : entry.recordKey;
        TiXmlElement* update = container->FirstChildElement(kUpdateTag);
        // Blocks appended by earlier entries are found here too, so several changes to one widget
        // gather in one block and the later value wins.
        while (update && IdentityOf(update) != key) {
            update = update->NextSiblingElement(kUpdateTag);
        }
        if (update) {
            for (const auto& [name, value] : entry.attributes) {
                // "0" is expressed by the attribute being absent, so an older "TV" has to be
                // removed and not overwritten.
                if (name == kTvAttribute && value == kTvOff) {
                    update->RemoveAttribute(kTvAttribute);
                } else if (name == kFixSize && value == kNotFixed) {
                    update->RemoveAttribute(kSize);
                } else {
                    setAttribute(*update, name, value);
                }
            }
            continue;
        }
        TiXmlElement added(kUpdateTag);
        added.SetAttribute("Keyword", key);
        for (const auto& [name, value] : entry.attributes) {
            if (!(name == kTvAttribute && value == kTvOff)) {
                setAttribute(added, name, value);
            }
        }
        container->InsertEndChild(added);
    }
    return true;
}

bool EditHistory::SaveAniXML(TiXmlDocument& document) const {
    for (const std::string& id : aniIds_) {
        GUIAnimation* animation = GUIAnimation::GetAnimationByKey(id);
        if (TiXmlElement* found = FindSubAniElem(document.FirstChildElement(), id)) {
            // An animation that is not loaded leaves its existing element as it stands; clearing
            // it would lose keyframes that cannot be rebuilt.
            if (animation) {
                SaveXMLNodeFromAni(found, animation);
            }
            continue;
        }
        TiXmlElement added(kAnimationTag);
        added.SetAttribute("ID", id);
        if (animation) {
            SaveXMLNodeFromAni(&added, animation);
        }
        document.InsertEndChild(added);
    }
    return true;
}

bool EditHistory::SaveXMLNodeFromAni(TiXmlElement* element, const GUIAnimation* animation) {
    if (!element || !animation) {
        return false;
    }
    // Drops the child elements but keeps attributes such as "ID". Without it, keyframes deleted in
    // the editor would survive in the file, since the keyframe writer only adds and merges.
    element->Clear();
    saveSequence(*element, *animation, GUISequenceType::None);
    for (const SequenceSpelling& property : kSequenceSpellings) {
        saveSequence(*element, *animation, property.type);
    }
    return true;
}

// Merges one property value into the keyframe list. X and Y at frame 10 with equal easing share
// one element with two attributes; with different easing, Y gets a second element at the same
// time. A type without a spelling writes nothing.
void EditHistory::SaveXMLNodeWithKeyframe(TiXmlElement* element, GUISequenceType type, const GUIKeyframe* keyframe) {
    const char* attribute = spellingOf(type);
    if (!element || !keyframe || !attribute) {
        return;
    }
    const auto frame = static_cast<int64_t>(FrameOfSeconds(keyframe->getTime()));
    TiXmlElement* match = nullptr;
    TiXmlElement* next = nullptr;
    // Finds the last element at this frame and the first one after it. Inserting before the latter
    // keeps the list in time order: with 0, 10 and 30 present, 20 goes before 30, and a second
    // element for 10 goes behind the first. A missing "Time" reads as 0.
    for (TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const int64_t time = std::strtoll(attributeOf(child, "Time").c_str(), nullptr, 10);
        if (time == frame) {
            match = child;
        } else if (time > frame && !next) {
            next = child;
        }
    }
    if (match) {
        const std::string typeText = attributeOf(match, "EasingType");
        const std::string optionText = attributeOf(match, "EasingOpt");
        // Missing easing attributes mean linear with option 0, matching the writer below, which
        // leaves them out for linear keyframes.
        const auto easingType =
            static_cast<int32_t>(typeText.empty() ? Easing::kLinear : std::strtol(typeText.c_str(), nullptr, 10));
        // The cast makes the exact comparison work: "0.3" read as a double differs from the float
        // 0.3 held by the keyframe, but equals it once narrowed.
        const auto easingOpt = static_cast<float>(optionText.empty() ? 0 : std::strtod(optionText.c_str(), nullptr));
        if (easingType == keyframe->getEasingType() && easingOpt == keyframe->getEasingOpt()) {
            match->SetAttribute(attribute, keyframe->getValue());
            return;
        }
    }
    TiXmlElement added(kKeyframeTag);
    added.SetAttribute("Time", std::to_string(frame));
    added.SetAttribute(attribute, keyframe->getValue());
    if (keyframe->getEasingType() != Easing::kLinear) {
        added.SetAttribute("EasingType", std::to_string(keyframe->getEasingType()));
        added.SetAttribute("EasingOpt", GetFormatString("%0.1f", keyframe->getEasingOpt()));
    }
    if (next) {
        element->InsertBeforeChild(next, added);
    } else {
        element->InsertEndChild(added);
    }
}
