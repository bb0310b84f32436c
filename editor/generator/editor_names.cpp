// The editor's user and company names from the environment the editor was started in.
#include "editor/generator/editor_names.h"

#include <cstdlib>

namespace qv::generator {
namespace {

constexpr std::size_t kNameLength = 30;

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value).substr(0, kNameLength) : std::string();
}

}  // namespace

EditorNames editorNames() {
  return EditorNames{variable("USERNAME"), variable("QV_COMPANY")};
}

}  // namespace qv::generator
