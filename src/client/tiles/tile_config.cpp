/*
 * Reads the tile groups, their gathers and the list of faces from the XML file into plain structs.
 * The Attributes wrapper does the lookups: optional values keep the default of their struct, while
 * a missing required one is logged and makes the reader return false. That false passes up through
 * readGather, readGroup and readTileConfig and ends the load at once. Entries are stored only
 * after they were read in full, so the containers never get a half-read one.
 */
#include "client/tiles/tile_config.h"

#include <tinyxml.h>

#include "base/log.h"
#include "gui/bindings/registry/pxml.h"
#include "gui/config/load/layout_xml.h"
#include "gui/core/resources/res_mgr.h"

namespace {

// The attributes of one node. A comment has none.
class Attributes {
public:
    // ToElement gives null for a node that is no element, so such a node fails at its first
    // required attribute.
    explicit Attributes(const TiXmlNode& node) : element_(node.ToElement()) {}

    template <typename Value>
    bool read(const char* name, Value& value) const {
        // The current value is also passed as the fallback, so a missing attribute leaves it
        // unchanged.
        return CPXML().GetAttribute(element_, name, value, value);
    }

    template <typename Value>
    bool require(const char* name, Value& value, const char* nameInLog = nullptr) const {
        const bool present = read(name, value);
        if (!present) {
            WriteLog(0, "[MAH_LOG]Load Mah Face Error : No %s ! ", nameInLog ? nameInLog : name);
        }
        return present;
    }

    // A point may also be given as its two numbers.
    void readPoint(const char* name, const std::string& stem, Point& point) const {
        // Without "FaceOffset", for instance, "FaceX" and "FaceY" are read one by one, and either
        // may be missing.
        if (!read(name, point)) {
            read((stem + "X").c_str(), point.x);
            read((stem + "Y").c_str(), point.y);
        }
    }

private:
    const TiXmlElement* element_;
};

void readLook(const Attributes& attributes, tagMahConfig& look) {
    attributes.read("ResMahBlock", look.ResMahBlock);
    attributes.read("ResMahFace", look.ResMahFace);
    attributes.read("ResJoker", look.ResJoker);
    attributes.read("ResMarkBack", look.ResMarkBack);
    attributes.readPoint("FaceOffset", "Face", look.FaceOffset);
    attributes.readPoint("JokerOffset", "Joker", look.JokerOffset);
    attributes.readPoint("DisableOffset", "Disable", look.DisableOffset);
    attributes.read("SetCount", look.SetCount);
    attributes.read("PieceCount", look.PieceCount);
    // Needs ResMahBlock, so it comes after the reads. An unknown picture leaves the size at 0, and
    // sides must stay within 255 to fit the byte.
    if (const Animate* body = CResMgr::instance()->getAnimate(look.ResMahBlock)) {
        look.width = static_cast<BYTE>(wholePixels(body->size.width));
        look.height = static_cast<BYTE>(wholePixels(body->size.height));
    }
}

bool readGather(const Attributes& attributes, tagMahGatherConfig& gather) {
    attributes.read("Keyword", gather.Keyword);
    readLook(attributes, gather.look);
    attributes.read("ResShadow", gather.ResShadow);
    attributes.read("MahDisWidth", gather.MahDisWidth);
    attributes.read("MahDisHeight", gather.MahDisHeight);
    attributes.read("MahDisOverlap", gather.MahDisOverlap);
    attributes.readPoint("ShadowStartOffset", "ShadowStart", gather.ShadowStartOffset);
    attributes.readPoint("ShadowEndOffset", "ShadowEnd", gather.ShadowEndOffset);
    attributes.read("PopOffset", gather.PopOffset);
    attributes.read("FromOffset", gather.FromOffset);
    // The only required value of a gather. It is the key in the group's map, so the whole load
    // fails without it.
    return attributes.require("GatherID", gather.GatherID);
}

bool readGroup(const TiXmlNode& node, tagMahGroupConfig& group) {
    const Attributes attributes(node);
    // Both are checked before anything else is read; a missing GroupID ends the check, so Keyword
    // is then not logged.
    if (!attributes.require("GroupID", group.GroupID) || !attributes.require("Keyword", group.Keyword, "KEYWORK")) {
        return false;
    }
    attributes.read("ResShadowShowingMah", group.ResShadowShowingMah);
    attributes.readPoint("ShadowShowingMahOffset", "ShadowShowingMahStart", group.ShadowShowingMahOffset);
    attributes.read("ResCombListTop", group.ResCombListTop);
    attributes.read("ResCombListBack", group.ResCombListBack);
    attributes.read("ResCombListBottom", group.ResCombListBottom);
    attributes.read("ResCombListSelect", group.ResCombListSelect);
    attributes.read("ResCombListThreeMahCircle", group.ResCombListThreeMahCircle);
    attributes.read("ResCombListFourMahCircle", group.ResCombListFourMahCircle);
    attributes.read("ResCombListClose", group.ResCombListClose);
    attributes.read("ResCombFrom", group.ResCombFrom);
    attributes.read("ColorDisable", group.ColorDisable);
    attributes.read("ColorExist", group.ColorExist);
    attributes.read("ColorAlready4", group.ColorAlready4);
    // Goes over all nodes, not just elements: a comment inside a group counts as a gather without
    // an id and ends the load.
    for (const TiXmlNode* child = node.FirstChild(); child; child = child->NextSibling()) {
        tagMahGatherConfig gather;
        if (!readGather(Attributes(*child), gather)) {
            return false;
        }
        group.gathers.try_emplace(gather.GatherID, gather);
    }
    return true;
}

bool readFace(const Attributes& attributes, tagMahFace& face) {
    // Stops at the first missing attribute, so a broken face logs one line.
    return attributes.require("ID", face.ID) && attributes.require("Key", face.Key) &&
           attributes.require("Val", face.Val) && attributes.require("Name", face.Name);
}

}  // namespace

// Every node after the first group is taken for a group, and every one after the first face for a face.
bool readTileConfig(std::map<BYTE, tagMahGroupConfig>& groups, std::vector<tagMahFace>& faces) {
    const std::unique_ptr<TiXmlDocument> document = loadLayoutDocument("MahjongConfig.xml");
    if (!document) {
        return false;
    }
    const TiXmlElement& root = *document->RootElement();
    // The search for the first group skips other elements, but the steps after it do not.
    // "MahFaces" therefore has to stand before the groups; behind them it would be read as a group
    // and fail for want of a GroupID.
    for (const TiXmlNode* node = root.FirstChildElement("MahGroup"); node; node = node->NextSibling()) {
        tagMahGroupConfig group;
        if (!readGroup(*node, group)) {
            return false;
        }
        groups.try_emplace(group.GroupID, group);
    }
    const TiXmlElement* list = root.FirstChildElement("MahFaces");
    // Without a list the loop is skipped, not failed, and the final return reports it.
    for (const TiXmlNode* node = list ? list->FirstChildElement("MahFace") : nullptr; node;
         node = node->NextSibling()) {
        tagMahFace face;
        if (!readFace(Attributes(*node), face)) {
            return false;
        }
        // Faces are kept in file order, and unlike groups and gathers they are not checked for a
        // repeated id.
        faces.push_back(face);
    }
    // An empty list still counts as success; a missing one is a failure, though the groups read so
    // far stay in place.
    return list != nullptr;
}
