// The operations that the bitmap text and the system text share. A null text counts as empty, the length arguments
// are not used, and the lengths that come back count characters.
#pragma once

#include <string>

#include "gui/config/controls/node_control.h"
#include "gui/core/nodes/text_node.h"

// The font that system texts and text fields begin with.
constexpr LPCSTR kDefaultFontName = "Thonburi";
constexpr LONG kDefaultFontSize = 16;

// A caller's text as a node takes it.
std::string nodeText(LPCSTR text);

template <typename Kind>
class TextControl : public NodeControl<Kind> {
public:
    virtual void ClearText();
    // Valid until the text changes.
    virtual LPCSTR GetText();
    virtual UINT GetTextLength() const;
    virtual UINT SetText(LPCSTR text, UINT length = 0);
    // The position is a byte offset; one beyond the end appends.
    virtual UINT InsertText(UINT pos, LPCSTR text, UINT length = 0);
    // The result is cut to 1023 bytes.
    [[gnu::format(printf, 2, 3)]] virtual UINT Format(LPCSTR format, ...);

    // The most characters shown, and the ellipsis (on only for exactly TRUE). Both count from the next text.
    virtual UINT GetLineLimit() const;
    virtual UINT SetLineLimit(UINT limit);
    virtual BOOL HasEndEllipsis() const;
    virtual BOOL SetEndEllipsis(BOOL on);

    virtual BorderStyle GetBorderStyle();
};

class CBMTextSprite;
class CTTFLabelEx;
extern template class TextControl<CBMTextSprite>;
extern template class TextControl<CTTFLabelEx>;
