// The pixels of a picture file (a screenshot, say) as GDI+ decodes it, for tests that check what a
// user would have seen on the screen at the time it was taken.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace qv::test {

// The colours of the area of the picture, row by row; empty when the file cannot be read or the
// area is not inside the picture.
std::vector<COLORREF> pictureArea(const std::string& path, const RECT& area);

// How many pixels of the colours are dark (each of red, green and blue below 96): drawn text.
int darkPixels(const std::vector<COLORREF>& colours);

}  // namespace qv::test
