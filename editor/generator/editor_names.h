// The names of the editor's user that the copybook header and the program shells show: the user
// signed on to Windows and the company set for the installation, 30 characters each at most.
#pragma once

#include <string>

namespace qv::generator {

struct EditorNames {
  std::string user;     // USERNAME, the user signed on
  std::string company;  // QV_COMPANY; empty where it is not set
};

EditorNames editorNames();

}  // namespace qv::generator
