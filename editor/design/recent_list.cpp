// The recent list moves down as far as the first empty entry, the path's older copy or its end.
#include "editor/design/recent_list.h"

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"

namespace qv::design {

void takeRecent(char (&recent)[kRecentFiles][kPathWidth], std::string_view path) {
  char entry[kPathWidth] = {};
  std::memcpy(entry, path.data(), std::min(path.size(), sizeof entry - 1));
  int stop = kRecentFiles - 1;
  for (int k = 0; k < kRecentFiles; ++k) {
    const std::string_view held = untilNul(recent[k], kPathWidth);
    if (held.empty() || held == untilNul(entry, kPathWidth)) {
      stop = k;
      break;
    }
  }
  for (int k = stop; k > 0; --k) std::memcpy(recent[k], recent[k - 1], kPathWidth);
  std::memcpy(recent[0], entry, kPathWidth);
}

}  // namespace qv::design
