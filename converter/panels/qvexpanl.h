// QVEXPANL, step 2 of the conversion: every selected panel of the legacy panel library becomes a
// panel of the editor's model, written by the copybook generator into PANELS under the output
// folder with its conversion notes as history lines; its reference file in PANDAT gains two records.
#pragma once

#include <array>
#include <cstdint>

namespace qv {
struct ApplicationProfile;
}

namespace qv::panels {

constexpr int kArgumentLength = 255;

namespace PanelCode {
constexpr std::int16_t kDone = 0;
constexpr std::int16_t kNotFound = 16;    // the pattern selected no panel, or the library has none
constexpr std::int16_t kAborted = 97;     // the user stopped the run between two panels
constexpr std::int16_t kNotWritten = 98;  // an output folder or a copybook could not be written
constexpr std::int16_t kNoLibrary = 99;   // the library could not be read or was refused
constexpr std::int16_t kNoMasks = 199;    // "EDITMASK.SEQ" could not be read
}  // namespace PanelCode

// The output folder and the library blank-padded (trailing blanks dropped, so that a path may hold
// blanks), the panel pattern (blank, a name, or a prefix and "*"), the 21 option bytes of the
// Options page and the profile, whose source-format digit chooses COB or CBL.
std::int16_t QVEXPANL(const char (&output)[kArgumentLength], const char (&library)[kArgumentLength],
                      const char (&pattern)[8], std::array<char, 21>& options, ApplicationProfile& profile);

}  // namespace qv::panels
