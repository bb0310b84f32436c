// The status-bar cell page of the panel properties: the 20 staged cells in the report list 48,
// their usage from the list's menu, the width edited in place, the cell dialog PQVEPAN2 of a double
// click and the resequence dialog PQVESSEQ. Only the sheet's OK writes the cells to the model.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/dialogs/cell_usages.h"
#include "editor/dialogs/panel_sheet.h"
#include "editor/dialogs/panels/PQVEPAN2.h"
#include "editor/dialogs/panels/PQVESSEQ.h"
#include "editor/dialogs/two_lists.h"

namespace qv::dialogs {
namespace {

using copybook::Item;
namespace C = PQVEPAN2;
namespace S = PQVESSEQ;

static_assert(P::PAN1_CELLS_ROW.count == kCellCount && P::PAN1_CELLS_COL1.length == 3 &&
              P::PAN1_CELLS_COL3.length == 30);
static_assert(P::PAN1_CELLS_EDITED == 5017 && P::PAN1_CELLS_DBLCLICK == -5019);
static_assert(S::SSEQ_CURRENT_ITM.count == kCellCount && S::SSEQ_CURRENT_ITM.length == 34);
static_assert(C::PQVEPAN2_OK == 1 && C::PQVEPAN2_CANCEL == 2 && S::PQVESSEQ_OK == 1 && S::PQVESSEQ_CANCEL == 2 &&
              S::PQVESSEQ_MOVE == 3);

// The radios of PQVEPAN2, fields 2 to 15, in the order of the usage table.
const Item* const kUsageRadios[] = {&C::PAN2_NOT_USED,      &C::PAN2_SPACER,        &C::PAN2_PRIOR_CONTENT,
                                    &C::PAN2_ERRORS,        &C::PAN2_FIELD_HELP,    &C::PAN2_ERRORS_OR_HELP,
                                    &C::PAN2_DEFINITIONS,   &C::PAN2_MESSAGES,      &C::PAN2_ERRORS_OR_MESSAGES,
                                    &C::PAN2_LANGUAGE,      &C::PAN2_SHIFT_STATES,  &C::PAN2_TIME,
                                    &C::PAN2_DATE,          &C::PAN2_SPECIAL_FIELD};

// A cell number 1 to 20 in a key or text's first characters, 0 for anything else.
int cellOf(std::string_view text) {
  int v = 0, digits = 0;
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    v = v * 10 + (c - '0');
    ++digits;
  }
  return digits > 0 && v >= 1 && v <= kCellCount ? v : 0;
}

// Three digits, or -1.
int widthOf(std::string_view text) {
  if (text.size() < 3) return -1;
  for (int k = 0; k < 3; ++k)
    if (!std::isdigit(static_cast<unsigned char>(text[static_cast<std::size_t>(k)]))) return -1;
  return (text[0] - '0') * 100 + (text[1] - '0') * 10 + (text[2] - '0');
}

std::string panelName(const model::PanelHeaderRecord& h) { return std::string(trimmed(h.PHR_PANEL_NAME)); }

}  // namespace

ProgramTrace& dialogTrace() {
  static ProgramTrace trace = editorTrace("QVE-PANL");
  return registered(trace);
}

