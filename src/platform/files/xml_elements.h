// Walking and reading the elements of the XML data files.
#pragma once

#include <tinyxml.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "platform/model/game_records.h"

// The child elements, or only those of one name.
inline std::vector<const TiXmlElement*> childrenOf(const TiXmlNode& parent, std::string_view name = {}) {
    std::vector<const TiXmlElement*> children;
    for (const TiXmlElement* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (name.empty() || name == child->Value()) {
            children.push_back(child);
        }
    }
    return children;
}

// Empty when the attribute is absent.
inline std::string textOf(const TiXmlElement& element, const char* attribute) {
    return std::string(textOrEmpty(element.Attribute(attribute)));
}

inline int32_t integerOf(const TiXmlElement& element, const char* attribute, int32_t whenAbsent = 0) {
    const char* text = element.Attribute(attribute);
    return text ? leadingInteger(text) : whenAbsent;
}

// The "server" children that have both an address and a port.
inline std::vector<TSRSDATA> serversOf(const TiXmlElement& list) {
    std::vector<TSRSDATA> servers;
    for (const TiXmlElement* server : childrenOf(list, "server")) {
        if (server->Attribute("ip") && server->Attribute("port")) {
            servers.push_back({textOf(*server, "ip"), textOf(*server, "port")});
        }
    }
    return servers;
}
