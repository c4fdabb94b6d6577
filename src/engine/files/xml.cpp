#include "engine/files/xml.h"

#include <tinyxml.h>

#include <algorithm>
#include <string>

#include "base/log.h"
#include "base/utf8.h"
#include "engine/files/file_system.h"

namespace engine {
namespace {

// TinyXML, and every loader after it, recurses once for each level.
constexpr int kMaxDepth = 200;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void skipPast(std::string_view& text, std::string_view mark) {
    const size_t position = text.find(mark);
    text.remove_prefix(position == text.npos ? text.size() : position + mark.size());
}

// Skips the rest of a start tag. True when the element stays open.
bool skipStartTag(std::string_view& text) {
    char previous = 0;
    while (!text.empty()) {
        const char letter = text.front();
        text.remove_prefix(1);
        if (letter == '>') {
            break;
        }
        if (letter == '"' || letter == '\'') {
            skipPast(text, {&letter, 1});
        }
        previous = letter;
    }
    return previous != '/';
}

bool isNestedTooDeeply(std::string_view text) {
    int depth = 0;
    for (skipPast(text, "<"); !text.empty() && depth <= kMaxDepth; skipPast(text, "<")) {
        if (text.starts_with("!--")) {
            skipPast(text, "-->");
        } else if (text.starts_with("![CDATA[")) {
            skipPast(text, "]]>");
        } else if (text.starts_with('!') || text.starts_with('?')) {
            skipPast(text, ">");
        } else if (text.starts_with('/')) {
            depth = std::max(depth - 1, 0);
        } else if (skipStartTag(text)) {
            ++depth;
        }
    }
    return depth > kMaxDepth;
}

bool fail(TiXmlDocument& document, int error) {
    document.Clear();
    document.SetError(error, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
    return false;
}

}  // namespace

bool parseXml(std::string_view text, TiXmlDocument& document) {
    document.Clear();
    document.ClearError();
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    if (isNestedTooDeeply(text)) {
        return fail(document, TiXmlBase::TIXML_ERROR_PARSING_ELEMENT);
    }
    // Read as UTF-8, a GB2312 byte would swallow the quote or the terminator that follows it.
    const TiXmlEncoding encoding = isValidUtf8(text) ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY;
    // The parser can step over one terminator in a text that is cut short.
    std::string padded(text);
    padded.append(4, '\0');
    document.Parse(padded.c_str(), nullptr, encoding);
    return !document.Error() || fail(document, document.ErrorId());
}

bool loadXml(std::string_view name, TiXmlDocument& document) {
    return loadXml(name, files::read(name), document);
}

bool loadXml(std::string_view name, const std::optional<std::string>& text, TiXmlDocument& document) {
    document.ClearError();
    const bool loaded = text ? parseXml(*text, document) : fail(document, TiXmlBase::TIXML_ERROR_OPENING_FILE);
    if (!loaded) {
        WriteLog(0, "Cannot load %s (line %d): %s", std::string(name).c_str(), document.ErrorRow(),
                 document.ErrorDesc());
    }
    return loaded;
}

}  // namespace engine
