// The program file's folder from the module's own path: the command a program was started by,
// under Wine in particular, may name it otherwise.
#include "editor/tools/editor_folder.h"

#include <stdlib.h>

namespace qv::tools {

std::string programFolder() {
  if (_pgmptr == nullptr) return {};
  const std::string program(_pgmptr);
  const std::size_t slash = program.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : program.substr(0, slash + 1);
}

std::string templateFolder(const std::string& editorFolder) {
  return editorFolder + "TEMPLATE\\";
}

}  // namespace qv::tools
