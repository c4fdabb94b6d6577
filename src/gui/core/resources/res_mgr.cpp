// The resource manager: reading lists and frame animations, and looking names up.
#include "gui/core/resources/res_mgr.h"

#include <tinyxml.h>

#include "base/text.h"
#include "engine/files/xml.h"
#include "gui/core/resources/rect_struct.h"
#include "gui/core/widget/geometry_text.h"

namespace {

// Leaves the value untouched when the attribute is missing, so a default set before the call
// survives. The parser becomes the value through its conversion, as RectStruct becomes a tagRect.
template <typename Parser, typename Value>
bool convert(LPCSTR text, Value& value) {
    if (text) {
        value = Parser(text);
    }
    return text != nullptr;
}

float scaleAttribute(const TiXmlElement& element, const char* name, float absent) {
    const char* text = element.Attribute(name);
    return text ? leadingFloat(text) : absent;
}

AniFrame readFrame(const TiXmlElement& element, const tagPoint& shift) {
    AniFrame frame;
    frame.textureName = textOrEmpty(element.Attribute("texresname"));
    CResMgr::convertToRect(element.Attribute("texrange"), frame.rect);
    frame.alpha = leadingInteger(textOrEmpty(element.Attribute("alpha")));
    CResMgr::convertToPoint(element.Attribute("offset"), frame.offset);
    // Added after the offset has been read, so that reading cannot overwrite it: shift 10, 5 and
    // offset 2, 0 give 12, 5.
    frame.offset = frame.offset + shift;
    // A wait that reads as 0 leaves the default of 1 tick.
    if (const int32_t delay = leadingInteger(textOrEmpty(element.Attribute("waittime")))) {
        frame.delay = delay;
    }
    // The common scale only stands in for a missing axis: scale 2 with scalex 3 gives 3 across and
    // 2 down, not 6 across.
    const float scale = scaleAttribute(element, "scale", 1);
    frame.scaleX = scaleAttribute(element, "scalex", scale);
    frame.scaleY = scaleAttribute(element, "scaley", scale);
    frame.effectName = textOrEmpty(element.Attribute("effect"));
    return frame;
}

template <typename FileMap>
LPCSTR findFile(const FileMap& files, std::string_view name) {
    const auto found = files.find(name);
    // The pointer leads into the stored string, so it is good only while the entry exists.
    return found == files.end() ? nullptr : found->second.c_str();
}

}  // namespace

CResMgr* CResMgr::instance() {
    // Never destroyed: widgets that go at exit may still look their resources up.
    static CResMgr* const manager = new CResMgr;
    return manager;
}

void CResMgr::forgetAll() {
    // The index holds bare pointers to the animations, so it goes before they are destroyed.
    // Pointers to animations and frames that were handed out earlier are invalid after this call.
    animationIndex_.clear();
    animations_.clear();
    pendingAnimations_.clear();
    textureFiles_.clear();
    animationFiles_.clear();
    soundFiles_.clear();
}

// Groups fill the lists, definitions in the same file are taken at once, and parseAllAnimate then
// reads the remaining animations from their own files. It also empties the pending list, so a
// definition must follow its group within one file; otherwise it is read as a group.
bool CResMgr::parseXML(const std::string& fileName) {
    TiXmlDocument document;
    if (!engine::loadXml(fileName, document)) {
        return false;
    }
    for (const TiXmlElement* element = document.FirstChildElement(); element; element = element->NextSiblingElement()) {
        const char* name = element->Attribute("name");
        if (!name) {
            continue;
        }
        // An element named like an animation that an earlier group declared is its definition, in place of its file.
        if (auto pending = pendingAnimations_.extract(name)) {
            define(name, element);
            // The entry has left the pending list, so its file will not be read, but getAniPath
            // can still find the path.
            animationFiles_.insert(std::move(pending));
        } else {
            readGroup(name, *element);
        }
    }
    return parseAllAnimate();
}

void CResMgr::readGroup(const std::string& groupName, const TiXmlElement& group) {
    static constexpr std::pair<std::string_view, FileMap CResMgr::*> kEntryKinds[] = {
        {"texture", &CResMgr::textureFiles_},
        {"animate", &CResMgr::pendingAnimations_},
        {"effect", &CResMgr::soundFiles_},
    };
    for (const TiXmlElement* entry = group.FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
        const char* name = entry->Attribute("resname");
        const char* file = entry->Attribute("filename");
        for (const auto& [tag, files] : kEntryKinds) {
            // Entries without a name or a file are skipped. Entry "b" of group "a" is stored as
            // "a.b", and the first file given for a name in a list stays.
            if (name && file && tag == entry->Value()) {
                (this->*files).emplace(groupName + "." + name, file);
            }
        }
    }
}

