// The mnemonic check through the model's key table: QVE-KEQV-ACCEL names the key, QVE-KEQV-CHECK
// says whether another item of the panel uses it.
#include "editor/dialogs/mnemonic_check.h"

#include <cstring>

#include "common/fixed_text.h"
#include "editor/model/key_equivalents.h"

namespace qv::dialogs {
namespace {
constexpr std::int16_t kKeyInUse = 10;
constexpr std::size_t kMessageLength = 120;
}  // namespace

std::string mnemonicWarning(std::string_view caption, std::string_view word, std::int16_t control) {
  std::size_t last = caption.size();
  while (last > 0 && static_cast<unsigned char>(caption[last - 1]) <= ' ') --last;
  if (last == 0) last = 1;
  const std::size_t amp = caption.find('&');
  if (amp == std::string_view::npos || amp + 1 >= last) return {};
  const char c = caption[amp + 1];
  if (static_cast<unsigned char>(c) <= ' ') return {};
  char key[model::kKeyNameWidth];
  setText(key, std::string("ALT+") + c);
  std::int16_t number = 0;
  model::QVE_KEQV_ACCEL(key, number);
  if (number <= 0) return {};
  if (model::QVE_KEQV_CHECK(number, 0, control, key) != kKeyInUse) return {};
  std::string text = std::string("The &") + c + " in this " + std::string(word) + " (or " +
                     std::string(trimmed(key)) + ") is already be in use, and may conflict.";
  return text.substr(0, kMessageLength);
}

void warnOfMnemonic(const CompiledPanel& d, std::string_view caption, std::string_view word, std::int16_t control) {
  const std::string warning = mnemonicWarning(caption, word, control);
  if (warning.empty()) return;
  d.messageBox(warning, '0', '0');  // the information icon and an OK button
  d.show(DisplayOption::kDisplay);
}

}  // namespace qv::dialogs
