// Names from the legacy library that the copybook carries as COBOL words: a data name or a key's
// name made legal (blanks dropped, "_" made "-", upper case, cut to 30), or nothing when no word
// can come of it.
#pragma once

#include <string>
#include <string_view>

namespace qv::panels {

std::string legalName(std::string_view name, std::size_t limit = 30);

}  // namespace qv::panels
