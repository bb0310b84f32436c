// QVE-COLR over QVECOLOR and QVECOLR2. The dialog's own image holds 100 colours: colour n is the
// text of named colour n and colour n + 50 its background, so that list row n and the sample are
// drawn by number. The table's leading value stays 0: the list view adds it to both numbers.
#include "editor/dialogs/color_dialog.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/dialogs/named_colors.h"
#include "editor/dialogs/palette_file.h"
#include "editor/dialogs/panel_sheet.h"
#include "editor/dialogs/panels/QVECOLOR.h"
#include "editor/dialogs/panels/QVECOLR2.h"
#include "editor/dialogs/report_list.h"
#include "editor/generator/literal_text.h"
#include "editor/model/file_dialog.h"
#include "floor/compiled_panel.h"
#include "floor/message_boxes.h"
#include "runtime/entries/win.h"
#include "runtime/records/definition_view.h"
#include "runtime/records/panel_areas.h"
#include "runtime/records/services/service_calls.h"

namespace qv::dialogs {
namespace {

namespace P = QVECOLOR;
namespace N = QVECOLR2;
static_assert(P::COLR_LIST_ROW.count == model::kNamedColorLimit && P::COLR_LIST__KEY.length == 2);
static_assert(P::COLR_LIST_COL1.length == sizeof(model::NamedColorEntry::NAME) && N::COLR2_NAME.length == 21);

using model::NamedColorEntry;
constexpr int kBackgroundBias = model::kNamedColorLimit;  // colour n + 50 is named colour n's background
constexpr int kSampleField = 2;
constexpr std::int32_t kWindowText = 8, kWindow = 5;  // COLOR_WINDOWTEXT, COLOR_WINDOW
constexpr std::int32_t kColourDialogFlags = 0x1 | 0x2 | 0x100;  // CC_RGBINIT, CC_FULLOPEN, CC_ANYCOLOR
constexpr std::int32_t kFileMustExist = 0x1000, kPathMustExist = 0x800, kHideReadOnly = 0x4;

namespace Event {
constexpr std::int16_t kCancel = 2, kOk = 3, kSave = 5, kSaveAs = 6, kRead = 8, kDeleteAll = 10;
constexpr std::int16_t kAdd = 7001, kForeground = 7002, kBackground = 7003, kWindowsForeground = 7004,
                       kWindowsBackground = 7005, kDelete = 7006;
}  // namespace Event

bool windowsColour(const std::uint8_t (&rgb)[3]) { return rgb[0] == 0 && rgb[1] == 0 && rgb[2] == 0; }
bool bothWindows(const NamedColorEntry& e) { return windowsColour(e.FOREGROUND_RGB) && windowsColour(e.BACKGROUND_RGB); }

std::uint32_t colourRef(const std::uint8_t (&rgb)[3]) { return rgb[0] | (rgb[1] << 8) | (rgb[2] << 16); }

// The colours the dialog chose stay for the next call of the program, as the colour dialog's own.
std::array<std::int32_t, 16>& customColours() {
  static std::array<std::int32_t, 16> colours{};
  return colours;
}

class ColorDialog {
 public:
  ColorDialog(model::NamedColorTable& caller, std::string folder)
      : caller_(caller), folder_(std::move(folder)), image_(MutableDefinitionView::ofImage(QVECOLOR_P2)) {}

  void run() {
    table_ = colorsForDialog(caller_);
    for (ColorRgb& c : image_.colors()) c = ColorRgb{0, 0, 0};
    fillList();
    for (;;) {
      refreshSample();
      const std::int16_t event = d_.show(DisplayOption::kDisplay);
      shown_ = true;
      if (!act(event)) break;
    }
    d_.show(DisplayOption::kClose);  // the window deletes the brushes it holds
    shown_ = false;
  }

 private:
  NamedColorEntry& entry(int n) { return table_.ENTRIES[n - 1]; }
  const NamedColorEntry& entry(int n) const { return table_.ENTRIES[n - 1]; }

  // A message in the editor's box, its lines cut at blanks (a long path may need all three).
  static void tell(std::string_view text) {
    std::array<std::string, 3> lines;
    for (std::string& line : lines) {
      std::size_t cut = text.size();
      if (cut > sizeof(MessageRequestBlock::LINE_1)) {
        cut = text.rfind(' ', sizeof(MessageRequestBlock::LINE_1));
        if (cut == std::string_view::npos || cut == 0) cut = sizeof(MessageRequestBlock::LINE_1);
      }
      line = std::string(text.substr(0, cut));
      text.remove_prefix(std::min(text.size(), cut + (cut < text.size() && text[cut] == ' ' ? 1 : 0)));
    }
    QVE_WMSG(messageLines(lines[0], lines[1], lines[2]));
  }

