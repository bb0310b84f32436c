// The parameter records of the common dialog services: the open and save dialogs, the font,
// colour and folder dialogs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/record_layout.h"

namespace qv::services {

// Codes 53 and 57: the size that Windows is given for the custom filter area in D.
constexpr std::int32_t kCustomFilterSize = 1024;
// Code 1010: the title in B and the top folder in, the chosen folder out, in C.
constexpr std::size_t kBrowseTitleWidth = 300;
constexpr std::size_t kFolderWidth = 1024;

#pragma pack(push, 1)

// FILE-DIALOG-RECORD, buffer A of codes 53 and 57. B holds the initial directory, C the filter, D
// the custom filter, E the file name in and the chosen path out, F the chosen name alone.
struct FileDialogRecord {
  char TITLE[255];             // ended by X'00'
  char DEFAULT_EXTENSION[30];  // without the dot, ended by X'00'
  std::int32_t FLAGS;          // the Windows OFN bits
  std::int32_t OWNER;          // used only before the runtime has started
  char NOT_USED[4];
  std::int32_t FILTER_INDEX;   // 1-based: in, the pair shown first; out, the pair chosen
  std::int32_t FILE_SIZE;      // bytes of the file name area in E
  std::int32_t TITLE_SIZE;     // bytes of the file title area in F
  std::int16_t FILE_OFFSET;
  std::int16_t EXTENSION_OFFSET;
};
QV_RECORD_SIZE(FileDialogRecord, 313);
QV_FIELD_AT(FileDialogRecord, FLAGS, 285);
QV_FIELD_AT(FileDialogRecord, FILTER_INDEX, 297);
QV_FIELD_AT(FileDialogRecord, FILE_OFFSET, 309);

// FONT-DIALOG-RECORD, buffer A of code 128; B holds the LOGFONTA that the dialog reads and fills.
struct FontDialogRecord {
  std::int32_t INSTANCE;    // used only before the runtime has started
  std::int32_t OWNER;       // used only before the runtime has started
  std::int32_t FLAGS;       // the Windows CF bits
  std::int32_t POINT_SIZE;  // tenths of a point
  std::int16_t FONT_TYPE;
  std::int32_t COLOUR;      // 0x00BBGGRR, with the effects
};
QV_RECORD_SIZE(FontDialogRecord, 22);
QV_FIELD_AT(FontDialogRecord, COLOUR, 18);

// COLOR-DIALOG-RECORD, buffer A of code 129; B holds the sixteen custom colours.
struct ColourDialogRecord {
  std::int32_t INSTANCE;  // used only before the runtime has started
  std::int32_t OWNER;     // used only before the runtime has started
  std::int32_t FLAGS;     // the Windows CC bits
  std::int32_t COLOUR;    // 0x00BBGGRR: in, the colour selected first; out, the chosen one
};
QV_RECORD_SIZE(ColourDialogRecord, 16);

// FOLDER-BROWSE-RECORD, buffer A of code 1010: the owner, then one "Y" switch per browse option.
struct FolderBrowseRecord {
  std::int32_t OWNER;  // always used
  char BROWSE_COMPUTERS;
  char BROWSE_PRINTERS;
  char EDIT_BOX;
  char INCLUDE_FILES;
  char SHAREABLE;  // also the new dialog style and the edit box
  char FILE_SYSTEM_ONLY;
  char NO_NEW_FOLDER_BUTTON;
  char NEW_DIALOG_STYLE;
};
QV_RECORD_SIZE(FolderBrowseRecord, 12);

#pragma pack(pop)

}  // namespace qv::services
