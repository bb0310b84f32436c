// The dialog's areas are the ones compiled in from GENCTL1.cob; they last as long as the editor,
// so the prefix, the extension and the template chosen stay from one call to the next.
#include "editor/tools/program_shells/generator_dialog.h"

#include <algorithm>
#include <cstring>

#include "common/display_number.h"
#include "editor/tools/program_shells/panels/GENCTL1.h"
#include "floor/compiled_panel.h"
#include "runtime/records/panel_areas.h"

namespace qv::shells {
namespace {

namespace G = GENCTL1;

// The places the generator relies on, as the dialog's description states them.
static_assert(G::GEN_MAIN_ALL.offset == 0 && G::GEN_SECTION_EACH.offset == 5 && G::GEN_TEMPLATE.offset == 6 &&
              G::GEN_PREFIX.offset == 14 && G::GEN_EXTENSION.offset == 19 && G::GEN_FORMAT_80.offset == 22 &&
              G::GEN_FORMAT_74.offset == 23 && G::GEN_DIRECTORY.offset == 24 &&
              G::GEN_PROGRESS.offset == 279 && sizeof GENCTL1_P4 == 282);
// These checks stop the build when a change to the panel's copybook moves a field or alters an
// area's size.
static_assert(G::GEN_TEMPLATE_MAX.offset == 0 && G::GEN_EXTENSION_MAX.offset == 182 &&
              sizeof GENCTL1_P3 == 200);
static_assert(G::GENCTL1_MESSAGE_TEXT.offset == offsetof(Panel1Fixed, MESSAGE_TEXT) &&
              G::GENCTL1_MESSAGE_DESTINATION.offset == offsetof(Panel1Fixed, MESSAGE_DESTINATION));

// Each call makes a new object over the same areas. What setField writes is therefore there for
// the next show(), whichever object displays it.
CompiledPanel dialog() {
  return CompiledPanel(G::kAreas);
}

}  // namespace

std::int16_t GeneratorDialog::show(std::int16_t option) {
  return dialog().show(option);
}

// This only prepares the box; a show() must follow for the user to see it.
void GeneratorDialog::message(std::string_view text, Box box) {
  switch (box) {
    case Box::Stop:
      dialog().messageBox(text, '3', '0');
      break;
    case Box::Information:
      dialog().messageBox(text, '0', '0');
      break;
    case Box::Warning:
      dialog().messageBox(text, '1', '0');
      break;
    case Box::Plain:
      dialog().message(text, static_cast<std::int16_t>(G::GENCTL1_MESSAGE_IN_MESSAGEBOX));
      break;
  }
}

void GeneratorDialog::progress(int percent) {
  // The field is three digits wide: 7 becomes "007", and a value above 100 is held at "100".
  setField(G::GEN_PROGRESS, zeroPadded(std::clamp(percent, 0, 100), 3));
  // This option returns without waiting for an event, so the generation goes on behind the dialog.
  show(DisplayOption::kDisplayAndReturn);
}

void GeneratorDialog::stop(const std::string& text) {
  message(text, Box::Stop);
  // Unlike progress(), this display waits for the user; the event it returns is dropped, as the
  // box asks nothing.
  show(DisplayOption::kDisplay);
}

// The view looks straight into the panel's area: it has the full field width with trailing blanks,
// no ending X'00', and changes with the next setField on that item.
std::string_view GeneratorDialog::field(const copybook::Item& item) {
  return std::string_view(reinterpret_cast<const char*>(G::at(item)), item.length);
}

// Longer text is cut at the field's width and shorter text is padded: "AB" in a 5-byte field
// leaves three blanks, so nothing of the old value remains.
void GeneratorDialog::setField(const copybook::Item& item, std::string_view text) {
  unsigned char* at = G::at(item);
  const std::size_t n = std::min<std::size_t>(text.size(), item.length);
  std::memcpy(at, text.data(), n);
  std::memset(at + n, ' ', item.length - n);
}

unsigned char& GeneratorDialog::byte(const copybook::Item& item) {
  return *G::at(item);
}

std::int32_t GeneratorDialog::window() {
  std::int32_t hwnd = 0;
  // Copied bytewise because a field in a byte area need not be aligned for a 32-bit read.
  std::memcpy(&hwnd, G::at(G::GENCTL1_HWND), sizeof hwnd);
  return hwnd;
}

}  // namespace qv::shells