void CResMgr::define(const std::string& name, const TiXmlElement* definition) {
    // The first definition of a name wins; the test saves parsing one that addAnimate would drop.
    if (definition && !existAnimate(name)) {
        addAnimate(name, parseAnimate(definition));
    }
}

void CResMgr::addAnimate(const std::string& name, std::unique_ptr<Animate> animate) {
    const auto [entry, added] = animations_.emplace(name, std::move(animate));
    // The index grows only with a new entry. For a known name it would otherwise be offered an
    // animation that the map did not take.
    if (added) {
        animationIndex_.emplace(entry->first, entry->second.get());
    }
}

std::unique_ptr<Animate> CResMgr::parseAnimate(const TiXmlElement* definition) {
    if (!definition) {
        return nullptr;
    }
    auto animate = std::make_unique<Animate>();
    convertToSize(definition->Attribute("size"), animate->size);
    // The shift must be known before the frames are read, because each frame's offset includes it.
    convertToPoint(definition->Attribute("shift"), animate->shift);
    // Every child element counts as a frame, whatever its tag.
    for (const TiXmlElement* frame = definition->FirstChildElement(); frame; frame = frame->NextSiblingElement()) {
        animate->frames.push_back(readFrame(*frame, animate->shift));
    }
    if (!animate->frames.empty()) {
        const tagRect& first = animate->frames.front().rect;
        tagSize& size = animate->size;
        // Each side that is 0 comes from the first frame: size 0, 40 with a first frame of 30 by
        // 20 becomes 30, 40.
        size.width = size.width == 0 ? first.width() : size.width;
        size.height = size.height == 0 ? first.height() : size.height;
    }
    return animate;
}

bool CResMgr::parseAnimate(const std::string& name, const std::string& fileName) {
    TiXmlDocument document;
    if (!engine::loadXml(fileName, document)) {
        return false;
    }
    // The root element is the definition, whatever its name. The answer is true once the file has
    // been read, even if the name was defined before.
    define(name, document.RootElement());
    return true;
}

bool CResMgr::parseAllAnimate() {
    for (const auto& [name, fileName] : pendingAnimations_) {
        parseAnimate(name, fileName);
        // The path is recorded even when its file could not be read, so getAniPath may know a name
        // that existAnimate denies.
        animationFiles_.emplace(name, fileName);
    }
    pendingAnimations_.clear();
    return true;
}

bool CResMgr::convertToPoint(LPCSTR text, tagPoint& point) {
    return convert<PointStruct>(text, point);
}

bool CResMgr::convertToSize(LPCSTR text, tagSize& size) {
    return convert<SizeStruct>(text, size);
}

bool CResMgr::convertToRect(LPCSTR text, tagRect& rect) {
    return convert<RectStruct>(text, rect);
}

bool CResMgr::existAnimate(std::string_view name) const {
    return animationIndex_.contains(name);
}

LPCSTR CResMgr::getTexPath(std::string_view name) const {
    return findFile(textureFiles_, name);
}

LPCSTR CResMgr::getSndPath(std::string_view name) const {
    return findFile(soundFiles_, name);
}

LPCSTR CResMgr::getAniPath(std::string_view name) const {
    return findFile(animationFiles_, name);
}

Animate* CResMgr::getAnimate(std::string_view name) const {
    const auto found = animationIndex_.find(name);
    return found == animationIndex_.end() ? nullptr : found->second;
}

AniFrame* CResMgr::getAniFrame(std::string_view name, UINT index) const {
    Animate* animate = getAnimate(name);
    // The index is unsigned, so one comparison covers all bad values, and an animation without
    // frames as well.
    return animate && index < animate->frames.size() ? &animate->frames[index] : nullptr;
}

LPCSTR CResMgr::getAniFrameTexPath(std::string_view name, UINT index) const {
    const AniFrame* frame = getAniFrame(name, index);
    // Goes from the animation to its frame, and from the frame's texture name to the file. Null
    // can come from either step.
    return frame ? getTexPath(frame->textureName) : nullptr;
}

void CResMgr::getAllAnimate(AnimateMap& animations) const {
    animations.clear();
    for (const auto& [name, animate] : animations_) {
        // The map receives bare pointers while the manager stays the owner, so its contents are
        // stale after forgetAll.
        animations.emplace_hint(animations.end(), name, animate.get());
    }
}
