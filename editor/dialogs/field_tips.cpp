// QVE-TIPS: the tooltip of one field in the dialog PQVETIPS. The tooltip is the field's class-'4'
// string; OK stores the edit up to its first gap of seven spaces, and a tooltip the string store
// cannot take is reported with the dialog left open.
#include <cstdlib>
#include <cstring>
#include <string>

#include "editor/dialogs/field_text.h"
#include "editor/dialogs/model_dialogs.h"
#include "editor/dialogs/panels/PQVETIPS.h"
#include "editor/model/store_results.h"
#include "editor/model/string_store.h"
#include "floor/compiled_panel.h"
#include "floor/message_boxes.h"
#include "floor/program_trace.h"

namespace qv::dialogs {
namespace {

namespace P = PQVETIPS;
static_assert(P::TIPS_TEXT.area == 4 && P::TIPS_TEXT.length == 255);
static_assert(P::PQVETIPS_OK == 2 && P::PQVETIPS_CANCEL == 1);

model::PanelRecords remembered{};

ProgramTrace& tipsTrace() {
  static ProgramTrace trace = editorTrace("QVE-TIPS");
  return registered(trace);
}

// The dialog over the remembered model; the tooltip as it stands afterwards in `working`.
void editTip(std::int16_t field, char (&working)[kTipTextLength]) {
  std::memset(working, 0, sizeof working);
  if (remembered.header == nullptr) return;
  model::PanelHeaderRecord& h = *remembered.header;
  const int number = std::abs(static_cast<int>(field));
  model::StringKey key = model::stringKey(model::kClassFieldHelp, number);
  model::QVE_STRING_GET(h, *remembered.cells, *remembered.pool, key, std::span<char>(working, sizeof working - 1));
  CompiledPanel d(P::kAreas);
  d.put(P::TIPS_TEXT, std::string(working, strnlen(working, sizeof working)));
  tipsTrace().line("Tooltip of field        (Field)    ", TraceValue::number(number));
  for (;;) {
    const std::int16_t event = d.show(DisplayOption::kDisplay);
    if (event == P::PQVETIPS_CANCEL) break;
    if (event != P::PQVETIPS_OK) continue;
    const std::string tip = withoutTrailing(beforeGap(d.bytes(P::TIPS_TEXT), 7));
    key = model::stringKey(model::kClassFieldHelp, number);
    if (model::QVE_STRING_PUT(h, *remembered.cells, *remembered.pool, key, tip) != model::kDone) {
      QVE_XMSG(messageLines("The panel has no room left for this tooltip.",
                                          "Shorten it, or press Cancel to leave the tooltip as it was."));
      continue;
    }
    std::memset(working, 0, sizeof working);
    std::memcpy(working, tip.data(), tip.size());
    break;
  }
  d.show(DisplayOption::kClose);
}

}  // namespace
}  // namespace qv::dialogs

extern "C" void QVE_TIPS_POINT(qv::model::PanelFileBlock* file, qv::model::PanelHeaderRecord* header,
                               qv::model::StringPointerTable* strings, qv::model::StringTextPool* pool,
                               qv::model::ControlTable* controls, qv::model::ControlDefinitionArea* definitions,
                               qv::model::ControlHeap* heap, qv::model::PropertySheetPageTable* pages,
                               qv::model::MenuTable* menus) {
  qv::dialogs::remembered = {file, header, strings, pool, controls, definitions, heap, pages, menus};
}

extern "C" void QVE_TIPS(std::int16_t* field) try {
  char working[qv::dialogs::kTipTextLength];
  qv::dialogs::editTip(*field, working);
} catch (...) {
}

extern "C" void QVE_TIPS_RETURN(std::int16_t* field, char* text) try {
  char working[qv::dialogs::kTipTextLength];
  qv::dialogs::editTip(*field, working);
  std::memcpy(text, working, sizeof working);
} catch (...) {
}
