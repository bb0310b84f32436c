// The string lookup through the image's string pointer tables. Images come from applications and
// from the network, so an entry or a text outside its table or area gives nothing.
#include "runtime/records/string_lookup.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace qv {
namespace {

constexpr std::int64_t kEntry = sizeof(StringPointerEntry);

// The language-0 table of each kind, by kind - 1.
std::array<std::int32_t, 8> kindTables(const PanelDefinitionHeader& h) {
  return {h.PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE,          h.PANEL_2_OFFSETS.OFFSET_2_SPT_MENU,
          h.PANEL_2_OFFSETS.OFFSET_2_SPT_CONTROL_LABELS, h.PANEL_2_OFFSETS.OFFSET_2_SPT_FIELD_HELP,
          h.PANEL_2_OFFSETS.OFFSET_2_SPT_PAGE_TITLES,    h.PANEL_2_OFFSETS.OFFSET_2_SPT_EXTRA_STRINGS,
          h.PANEL_2_OFFSETS.OFFSET_2_SPT_TOOLTIPS,       h.PANEL_2_OFFSETS.OFFSET_2_SPT_STATUSBAR};
}

// Where a kind's language-0 table ends: at the next table above it, or at the end of the
// language's pointers.
std::int64_t tableEnd(const PanelDefinitionHeader& h, std::int32_t start) {
  const auto tables = kindTables(h);
  std::int64_t lowest = start, next = -1;
  for (const std::int32_t t : tables) {
    if (t <= 0) continue;
    lowest = std::min<std::int64_t>(lowest, t);
    if (t > start && (next < 0 || t < next)) next = t;
  }
  if (next >= 0) return next;
  return h.P2_PER_LANG_SPT_COUNT > 0 ? lowest + kEntry * h.P2_PER_LANG_SPT_COUNT : INT64_MAX;
}

}  // namespace

std::optional<StringPointerEntry> stringPointer(const DefinitionView& image, int language, StringKind kind,
                                                int index) {
  if (!image.valid() || kind < StringKind::kTitle || kind > StringKind::kStatusBar) return std::nullopt;
  const PanelDefinitionHeader& h = image.header();
  const std::int32_t table = kindTables(h)[static_cast<std::size_t>(kind) - 1];
  if (kind == StringKind::kTitle) index = 1;
  if (table <= 0 || index < 1) return std::nullopt;
  const std::int64_t entry = kEntry * (index - 1);
  if (table + entry + kEntry > tableEnd(h, table)) return std::nullopt;
  const std::int64_t languageShift =
      language >= 0 && language < h.P2_LANGUAGE_COUNT ? kEntry * h.P2_PER_LANG_SPT_COUNT * language : 0;
  const auto bytes = image.range(table + languageShift + entry, kEntry);
  if (bytes.empty()) return std::nullopt;
  StringPointerEntry e;
  std::memcpy(&e, bytes.data(), sizeof e);
  return e;
}

std::string_view stringText(const DefinitionView& image, const char* panel1,
                            const StringPointerEntry& entry) {
  if (!image.valid() || entry.STRING_LENGTH <= 0) return {};
  const PanelDefinitionHeader& h = image.header();
  const std::int64_t panel1Length = std::min<std::int64_t>(h.P1_LENGTH, kLargestPanel1);
  const std::int64_t start = std::int64_t{h.PANEL_1_OFFSETS.OFFSET_1_STRINGS} + entry.STRING_OFFSET - 1;
  const std::int64_t n = std::min<std::int64_t>(entry.STRING_LENGTH, kStringBufferLength);
  if (h.PANEL_1_OFFSETS.OFFSET_1_STRINGS <= 0 || entry.STRING_OFFSET < 1 || start + n > panel1Length)
    return {};
  return {panel1 + start, static_cast<std::size_t>(n)};
}

}  // namespace qv
