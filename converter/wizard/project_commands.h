// The project file as the wizard's commands use it: read into the pages, written from them, and
// the Open and Save As dialogs that name it in the PROJECT File field. It keeps, for the life of
// the program, the copybook format of the last save and the path the dialogs last gave.
#pragma once

#include <cstdint>
#include <string>

#include "converter/wizard/conversion_profile.h"
#include "converter/wizard/project_file.h"

namespace qv::wizard {

class ProjectCommands {
 public:
  ProjectCommands(const ProjectPages& pages, ConversionProfile& profile) : pages_(pages), profile_(profile) {}

  // Fills the pages from the file the PROJECT File field names; with none named, or a file that
  // is not there, every path, pattern, switch and option becomes blank. A file that is there but
  // cannot be read leaves the pages as they are, with a box that says so.
  void read();
  // Writes the pages to that file whole; false, with a box, when it could not be written.
  bool write();
  // The dialogs over the main window: a chosen file becomes the PROJECT File field; false when
  // the user cancelled.
  bool openDialog(std::int32_t owner);
  bool saveAsDialog(std::int32_t owner);

 private:
  bool takeChosen(const std::string& path);

  ProjectPages pages_;
  ConversionProfile& profile_;
  std::string format_;    // "COB" or "CBL" from the first save on
  std::string lastPath_;  // the dialogs' file name
};

}  // namespace qv::wizard