const Item& sheetField(int field) {
  static const Item* const kFields[] = {
      nullptr,
      &P::PAN1_STANDARD_MAIN, &P::PAN1_MDI_MAIN, &P::PAN1_BASE, &P::PAN1_EMBEDDED, &P::PAN1_POPUP, &P::PAN1_SHEET,
      &P::PAN1_MDI_WINDOW, &P::PAN1_EXPLANATION, &P::PAN1_NO_TITLE_BAR, &P::PAN1_NO_BUTTONS, &P::PAN1_CONTEXT_HELP,
      &P::PAN1_SYSTEM_MENU, &P::PAN1_MAXIMIZE_MINIMIZE, &P::PAN1_TITLE, &P::PAN1_SUNKEN, &P::PAN1_STATIC_EDGE,
      &P::PAN1_RAISED, &P::PAN1_TRANSPARENT, &P::PAN1_ON_TOP, &P::PAN1_DESCRIPTION, &P::PAN1_WIDTH, &P::PAN1_HEIGHT,
      &P::PAN1_POSITION_DEFAULT, &P::PAN1_POSITION_CENTER, &P::PAN1_X, &P::PAN1_Y, &P::PAN1_POSITION_EXACT,
      &P::PAN1_DETAILED_STRINGS, &P::PAN1_NO_ATTRIB_LABELS, &P::PAN1_GLOBAL, &P::PAN1_EXTERNAL, &P::PAN1_SAVED_STATE,
      &P::PAN1_RESIZABLE, &P::PAN1_DROPPED_FILES, &P::PAN1_MODAL, &P::PAN1_NOT_CAPTIVE, &P::PAN1_ENTER_NEVER,
      &P::PAN1_ENTER_IN_EDITS, &P::PAN1_ENTER_ALWAYS, &P::PAN1_ARROW_KEYS, &P::PAN1_NO_TIMEOUTS,
      &P::PAN1_TIMEOUT_SECONDS, &P::PAN1_TIMEOUT_KEYSTROKE, &P::PAN1_TIMEOUT_DISPLAY, &P::PAN1_TIMEOUT_INITIAL,
      &P::PAN1_MESSAGE_BOX, &P::PAN1_MESSAGE_BOX_TITLE, &P::PAN1_CELLS, &P::PAN1_OWN_STATUS_BAR, &P::PAN1_PAGES,
      &P::PAN1_PAGE_COUNT, &P::PAN1_APPLY, &P::PAN1_HELP, &P::PAN1_CONTEXT_HELP_BUTTON, &P::PAN1_WIZARD,
      &P::PAN1_FINISH, &P::PAN1_WIZARD_97, &P::PAN1_COMPANY_KEY, &P::PAN1_APPLICATION_KEY, &P::PAN1_HELP_NONE,
      &P::PAN1_HELP_HTM, &P::PAN1_HELP_CHM, &P::PAN1_HELP_URL, &P::PAN1_HELP_LOCATION, &P::PAN1_DEFER_MAIN};
  static_assert(std::size(kFields) == 66);
  return *kFields[std::clamp(field, 1, 65)];
}

ReportList cellList() {
  return {P::PAN1_CELLS_INIT, P::PAN1_CELLS_RESET[0], P::PAN1_CELLS_ROW, P::PAN1_CELLS__SELECT,
          P::PAN1_CELLS__PERCENT, P::PAN1_CELLS__KEY, {&P::PAN1_CELLS_COL1, &P::PAN1_CELLS_COL2, &P::PAN1_CELLS_COL3}};
}

ReportList pageList() {
  return {P::PAN1_PAGES_INIT, P::PAN1_PAGES_RESET[0], P::PAN1_PAGES_ROW, P::PAN1_PAGES__SELECT,
          P::PAN1_PAGES__PERCENT, P::PAN1_PAGES__KEY, {&P::PAN1_PAGES_COL1, &P::PAN1_PAGES_COL2}};
}

// Each cell's width first (edited in place), its number, the text of its usage.
void PanelSheet::showCells(int selected) {
  std::vector<std::vector<std::string>> rows;
  for (int k = 1; k <= kCellCount; ++k) {
    const model::StatusBarCellDefinition& c = staged_.cells[static_cast<std::size_t>(k - 1)];
    rows.push_back({zeroPadded(k, 2), zeroPadded(std::clamp<int>(c.CELL_SIZE, 0, 999), 3), zeroPadded(k, 2),
                    listedUsage(c.CELL_USAGE, panelName(h_), k)});
  }
  showReport(d_, cellList(), rows, selected);
}

int PanelSheet::reportedCell() const { return cellOf(d_.bytes(P::PAN1_CELLS_SEL1_KEY)); }

// The list's current row comes back through the control command to the list view first.
void PanelSheet::setUsage(std::int16_t item) {
  const std::int16_t event = d_.fixed().EVENT_ID;
  d_.show(P::PQVEPAN1_DO_RETURN_PAN1_CELLS);
  d_.fixed().EVENT_ID = event;
  const int cell = reportedCell();
  const std::int16_t usage = cellUsages()[static_cast<std::size_t>(item - 1)].code;
  dialogTrace().line("Status bar cell usage (Cell/Usage) ", TraceValue::number(cell), TraceValue::number(usage));
  if (cell == 0) return;
  staged_.cells[static_cast<std::size_t>(cell - 1)].CELL_USAGE = usage;
  showCells();
}

// The first three characters typed, when they are digits, become the width; anything else is
// refused and the cell keeps its width.
void PanelSheet::setWidth() {
  const int cell = reportedCell();
  const std::string typed(untilNul(reinterpret_cast<const char*>(d_.at(P::PAN1_CELLS_REC1_COL1)), 3));
  std::string digits = typed;
  while (!digits.empty() && digits.back() == ' ') digits.pop_back();
  const bool number = !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
  dialogTrace().line("Status bar cell width (Cell/Width) ", TraceValue::number(cell), TraceValue::text(typed));
  if (cell != 0 && number) staged_.cells[static_cast<std::size_t>(cell - 1)].CELL_SIZE = static_cast<std::int16_t>(std::stoi(digits));
  showCells();
}

