// What the slider and the dial share: the label on the thumb and the text of a value with 0 to 6 decimals.
#pragma once

#include "base/types.h"

class GUI;
class uiBMText;

// Null when the label cannot be made.
uiBMText* MakeThumbLabel(GUI& thumb, GUI& owner, LPCSTR caption, LONG fontSize);
// Keeps the label's text for more than 6 decimals.
void ShowPickerValue(uiBMText* label, float value, UINT decimals);
// Shows or hides the thumb, lets it be dragged with it, and has the picker follow.
void ShowThumb(GUI& picker, GUI& thumb, bool shown);
