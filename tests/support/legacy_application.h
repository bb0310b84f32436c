// The small order-entry application of the legacy screen manager that the converter's tests
// convert: its panel library (a menu, the customer, the order lines, a look-up pop-up with a value
// list and selection fields, a confirmation pop-up), composed here; its programs and copy members
// are files of tests/converter/application, which copyLegacyPrograms() puts into a folder.
#pragma once

#include <string>
#include <vector>

#include "tests/support/legacy_library_writer.h"

namespace qv::test {

LegacyLibraryWriter orderEntryLibrary();
// The files the library's folder holds beside it: its edit masks ("EDITMASK.SEQ") and the labels
// and flags of its keys ("KEYNAMES.NEW").
std::string orderEntryMasks();
std::string orderEntryKeyNames();

// A warehouse application's library, as a shop's own unload writes it: an item form whose numbers
// carry decimals and a sign under their masks, a return field with a value list and no initial
// value, two fields the library placed over each other, a key line with a short key name and one
// naming no key; a look-up pop-up drawn on blanks and the same pop-up drawn on X'00'.
LegacyLibraryWriter warehouseLibrary();
// Its "EDITMASK.SEQ": money on line 1, as the legacy tool shipped it, then the item form's masks.
std::string warehouseMasks();
// Its stock program WHSTOCK: the item form's exit key tested before the first legacy call, a call
// of the form whose USING goes on over a second line, the pop-up's call, and calls of routines
// the shipped script does not know, one of them with the form's panel group.
std::string warehouseProgram();

// The application's programs, in the order of their names.
std::vector<std::string> legacyProgramNames();
// Copies the files of `from` (a Windows path ending in "\\") whose names match `pattern` into
// `to`; false when one could not be copied or none matched.
bool copyFiles(const std::string& from, const std::string& pattern, const std::string& to);

}  // namespace qv::test
