// The end of the run where the tool cannot go on (a refused lock, a file that cannot be made, a
// cancelled question): thrown from where it is decided, caught by the main program, which then
// ends at once, with no further panel call, save or unlock.
#pragma once

namespace qv::config {

struct RunEnds {};

}  // namespace qv::config
