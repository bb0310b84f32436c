// What the copybook compiler writes for a compiled copybook: the C++ header with every named
// item's place and every condition's value, the C data of the areas, and the proof's manifest.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/qvcopyc/copybook_items.h"

namespace qv::copyc {

// The C++ name of a COBOL name: upper case, "-" as "_", a leading digit behind a "P".
std::string identifierOf(std::string_view cobolName);

// The number of each area (the digit that ends its name, "P-4" is 4), and the file of its bytes
// in a proof's folder.
std::vector<int> areaNumbersOf(const CompiledCopybook& c);
std::string binaryName(std::string_view name, int area);

// The header NAME.h: in namespace NAME, an Item for every named data item, a constant for every
// condition, `at(item)` for the item's bytes; the areas declared as NAME_P1, NAME_P2, ...
std::string headerText(const CompiledCopybook& c, std::string_view name, std::string_view source);

// The C source NAME.c that defines the areas as writable arrays holding their initial bytes.
std::string dataText(const CompiledCopybook& c, std::string_view name, std::string_view source);

// The lines of scripts/cobol-check.sh's manifest that ask the host's COBOL compiler to prove the
// copybook `file`: it compiles, its areas hold the bytes of NAME.<n>.bin, and every named item
// whose name is unique lies where the header says.
std::string proofManifest(const CompiledCopybook& c, std::string_view name, std::string_view file, char format);

}  // namespace qv::copyc
