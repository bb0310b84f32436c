// Closing a text field of a services parameter record: trailing spaces and NULs become NULs, so
// that Windows sees the text without its padding; the first character always stays.
#pragma once

#include <cstddef>
#include <string>

namespace qv::services {

// The field's text as Windows is to see it, at most 1023 characters and at least one.
std::string closedText(const char* field, std::size_t width);

// Closing in the caller's field itself: from its last byte back to position `first` (0-based),
// every byte of X'20' or less becomes X'00' until the first other byte (Value). A name loses its
// trailing backslashes the same way (Name); Padding ends only spaces and X'00', as the general
// rule does, so that a control character stays part of the text.
enum class Closing { Value, Name, Padding };
void closeInPlace(char* field, std::size_t width, std::size_t first, Closing rule = Closing::Value);

bool allNul(const char* field, std::size_t width);

// The closed text in a work text of the full 1024 bytes, X'00' from its end on: the form for the
// wrappers that look at positions of their item beyond the text.
std::string closedWorkText(const char* field, std::size_t width);

// The closed work text written back over the caller's field (at most 1024 bytes), so that the
// caller keeps the very text that Windows is given; a field of 1024 bytes ends in X'00' then.
std::string closeWrittenBack(char* field, std::size_t width);

}  // namespace qv::services
