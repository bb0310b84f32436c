// The progress control of a panel (control type 23): the position its field asks for.
#pragma once

#include <string_view>

namespace qv {

// The position a progress field holds: its first three characters "000" to "100"; three digits
// above "100" count as 100, anything else (a shorter field included) as 0.
int progressPosition(std::string_view field);

}  // namespace qv
