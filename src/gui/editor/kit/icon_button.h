// The round icon buttons of the tree tool and the animation board: a ring, a face and a glyph of 2-pixel strokes,
// drawn for the released and the pressed state only. One table holds every glyph.
#pragma once

#include "gui/editor/kit/ui_buttons.h"

enum class Glyph { kAdd, kDelete, kUp, kDown, kLeft, kRight, kClose, kCopy };

void drawIconButton(uiDrawCtrl& button, int clickState, Glyph glyph);

template <Glyph kGlyph>
class IconButton : public uiBtnNode {
public:
    void Refresh() override { drawIconButton(*this, GetClickState(), kGlyph); }
};

using uiBtnAdd = IconButton<Glyph::kAdd>;
using uiBtnDel = IconButton<Glyph::kDelete>;
using uiBtnUp = IconButton<Glyph::kUp>;
using uiBtnDown = IconButton<Glyph::kDown>;
using uiBtnLeft = IconButton<Glyph::kLeft>;
using uiBtnRight = IconButton<Glyph::kRight>;
using uiBtnClose = IconButton<Glyph::kClose>;
using uiBtnCopy = IconButton<Glyph::kCopy>;
