// QVEXPIC: what a COBOL PICTURE clause describes, read left to right once: its character
// positions, those after the assumed decimal point, its category and whether it is edited,
// has an assumed point or a sign. It checks nothing and reports nothing.
#pragma once

#include <string_view>

namespace qv::panels {

#pragma pack(push, 1)
struct PictureSummary {
  char POSITIONS[2];  // two digits
  char DECIMALS[2];   // two digits, the positions counted after "V"
  char CATEGORY;      // the last "9", "X" or "A" outside parentheses; a space when none
  char EDITED;        // 'Y' or a space
  char ASSUMED_POINT; // 'Y' or a space
  char SIGNED;        // 'Y' or a space
};
#pragma pack(pop)
static_assert(sizeof(PictureSummary) == 8);

// The first 18 characters of the picture (blank-padded when shorter).
void QVEXPIC(const char (&picture)[18], PictureSummary& summary);
PictureSummary pictureSummary(std::string_view picture);
int positionCount(const PictureSummary& s);

}  // namespace qv::panels
