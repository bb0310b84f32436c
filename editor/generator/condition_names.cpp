// The event and switch names of the copybook, from a panel's name, a field's name and a menu
// element's 88-name.
#include "editor/generator/condition_names.h"

#include "common/display_number.h"
#include "common/fixed_text.h"

namespace qv::generator {

std::string panelPrefix(std::string_view panelName) {
  return std::string(firstWord(panelName)) + "-";
}

void appendFieldEventName(std::string& out, std::string_view fieldName, std::string_view suffix) {
  out.append(trimmed(fieldName)).append(suffix);
}

std::string fieldEventName(std::string_view fieldName, std::string_view suffix) {
  std::string name;
  appendFieldEventName(name, fieldName, suffix);
  return name;
}

void appendMenuEventName(std::string& out, std::string_view prefix, const model::MenuElement& m) {
  out.append(prefix).append(trimmed(m.ME_88_NAME));
}

std::string menuEventName(std::string_view prefix, const model::MenuElement& m) {
  std::string name;
  appendMenuEventName(name, prefix, m);
  return name;
}

std::string switchName(const model::MenuElement& m, int element) {
  std::string n(trimmed(m.ME_88_NAME));
  if (n.empty()) n = "MENU-ITM-" + zeroPadded(element, 3);
  return n;
}

}  // namespace qv::generator
