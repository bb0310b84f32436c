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
  std::string_view line1;   // what happened
  std::string_view advice;  // what the user can do, shown when the save names no detail
  bool written;             // the copybook was written all the same
};

inline constexpr StatusText kStatusTexts[] = {
    {kSaveWithRemarks, "The copybook was written, but some of its lines are marked faulty.",
     "Check the remarks in the copybook before compiling it.", true},
    {kSaveNoWorkArea, "Not enough memory for the work areas of the save.", "", false},
    {kSaveBadName, "The panel name or a file extension cannot name a copybook.",
     "Use letters, digits and hyphens, beginning with a letter.", false},
    {kSavePathTooLong, "The copybook's path would be longer than Windows allows.", "Choose a shorter folder.",
     false},
    {kSaveNotWritten, "The copybook could not be written.",
     "The copybook on disk is unchanged and the panel stays open as it is.", false},
    {kSaveTooLarge, "The panel is larger than the runtime can show.",
     "Remove controls, strings or list entries.", false},
    {kSaveTableFull, "The panel uses more than 255 fonts or edit masks.", "", false},
    {kSaveNotPacked, "The panel image could not be packed.", "", false},
    {kSaveBadWord,
     "A name of the panel cannot be written into the copybook (letters, digits and inner hyphens, at most "
     "30).",
     "", false},
};

// What a refused save adds to its first line: the box says so, whatever else it says.
inline constexpr std::string_view kNothingWritten = " Nothing was written.";

inline const StatusText* statusText(std::int16_t status) {
  for (const StatusText& t : kStatusTexts)
    if (t.status == status) return &t;
  return nullptr;
}

}  // namespace qv::generator
