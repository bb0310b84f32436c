// The call of QVE-LOAD from its start to its end: the clock, the model cleared to an empty panel
// (with everything the last panel left in the reused records), the copybook read line by line,
// the image completed and the controls finished, and the final status.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>

#include "common/file_bytes.h"
#include "common/fixed_text.h"
#include "editor/base/date_routines.h"
#include "editor/model/panel_directory.h"
#include "editor/model/reader/copybook_load.h"
#include "editor/model/reader/load_run.h"
#include "editor/model/string_store.h"

namespace qv::reader {
namespace {

using namespace qv::model;

std::string upperCase(std::string_view text) {
  std::string s(text);
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char above 127 can be.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Clears every byte, padding included, and runs no member initialisers, so it suits only records
// for which all zero bytes are a valid state.
template <class T>
void zero(T& record) {
  std::memset(static_cast<void*>(&record), 0, sizeof record);
}

constexpr ColorSlot kNoColor{1, 1, 1, 0};

}  // namespace

// Any operation other than the two loads stops after startPanel, which leaves an empty panel with
// the status kLoadNewPanel. When the copybook can't be read, the records are already cleared, so
// nothing of the previous panel remains.
void LoadRun::run() {
  takeClock();
  startPanel();
  const std::int16_t operation = r.file.PFB_SAVE_MODE;
  if (operation != kOperationLoad && operation != kOperationLoadAndDropCompanion) return;
  if (!openCopybook()) {
    r.file.PFB_LOAD_STATUS = kLoadUnreadable;
    endLoad();
    return;
  }
  lookAtCompanion();
  openCompanion();
  readLines();
  // A step that stops the load sets ended_. The later steps are then skipped, so finalStatus can't
  // overwrite the status of the stop, but endLoad still runs.
  if (!ended_) completeImage();
  if (!ended_) {
    completeControls();
    finalStatus();
  }
  endLoad();
  if (!ended_) tellPictureChanges();
}

void LoadRun::takeClock() {
  char date[8];
  KDR_DATE(date);
  date_.assign(date, sizeof date);
  const std::time_t now = std::time(nullptr);
  const std::tm* t = std::localtime(&now);
  // "00:00" stays when localtime gives no result.
  char time[8] = "00:00";
  if (t != nullptr) std::strftime(time, sizeof time, "%H:%M", t);
  time_ = time;
  const char* machine = std::getenv("COMPUTERNAME");
  // A std::string can't be built from a null pointer, so an unset variable becomes an empty name.
  machine_ = machine != nullptr ? machine : "";
}

void LoadRun::startPanel() {
  PanelFileBlock& f = r.file;
  std::memset(f.PFB_TARGET_DIRECTORY, 0, sizeof f.PFB_TARGET_DIRECTORY);
  std::memset(f.PFB_OUTPUT_EXTENSION, 0, sizeof f.PFB_OUTPUT_EXTENSION);
  std::memset(f.PFB_PANEL_NAME, 0, sizeof f.PFB_PANEL_NAME);
  normalisePanelDirectory(f);
  f.PFB_SOURCE_FORMAT = static_cast<char>(copybook::SourceFormat::Unknown);
  f.PFB_LOAD_STATUS = kLoadNewPanel;
  f.PFB_SAVE_STATUS = 0;
  f.PFB_CURRENT_PAGE = 0;
  f.PFB_LANGUAGE = 0;
  startName_ = std::string(firstWord(textOf(r.header.PHR_PANEL_NAME)));
  nameAtStart_ = upperCase(startName_);
  prefix_ = startName_ + "-";

  // Everything but the panel name: the reused record would otherwise carry the last panel's
  // registry keys, arrays and colour table into this one.
  PanelHeaderRecord& h = r.header;
  char name[sizeof h.PHR_PANEL_NAME];
  std::memcpy(name, h.PHR_PANEL_NAME, sizeof name);
  zero(h);
  std::memcpy(h.PHR_PANEL_NAME, name, sizeof name);
  // The field holds digit characters, so the zero bytes left by the clearing won't do.
  std::memcpy(h.TIMEOUT_SECONDS, "00000", sizeof h.TIMEOUT_SECONDS);
  h.PHR_BACK_COLOR = kNoColor;
  for (ColorSlot& c : h.STATUS_BAR_COLORS) c = kNoColor;

  zero(r.pages);
  zero(r.menus);
  zero(r.strings);
  zero(r.pool);
  zero(r.controls);
  zero(r.definitions);
  zero(r.heap);
  zero(r.colors);
  r.colors.COUNT = kNamedColorLimit;
  // The title goes in only after the header, string table and pool are cleared, since clearing
  // them later would wipe it.
  StringKey title = stringKey(kClassTitle, 1, 1);
  QVE_STRING_PUT(h, r.strings, r.pool, title, "UnNamed");
  setText(h.LANGUAGE_NAMES[0], "DEFAULT");
}

std::string LoadRun::folder() const {
  return std::string(untilNul(r.file.PFB_SOURCE_DIRECTORY, sizeof r.file.PFB_SOURCE_DIRECTORY));
}

bool LoadRun::openCopybook() {
  // The name follows the folder directly, so the folder must already end with its separator:
  // "C:\PANELS\", "ORDERS" and "CPY" give "C:\PANELS\ORDERS.CPY". The name keeps the caller's
  // case.
  const std::string path = folder() + startName_ + "." + std::string(firstWord(textOf(r.file.PFB_EXTENSION)));
  return readFileBytes(path, copybook_);
}

void LoadRun::readLines() {
  copybook::LineReader lines(copybook_);
  while (!ended_ && lines.next(line_)) {
    // The first format the line reader recognises is kept; later lines don't change it.
    if (r.file.PFB_SOURCE_FORMAT == static_cast<char>(copybook::SourceFormat::Unknown) &&
        lines.format() != copybook::SourceFormat::Unknown)
      r.file.PFB_SOURCE_FORMAT = static_cast<char>(lines.format());
    if (line_.literalLost) repair({"Close quote lost in line above.", "Arbitrarily terminating literal"});
    if (line_.comment())
      commentLine(line_);
    else
      dataLine(line_);
  }
  // No further line follows to end the last item, so it is ended here.
  endItem();
}

void LoadRun::finalStatus() {
  PanelHeaderRecord& h = r.header;
  r.file.PFB_LOAD_STATUS = repaired_ ? kLoadRepaired : kLoadRead;
  // A later revision outranks a repair: a repaired copybook with header revision 31 reports
  // kLoadLaterEditor, while revision 30 still reports kLoadRepaired.
  if (headerLoader_ > kCurrentRevision || headerPacker_ > kCurrentRevision) r.file.PFB_LOAD_STATUS = kLoadLaterEditor;
  h.LOADER_REVISION = kCurrentRevision;
}

// Also runs when the copybook could not be opened, so it must cope with a companion file that was
// never opened.
void LoadRun::endLoad() {
  copybook_.clear();
  closeCompanion();
  settleCompanion();
}

void QVE_LOAD(PanelFileBlock& file, PanelHeaderRecord& header, StringPointerTable& strings, StringTextPool& pool,
              ControlTable& controls, ControlDefinitionArea& definitions, ControlHeap& heap,
              PropertySheetPageTable& pages, MenuTable& menus, NamedColorTable& colors) {
  ModelRecords records{file, header, strings, pool, controls, definitions, heap, pages, menus, colors};
  try {
    // The run holds large fixed arrays, such as its 1001 list owners, so it lives on the heap. If
    // memory runs out, unwinding destroys it before the handler sets the status, and the records
    // may stay partly filled.
    auto run = std::make_unique<LoadRun>(records);
    run->run();
  } catch (const std::bad_alloc&) {
    file.PFB_LOAD_STATUS = kLoadUnreadable;
  }
}

std::int16_t loadModel(PanelModel& m) {
  QVE_LOAD(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.pages, m.menus, m.colors);
  return m.file.PFB_LOAD_STATUS;
}

}  // namespace qv::reader
