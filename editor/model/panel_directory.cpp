// The panel directory of a panel file block and the companion file's path in it.
#include "editor/model/panel_directory.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/model/panel_name.h"

namespace qv::model {

std::string normalisePanelDirectory(PanelFileBlock& file) {
  char(&field)[sizeof file.PFB_SOURCE_DIRECTORY] = file.PFB_SOURCE_DIRECTORY;
  const std::string_view given = untilNul(field, sizeof field);
  std::string folder(given);
  // Only a field with no NUL in its 255 bytes is treated as blank-padded. Single blanks survive:
  // "C:\MY PANELS" followed by blanks keeps its full name.
  if (given.size() == sizeof field) folder = std::string(trimmed(folder.substr(0, folder.find("  "))));
  if (folder.empty()) folder = ".";
  if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
  // The NUL needs a byte too, so at most 254 characters are written back; a longer folder leaves
  // the block as it was but is still returned whole.
  if (folder.size() < sizeof field) std::memcpy(field, folder.c_str(), folder.size() + 1);
  return folder;
}

void QVE_FKIL(PanelFileBlock& file, PanelHeaderRecord& header) {
  const std::string folder = normalisePanelDirectory(file);
  const std::string_view panel = trimmed(header.PHR_PANEL_NAME);
  // The directory has already been normalised in the block when a name is refused here.
  if (!isPanelName(panel)) return;
  const std::string companion = folder + std::string(panel) + ".TXT";
  if (std::remove(companion.c_str()) == 0) file.PFB_SAVE_STATUS = 0;
}

}  // namespace qv::model
