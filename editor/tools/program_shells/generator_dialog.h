// GENCTL1 as the program generator shows it: its fields by name, the panel call with a display
// option, the messages with their boxes, and the progress shown while a run goes on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/copybook_item.h"
#include "editor/tools/program_shells/shell_vocabulary.h"

namespace qv::shells {

// The boxes the dialog's messages come in, as their icon and button digits.
enum class Box { Stop, Information, Warning, Plain };

class GeneratorDialog : public ShellDisplay {
 public:
  // Shows the dialog with the option and returns the event.
  std::int16_t show(std::int16_t option);
  // A message in a box at the next display; the box's answer comes back as its event.
  void message(std::string_view text, Box box);

  void progress(int percent) override;
  // The stop box, shown at once and waited for.
  void stop(const std::string& message) override;

  // A field's text as it stands, and written blank-padded; a byte of panel-1's attribute table.
  static std::string_view field(const copybook::Item& item);
  static void setField(const copybook::Item& item, std::string_view text);
  static unsigned char& byte(const copybook::Item& item);
  // The dialog's window, the owner of the folder dialog.
  static std::int32_t window();
};

}  // namespace qv::shells
