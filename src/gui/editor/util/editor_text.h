// The texts of the editor's boards: animation values as the keyframes store them, number texts without superfluous
// zeros, and the list of every file below a folder for the resource board.
#pragma once

#include <string>
#include <vector>

#include "base/types.h"

// Each formatter answers the shared buffer of GetFormatString, valid until the next formatting call anywhere: copy
// the result before formatting again.

// "12.50,3.00": positions, scales and anchors of keyframes.
LPCSTR FormatPointF2(float x, float y);
// "0.5,0.5".
LPCSTR FormatPointF1(float x, float y);
// The low 8 bits only, so 300 prints as 44.
LPCSTR FormatByte(UINT value);
// "90": rotations and whole-pixel values.
LPCSTR FormatWhole(float value);
LPCSTR FormatInt(int32_t value);
// A colour 0xRRGGBB in decimal, the form in which the animation file stores it and the player reads it.
LPCSTR FormatColor(uint32_t value);

// Drops trailing zeros after a decimal point, and the point when nothing is left behind it: "12.50" becomes "12.5",
// "3.000" becomes "3", "-0.10" becomes "-0.1", "100" stays. False for an empty text.
bool TrimNumber(std::string& text);

// Appends the bare names of every file below the folder, a folder's own files interleaved with those of its
// sub-folders in the order the file system lists them. A folder that cannot be opened is logged and skipped. The
// working directory stays as it is. The depth only grows by 4 with each level, as callers expect.
void ScanPictures(const std::string& folder, int depth, std::vector<std::string>& names);
