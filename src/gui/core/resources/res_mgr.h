// The resource manager: reads the resource lists, and finds the picture, sound or frame animation behind a full
// resource name such as "TV.TVFocus". The first definition of a name wins and the game removes nothing, so whatever
// a lookup returns stays valid for as long as the manager lives. An unknown name gives null.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/types.h"
#include "gui/core/resources/animate.h"

namespace engine {
class Texture;
}

class ILoadedTextureAsync;
class TiXmlElement;

class CResMgr {
public:
    using AnimateMap = std::map<std::string, Animate*>;
    using Names = std::set<std::string>;

    // The manager that the widgets use.
    static CResMgr* instance();
    virtual ~CResMgr() = default;
    // Forgets every list and animation that was read, as a new process starts. For a test's start, when no widget is
    // left to hold what a lookup returned: the game never calls it.
    void forgetAll();

    // Reading. A file that is missing or is not XML is logged by name and changes nothing.

    bool parseXML(const std::string& fileName);
    static std::unique_ptr<Animate> parseAnimate(const TiXmlElement* definition);
    bool parseAnimate(const std::string& name, const std::string& fileName);
    bool parseAllAnimate();

    // False, with the output unchanged, for a null text.
    static bool convertToPoint(LPCSTR text, tagPoint& point);
    static bool convertToSize(LPCSTR text, tagSize& size);
    static bool convertToRect(LPCSTR text, tagRect& rect);

    // Lookups.

    bool existAnimate(std::string_view name) const;
    LPCSTR getTexPath(std::string_view name) const;
    LPCSTR getSndPath(std::string_view name) const;
    LPCSTR getAniPath(std::string_view name) const;
    Animate* getAnimate(std::string_view name) const;
    AniFrame* getAniFrame(std::string_view name, UINT index) const;
    LPCSTR getAniFrameTexPath(std::string_view name, UINT index) const;
    void getAllAnimate(AnimateMap& animations) const;
    // A picture file of the writable "Resources" folder ("png", "jpg" or "jpeg"), named by its bare file name, as
    // a texture and a still animation of that name: the pictures that a designer drops there without a list. One in
    // a folder below is found by its bare name too, the first of that name in listing order. True when the name
    // stands for an animation afterwards.
    bool defineWritablePicture(std::string_view fileName);

    // Loading. Preloading covers only the first frame of each named animation.

    // The texture cache owns the result.
    engine::Texture* getTexture(std::string_view name) const;
    // False when no list names a sound.
    bool preloadSound() const;
    // Reports nothing to the callback: the caller knows when it is done.
    bool preloadAllTexture(const Names& animations, ILoadedTextureAsync* callback) const;
    // False when nothing needs loading. Otherwise the notifier reports the progress to the callback.
    bool preloadAllTextureAsync(const Names& animations, ILoadedTextureAsync* callback) const;

private:
    using FileMap = std::map<std::string, std::string, std::less<>>;

    void readGroup(const std::string& groupName, const TiXmlElement& group);
    void define(const std::string& name, const TiXmlElement* definition);
    void addAnimate(const std::string& name, std::unique_ptr<Animate> animate);
    Names firstFrameFiles(const Names& animations) const;

    FileMap pendingAnimations_;  // declared by the list being read, and not yet defined
    FileMap textureFiles_;
    FileMap animationFiles_;
    FileMap soundFiles_;
    std::map<std::string, std::unique_ptr<Animate>, std::less<>> animations_;
    // The same, hashed: every widget built from a picture looks its animation up, among hundreds of names.
    std::unordered_map<std::string_view, Animate*> animationIndex_;
};
