// The file names of a save: the directories and extensions of the request normalised, and the
// existing copybook, its backup, the output copybook and the companion file built from them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/model/panel_records.h"

namespace qv::generator {

// Every name must leave room in a Windows path for the four characters of a temporary suffix.
constexpr std::size_t kLongestPath = 255;

struct SaveFiles {
  std::string existing;   // source directory, loaded name, the copybook extension
  std::string backup;     // backup directory, loaded name, "BAK"
  std::string output;     // target directory, name saved under, the output extension
  std::string companion;  // source directory, loaded name, "TXT"
};

// Normalises the block's directories, extensions and panel name in place and builds the names.
// Returns kSaveDone, kSaveBadName (an extension that could leave its folder) or kSavePathTooLong;
// a name is never cut.
std::int16_t settleFileNames(model::PanelFileBlock& file, std::string_view loadedName, bool namedItems,
                             SaveFiles& names);

}  // namespace qv::generator
