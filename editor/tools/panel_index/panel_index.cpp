// The panel index's call: the folder and extension made usable, the list built from the work file
// or a scan with its progress panel, and the dialog loop that serves the list view's pages, sorts
// by a clicked column, rescans and picks. Its sort state and last pick last from call to call.
#include "editor/tools/panel_index/panel_index.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/tools/panel_index/index_list.h"
#include "editor/tools/panels/QVEINDEX.h"
#include "editor/tools/panels/QVEINDX2.h"
#include "floor/compiled_panel.h"
#include "floor/program_trace.h"

namespace qv::index {
namespace {

namespace DO = DisplayOption;

// The places of the list view's area and the fields the index relies on.
static_assert(QVEINDEX::IX_PANEL_LIST_START_AT_PERCENT.offset == 18 && QVEINDEX::IX_PANEL_LIST_GET_FROM_KEY.offset == 22);
static_assert(QVEINDEX::IX_PANEL_LIST_SEL1_KEY.offset == 40 && QVEINDEX::IX_PANEL_LIST_SEL2_KEY.offset == 49);
static_assert(QVEINDEX::IX_PANEL_LIST_MAX.offset == 74 && QVEINDEX::IX_PANEL_LIST__PERCENT.offset == 82);
static_assert(QVEINDEX::IX_PANEL_LIST_ROW.length == 189 && QVEINDEX::IX_PANEL_LIST_ROW.count == 17);
static_assert(QVEINDEX::IX_PANEL_LIST_COL1.offset - QVEINDEX::IX_PANEL_LIST__PERCENT.offset ==
              offsetof(IndexRow, PANEL_NAME));
static_assert(QVEINDEX::IX_PANEL_LIST_COL8.offset - QVEINDEX::IX_PANEL_LIST__PERCENT.offset ==
              offsetof(IndexRow, FIELDS));
static_assert(QVEINDEX::IX_PANEL_COUNT.area == 4 && QVEINDEX::IX_PANEL_COUNT.offset == 9 &&
              QVEINDEX::IX_PANEL_COUNT.length == 9);
static_assert(QVEINDX2::IX_PERCENT.area == 4 && QVEINDX2::IX_PERCENT.length == 3);

constexpr int kProgressOffset = 30;  // the progress panel stands this far right and down of the index

struct Pick {
  std::string folder;
  SortColumn column = SortColumn::kPanelName;
  char direction = kAscending;
  std::int64_t position = -1;  // none yet
};

struct IndexState {
  ProgramTrace program = editorTrace("QVE-INDX");
  IndexList list;
  Pick pick;
};

IndexState& state() {
  static IndexState s;
  return s;
}

// The column whose title reports the event; 0 for another event.
char columnOf(std::int16_t event) {
  const long ids[] = {QVEINDEX::IX_PANEL_LIST_CLICKCOL1, QVEINDEX::IX_PANEL_LIST_CLICKCOL2,
                      QVEINDEX::IX_PANEL_LIST_CLICKCOL3, QVEINDEX::IX_PANEL_LIST_CLICKCOL4,
                      QVEINDEX::IX_PANEL_LIST_CLICKCOL5, QVEINDEX::IX_PANEL_LIST_CLICKCOL6,
                      QVEINDEX::IX_PANEL_LIST_CLICKCOL7, QVEINDEX::IX_PANEL_LIST_CLICKCOL8};
  for (int c = 0; c < 8; ++c)
    if (ids[c] == event) return static_cast<char>('1' + c);
  return 0;
}

// QVEINDX2 while a folder is scanned, over the index's place.
class ProgressPanel : public ScanProgress {
 public:
  explicit ProgressPanel(CompiledPanel& index) : index_(index) {}
  void show(int percent) override {
    CompiledPanel progress(QVEINDX2::kAreas);
    if (!shown_) {
      progress.fixed().X_POSITION = index_.fixed().X_POSITION + kProgressOffset;
      progress.fixed().Y_POSITION = index_.fixed().Y_POSITION + kProgressOffset;
      shown_ = true;
    }
    progress.put(QVEINDX2::IX_PERCENT, zeroPadded(std::clamp(percent, 0, 100), 3));
    progress.show(DO::kDisplayAndReturn);
  }
  void close() override {
    if (!shown_) return;
    CompiledPanel(QVEINDX2::kAreas).show(DO::kClose);
    shown_ = false;
  }

 private:
  CompiledPanel& index_;
  bool shown_ = false;
};

class IndexDialog {
 public:
  IndexDialog(IndexState& s, std::string folder, std::string extension)
      : s_(s), dialog_(QVEINDEX::kAreas), folder_(std::move(folder)), extension_(std::move(extension)) {}

  // The picked file's path, or empty when the index was closed without a pick.
  std::string run() {
    IndexList& list = s_.list;
    list.setFolder(folder_, extension_);
    list.countCandidates();
    list.setOrder(SortColumn::kPanelName, kAscending);
    if (s_.pick.position >= 0 && s_.pick.folder == folder_) list.setOrder(s_.pick.column, s_.pick.direction);
    build(list.openWorkFile());
    std::string picked;
    while (!loop(picked)) {
    }
    dialog_.show(DO::kClose);
    list.closeWorkFile();
    return picked;
  }

 private:
  // The list from the work file when it is open, else from a scan; its first page, or the message
  // that the folder holds no panels.
  void build(bool fromFile) {
    IndexList& list = s_.list;
    restart();
    if (fromFile) {
      list.sortFromFile();
    } else {
      ProgressPanel progress(dialog_);
      list.sortFromScan(progress);
    }
    if (list.rows() > 0) {
      fillForward(1);
      *dialog_.at(QVEINDEX::IX_PANEL_LIST_O) = '\0';
      return;
    }
    std::string text = "Could not find PANEL source files ";
    if (list.listingError() != 0) text += zeroPadded(200 + list.listingError(), 4);
    dialog_.message(text, QVEINDEX::QVEINDEX_MESSAGE_BAR_BEEP);
    *dialog_.at(QVEINDEX::IX_PANEL_LIST_O) = 'P';
  }

