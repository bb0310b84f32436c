// Directories are NUL-terminated texts of 255 bytes; the separator they get appended must still
// leave room for the NUL, and a name that would pass the longest path is refused, not cut.
#include "editor/generator/save_names.h"

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "editor/generator/save_status.h"

namespace qv::generator {
namespace {

bool allNul(std::span<const char> field) {
  return std::all_of(field.begin(), field.end(), [](char c) { return c == '\0'; });
}

std::string directoryOf(std::span<const char> field) {
  return std::string(trimmed(untilNul(field.data(), field.size())));
}

// Stores the directory with its closing separator; false when the field has no room for it.
bool storeDirectory(std::span<char> field, std::string directory) {
  if (!directory.empty() && directory.back() != '\\' && directory.back() != '/') directory += '\\';
  if (directory.size() + 1 > field.size()) return false;
  std::memset(field.data(), 0, field.size());
  std::memcpy(field.data(), directory.data(), directory.size());
  return true;
}

// An extension is cut at its first "." or NUL; one that holds a path character would let the
// file name leave its folder.
bool settleExtension(std::span<char> field) {
  std::string_view text(field.data(), field.size());
  text = text.substr(0, std::min(text.find('.'), text.find('\0')));
  const std::string kept(trimmed(text));
  setText(field, kept);
  return kept.find_first_of("\\/:*?\"<>| ") == std::string::npos;
}

std::string extensionOf(const char (&field)[10], std::string_view fallback) {
  const std::string_view e = trimmed(field);
  return std::string(e.empty() ? fallback : e);
}

}  // namespace

std::int16_t settleFileNames(model::PanelFileBlock& f, std::string_view loadedName, bool namedItems,
                             SaveFiles& names) {
  if (allNul(f.PFB_SOURCE_DIRECTORY)) setText(f.PFB_SOURCE_DIRECTORY, ".\\");
  std::string source = directoryOf(f.PFB_SOURCE_DIRECTORY);
  std::string target = allNul(f.PFB_TARGET_DIRECTORY) ? source : directoryOf(f.PFB_TARGET_DIRECTORY);
  std::string backup = holdsText(f.PFB_BACKUP_DIRECTORY) ? directoryOf(f.PFB_BACKUP_DIRECTORY) : source;
  if (!storeDirectory(f.PFB_SOURCE_DIRECTORY, source) || !storeDirectory(f.PFB_TARGET_DIRECTORY, target) ||
      !storeDirectory(f.PFB_BACKUP_DIRECTORY, backup))
    return kSavePathTooLong;
  source = directoryOf(f.PFB_SOURCE_DIRECTORY);
  target = directoryOf(f.PFB_TARGET_DIRECTORY);
  backup = directoryOf(f.PFB_BACKUP_DIRECTORY);

  if (allNul(f.PFB_OUTPUT_EXTENSION))
    std::memcpy(f.PFB_OUTPUT_EXTENSION, f.PFB_EXTENSION, sizeof f.PFB_EXTENSION);
  if (!settleExtension(f.PFB_EXTENSION) || !settleExtension(f.PFB_OUTPUT_EXTENSION)) return kSaveBadName;
  if (namedItems) setText(f.PFB_OUTPUT_EXTENSION, "DBG");
  if (allNul(f.PFB_PANEL_NAME)) setText(f.PFB_PANEL_NAME, loadedName);

  const std::string loaded(trimmed(loadedName));
  const std::string extension = extensionOf(f.PFB_EXTENSION, "COB");
  names.existing = source + loaded + "." + extension;
  names.backup = backup + loaded + ".BAK";
  names.output =
      target + std::string(trimmed(f.PFB_PANEL_NAME)) + "." + extensionOf(f.PFB_OUTPUT_EXTENSION, extension);
  names.companion = source + loaded + ".TXT";
  for (const std::string* n : {&names.existing, &names.backup, &names.output, &names.companion})
    if (n->size() > kLongestPath) return kSavePathTooLong;
  return kSaveDone;
}

}  // namespace qv::generator
