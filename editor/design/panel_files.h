// The panel file commands of the editing session over the current open panel: a copybook loaded
// into a new slot (with its refusals, the rule that a main panel is edited alone and the recent
// list), saved with its backup and history, and the change hash that tells whether it has unsaved
// changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "editor/base/application_profile.h"
#include "editor/design/open_panels.h"

namespace qv::design {

// A copybook's path taken apart: the folder with its closing "\", the file name up to its first
// ".", and the rest after it.
struct PanelPath {
  std::string directory, name, extension;
};
PanelPath splitPanelPath(std::string_view fullPath);

// Why a file name cannot name a panel (1 to 8 letters, digits or hyphens, a letter first); empty
// when it can.
std::string panelNameProblem(std::string_view name);

// A copy of the bound panel's ten records, which a build may change at will.
std::unique_ptr<model::PanelModel> modelCopy(const BoundPanel& b);

// The character cell of the editor's display font, written into the header before each save.
struct BaseUnits {
  std::int16_t width = 0, height = 0;
};

// What an open brought about.
struct Opened {
  bool open = false;        // a panel is current in the new slot
  std::string path;         // the copybook's path as the title and the recent list show it
  bool mainPanel = false;
};

class PanelFiles {
 public:
  PanelFiles(OpenPanels& panels, ApplicationProfile& profile, ProgramTrace& trace)
      : panels_(panels), profile_(profile), trace_(trace) {}

  // A new slot with the copybook of `path` (made full first); on any refusal the slot is given
  // back and the table is as it was.
  Opened openPath(std::string_view path);
  // The current panel saved over its copybook (mode 200: the old one to the backup, the history
  // written); the generator's status. Reloading after a written save is the caller's.
  std::int16_t save(BaseUnits units);
  // Save As into the folder under the name and extension; the open panel takes them only when
  // the copybook was written.
  std::int16_t saveAs(BaseUnits units, const PanelPath& target);
  // An empty panel in the current slot, as the loader makes one for a new panel.
  void startNew();
  // The new panel after its properties: titled, its colour the Windows one, version 1, and the
  // hash taken (one more for a main panel, which so counts as unsaved); false when a main panel
  // cannot be edited beside the others (the notice was shown).
  bool finishNew(const std::string& title);
  // The current panel loaded again from its copybook into its own slot; false when it could not be.
  bool reload();
  // The hash of the bytes the current panel's copybook would hold.
  std::int32_t changeHash() const;
  bool changed() const { return changeHash() != panels_.bound().design->DR_SAVED_CHECKSUM; }
  // Show values is 'Y' in the controller's settings: every open and load sets the surface's byte.
  char showValues = 'N';

 private:
  bool load(const PanelPath& path);
  void takeProfileFolders();
  bool admitted(bool& main);
  void settleDesignState();

  OpenPanels& panels_;
  ApplicationProfile& profile_;
  ProgramTrace& trace_;
};

}  // namespace qv::design
