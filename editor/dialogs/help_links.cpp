// The link list over the help file: rows of 100,000 apart from row id 0, the last at 100,000,000,
// a page of 20 rows shown before the next one starts with a copy of its last row.
#include "editor/dialogs/help_links.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/dialogs/panel_sheet.h"
#include "editor/dialogs/panels/PQVEHELP.h"
#include "editor/model/keyed_record_file.h"
#include "runtime/entries/win.h"

namespace qv::dialogs {
namespace {

namespace P = PQVEHELP;
namespace op = model::help_operation;
static_assert(P::HELP_LINKS_ROW.count == 20 && P::HELP_LINKS_ROW.length == 44);
static_assert(P::HELP_LINKS__KEY.length == 4 && P::HELP_LINKS_COL1.length == 30);

constexpr std::int32_t kRowStep = 100000, kLastRow = 100000000;
constexpr int kPageRows = 20;
constexpr char kDeleted = 'D';

class LinkPages {
 public:
  explicit LinkPages(const CompiledPanel& d) : d_(d) {}

  unsigned char* row(int k) const { return d_.inRow(P::HELP_LINKS_ROW, P::HELP_LINKS_ROW, static_cast<std::uint32_t>(k)); }

  void clear(int from) const {
    for (int k = from; k <= kPageRows; ++k) std::memset(row(k), 0, P::HELP_LINKS_ROW.length);
  }

  void put(int k, std::int32_t id, std::string_view number, std::string_view name) const {
    std::memset(row(k), 0, P::HELP_LINKS_ROW.length);
    std::memcpy(d_.inRow(P::HELP_LINKS__PERCENT, P::HELP_LINKS_ROW, k), &id, sizeof id);
    std::memcpy(d_.inRow(P::HELP_LINKS__KEY, P::HELP_LINKS_ROW, k), number.data(),
                std::min<std::size_t>(number.size(), P::HELP_LINKS__KEY.length));
    unsigned char* column = d_.inRow(P::HELP_LINKS_COL1, P::HELP_LINKS_ROW, k);
    std::memset(column, ' ', P::HELP_LINKS_COL1.length);
    std::memcpy(column, name.data(), std::min<std::size_t>(name.size(), P::HELP_LINKS_COL1.length));
  }

  // The next row; a full page is shown first and the new one starts with its last row.
  void add(std::string_view number, std::string_view name) {
    if (rows_ == kPageRows) {
      // The list takes the page and asks for the next at once; the call clears the rows it took.
      unsigned char last[P::HELP_LINKS_ROW.length];
      std::memcpy(last, row(kPageRows), sizeof last);
      d_.show(DisplayOption::kDisplay);
      holdDrawing(true);
      std::memcpy(row(1), last, sizeof last);
      clear(2);
      rows_ = 1;
    }
    id_ += kRowStep;
    put(++rows_, id_, number, name);
  }

  void start() {
    d_.setFlag(P::HELP_LINKS_INIT, P::HELP_LINKS_RESET[0]);
    d_.setFlag(P::HELP_LINKS_CACHING, P::HELP_LINKS_PRELOAD_CACHE[0]);
    clear(1);
    put(rows_ = 1, id_ = 0, "0000", "NONE");
  }

  // The last row ends the list; the window draws again for the last page, which the caller shows.
  void end() {
    std::memcpy(d_.inRow(P::HELP_LINKS__PERCENT, P::HELP_LINKS_ROW, rows_), &kLastRow, sizeof kLastRow);
    holdDrawing(false);
  }

 private:
  // The pages after the first only lengthen the list below the rows in view, and the list view
  // lays its header and scroll bars out and draws them anew for each page's count: the window is
  // held from drawing from the second page on and drawn whole once when the last page is in.
  void holdDrawing(bool held) {
    if (held == held_) return;
    held_ = held;
    const DebugBlock& b = dialogTrace().block();
    const auto window = static_cast<std::int32_t>(d_.fixed().HWND);
    win::sendMessageByContent(b, window, WM_SETREDRAW, held ? FALSE : TRUE, 0);
    if (!held) win::invalidateRect(b, window, nullptr, TRUE);
  }

  const CompiledPanel& d_;
  bool held_ = false;
  int rows_ = 0;
  std::int32_t id_ = 0;
};

std::string status(model::HelpIoBlock& io, model::HelpTextRecord& r, std::string_view operation) {
  setText(io.OPERATION, operation);
  setText(io.FILE_STATUS, "  ");
  model::QVEHLPIO(io, r);
  return std::string(io.FILE_STATUS, sizeof io.FILE_STATUS);
}

bool samePart(const model::HelpTextKey& a, const model::HelpTextKey& b) {
  return std::memcmp(a.PANEL_NAME, b.PANEL_NAME, sizeof a.PANEL_NAME) == 0 &&
         std::memcmp(a.LANGUAGE, b.LANGUAGE, sizeof a.LANGUAGE) == 0 && std::memcmp(a.KIND, b.KIND, sizeof a.KIND) == 0;
}

}  // namespace

void fillHelpLinks(const CompiledPanel& d, const model::HelpTextKey& from, std::string_view own) {
  static model::HelpTextRecord r;  // 8 KB: kept out of the caller's stack
  model::HelpIoBlock io;
  std::memset(&io, ' ', sizeof io);
  std::memset(&r, 0, sizeof r);
  r.KEY = from;
  LinkPages pages(d);
  pages.start();
  for (std::string s = status(io, r, op::kStart); s == model::file_status::kOk && status(io, r, op::kReadNext) == model::file_status::kOk;) {
    if (!samePart(r.KEY, from)) break;
    const std::string_view number(r.KEY.NUMBER, sizeof r.KEY.NUMBER);
    if (r.TEXT_LENGTH <= 0 || r.DELETED == kDeleted || number == own) continue;
    const std::string_view caption = trimmed(r.SECOND_LABEL);
    pages.add(number, caption.empty() ? number : caption);
  }
  pages.end();
}

}  // namespace qv::dialogs
