// The texts and numbers of the legacy records: code page 437 made ANSI (Windows-1252), one
// conversion for titles, labels, key labels, box titles and initial values; cuts and digits.
#pragma once

#include <string>
#include <string_view>

namespace qv::panels {

// Each character of 128 and above becomes its Windows-1252 form, "?" when that has none.
std::string ansiText(std::string_view oem);
// The text up to its first run of `blanks` spaces, trailing blanks dropped.
std::string_view upToBlanks(std::string_view text, int blanks);
// The unsigned display number of `n` digits; -1 when one is not a digit.
int displayDigits(const char* p, int n);

}  // namespace qv::panels
