// The attributes that every layout record has, and the process-wide layout state with its caches.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "base/types.h"
#include "gui/core/widget/alignment.h"
#include "gui/core/widget/geometry.h"

class CCfg;
class TiXmlElement;

// Owns a record together with all the records below it.
struct CfgTreeDeleter {
    void operator()(CCfg* record) const;
};
using CfgTree = std::unique_ptr<CCfg, CfgTreeDeleter>;

using NameSet = std::set<std::string>;

class CLCFG {
public:
    // The screen attributes that are saved with a cached root record.
    struct GolbalCfg {
        tagSize refSize;
        std::string fullScreenGui;
    };

    void Reset() { *this = CLCFG(); }

    // Null when there is no element or it lacks the attribute.
    static const char* GetAttribute(const TiXmlElement* element, const char* name);

    CCfg* root = nullptr;
    CCfg* parent = nullptr;
    LONG id = 0;
    std::string type;
    std::string key;
    std::string caption;
    BOOL render = TRUE;
    BOOL capture = TRUE;
    BOOL dragDrop = FALSE;
    BOOL filling = FALSE;
    float scaleX = 1;
    float scaleY = 1;
    BOOL flipX = FALSE;
    BOOL flipY = FALSE;
    float skewX = 0;
    float skewY = 0;
    float rotation = 0;
    HOR_ALIGN horAlign = HOR_ALIGN::kLeftLeft;
    VER_ALIGN verAlign = VER_ALIGN::kTopTop;
    tagPoint offset;
    // Set: the widget has `size`. Clear: it spans between two corners of its parent, each moved by its offset.
    BOOL fixSize = TRUE;
    tagSize size;
    SIZE_ALIGN startSizeAlign = SIZE_ALIGN::kLeftTop;
    SIZE_ALIGN endSizeAlign = SIZE_ALIGN::kRightBottom;
    tagPoint startOffset;
    tagPoint endOffset;
    std::string res;
    BOOL playAni = FALSE;
    // The widget is built when it is first asked for, and released when it is hidden.
    BOOL autoRelease = FALSE;
    LONG tv = 0;
    std::string inAnimationId;
    std::string outAnimationId;
    // Set on the root record of a template instance only.
    BOOL dui = FALSE;
    std::string duiType;
    // The element being read; null outside a load.
    const TiXmlElement* element = nullptr;

    // Of the layout last loaded or built.
    static tagSize ms_szRefSize;
    static std::string ms_strFullScreenGUI;
    // Layout pixels per pixel of the parent widget, for the root last built.
    static float ms_fRootScaleX;
    static float ms_fRootScaleY;

    // The caches. A key of several texts is their plain concatenation, and the first entry for a key stays.
    static std::map<std::string, CfgTree> ms_RootCfgMap;        // file + screen + id
    static std::map<std::string, GolbalCfg> ms_GolbalCfgMap;    // file + screen + id
    static std::map<std::string, CfgTree> ms_UpdateCfgMap;      // file + screen
    static std::map<std::string, NameSet> ms_GlobalResMap;      // screen
    static std::map<std::string, std::string> ms_GlobalDuiMap;  // screen
};
