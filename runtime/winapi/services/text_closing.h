// Closing a text field of a services parameter record: trailing spaces and NULs become NULs, so
// that Windows sees the text without its padding; the first character always stays.
#pragma once

#include <string>

namespace qv::services {

// The field's text as Windows is to see it, at most 1023 characters and at least one.
std::string closedText(const char* field, std::size_t width);

// The closed text in a work text of the full 1024 bytes, X'00' from its end on: the form for the
// wrappers that look at positions of their item beyond the text.
std::string closedWorkText(const char* field, std::size_t width);

// Closes the field in place: the closed text, then X'00' to the field's end.
void closeInPlace(char* field, std::size_t width);

}  // namespace qv::services
