// The editor's command tail: how often it names a profile (".INI" and ".ini", no other spelling)
// and the path it names, as a shell hands over a path with blanks: in one pair of quotes.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// The occurrences of ".INI" and of ".ini" in the tail, up to its first X'00'.
int profileMentions(std::string_view tail);

// The tail as a path: the blanks around it and one enclosing pair of quotes with the blanks inside
// them removed (a quote cannot be part of a file name, so no valid path changes its meaning).
std::string tailPath(std::string_view tail);

}  // namespace qv
