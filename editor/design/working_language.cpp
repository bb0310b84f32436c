// Working Language: PQVEDLNG lists the panel's languages with the one edited marked; the language
// marked last when the user presses OK is the one the panel is edited in from then on.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/fixed_text.h"
#include "editor/design/panel_commands.h"
#include "editor/design/panels/PQVEDLNG.h"
#include "editor/model/editor_variables.h"
#include "editor/model/panel_records.h"
#include "floor/compiled_panel.h"

namespace qv::design {
namespace {

namespace L = PQVEDLNG;
static_assert(L::LANGUAGE_ITM.count == model::kLanguageLimit && L::LANGUAGE_ITM.length == 20);
static_assert(L::PQVEDLNG_OK == 1);
constexpr std::int16_t kMainClosed = 9031;

}  // namespace

bool chooseWorkingLanguage(const model::PanelRecords& m, ProgramTrace& trace) {
  const CompiledPanel d(L::kAreas);
  const int languages = std::clamp<int>(m.header->P2_LANGUAGE_COUNT, 1, model::kLanguageLimit);
  const std::int16_t before = static_cast<std::int16_t>(std::abs(m.file->PFB_LANGUAGE));
  for (int k = 1; k <= model::kLanguageLimit; ++k) {
    const auto row = static_cast<std::uint32_t>(k);
    d.setFlag(L::LANGUAGE_SEL, k == before ? 'S' : '\0', row);
    if (k <= languages) d.put(L::LANGUAGE_ITM, std::string(untilNul(m.header->LANGUAGE_NAMES[k - 1], 20)), row);
    else d.fill(L::LANGUAGE_ITM, '\0', row);
  }
  // OK is the only way out, but for the editor's end.
  for (std::int16_t event = 0; event != L::PQVEDLNG_OK && event != kMainClosed;) event = d.show(DisplayOption::kDisplay);
  d.show(DisplayOption::kClose);
  std::int16_t chosen = before;
  for (int k = 1; k <= languages; ++k)
    if (d.flag(L::LANGUAGE_SEL, static_cast<std::uint32_t>(k)) == 'S') chosen = static_cast<std::int16_t>(k);
  if (chosen < 1) chosen = 1;
  m.file->PFB_LANGUAGE = chosen;
  model::QVE_VARG_PUT_LANGUAGE(chosen);
  trace.line("Working language (Was/Now)", TraceValue::number(before), TraceValue::number(chosen));
  return chosen != before;
}

}  // namespace qv::design
