// The names from legacy inputs that become parts of file names: a panel name (from the library or
// from a program's text) and a program name (from a source's file name). Only COBOL-word
// characters pass, and never the name of a device, so that no name reaches outside its folder.
// And the folder a converter step writes into, as the start of its files' paths.
#pragma once

#include <string>
#include <string_view>

namespace qv::legacy {

// One to eight of A-Z, 0-9 and "-", beginning with a letter.
bool isPanelFileName(std::string_view name);
// One to eight of A-Z, 0-9, "-" and "_" (the source's file name before its first ".", upper case).
bool isProgramFileName(std::string_view name);
// CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, in any case.
bool isDeviceName(std::string_view name);

// The folder with a "\" behind it, unless it ends in one or in a drive's ":"; empty stays empty.
std::string withBackslash(std::string folder);

}  // namespace qv::legacy