  void restart() { *dialog_.at(QVEINDEX::IX_PANEL_LIST_INIT) = QVEINDEX::IX_PANEL_LIST_RESET[0]; }

  RowSlots slots() {
    std::int16_t wanted = 0;
    std::memcpy(&wanted, dialog_.at(QVEINDEX::IX_PANEL_LIST_MAX), sizeof wanted);
    const int count = wanted > 0 ? std::min<int>(wanted, QVEINDEX::IX_PANEL_LIST_ROW.count)
                                 : static_cast<int>(QVEINDEX::IX_PANEL_LIST_ROW.count);
    unsigned char* first = dialog_.at(QVEINDEX::IX_PANEL_LIST__PERCENT);
    return {std::span<std::uint8_t>(first, QVEINDEX_P3 + sizeof QVEINDEX_P3 - first), QVEINDEX::IX_PANEL_LIST_ROW.length,
            count};
  }
  void fillForward(std::int64_t from) { s_.list.fillForward(from, slots()); }

  std::int64_t rowNumber(const copybook::Item& item) {
    return digitsValue(dialog_.bytes(item)).value_or(0);
  }

  // One display and its event; true when the dialog ends.
  bool loop(std::string& picked) {
    IndexList& list = s_.list;
    setDigits(dialog_.field(QVEINDEX::IX_PANEL_COUNT), std::min<std::int64_t>(list.rows(), 999999999));
    const std::int16_t event = dialog_.show(DO::kDisplay);
    if (event == QVEINDEX::IX_PANEL_LIST_GET_NEXT) {
      fillForward(rowNumber(QVEINDEX::IX_PANEL_LIST_GET_FROM_KEY));
    } else if (event == QVEINDEX::IX_PANEL_LIST_GET_PRIOR) {
      list.fillBackward(rowNumber(QVEINDEX::IX_PANEL_LIST_GET_FROM_KEY), slots());
    } else if (event == QVEINDEX::IX_PANEL_LIST_START_AT) {
      std::int32_t position = 0;
      std::memcpy(&position, dialog_.at(QVEINDEX::IX_PANEL_LIST_START_AT_PERCENT), sizeof position);
      fillForward(list.rowAt(position));
    } else if (event == QVEINDEX::IX_PANEL_LIST_SELECTION || event == QVEINDEX::IX_PANEL_LIST_DBLCLICK) {
      return pick(picked);
    } else if (const char column = columnOf(event)) {
      list.clickColumn(static_cast<SortColumn>(column));
      restart();
      list.sortFromFile();
      dialog_.fill(QVEINDEX::IX_PANEL_LIST_SEL1_KEY, '0');
      dialog_.fill(QVEINDEX::IX_PANEL_LIST_SEL2_KEY, '0');
      fillForward(rowNumber(QVEINDEX::IX_PANEL_LIST_GET_FROM_KEY));
    } else if (event == QVEINDEX::QVEINDEX_RESCAN) {
      list.closeWorkFile();
      list.countCandidates();
      build(false);
    } else if (event == QVEINDEX::QVEINDEX_CANCEL || event == QVEINDEX::QVEINDEX_EVENT_CLOSE_WINDOW ||
               event == QVEINDEX::QVEINDEX_EVENT_CLOSE_AND_STOP) {
      return true;
    }
    return false;
  }

  // The selected row's file; a selection without a row, or a row that cannot be read, is dropped.
  bool pick(std::string& picked) {
    IndexList& list = s_.list;
    const std::int64_t row = rowNumber(QVEINDEX::IX_PANEL_LIST_SEL1_KEY);
    IndexWorkRecord r;
    if (row <= 0 || !list.row(row, r)) return false;
    const std::string file(firstWord(textOf(r.FILE_NAME)));
    if (file.empty()) return false;
    picked = folder_ + file;
    s_.pick = {folder_, list.column(), list.direction(), row * list.step()};
    return true;
  }

  IndexState& s_;
  CompiledPanel dialog_;
  std::string folder_, extension_;
};

// The folder up to its X'00', ended by "\" in the caller's field where it fits; ".\" when empty.
std::string normalisedFolder(char (&folder)[kIndexPathLength]) {
  std::size_t n = untilNul(folder, sizeof folder).size();
  if (n == 0) {
    std::memcpy(folder, ".\\", 3);
    return ".\\";
  }
  if (folder[n - 1] != '\\' && folder[n - 1] != '/' && n + 1 < sizeof folder) {
    folder[n++] = '\\';
    folder[n] = '\0';
  }
  return std::string(folder, n);
}

std::string normalisedExtension(char (&extension)[kIndexExtensionLength]) {
  if (isBlank(std::string_view(extension, sizeof extension))) setText(extension, "*");
  return std::string(firstWord(std::string_view(extension, sizeof extension)));
}

}  // namespace

void QVE_INDX(char (&folder)[kIndexPathLength], char (&extension)[kIndexExtensionLength],
              char (&result)[kIndexPathLength]) {
  std::memset(result, 0, sizeof result);
  try {
    IndexState& s = state();
    registered(s.program);
    const std::string path = normalisedFolder(folder);
    const std::string picked = IndexDialog(s, path, normalisedExtension(extension)).run();
    if (!picked.empty() && picked.size() < sizeof result) std::memcpy(result, picked.data(), picked.size());
  } catch (...) {
    std::memset(result, 0, sizeof result);
  }
}

}  // namespace qv::index
