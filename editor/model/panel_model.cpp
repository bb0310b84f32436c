// The new panel's cleared model, and the two presence tests of the model's small records.
#include "editor/model/panel_model.h"

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "editor/model/string_store.h"

namespace qv::model {

bool hasOwnFont(const FontEntry& font) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&font);
  // Only the first kFontDescriptionLength bytes decide; a non-zero byte after them does not make a
  // font.
  return std::any_of(bytes, bytes + kFontDescriptionLength, [](std::uint8_t b) { return b != 0; });
}

bool definedColor(const NamedColorEntry& entry) {
  return !isBlank(textOf(entry.NAME)) && (entry.FOREGROUND_VALUE > 0 || entry.BACKGROUND_VALUE > 0);
}

std::unique_ptr<PanelModel> newPanelModel() {
  // make_unique value-initialises the records to zero, but the language and colour counts stay 0
  // until initialiseEmptyPanel runs.
  return std::make_unique<PanelModel>();
}

void initialiseEmptyPanel(PanelModel& m) {
  // Zeroes every counter along with the data, so the non-zero starting values must be set after
  // it.
  std::memset(&m, 0, sizeof m);
  m.colors.COUNT = kNamedColorLimit;
  m.header.P2_LANGUAGE_COUNT = 1;
  for (auto& name : m.header.LANGUAGE_NAMES) setText(name, "");
  setText(m.header.LANGUAGE_NAMES[0], "DEFAULT");
  StringKey title = stringKey(kClassTitle, 1, 1);
  QVE_STRING_PUT(m.header, m.strings, m.pool, title, "UnNamed");
}

}  // namespace qv::model
