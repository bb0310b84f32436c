// The folder's normal form, its registry value and the folder dialog PSCCDIR.
#include "config/config_directory.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "config/field_states.h"
#include "config/panels/PSCCDIR.h"
#include "config/run_end.h"
#include "config/server_files.h"
#include "config/tool_trace.h"
#include "floor/compiled_panel.h"
#include "runtime/entries.h"
#include "runtime/records/panel_areas.h"
#include "runtime/records/services/service_calls.h"

namespace qv::config {
namespace {

// The tool reads and writes the folder as the whole of the dialog's panel-4.
static_assert(PSCCDIR::CONFIG_DIRECTORY.area == 4 && PSCCDIR::CONFIG_DIRECTORY.offset == 0 &&
              PSCCDIR::CONFIG_DIRECTORY.length == kDirectoryWidth);

constexpr std::string_view kSubkey = "Server Files";
constexpr std::string_view kValueName = "Location";

}  // namespace

// Text over 400 characters is cut without notice and shorter text is filled with blanks, so the
// result always has the exact width of the panel item it is put into.
std::string directoryField(std::string_view text) {
  std::string field(text.substr(0, kDirectoryWidth));
  field.resize(kDirectoryWidth, ' ');
  return field;
}

// The view points into the field itself, so the caller must keep the field alive and unchanged
// while using it. Never pass a temporary string.
std::string_view directoryShown(const std::string& field) {
  return trimmed(untilNul(field.data(), field.size()));
}

// X'00' counts as empty beside the blank because normaliseDirectory cuts with X'00': a lone "C:"
// becomes two X'00' followed by blanks, and the dialog must treat that as no folder.
bool directoryBlank(const std::string& field) {
  return std::all_of(field.begin(), field.end(), [](char c) { return c == ' ' || c == '\0'; });
}

void normaliseDirectory(std::string& field, bool (*isFolder)(std::string_view path)) {
  field.resize(kDirectoryWidth, ' ');
  std::size_t last = std::string::npos;
  // Stops on the last character above a blank, so trailing blanks and X'00' are passed over. The
  // comparison is unsigned because characters above X'7F' would otherwise be negative and be
  // passed over too.
  for (std::size_t i = 0; i < field.size(); ++i)
    if (static_cast<unsigned char>(field[i]) > ' ') last = i;
  // An empty field stays empty, and one that ends in a backslash is already in its form, so
  // normalising a field twice changes nothing more.
  if (last == std::string::npos || field[last] == '\\') return;
  const std::size_t slash = field.rfind('\\', last);
  const std::size_t partStart = slash == std::string::npos ? 0 : slash + 1;
  const std::string_view part(field.data() + partStart, last + 1 - partStart);
  const bool drive = part.find(':') != std::string_view::npos;
  const bool dotted = part.find('.') != std::string_view::npos;
  const std::string path = field.substr(0, last + 1);
  // The folder test runs only for a part with "." and no ":", so other paths cause no look at the
  // disk. With a null isFolder each dotted part counts as a file.
  if (drive || (dotted && !(isFolder != nullptr && isFolder(path)))) {
    // For "C:\QV\A.TXT" the part starts at 6 and last is 10, so positions 6 to 10 become X'00' and
    // "C:\QV\" remains.
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(partStart), field.begin() + static_cast<std::ptrdiff_t>(last) + 1,
              '\0');
    return;
  }
  // For "C:\QV" last is 4, so the backslash goes to 5 and X'00' to 6. The two tests keep the
  // writes within the 400 characters: at 399 used there is room for the backslash only.
  if (last + 1 < kDirectoryWidth) field[last + 1] = '\\';
  if (last + 2 < kDirectoryWidth) field[last + 2] = '\0';
}

