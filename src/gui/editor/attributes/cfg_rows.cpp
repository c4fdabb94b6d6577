#include "gui/editor/attributes/cfg_rows.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "gui/config/record/cfg.h"
#include "gui/editor/menus/ui_menu.h"

namespace CfgRows {
namespace {

template <auto kMember>
auto& own(CLCFG& store) {
    return store.*kMember;
}

template <auto kOuter, auto kInner>
auto& part(CLCFG& store) {
    return (store.*kOuter).*kInner;
}

using Mode = EditCtrlInputMode;
constexpr Mode kNumber = Mode::kDecimal;
constexpr Mode kLine = Mode::kSingleLine;
constexpr Mode kNoMode = Mode::kAny;

constexpr char kOneDecimal[] = "%0.1f";
constexpr char kWhole[] = "%0.0f";
constexpr float kColumn1 = 95;
constexpr float kColumn2 = 310;
constexpr float kColumn3 = 525;
constexpr float kColumn4 = 675;
constexpr float kColumn5 = 890;
constexpr float kColumn6 = 1105;
constexpr float kSecondHalf = 64;  // from the first half of a pair
constexpr LONG kWide = 120;
constexpr LONG kHalf = 56;
constexpr LONG kFlagBox = 55;

// Menu rows, text rows, number rows and the resource row, in the shape of the table.
constexpr Row menuRow(const char* caption, const char* name, float x, int line, LONG width, int menu, Field field,
                      Check check = Check::kNone) {
    return {caption, name, x, line, width, Editor::kMenu, menu, kNoMode, field, nullptr, check};
}

constexpr Row textRow(const char* caption, const char* name, float x, int line, LONG width, Mode mode, Field field) {
    return {caption, name, x, line, width, Editor::kText, 0, mode, field, nullptr, Check::kNone};
}

constexpr Row numberRow(const char* caption, const char* name, float x, int line, Field field, const char* format) {
    return {caption, name, x, line, kHalf, Editor::kText, 0, kNumber, field, format, Check::kNumber};
}

constexpr int kTypes = uiMenu::kWidgetTypes;
constexpr int kFlags = uiMenu::kTrueFalse;

const Row kRows[] = {
    menuRow("类型", "Type", kColumn1, 1, kWide, kTypes, &own<&CLCFG::type>),
    textRow("关键字", "Key", kColumn1, 2, kWide, kLine, &own<&CLCFG::key>),
    textRow("标题", "Caption", kColumn1, 3, kWide, kLine, &own<&CLCFG::caption>),
    {"TV值", "TV", kColumn1, 4, kWide, Editor::kText, 0, kNumber, &own<&CLCFG::tv>, nullptr, Check::kNone},
    {"旋转", "Rotation", kColumn1, 5, kWide, Editor::kText, 0, kNumber, &own<&CLCFG::rotation>, kOneDecimal,
     Check::kNumber},

    {"资源", "Res", kColumn2, 1, kWide, Editor::kResources, 0, kNoMode, &own<&CLCFG::res>, nullptr, Check::kResources},
    menuRow("填充", "Filling", kColumn2, 2, kWide, kFlags, &own<&CLCFG::filling>),
    menuRow("翻转", "FlipX", kColumn2, 3, kHalf, kFlags, &own<&CLCFG::flipX>),
    menuRow("", "FlipY", kColumn2 + kSecondHalf, 3, kHalf, kFlags, &own<&CLCFG::flipY>),
    numberRow("变形", "SkewX", kColumn2, 4, &own<&CLCFG::skewX>, kOneDecimal),
    numberRow("", "SkewY", kColumn2 + kSecondHalf, 4, &own<&CLCFG::skewY>, kOneDecimal),
    numberRow("缩放", "ScaleX", kColumn2, 5, &own<&CLCFG::scaleX>, kOneDecimal),
    numberRow("", "ScaleY", kColumn2 + kSecondHalf, 5, &own<&CLCFG::scaleY>, kOneDecimal),

    menuRow("触碰接收", "Capture", kColumn3, 1, kFlagBox, kFlags, &own<&CLCFG::capture>),
    menuRow("显示", "Render", kColumn3, 2, kFlagBox, kFlags, &own<&CLCFG::render>),
    menuRow("可拖动", "DragDrop", kColumn3, 3, kFlagBox, kFlags, &own<&CLCFG::dragDrop>),
    menuRow("动态创建", "AutoRelease", kColumn3, 4, kFlagBox, kFlags, &own<&CLCFG::autoRelease>),

    menuRow("位置对齐", "HorAlign", kColumn4, 3, kHalf, uiMenu::kHorAlign, &own<&CLCFG::horAlign>),
    menuRow("", "VerAlign", kColumn4 + kSecondHalf, 3, kHalf, uiMenu::kVerAlign, &own<&CLCFG::verAlign>),
    numberRow("位置偏移", "OffsetX", kColumn4, 4, &part<&CLCFG::offset, &tagPoint::x>, kWhole),
    numberRow("", "OffsetY", kColumn4 + kSecondHalf, 4, &part<&CLCFG::offset, &tagPoint::y>, kWhole),
    menuRow("固定尺寸", "FixSize", kColumn4, 5, kWide, kFlags, &own<&CLCFG::fixSize>, Check::kSize),

    menuRow("尺寸对齐", "StartSizeAlign", kColumn5, 3, kHalf, uiMenu::kSizeAlign, &own<&CLCFG::startSizeAlign>),
    menuRow("", "EndSizeAlign", kColumn5 + kSecondHalf, 3, kHalf, uiMenu::kSizeAlign, &own<&CLCFG::endSizeAlign>),
    numberRow("起点偏移", "StartOffsetX", kColumn5, 4, &part<&CLCFG::startOffset, &tagPoint::x>, kWhole),
    numberRow("", "StartOffsetY", kColumn5 + kSecondHalf, 4, &part<&CLCFG::startOffset, &tagPoint::y>, kWhole),
    numberRow("终点偏移", "EndOffsetX", kColumn5, 5, &part<&CLCFG::endOffset, &tagPoint::x>, kWhole),
    numberRow("", "EndOffsetY", kColumn5 + kSecondHalf, 5, &part<&CLCFG::endOffset, &tagPoint::y>, kWhole),
    numberRow("尺寸", "SizeW", kColumn5, 5, &part<&CLCFG::size, &tagSize::width>, kWhole),
    numberRow("", "SizeH", kColumn5 + kSecondHalf, 5, &part<&CLCFG::size, &tagSize::height>, kWhole),

    menuRow("自动播动画", "PlayAni", kColumn6, 1, kWide, kFlags, &own<&CLCFG::playAni>),
    menuRow("入场动画", "InAnimationID", kColumn6, 2, kWide, uiMenu::kAnimationIds, &own<&CLCFG::inAnimationId>),
    menuRow("出场动画", "OutAnimationID", kColumn6, 3, kWide, uiMenu::kAnimationIds, &own<&CLCFG::outAnimationId>),
};
static_assert(std::size(kRows) == 33);

// What a row without an attribute in the table would take: nothing is applied or laid out, and it always shows.
constexpr LayoutAttributes::Attribute kNoAttribute = {"", nullptr, false, "", 0, LayoutAttributes::Shown::kAlways};

constexpr PickerPlace kPickers[kPickerCount] = {
    {kColumn4, "HorAlign"},
    {kColumn4 + kSecondHalf, "HorAlign"},
    {kColumn5, "StartSizeAlign"},
    {kColumn5 + kSecondHalf, "StartSizeAlign"},
};

constexpr std::array<const char*, 9> kHorNames = {"LL", "LC", "LR", "CL", "CC", "CR", "RL", "RC", "RR"};
constexpr std::array<const char*, 9> kVerNames = {"TT", "TC", "TB", "CT", "CC", "CB", "BT", "BC", "BB"};
constexpr std::array<const char*, 9> kSizeNames = {"LT", "LC", "LB", "CT", "CC", "CB", "RT", "RC", "RB"};

template <typename Align>
std::string nameOf(const std::array<const char*, 9>& names, Align align) {
    const auto code = static_cast<size_t>(align);
    return code < names.size() ? names[code] : "";
}

struct Shown {
    const Row& row;
    bool exact;

