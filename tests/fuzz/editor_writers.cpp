// Hands one text to the editor's four writers, as the layout, the template file and the animation file, with the
// edit entries that its first line describes: "kind,flags,key,target-or-name,value|..." where the flags' digits mark
// a template entry (1), a root entry (2) and a move behind (4).
#include <string_view>

#include "base/files.h"
#include "base/log.h"
#include "engine/files/file_system.h"
#include "gui/editor/history/edit_history.h"
#include "gui/editor/history/layout_files.h"
#include "support/common/paths.h"

namespace {

// The flags are bits of one digit's value, so '5' is 1 + 4: a template entry that moves behind.
constexpr int kTemplateFlag = 1;
constexpr int kRootFlag = 2;
constexpr int kBehindFlag = 4;

const TempFolder& folder() {
    static const TempFolder files;
    return files;
}

// Gives one part more than there are separators and keeps empty parts: "a,,b" gives "a", "" and
// "b", and an empty text gives one empty part. The parts are views, so the text must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        // At most the text's size, which substr still accepts, so a trailing separator yields a
        // last empty part.
        start = end + 1;
    }
}

// Builds one history entry from a recipe. With "1,3,K,Size,9" the kind is 1, the flags set dui and
// root but not after, and both keys are "K".
THistory entryOf(std::string_view recipe) {
    const auto fields = split(recipe, ',');
    // A recipe may stop early, and a field that is not there reads as empty.
    const auto field = [&](size_t index) { return index < fields.size() ? std::string(fields[index]) : ""; };
    THistory entry;
    // Takes the first character only and does not check it, so 'a' gives kind 49 and the writers
    // also meet kinds that do not exist.
    entry.kind = field(0).empty() ? 0 : field(0)[0] - '0';
    const int flags = field(1).empty() ? 0 : field(1)[0] - '0';
    entry.dui = (flags & kTemplateFlag) != 0;
    entry.root = (flags & kRootFlag) != 0;
    entry.after = (flags & kBehindFlag) != 0 ? 1 : 0;
    entry.key = field(2);
    entry.recordKey = field(2);
    entry.templateType = field(4);
    entry.attributes[entry.kind == HistoryKind::kMove ? kMoveTargetAttribute : field(3)] = field(4);
    return entry;
}

}  // namespace

// Runs once, before the first input. The layout name set here must match the first file that each
// run writes.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    setLogSink({});
    engine::files::setFolders(folder().path(), folder().path());
    LayoutSaving::ms_XMLFile = "Layout.xml";
    LayoutSaving::ms_XMLKey = "S";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t lineEnd = input.find('\n');
    const std::string_view recipes = input.substr(0, lineEnd);
    // Without a line break the whole input is the recipe line, and the three files are written
    // empty.
    const std::string_view text = lineEnd == std::string_view::npos ? "" : input.substr(lineEnd + 1);
    // Written anew for each input, so that no run starts from what the writers saved in the last
    // one.
    for (const char* name : {"Layout.xml", "DUI.xml", "GUIAnimation.xml"}) {
        replaceFile(folder().path() + "Resources/" + name, text);
    }
    EditHistory history;
    // An empty recipe line still pushes one entry, since split never returns an empty list.
    for (std::string_view recipe : split(recipes, '|')) {
        history.PushHistory(entryOf(recipe));
    }
    // The first recipe, commas included, doubles as the animation key.
    history.PushAniKey(std::string(recipes.substr(0, recipes.find('|'))));
    LayoutSaving::SaveXMLToUUI(history, "TV");
    LayoutSaving::SaveXMLToGUI(history);
    LayoutSaving::SaveXMLToANI(history);
    return 0;
}
