// Steps that several wrappers of the system family share: names ended inside their first 255
// positions, trace lines composed over the label and the value fields, and the program part of a
// command line made unambiguous before Windows starts it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/winapi/wrapper_frame.h"

namespace qv::winapi {

// Ends a blank-padded name or command in place: from position 255 back to position 2, a blank
// becomes a NUL and a NUL is passed over; the first other character stops the scan. Position 1 and
// the positions after 255 are never touched.
void endTrailingBlanks(char* text);

// The caller's text up to its first NUL, at most `max` bytes; empty for a null address.
std::string_view itemText(const char* item, std::size_t max);

// The label and the five value fields as one text of 115 characters, cut there, blank behind.
void setComposedText(Frame& f, std::string_view text);

// The value area holds a path: its text up to the first NUL, at most 80 characters.
void setPathValues(Frame& f, std::string_view path);
// " Rc:" at characters 62 to 65 of the value area, before the number that follows it.
void setRcMark(Frame& f);
// A number (sign and ten digits) at characters 66 to 76 of the value area; characters 77 to 80
// keep the path's text, so a long path still shows its tail beside the number.
void setNumberOverPath(Frame& f, std::int64_t number);

// Bytes of a caller's area as they stand, each NUL shown as "*" (a wide text of Latin letters reads
// as letters between asterisks); at most `max` bytes, none for a null address.
std::string starredBytes(const void* area, std::size_t max);

// The command line that Windows gets when no program name stands beside it. An unquoted program
// path with blanks in it would let Windows try its shorter parts first ("C:\Program.exe" for
// "C:\Program Files\..."), so the longest blank-containing part that names an existing program is
// put in quotes; a line already quoted, or with no such part, stays as it is.
std::string withQuotedProgram(std::string_view commandLine);

}  // namespace qv::winapi
