// The registry value, the server files made and read through the file program and plain SQLite,
// the field identifiers read from the image, and the tool's windows found through its process.
#include "tests/config/config_tool.h"

// After windows.h, whose types it uses.
#include <commctrl.h>
#include <prsht.h>

#include <vector>

#include "config/panels/PSRCONF.h"
#include "runtime/entries.h"
#include "runtime/records/control_entries.h"
#include "runtime/records/definition_view.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/loop_mark.h"
#include "tests/support/program_windows.h"

namespace qv::test {
namespace {

// Prepares what the configuration tool reads and gives the tests a grip on its windows. A test
// makes the server files, names their folder in the per-user registry value and then starts the
// tool; afterwards it looks at the stored records or the windows. A field is found in steps: its
// number leads through the panel image to a dialog identifier, and that to a window handle. The
// sheet's handle is kept between calls and looked up again once its window is gone.
constexpr char kServerKey[] = "Software\\Brevlund\\GUI Quorvel Network Server\\Server Files";
constexpr char kValue[] = "Location";

}  // namespace

void setLocation(const std::string& folder) {
  // The size of a REG_SZ value includes its closing NUL, hence the one added.
  RegSetKeyValueA(HKEY_CURRENT_USER, kServerKey, kValue, REG_SZ, folder.c_str(),
                  static_cast<DWORD>(folder.size() + 1));
}

void clearLocation() {
  RegDeleteKeyValueA(HKEY_CURRENT_USER, kServerKey, kValue);
}

std::optional<std::string> location() {
  char data[1100] = {};
  DWORD size = sizeof data;
  // A value that is missing, of another type or too long for the buffer gives nullopt.
  if (RegGetValueA(HKEY_CURRENT_USER, kServerKey, kValue, RRF_RT_REG_SZ, nullptr, data, &size) != ERROR_SUCCESS)
    return std::nullopt;
  return std::string(data);
}

Settings defaultSettings() {
  Settings s;
  // Records 2 and 3 stay all zero bytes; only record 1 gets default contents.
  std::memset(&s, 0, sizeof s);
  s.r1 = newSettingsRecord();
  return s;
}

void makeServerFiles(CioFolder& f, const Settings& settings) {
  Settings s = settings;
  EXPECT_EQ(f.cfg("02", 1, s), "00");
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(f.cfg("10", n, s), "00") << "record " << n;
  f.cfg("04", 1, s);
  ApplicationArea a{};
  UserRecord u{};
  SubnetRecord n{};
  // These three tables stay empty: their areas go through 02 and 04 without the 10 that carries
  // each settings record above.
  EXPECT_EQ(f.io("02", a), "00");
  EXPECT_EQ(f.io("02", u), "00");
  EXPECT_EQ(f.io("02", n), "00");
  f.io("04", a);
  f.io("04", u);
  f.io("04", n);
}

Settings storedSettings(const std::string& database) {
  Settings s;
  std::memset(&s, 0, sizeof s);
  RawDatabase db(database);
  const std::vector<std::string> rows = db.column("SELECT record FROM SCONFIG ORDER BY record_number");
  // A record that is missing or whose length differs from its struct stays zeroed and is not
  // copied in part.
  if (rows.size() > 0 && rows[0].size() == sizeof s.r1) std::memcpy(&s.r1, rows[0].data(), sizeof s.r1);
  if (rows.size() > 1 && rows[1].size() == sizeof s.r2) std::memcpy(&s.r2, rows[1].data(), sizeof s.r2);
  if (rows.size() > 2 && rows[2].size() == sizeof s.r3) std::memcpy(&s.r3, rows[2].data(), sizeof s.r3);
  return s;
}

int fieldIdentifier(const unsigned char* panel2, int field) {
  std::vector<std::uint8_t> image(kLargestImage + 1024, 0);
  PanelDefinitionHeader h;
  std::memcpy(&h, panel2, sizeof h);
  // A packed length above zero marks a packed panel, which has to be unpacked before its entries
  // can be read; any other is copied as it is, at most as far as the buffer reaches.
  if (h.P2_PACKED_LENGTH > 0)
    QK_UNPACK(panel2, image.data());
  else
    std::memcpy(image.data(), panel2, std::min<std::size_t>(h.P2_LENGTH, image.size()));
  const DefinitionView view(std::span<const std::uint8_t>(image.data(), image.size()));
  // Controls are numbered from 1. Static texts are passed over, so a label that carries the
  // field's number is not taken for the field.
  for (int n = 1; n <= static_cast<int>(view.controls().size()); ++n) {
    const ControlOffsetEntry* e = view.control(n);
    if (e != nullptr && e->P2_C_ATTRIB_NUMB == field && e->P2_C_CONTROL_TYPE != ControlType::kStaticText)
      return entryIdentifier(n);
  }
  return 0;
}

HWND dialogField(HWND dialog, const unsigned char* panel2, int field) {
  const int id = fieldIdentifier(panel2, field);
  return id == 0 ? nullptr : descendant(dialog, id);
}

RunningTool::RunningTool(const std::string& tail, const std::string& program)
    : program_(program.empty() ? "QVCONFIG.exe" : program, tail) {}

HWND RunningTool::window(const std::string& title, DWORD timeoutMs) {
  return waitForWindow(program_.processId(), title, timeoutMs);
}

// The sheet is the window of that title that holds the tab control of its pages (a box of the
// tool's has the same title).
HWND RunningTool::sheet() {
  if (sheet_ != nullptr && IsWindow(sheet_)) return sheet_;
  waitUntil(
      [&] {
        for (HWND w : windowsOf(program_.processId(), "Server Configuration"))
          if (descendantOfClass(w, WC_TABCONTROLA) != nullptr) sheet_ = w;
        return sheet_ != nullptr;
      },
      kToolWait);
  // A sheet that does not come to rest in time is forgotten, so this call gives null and the next
  // one searches anew.
  if (sheet_ != nullptr && !untilLoopWaits(sheet_, kToolWait)) sheet_ = nullptr;
  return sheet_;
}

// The page is shown once the sheet's tab is on it and the sheet has painted it.
void RunningTool::showPage(int index) {
  // The message is posted and returns at once, which is why the tab's selection is polled before
  // the repaint is forced.
  PostMessageA(sheet(), PSM_SETCURSEL, index, 0);
  const HWND tabs = descendantOfClass(sheet(), WC_TABCONTROLA);
  waitUntil([&] { return SendMessageA(tabs, TCM_GETCURSEL, 0, 0) == index; }, kToolWait);
  RedrawWindow(sheet(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  untilLoopWaits(sheet(), kToolWait);
}

HWND RunningTool::sheetField(int field) {
  return dialogField(sheet(), PSRCONF_P2, field);
}

HWND RunningTool::sheetButton(const char* caption) {
  return descendantOfClass(sheet(), "Button", caption);
}

void RunningTool::pressSheet(int identifier) {
  // Posted, because a sent message would hold the test until the handler returns, and a press may
  // open a box that waits for an answer.
  PostMessageA(sheet(), WM_COMMAND, MAKEWPARAM(identifier, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(sheet(), identifier)));
}

bool RunningTool::endSheet(int identifier) {
  // Each try waits up to 3 seconds for exit code 0, so ten tries wait up to 30 seconds, besides
  // the time that sheet() takes.
  for (int attempt = 0; attempt < 10; ++attempt) {
    SetForegroundWindow(sheet());
    pressSheet(identifier);
    if (exitCode(3000) == 0) return true;
  }
  return false;
}

}  // namespace qv::test