  // Colour n of the dialog's image and its brush: a brush the window made is deleted before the
  // new one takes its slot; before the window is made, the window makes the brushes itself.
  void setColour(int n, std::uint32_t colour) {
    auto colours = image_.colors();
    auto brushes = image_.brushSlots();
    if (n < 1 || static_cast<std::size_t>(n) > colours.size() || static_cast<std::size_t>(n) > brushes.size()) return;
    colours[n - 1] = ColorRgb{static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8),
                              static_cast<std::uint8_t>(colour >> 16)};
    if (!shown_) return;
    std::uint32_t& slot = brushes[n - 1];
    if (slot != 0) win::deleteObject(dialogTrace().block(), static_cast<std::int32_t>(slot));
    slot = static_cast<std::uint32_t>(win::item(win::createSolidBrush(dialogTrace().block(), colour)));
  }

  // Named colour n's pair; a Windows colour is drawn as Windows draws it now.
  void setPair(int n) {
    const NamedColorEntry& e = entry(n);
    const auto colour = [](const std::uint8_t(&rgb)[3], std::int32_t windows) {
      return windowsColour(rgb) ? win::getSysColor(dialogTrace().block(), windows) : colourRef(rgb);
    };
    setColour(n, colour(e.FOREGROUND_RGB, kWindowText));
    setColour(n + kBackgroundBias, colour(e.BACKGROUND_RGB, kWindow));
  }

  // A row for each entry whose name begins with a character above space, in entry order; any
  // other entry is free and cleared.
  void fillList() {
    std::vector<std::vector<std::string>> rows;
    std::vector<int> numbers;
    for (int n = 1; n <= model::kNamedColorLimit; ++n) {
      NamedColorEntry& e = entry(n);
      if (static_cast<unsigned char>(e.NAME[0]) <= ' ') {
        std::memset(&e, 0, sizeof e);
        continue;
      }
      setPair(n);
      rows.push_back({zeroPadded(n, 2), std::string(trimmed(e.NAME)), zeroPadded(n, 2)});
      numbers.push_back(n);
    }
    showReport(d_,
               {P::COLR_LIST_INIT, P::COLR_LIST_RESET[0], P::COLR_LIST_ROW, P::COLR_LIST__SELECT,
                P::COLR_LIST__PERCENT, P::COLR_LIST__KEY, {&P::COLR_LIST_COL1, &P::COLR_LIST_COL2}},
               rows);
    for (std::size_t k = 0; k < numbers.size(); ++k) {
      const int n = numbers[k];
      unsigned char* pair = d_.inRow(P::COLR_LIST__COLOR, P::COLR_LIST_ROW, static_cast<std::uint32_t>(k + 1));
      pair[0] = bothWindows(entry(n)) ? 0 : static_cast<unsigned char>(n + kBackgroundBias);
      pair[1] = bothWindows(entry(n)) ? 0 : static_cast<unsigned char>(n);
    }
  }

  // The entry of the row the list reports, 0 for none.
  int reportedRow() const {
    const std::string key = d_.bytes(P::COLR_LIST_SEL1_KEY);
    if (key.size() != 2 || key[0] < '0' || key[0] > '9' || key[1] < '0' || key[1] > '9') return 0;
    const int n = (key[0] - '0') * 10 + (key[1] - '0');
    return n >= 1 && n <= model::kNamedColorLimit && holdsText(entry(n).NAME) ? n : 0;
  }
  // The current row asked of the list itself, for the events of its context menu.
  int askedRow() {
    const std::int16_t event = d_.fixed().EVENT_ID;
    d_.show(P::QVECOLOR_DO_RETURN_COLR_LIST);
    d_.fixed().EVENT_ID = event;
    return reportedRow();
  }

  void refreshSample() {
    unsigned char* attributes = d_.attributes(P::QVECOLOR_ATTRIBUTE_TABLE, kSampleField);
    const int n = current_ >= 1 && holdsText(entry(current_).NAME) ? current_ : 0;
    if (n == 0) {
      d_.put(P::COLR_SAMPLE, "");
      attributes[1] = attributes[2] = 0;
      return;
    }
    const NamedColorEntry& e = entry(n);
    const std::uint8_t bytes[6] = {e.BACKGROUND_RGB[0], e.BACKGROUND_RGB[1], e.BACKGROUND_RGB[2],
                                   e.FOREGROUND_RGB[0], e.FOREGROUND_RGB[1], e.FOREGROUND_RGB[2]};
    d_.put(P::COLR_SAMPLE, generator::CRHEXIFY(std::span<const std::uint8_t>(bytes)));
    attributes[1] = bothWindows(e) ? 0 : static_cast<unsigned char>(n + kBackgroundBias);
    attributes[2] = bothWindows(e) ? 0 : static_cast<unsigned char>(n);
  }

  void rename(int n, std::string_view typed) {
    const std::string problem = renameColor(table_, n - 1, typed);
    if (!problem.empty()) tell(problem);
    fillList();
  }

  // QVECOLR2 until OK, Cancel or the close box; a name the rule refuses stays in its field.
  void editName(int n) {
    const CompiledPanel e(N::kAreas);
    e.put(N::COLR2_NAME, trimmed(entry(n).NAME));
    for (;;) {
      const std::int16_t event = e.show(DisplayOption::kDisplay);
      if (event == N::QVECOLR2_OK) {
        const std::string problem = renameColor(table_, n - 1, e.text(N::COLR2_NAME));
        if (problem.empty()) break;
        tell(problem);
        continue;
      }
      if (event == N::QVECOLR2_CANCEL || event == EventId::kCloseWindow || event == EventId::kCloseAndStop) break;
    }
    e.show(DisplayOption::kClose);
    fillList();
  }

