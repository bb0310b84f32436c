// QVEXSCAN, step 1 of the conversion: reads every COBOL source of the legacy application once and
// leaves, in the folder PANDAT of the output folder, a reference file per legacy panel that the
// programs use (the keys they compare its exit key with) and one per program (the hot fields of
// its panels, the generic names of its one plain panel), for the panel and source conversions.
#pragma once

#include <cstdint>

namespace qv {
struct ApplicationProfile;
}

namespace qv::prescan {

constexpr int kArgumentLength = 255;

// The pre-scan's return codes.
namespace ScanCode {
constexpr std::int16_t kDone = 0;
constexpr std::int16_t kAborted = 97;     // the user stopped the run between two programs
constexpr std::int16_t kNotWritten = 98;  // PANDAT or a file of it could not be written: one box
constexpr std::int16_t kNoLibrary = 99;   // the legacy panel library could not be read or was refused
constexpr std::int16_t kNoSources = 200;  // plus the search's status: no source matched the selection
}  // namespace ScanCode

// The output folder, the legacy panel library and the sources' selection, each blank-padded (the
// trailing blanks are dropped, so that a path may hold blanks); the profile is not read.
std::int16_t QVEXSCAN(const char (&output)[kArgumentLength], const char (&library)[kArgumentLength],
                      const char (&sources)[kArgumentLength], ApplicationProfile& profile);

}  // namespace qv::prescan