    std::string operator()(std::string& (*field)(CLCFG&), CLCFG& store) const { return field(store); }
    std::string operator()(BOOL& (*field)(CLCFG&), CLCFG& store) const { return field(store) ? "T" : "F"; }
    std::string operator()(LONG& (*field)(CLCFG&), CLCFG& store) const { return formatText("%d", field(store)); }
    std::string operator()(float& (*field)(CLCFG&), CLCFG& store) const {
        // Nine significant digits bring every float back unchanged.
        return formatText(exact ? "%.9g" : row.format, static_cast<double>(field(store)));
    }
    std::string operator()(HOR_ALIGN& (*field)(CLCFG&), CLCFG& store) const { return nameOf(kHorNames, field(store)); }
    std::string operator()(VER_ALIGN& (*field)(CLCFG&), CLCFG& store) const { return nameOf(kVerNames, field(store)); }
    std::string operator()(SIZE_ALIGN& (*field)(CLCFG&), CLCFG& store) const {
        return nameOf(kSizeNames, field(store));
    }
};

std::string shownText(const Row& row, CLCFG& store, bool exact) {
    return std::visit([&](auto field) { return Shown{row, exact}(field, store); }, row.field);
}

}  // namespace

std::span<const Row> rows() {
    return kRows;
}

std::span<const Row* const> rowsInFillOrder() {
    static const auto ordered = [] {
        std::array<const Row*, std::size(kRows)> rows{};
        std::ranges::transform(kRows, rows.begin(), [](const Row& row) { return &row; });
        std::ranges::stable_sort(rows, {}, [](const Row* row) { return attributeOf(*row).boardFill; });
        return rows;
    }();
    return ordered;
}

const LayoutAttributes::Attribute& attributeOf(const Row& row) {
    const LayoutAttributes::Attribute* attribute = LayoutAttributes::find(row.name);
    return attribute ? *attribute : kNoAttribute;
}

std::string appliedName(const Row& row) {
    const std::string_view applied = attributeOf(row).appliedAs;
    return std::string(applied.empty() ? std::string_view(row.name) : applied);
}

bool relayout(const Row& row) {
    const LayoutAttributes::Attribute* applied = LayoutAttributes::find(appliedName(row));
    return applied && applied->arranges;
}

const PickerPlace& pickerPlace(Picker picker) {
    return kPickers[picker];
}

const Row* findRow(const std::string& name) {
    const auto* found =
        std::find_if(std::begin(kRows), std::end(kRows), [&](const Row& row) { return row.name == name; });
    return found == std::end(kRows) ? nullptr : found;
}

size_t indexOf(const std::string& name) {
    const Row* row = findRow(name);
    return row ? static_cast<size_t>(row - std::begin(kRows)) : std::size(kRows);
}

std::string displayText(const Row& row, CLCFG& store) {
    return shownText(row, store, false);
}

std::string exactText(const Row& row, CLCFG& store) {
    return shownText(row, store, true);
}

bool readsAsCurrent(const Row& row, CLCFG& store, const std::string& text) {
    return std::visit(
        [&](auto field) {
            auto& current = field(store);
            auto read = current;
            CCfg::Attribute(text.c_str(), read, current);
            return read == current;
        },
        row.field);
}

void writeText(const Row& row, CLCFG& store, const std::string& text) {
    std::visit(
        [&](auto field) {
            auto& current = field(store);
            const auto fallback = current;
            CCfg::Attribute(text.c_str(), current, fallback);
        },
        row.field);
}

}  // namespace CfgRows
