// Reads XML into a TinyXML document, safely for any input. A document may have several top-level elements: walk them
// from FirstChildElement() with NextSiblingElement().
#pragma once

#include <optional>
#include <string>
#include <string_view>

class TiXmlDocument;

namespace engine {

// On failure the document has no elements, and its ErrorDesc() tells why.
bool parseXml(std::string_view text, TiXmlDocument& document);

// The same for a file that is found through the search paths. A failure is logged with the name.
bool loadXml(std::string_view name, TiXmlDocument& document);
// The same for the text of that file as it was read, or nothing when it could not be read.
bool loadXml(std::string_view name, const std::optional<std::string>& text, TiXmlDocument& document);

}  // namespace engine
