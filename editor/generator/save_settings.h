// The running values of one save, settled at its start: the request's switches, the names, the
// name prefix of every data name, and the date, time and machine the history lines name.
#pragma once

#include <cstdint>
#include <string>

#include "floor/copybook/source_format.h"

namespace qv::generator {

// PFB-SAVE-MODE
constexpr std::int16_t kModeSave = 200;
constexpr std::int16_t kModeSaveWithOffsets = 210;
constexpr std::int16_t kModeSaveNamed = 220;
constexpr std::int16_t kModeSaveNamedWithOffsets = 230;
constexpr std::int16_t kModeTestBuild = 300;

constexpr bool isSaveMode(std::int16_t mode) {
  return mode == kModeSave || mode == kModeSaveWithOffsets || mode == kModeSaveNamed ||
         mode == kModeSaveNamedWithOffsets;
}

// The editor revision a save records as the packer revision (+14 of the header).
constexpr std::int16_t kEditorRevision = 30;
// The image structure the copybooks require of the runtime.
constexpr int kRuntimeRevision = 9;

struct SaveSettings {
  std::int16_t mode = kModeSave;
  copybook::SourceFormat format = copybook::SourceFormat::Sequenced;
  copybook::Continuation style = copybook::Continuation::Concatenation;
  bool namedItems = false;      // panel-2 as named items (modes 220 and 230)
  bool runningOffsets = false;  // offsets in columns 1 to 5 (modes 210 and 230)
  bool noPack = false;
  bool detailedStrings = false;
  bool noAttributeLabels = false;
  bool histories = false;  // the "Generated" history line
  bool global = false;     // IS GLOBAL on every 01 level
  bool external = false;   // IS EXTERNAL on the 01 levels that may carry it
  std::string panelName;   // the name saved under, trailing blanks dropped
  std::string loadedName;  // the name as loaded
  bool loaded = false;     // the panel was read from a copybook; a new panel has no name nor revisions of its own
  std::string prefix;      // the panel name to its first blank, and "-"
  std::string date;        // CCYYMMDD
  std::string time;        // hh:mm:ss
  std::string machine;
  std::string user;  // the editor's user and company names the header shows
  std::string company;
  // The revision words +10, +12 and +14 as loaded.
  std::int16_t loaderRevision = 0, editorRevision = 0, packerRevision = 0;
};

}  // namespace qv::generator
