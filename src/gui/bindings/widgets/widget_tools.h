// Small walks through the widget tree that several widgets need.
#pragma once

#include <vector>

#include "gui/core/widget/gui_atr.h"

class uiBMText;

// The colour that leaves a picture as it is.
constexpr DWORD kUntinted = 0xFFFFFFFF;

// The product of the scales of the widget and all its ancestors; 1 and 1 for null.
Point accumulatedScale(const GUI* widget);

// A box of the widget's, scaled about its centre as the widget is drawn.
Rect scaledBox(const GUI& widget, const Point& corner, const Size& size);

// Bottom first. A copy, so that the walk may change the tree.
std::vector<GUI*> childrenOf(const GUI& parent);

// Hides a widget that only serves to be copied, and hands it back. Null is allowed.
GUI* hiddenTemplate(GUI* widget);

// A new, empty widget on top of the parent's children.
template <typename Widget = GUI>
Widget* addChild(GUI& parent, LPCSTR caption, LONG side = 0) {
    auto* child = new Widget;
    declareUpdateHook(*child);
    child->Create(caption, side, side, &parent, nullptr);
    parent.AppendChild(child, 0, 0);
    return child;
}

// The same with a picture, and skipped by touches. Null when the picture is unknown.
GUI* addPicture(GUI& parent, LPCSTR caption, const std::string& picture);

// Gives the widget this picture and its size; none when the name is empty or unknown.
void replacePicture(GUI& widget, const std::string& picture);

// Plays a sound once, unless its name is empty.
void playSound(const std::string& name);

// One step of a tap that a key stands for: the hook and the command of that PressState.
void pressInMiddle(GUI& widget, UINT state);

void copyCaptureAndScale(GUI& widget, const GUI& model);

// A new, empty text among the parent's children, in the look of a template. Null without one.
uiBMText* addTextLike(GUI& parent, LPCSTR caption, uiBMText* model);