bool existingFolder(std::string_view path) {
  const wapi::PathEntry entry = wapi::pathEntry(path);
  return entry.done && (entry.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A value that cannot be read and a value that is empty give the same result, so callers cannot
// tell them apart.
std::string storedLocation() {
  const wapi::RegistryRead read = wapi::registryGet(wapi::RegistryRoot::Application, kSubkey, kValueName);
  if (!read.done) return {};
  return read.value.data.substr(0, std::min(read.value.data.size(), kDirectoryWidth));
}

// A failure is only traced and not returned, so the dialog's OK goes on as if the value had been
// stored.
void storeLocation(const std::string& field) {
  const wapi::Answer a =
      wapi::registryPut(wapi::RegistryRoot::Application, kSubkey, kValueName, {'\0', std::string(directoryShown(field))});
  if (!a) toolTrace().line("Location not stored in the registry", TraceValue::text(a.message));
}

void createFolder(const std::string& field) {
  // The text up to its final backslash, at most 255 characters, padded with X'00'.
  char path[256] = {};
  const std::string_view shown = untilNul(field.data(), field.size());
  const std::size_t slash = shown.rfind('\\');
  if (slash == std::string_view::npos) return;
  // The final backslash is left out: "C:\QV\" gives "C:\QV". The limit of 255 keeps the last byte
  // of the buffer X'00', which ends the path.
  std::memcpy(path, shown.data(), std::min<std::size_t>(slash, 255));
  std::int32_t result = 0, error = 0;
  QK_CREATEDIRECTORYERR(path, nullptr, &result, &error);
  toolTrace().line("Folder made                (Error) ", TraceValue::number(error));
}

// The caller's field changes only on OK. Every other way out, the exception included, leaves it as
// it came in.
bool chooseDirectory(std::string& field, bool focusBrowse) {
  CompiledPanel dialog(PSCCDIR::kAreas);
  dialog.put(PSCCDIR::CONFIG_DIRECTORY, field);
  if (focusBrowse) dialog.setFlag(PSCCDIR::PSCCDIR_DIS_BROWSE, PSCCDIR::PSCCDIR_BROWSE_FOCUSED[0]);
  for (;;) {
    const bool blank = directoryBlank(dialog.bytes(PSCCDIR::CONFIG_DIRECTORY));
    // Set again before each display, so OK opens once Browse has filled the field and closes when
    // normalising has emptied it.
    dialog.setFlag(PSCCDIR::PSCCDIR_DIS_OK, (blank ? PSCCDIR::PSCCDIR_OK_DISABLED : PSCCDIR::PSCCDIR_OK_ENABLED)[0]);
    const std::int16_t event = dialog.show(DisplayOption::kDisplay);
    std::string typed = dialog.bytes(PSCCDIR::CONFIG_DIRECTORY);
    switch (event) {
      case PSCCDIR::PSCCDIR_EVENT_CLOSE_AND_STOP:
        throw RunEnds{};
      case PSCCDIR::PSCCDIR_BROWSE: {
        // Normalised first so that the folder dialog starts from a folder even when the user typed
        // a file name.
        normaliseDirectory(typed, existingFolder);
        dialog.put(PSCCDIR::CONFIG_DIRECTORY, typed);
        const wapi::ChosenFolder chosen = wapi::browseFolder({.owner = dialog.window(),
                                                              .title = "Select Server Configuration directory",
                                                              .root = untilNul(typed.data(), typed.size()),
                                                              .editBox = true,
                                                              .shareable = true,
                                                              .fileSystemOnly = true,
                                                              .newDialogStyle = true});
        if (chosen.done && !trimmed(chosen.folder).empty()) {
          std::string folder = chosen.folder.substr(0, kDirectoryWidth);
          if (folder.size() < kDirectoryWidth) folder += '\\';
          if (folder.size() < kDirectoryWidth) folder += '\0';
          dialog.put(PSCCDIR::CONFIG_DIRECTORY, folder);
        } else {
          dialog.setFlag(PSCCDIR::CONFIG_DIRECTORY_P, kActiveField);
        }
        break;
      }
      case PSCCDIR::PSCCDIR_OK:
        normaliseDirectory(typed, existingFolder);
        dialog.put(PSCCDIR::CONFIG_DIRECTORY, typed);
        // The length includes the backslash that normalising may just have added. The test stands
        // before the two store calls, so a refused folder reaches neither the registry nor the
        // disk.
        if (directoryShown(typed).size() > kLongestFolder) {
          dialog.message("The folder is longer than 160 characters: choose a shorter one.", kMessageBarBeep);
          dialog.setFlag(PSCCDIR::CONFIG_DIRECTORY_P, kActiveField);
          break;
        }
        storeLocation(typed);
        createFolder(typed);
        dialog.show(DisplayOption::kClose);
        field = typed;
        return true;
      case PSCCDIR::PSCCDIR_CANCEL:
      case PSCCDIR::PSCCDIR_EVENT_CLOSE_WINDOW:
        dialog.show(DisplayOption::kClose);
        return false;
      default:
        break;
    }
  }
}

}  // namespace qv::config
