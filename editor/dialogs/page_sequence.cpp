// QVE-PSEQ: the pages of a property sheet or wizard put into a new order in PQVEPSEQ. The rows
// name each page by its old number; OK numbers the pages of the new list first, then those left
// in the current list, rewrites their titles and moves every control with its page.
#include <algorithm>
#include <cctype>
#include <string>

#include "editor/dialogs/field_text.h"
#include "editor/dialogs/model_dialogs.h"
#include "editor/dialogs/panels/PQVEPSEQ.h"
#include "editor/dialogs/two_lists.h"
#include "editor/model/control_table.h"
#include "editor/model/store_results.h"
#include "editor/model/string_store.h"
#include "floor/compiled_panel.h"
#include "floor/message_boxes.h"
#include "floor/program_trace.h"

namespace qv::dialogs {
namespace {

namespace P = PQVEPSEQ;
constexpr std::size_t kPages = 32;
static_assert(P::PSEQ_CURRENT_ITM.count == kPages && P::PSEQ_CURRENT_ITM.length == 53);
static_assert(P::PQVEPSEQ_OK == 1 && P::PQVEPSEQ_CANCEL == 2 && P::PQVEPSEQ_MOVE == 3);

ProgramTrace& pseqTrace() {
  static ProgramTrace trace = editorTrace("QVE-PSEQ");
  return registered(trace);
}

std::string twoDigits(int n) { return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; }

class PageSequence {
 public:
  explicit PageSequence(const model::PanelRecords& m) : m_(m), d_(P::kAreas), current_(kPages), placed_(kPages) {}
  void run();

 private:
  int pageCount() const { return std::clamp<int>(m_.header->P2_PAGE_COUNT, 0, static_cast<int>(kPages)); }
  void show() const {
    showList(d_, P::PSEQ_CURRENT_SEL, P::PSEQ_CURRENT_ITM, current_);
    showList(d_, P::PSEQ_NEW_SEL, P::PSEQ_NEW_ITM, placed_);
  }
  void moveAcross();
  bool renumber();

  model::PanelRecords m_;
  CompiledPanel d_;
  ListColumn current_, placed_;
};

void PageSequence::moveAcross() {
  readMarks(d_, P::PSEQ_CURRENT_SEL, current_);
  readMarks(d_, P::PSEQ_NEW_SEL, placed_);
  // Both directions in one press: the left's marked rows go right, then the right's go left.
  moveMarked(current_, placed_);
  current_.closeUp();
  moveMarked(placed_, current_);
  placed_.closeUp();
}

// The pages of the new list first, then the rest; false when a title could not be stored, with
// the model's titles and controls as they were.
bool PageSequence::renumber() {
  struct Move {
    int from;
    std::string title;
  };
  std::vector<Move> moves;
  for (const ListColumn* list : {&placed_, &current_}) {
    for (const ListRow& r : list->rows()) {
      if (!r.used) break;
      const std::string& t = r.text;
      const bool digits = t.size() >= 2 && std::isdigit(static_cast<unsigned char>(t[0])) &&
                          std::isdigit(static_cast<unsigned char>(t[1]));
      const int from = digits ? (t[0] - '0') * 10 + (t[1] - '0') : 0;
      if (from < 1 || from > pageCount()) continue;
      moves.push_back({from, beforeGap(t.size() > 3 ? t.substr(3) : std::string(), 4).substr(0, 50)});
    }
  }
  model::PanelHeaderRecord& h = *m_.header;
  // Every title is stored before any control moves, so that a refusal changes nothing.
  std::vector<std::string> before;
  for (int k = 1; k <= static_cast<int>(moves.size()); ++k)
    before.push_back(model::stringText(h, *m_.cells, *m_.pool, model::kClassPageTitle, k));
  for (std::size_t k = 0; k < moves.size(); ++k) {
    model::StringKey key = model::stringKey(model::kClassPageTitle, static_cast<int>(k + 1));
    if (model::QVE_STRING_PUT(h, *m_.cells, *m_.pool, key, moves[k].title) == model::kDone) continue;
    for (std::size_t j = 0; j < k; ++j) {
      model::StringKey back = model::stringKey(model::kClassPageTitle, static_cast<int>(j + 1));
      model::QVE_STRING_PUT(h, *m_.cells, *m_.pool, back, before[j]);
    }
    QVE_XMSG(messageLines("The panel has no room left for the title of page " + std::to_string(k + 1) +
                                            ": the pages keep their order.",
                                        moves[k].title));
    return false;
  }
  const int controls = std::clamp<int>(h.P2_CONTROL_COUNT, 0, model::kControlLimit);
  for (int c = 1; c <= controls; ++c) model::control(*m_.controls, c).CTL_SELECTED = 'Y';
  for (std::size_t k = 0; k < moves.size(); ++k) {
    for (int c = 1; c <= controls; ++c) {
      model::ControlRecord& r = model::control(*m_.controls, c);
      if (r.CTL_SELECTED != 'Y' || r.P2_C_PSPAGEID != moves[k].from) continue;
      r.P2_C_PSPAGEID = static_cast<std::uint16_t>(k + 1);
      r.CTL_SELECTED = '\0';
    }
    pseqTrace().line("Page renumbered         (Old/New)  ", TraceValue::number(moves[k].from),
                     TraceValue::number(static_cast<std::int32_t>(k + 1)));
  }
  return true;
}

void PageSequence::run() {
  for (int n = 1; n <= pageCount(); ++n) {
    const std::string title = model::stringText(*m_.header, *m_.cells, *m_.pool, model::kClassPageTitle, n);
    current_.append({true, false, twoDigits(n) + " " + title, n});
  }
  for (;;) {
    show();
    const std::int16_t event = d_.show(DisplayOption::kDisplay);
    if (event == P::PQVEPSEQ_MOVE) {
      moveAcross();
    } else if (event == P::PQVEPSEQ_OK) {
      readMarks(d_, P::PSEQ_CURRENT_SEL, current_);
      if (renumber()) break;
    } else if (event == P::PQVEPSEQ_CANCEL) {
      break;
    }
  }
  d_.show(DisplayOption::kClose);
}

}  // namespace
}  // namespace qv::dialogs

extern "C" void QVE_PSEQ(qv::model::PanelFileBlock* file, qv::model::PanelHeaderRecord* header,
                         qv::model::StringPointerTable* strings, qv::model::StringTextPool* pool,
                         qv::model::ControlTable* controls, qv::model::ControlDefinitionArea* definitions,
                         qv::model::ControlHeap* heap, qv::model::PropertySheetPageTable* pages,
                         qv::model::MenuTable* menus) try {
  qv::dialogs::PageSequence({file, header, strings, pool, controls, definitions, heap, pages, menus}).run();
} catch (...) {
}
