// Character classes and case through the runtime's wrappers, under the program's registration.
#include "editor/model/key_program.h"

#include <cstdint>

#include "floor/program_trace.h"
#include "runtime/entries.h"

namespace qv::model {
namespace {

// Passes single characters and whole texts to the runtime's Windows wrappers, each call carrying
// the program block from here. The objects are function-local statics, built on first use and
// shared by later callers. Upper-casing works in place on a copy, so the caller's text stays
// unchanged.
ProgramTrace& program() {
  static ProgramTrace p = editorTrace("QVE-KEQV");
  return registered(p);
}

}  // namespace

bool KeyCharacters::alphanumeric(char c) {
  std::int32_t result = 0;
  QX_ISCHARALPHANUMERIC(&program().block(), &c, &result);
  return result != 0;
}

char KeyCharacters::upper(char c) {
  return upper(std::string_view(&c, 1))[0];
}

std::string KeyCharacters::upper(std::string_view text) {
  std::string s(text);
  // An empty text returns before the wrapper is called.
  if (s.empty()) return s;
  const auto count = static_cast<std::int32_t>(s.size());
  std::int32_t result = 0;
  QK_CHARUPPERBUFF(s.data(), &count, &result);
  return s;
}

KeyCharacters& keyCharacters() {
  static KeyCharacters k;
  return k;
}

KeyDialogState& keyDialogState() {
  static KeyDialogState s;
  return s;
}

}  // namespace qv::model
