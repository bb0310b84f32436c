// What the editor reads from the maker's version page: the release date behind the marker
// "guiquorvel-updated: " (directly, or after an HTML tag and other characters) and the one-word
// classification behind "importance: ". Nothing beyond the bytes received is read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qv::shell {

struct VersionPage {
  std::size_t dateAt = 0;      // where the eight date bytes begin in the reply, from 0
  std::string date;            // CCYYMMDD as the page gives it
  std::string classification;  // ten characters, blank-padded; "Upgrade" when the page has none
};

// The page's release, or nothing when the marker is missing, stands at the reply's end, has no
// digit behind it, or leaves no room for the whole date.
std::optional<VersionPage> readVersionPage(std::string_view reply);

}  // namespace qv::shell