void PanelSheet::editCell() {
  const int cell = reportedCell();
  if (cell == 0) return;
  model::StatusBarCellDefinition& c = staged_.cells[static_cast<std::size_t>(cell - 1)];
  CompiledPanel dialog(C::kAreas);
  dialog.put(C::PAN2_WIDTH, zeroPadded(std::clamp<int>(c.CELL_SIZE, 0, 999), 3));
  const auto usages = cellUsages();
  for (std::size_t k = 0; k < usages.size(); ++k) dialog.setFlag(*kUsageRadios[k], usages[k].code == c.CELL_USAGE ? '1' : '0');
  std::int16_t event = 0;
  do {
    event = dialog.show(DisplayOption::kDisplay);
  } while (event != C::PQVEPAN2_OK && event != C::PQVEPAN2_CANCEL && event != EventId::kCloseWindow &&
           event != EventId::kCloseAndStop);
  if (event == C::PQVEPAN2_OK) {
    const int width = widthOf(dialog.bytes(C::PAN2_WIDTH));
    if (width >= 0) c.CELL_SIZE = static_cast<std::int16_t>(width);
    for (std::size_t k = 0; k < usages.size(); ++k)
      if (dialog.flag(*kUsageRadios[k]) == '1') {
        c.CELL_USAGE = usages[k].code;
        break;
      }
  }
  dialog.show(DisplayOption::kClose);
  showCells();
}

// The entries of the right list first, then those left on the left, refill the cells from the
// first; an entry that names no width or an undefined usage is passed over, and a cell position
// left over keeps its cell. Each cell takes its other bytes and its colours along.
void PanelSheet::reorderCells() {
  ListColumn left(kCellCount), right(kCellCount);
  for (int k = 1; k <= kCellCount; ++k) {
    const model::StatusBarCellDefinition& c = staged_.cells[static_cast<std::size_t>(k - 1)];
    std::string usage = listedUsage(c.CELL_USAGE, panelName(h_), k);
    usage.resize(30, ' ');
    left.append({true, false, zeroPadded(std::clamp<int>(c.CELL_SIZE, 0, 999), 3) + " " + usage, k});
  }
  CompiledPanel dialog(S::kAreas);
  std::int16_t event = 0;
  for (;;) {
    showList(dialog, S::SSEQ_CURRENT_SEL, S::SSEQ_CURRENT_ITM, left);
    showList(dialog, S::SSEQ_NEW_SEL, S::SSEQ_NEW_ITM, right);
    event = dialog.show(DisplayOption::kDisplay);
    if (event == S::PQVESSEQ_OK || event == S::PQVESSEQ_CANCEL) break;
    if (event != S::PQVESSEQ_MOVE) continue;
    readMarks(dialog, S::SSEQ_CURRENT_SEL, left);
    readMarks(dialog, S::SSEQ_NEW_SEL, right);
    moveMarked(left, right);
    moveMarked(right, left);
    left.closeUp();
    right.closeUp();
  }
  if (event == S::PQVESSEQ_OK) {
    const auto before = staged_.cells;
    const auto colours = staged_.cellColors;
    std::size_t position = 0;
    for (const ListColumn* list : {&right, &left}) {
      for (const ListRow& r : list->rows()) {
        if (!r.used || position >= kCellCount) continue;
        const int width = widthOf(r.text);
        const std::int16_t usage = usageOfListed(r.text.size() > 4 ? std::string_view(r.text).substr(4) : "");
        if (width < 0 || usage < 0) continue;
        model::StatusBarCellDefinition cell = before[static_cast<std::size_t>(r.tag - 1)];
        cell.CELL_SIZE = static_cast<std::int16_t>(width);
        cell.CELL_USAGE = usage;
        staged_.cells[position] = cell;
        staged_.cellColors[position] = colours[static_cast<std::size_t>(r.tag - 1)];
        ++position;
      }
    }
  }
  dialog.show(DisplayOption::kClose);
  showCells();
}

// The cells into the model. A cell given a usage past the panel's count of cells widens the bar
// to it, so that no cell set here is left out of the copybook.
void PanelSheet::storeCells() {
  std::copy(staged_.cells.begin(), staged_.cells.end(), std::begin(h_.STATUS_BAR_CELLS));
  std::copy(staged_.cellColors.begin(), staged_.cellColors.end(), std::begin(h_.STATUS_BAR_COLORS));
  int last = 0;
  for (int k = 1; k <= kCellCount; ++k)
    if (staged_.cells[static_cast<std::size_t>(k - 1)].CELL_USAGE != 0) last = k;
  h_.P2_STATUSBAR_CELLS = static_cast<std::int16_t>(std::max<int>(std::clamp<int>(h_.P2_STATUSBAR_CELLS, 0, kCellCount), last));
}

}  // namespace qv::dialogs
