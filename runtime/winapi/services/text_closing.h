// Closing a text field of a services parameter record: trailing spaces and NULs become NULs, so
// that Windows sees the text without its padding; the first character always stays.
#pragma once

#include <string>

namespace qv::services {

// The field's text as Windows is to see it, at most 1023 characters and at least one.
std::string closedText(const char* field, std::size_t width);

}  // namespace qv::services