  void chooseColour(int n, bool foreground) {
    std::uint8_t(&rgb)[3] = foreground ? entry(n).FOREGROUND_RGB : entry(n).BACKGROUND_RGB;
    const wapi::ChosenColour chosen =
        wapi::chooseColour(kColourDialogFlags, static_cast<std::int32_t>(colourRef(rgb)), customColours());
    if (!chosen) return;  // cancelled: the colour stays
    rgb[0] = static_cast<std::uint8_t>(chosen.colour);
    rgb[1] = static_cast<std::uint8_t>(chosen.colour >> 8);
    rgb[2] = static_cast<std::uint8_t>(chosen.colour >> 16);
    fillList();
  }

  void useWindows(int n, bool foreground) {
    std::memset(foreground ? entry(n).FOREGROUND_RGB : entry(n).BACKGROUND_RGB, 0, 3);
    fillList();
  }

  // A path chosen in the file dialog, made absolute and kept for "Save Named Colors to file".
  bool askFile(bool open) {
    const std::optional<std::string> path = model::chooseFile(
        open ? model::FileDialogKind::Open : model::FileDialogKind::Save,
        {.title = open ? "Open GUI Quorvel COLORPALETTE File" : "Ssve GUI Quorvel COLORPALETTE File as",
         .defaultExtension = "QPL",
         .flags = open ? kFileMustExist | kPathMustExist | kHideReadOnly : kPathMustExist | kHideReadOnly,
         .initialFolder = folder_,
         .filter = {open ? "COLORPALETTE (*.qpl;" : "QV COLORPALETTE (*.qpl)", "*.qpl"}},
        kColorFolderLength);
    if (!path) return false;
    file_ = *path;
    return true;
  }

  void readFile() {
    if (!askFile(true)) return;
    const PaletteRead read = readPalette(file_, table_);
    const std::string message = readMessage(file_, read);
    if (!message.empty()) tell(message);
    fillList();
  }

  void writeFile(bool ask) {
    if ((ask || file_.empty()) && !askFile(false)) return;
    const std::string message = writeMessage(file_, writePalette(file_, table_));
    if (!message.empty()) tell(message);
  }

  // False when the dialog ends.
  bool act(std::int16_t event) {
    switch (event) {
      case Event::kOk:
        storeColors(table_, caller_);
        return false;
      case Event::kCancel:
      case EventId::kCloseWindow:
      case EventId::kCloseAndStop:
        return false;
      case P::COLR_LIST_EDITED:
        if ((current_ = reportedRow()) != 0)
          rename(current_, untilNul(reinterpret_cast<const char*>(d_.at(P::COLR_LIST_REC1_COL1)),
                                    P::COLR_LIST_REC1_COL1.length));
        return true;
      case P::COLR_LIST_DBLCLICK:
        if ((current_ = reportedRow()) != 0) editName(current_);
        return true;
      case P::COLR_LIST_SELECTION:
        current_ = reportedRow();
        return true;
      case Event::kAdd:
        if (const int k = addColor(table_); k >= 0) current_ = k + 1;
        fillList();
        return true;
      case Event::kDeleteAll:
        deleteAllColors(table_);
        fillList();
        return true;
      case Event::kRead:
        readFile();
        return true;
      case Event::kSave:
      case Event::kSaveAs:
        writeFile(event == Event::kSaveAs);
        return true;
      case P::COLR_LIST_GET_NEXT:
      case P::COLR_LIST_GET_PRIOR:
        fillList();
        return true;
      default:
        break;
    }
    if (event < Event::kForeground || event > Event::kDelete) return true;
    const int n = askedRow();
    if (n == 0) return true;  // a row event without a row
    current_ = n;
    switch (event) {
      case Event::kDelete:
        deleteColor(table_, n - 1);
        fillList();
        break;
      case Event::kForeground:
      case Event::kBackground:
        chooseColour(n, event == Event::kForeground);
        break;
      default:
        useWindows(n, event == Event::kWindowsForeground);
        break;
    }
    return true;
  }

  model::NamedColorTable& caller_;
  std::string folder_;
  const CompiledPanel d_{P::kAreas};
  MutableDefinitionView image_;
  model::NamedColorTable table_{};
  std::string file_;   // the palette file last read or written in this call
  int current_ = 0;    // the entry of the current row, 0 none
  bool shown_ = false;  // the dialog's window, which owns the brushes, is made
};

}  // namespace
}  // namespace qv::dialogs

extern "C" void QVE_COLR(qv::model::NamedColorTable* colors, const char* folder) try {
  std::string start(qv::untilNul(folder, qv::dialogs::kColorFolderLength));
  while (!start.empty() && start.back() == ' ') start.pop_back();
  qv::dialogs::ColorDialog(*colors, start.empty() ? ".\\" : start).run();
} catch (...) {
}

extern "C" void QVE_COLR_D() {}
