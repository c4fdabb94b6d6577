// The looks of the cards, from "CardConfig.xml".
#include <tinyxml.h>

#include "base/log.h"
#include "base/text.h"
#include "client/cards/card.h"
#include "gui/config/load/layout_xml.h"
#include "gui/core/resources/res_mgr.h"

bool uiCard::LoadCardProp() {
    // The flag is set before the reading, so a failed read is not tried again. Only the first call
    // gives the reader's result; later ones give true.
    return std::exchange(ms_bCardPropLoaded, true) || readCardConfig(m_theCardProperty);
}

bool readCardConfig(std::map<BYTE, uiCardProperty>& properties) {
    const std::unique_ptr<TiXmlDocument> document = loadLayoutDocument("CardConfig.xml");
    if (!document) {
        return false;
    }
    const TiXmlElement* group = document->RootElement()->FirstChildElement("CardGroup");
    for (; group; group = group->NextSiblingElement()) {
        const auto text = [group](const char* name) { return std::string(textOrEmpty(group->Attribute(name))); };
        if (text("GroupID").empty()) {
            WriteLog(0, "[CARD_LOG]Load Card Prop Error : No GroupID ! ");
            return false;
        }
        // The first entry for a group wins: a repeated GroupID is ignored, and so is one that
        // SetCardProperty has already filled. The number is cut to a byte, so IDs must lie between
        // 0 and 255.
        properties.try_emplace(static_cast<BYTE>(leadingInteger(text("GroupID"))),
                               uiCardProperty{text("ResShadows"), text("ResSurface"), text("ResChecked"),
                                              text("ResOverlay"), text("ResGlowBox")});
    }
    return true;
}

bool uiCard::GetCardProperty(BYTE group, uiCardProperty& property) {
    LoadCardProp();
    const auto found = m_theCardProperty.find(group);
    if (found != m_theCardProperty.end()) {
        // For an unknown group the caller's property stays untouched.
        property = found->second;
    }
    return found != m_theCardProperty.end();
}

void uiCard::SetCardProperty(BYTE group, const uiCardProperty& property) {
    m_theCardProperty[group] = property;
}

std::optional<Size> uiCard::GetCardSize(BYTE group) {
    uiCardProperty look;
    // An unknown group and a surface picture without an animation both give no size.
    const Animate* surface = GetCardProperty(group, look) ? CResMgr::instance()->getAnimate(look.ResSurface) : nullptr;
    return surface ? std::optional(surface->size) : std::nullopt;
}

void uiCard::GetCardsRes(std::set<std::string>& names) {
    // This does not start the loading itself, so before the first question it finds just what
    // SetCardProperty has put in.
    for (const auto& [group, look] : m_theCardProperty) {
        names.insert(look.ResSurface);
    }
}
