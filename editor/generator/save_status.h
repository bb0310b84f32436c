// PFB-SAVE-STATUS: what a save or test build reports, one list with the texts the save's message
// box shows for each failure.
#pragma once

#include <cstdint>
#include <string_view>

namespace qv::generator {

constexpr std::int16_t kSaveDone = 0;
constexpr std::int16_t kSaveWithRemarks = 4;   // written; some lines are marked faulty
constexpr std::int16_t kSaveNoWorkArea = 18;   // memory for the work areas could not be had
constexpr std::int16_t kSaveBadName = 30;      // the panel name or an extension cannot name the files
constexpr std::int16_t kSavePathTooLong = 31;  // a file name would not fit a Windows path
constexpr std::int16_t kSaveNotWritten = 32;   // the copybook could not be written; the old one stands
constexpr std::int16_t kSaveTooLarge = 33;     // the image or an area exceeds what the runtime takes
constexpr std::int16_t kSaveTableFull = 34;    // more than 255 fonts or masks
constexpr std::int16_t kSaveNotPacked = 35;    // the packer refused the image
constexpr std::int16_t kSaveBadWord = 36;      // a name the copybook would carry is not a COBOL word

struct StatusText {
  std::int16_t status;
  std::string_view line1;
  std::string_view line2;
};

inline constexpr StatusText kStatusTexts[] = {
    {kSaveWithRemarks, "The copybook was written, but some of its lines are marked faulty.",
     "Check the remarks in the copybook before compiling it."},
    {kSaveNoWorkArea, "Not enough memory for the work areas of the save.", "Nothing was written."},
    {kSaveBadName, "The panel name or a file extension cannot name a copybook.",
     "Use letters, digits and hyphens, beginning with a letter. Nothing was written."},
    {kSavePathTooLong, "The copybook's path would be longer than Windows allows.",
     "Choose a shorter folder. Nothing was written."},
    {kSaveNotWritten, "The copybook could not be written.",
     "The copybook on disk is unchanged and the panel stays open as it is."},
    {kSaveTooLarge, "The panel is larger than the runtime can show.",
     "Remove controls, strings or list entries. Nothing was written."},
    {kSaveTableFull, "The panel uses more than 255 fonts or edit masks.", "Nothing was written."},
    {kSaveNotPacked, "The panel image could not be packed.", "Nothing was written."},
    {kSaveBadWord,
     "A name of the panel cannot be written into the copybook (letters, digits and inner hyphens, at most "
     "30).",
     "Nothing was written."},
};

inline const StatusText* statusText(std::int16_t status) {
  for (const StatusText& t : kStatusTexts)
    if (t.status == status) return &t;
  return nullptr;
}

}  // namespace qv::generator
