// The common dialogs of the services call, shown for real and driven by the dialog driver: the
// open and save dialogs with their filters, offsets and default extension, the font dialog's face
// and size, the colour dialog's colour and custom colours, the folder dialog's root rules, the
// owner of each dialog, and what a cancelled dialog answers.
#include <windows.h>
// The headers below need the types of windows.h.
#include <commctrl.h>
#include <commdlg.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "runtime/winapi/services/dialog_services.h"
#include "tests/runtime/winapi/services/handed_runtime.h"
#include "tests/runtime/winapi/services/service_call_areas.h"
#include "tests/runtime/winapi/services/services_test_support.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/guarded_area.h"
#include "tests/support/scratch_directory.h"

namespace {

using namespace qv::services;
using qv::test::DialogDriver;
using qv::test::nulBytes;
using qv::test::ScratchDirectory;
using qv::test::ServiceCallAreas;
using qv::test::WideItem;

const DebugBlock kCaller = qv::test::programBlock("DLGSVC");
const std::string kNoMessage = nulBytes(255);

// Controls of the Windows dialogs that the cases fill.
constexpr int kFileTypeList = 0x470;  // open and save: the filter pairs
constexpr int kFileNameBox = 0x47c;
constexpr int kFaceBox = 0x470;       // font
constexpr int kSizeBox = 0x472;
constexpr int kColourList = 0x473;
constexpr int kRedBox = 0x2c2;        // colour
constexpr int kAddCustomColour = 0x2c8;
constexpr int kFolderTree = 0x3741;   // folder
constexpr int kFolderEdit = 0x3745;
constexpr int kNewFolderButton = 0x3746;

// A visible top-level window of the test, as the application's main window or another owner.
class TopWindow {
 public:
  explicit TopWindow(const char* title) {
    window_ = CreateWindowA("STATIC", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200, nullptr,
                            nullptr, nullptr, nullptr);
  }
  ~TopWindow() { DestroyWindow(window_); }
  TopWindow(const TopWindow&) = delete;
  TopWindow& operator=(const TopWindow&) = delete;
  HWND hwnd() const { return window_; }
  std::int32_t item() const { return qv::winapi::resultItem(window_); }

 private:
  HWND window_;
};

// Puts bytes (NULs included) at the start of a buffer.
void putBytes(ServiceCallAreas& c, int index, const std::string& bytes) {
  std::copy(bytes.begin(), bytes.end(), c.buffer(index));
}

// --- Open and save ----------------------------------------------------------------------------

const std::string kFilters = std::string("Text files\0*.TXT\0All files\0*.*\0\0", 33);
// A custom filter pair as the dialog keeps it. Wine reads past an empty one, so every case gives one.
const std::string kCustomFilter = std::string("Earlier\0*.OLD\0", 15);

ServiceCallAreas fileDialogCall(std::int16_t code, const std::string& folder) {
  ServiceCallAreas c(code);
  auto& r = c.as<FileDialogRecord>(0);
  qv::copyTerminated(r.TITLE, "Pick a report");
  qv::copyTerminated(r.DEFAULT_EXTENSION, "txt");
  r.FLAGS = 0;
  r.OWNER = 0;
  r.FILTER_INDEX = 1;
  r.FILE_SIZE = 1024;
  r.TITLE_SIZE = 1024;
  putBytes(c, 1, folder + '\0');
  putBytes(c, 2, kFilters);
  putBytes(c, 3, kCustomFilter + nulBytes(1024 - kCustomFilter.size()));
  putBytes(c, 4, nulBytes(1024));
  return c;
}

TEST(FileDialogServices, TheChosenFileComesBackWithItsFilterPairAndOffsets) {
  ScratchDirectory dir("qv-open-dialog");
  dir.write("report.txt", "r");
  ServiceCallAreas c = fileDialogCall(kFunctionOpenFileDialog, dir.path());
  auto& r = c.as<FileDialogRecord>(0);
  r.FILTER_INDEX = 2;
  r.FLAGS = OFN_FILEMUSTEXIST;
  std::string shownFirst;
  {
    DialogDriver driver([&](HWND d) {
      // The list begins with the custom filter's entry; the pairs follow it in their order.
      ASSERT_TRUE(qv::test::waitUntil([&] { return qv::test::comboSelection(d, kFileTypeList) >= 0; }));
      shownFirst = qv::test::comboItems(d, kFileTypeList).at(qv::test::comboSelection(d, kFileTypeList));
      EXPECT_TRUE(qv::test::chooseComboText(d, kFileTypeList, "Text files"));
      qv::test::setControlText(qv::test::dialogControl(d, kFileNameBox, "Edit"), "report.txt");
    });
    c.run();
    ASSERT_TRUE(driver.handled());
    EXPECT_EQ(driver.title(), "Pick a report");
    EXPECT_TRUE(driver.complaints().empty());
  }
  EXPECT_EQ(shownFirst, "All files") << "the second pair was shown first";
  ASSERT_EQ(c.record.STATUS, 1);
  EXPECT_EQ(c.record.ERROR_CODE, 0);
  EXPECT_EQ(c.rawMessage(), kNoMessage);
  const std::string chosen = dir.file("report.txt");
  EXPECT_EQ(qv::untilNul(c.buffer(4), 1024), chosen);
  EXPECT_EQ(qv::untilNul(c.buffer(5), 1024), "report.txt");
  EXPECT_EQ(r.FILTER_INDEX, 1);
  EXPECT_EQ(r.FILE_OFFSET, static_cast<std::int16_t>(dir.path().size() + 1));
  EXPECT_EQ(r.EXTENSION_OFFSET, static_cast<std::int16_t>(chosen.size() - 3));
}

// Under a filter of one type the dialog adds that type's extension, so these filters are all "*.*".
TEST(FileDialogServices, TheSaveDialogAddsTheDefaultExtension) {
  ScratchDirectory dir("qv-save-dialog");
  ServiceCallAreas c = fileDialogCall(kFunctionSaveFileDialog, dir.path());
  putBytes(c, 2, std::string("All files\0*.*\0\0", 16));
  putBytes(c, 3, std::string("Earlier\0*.*\0", 13));
  {
    DialogDriver driver([&](HWND d) {
      qv::test::setControlText(qv::test::dialogControl(d, kFileNameBox, "Edit"), "letter");
    });
    c.run();
    ASSERT_TRUE(driver.handled());
  }
  ASSERT_EQ(c.record.STATUS, 1);
  const std::string chosen = dir.file("letter.txt");
  EXPECT_EQ(qv::untilNul(c.buffer(4), 1024), chosen);
  const auto& r = c.as<FileDialogRecord>(0);
  EXPECT_EQ(r.EXTENSION_OFFSET, static_cast<std::int16_t>(chosen.size() - 3));
  EXPECT_EQ(r.FILTER_INDEX, 1);
}

// The open dialog's wrapper keeps the cancel (code 0 and its sentence) on every call; the save
// dialog's only while tracing, so the record shows what was kept before.
TEST(FileDialogServices, ACancelledDialogGivesStatusZeroWithTheKeptError) {
  ScratchDirectory dir("qv-cancel-dialog");
  const struct {
    std::int16_t code;
    std::int32_t error;
    std::string text;
  } cases[] = {
      {kFunctionOpenFileDialog, 0, "CDERR-GENERALCODES: User selected Cancel or other unclassified error."},
      {kFunctionSaveFileDialog, ERROR_INVALID_HANDLE, qv::test::systemText(ERROR_INVALID_HANDLE)},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.code);
    qv::test::keepInvalidHandle(kCaller);
    ServiceCallAreas c = fileDialogCall(k.code, dir.path());
    {
      DialogDriver driver({}, IDCANCEL);
      c.run();
      EXPECT_TRUE(driver.handled());
    }
    EXPECT_EQ(c.record.STATUS, 0);
    EXPECT_EQ(c.record.ERROR_CODE, k.error);
    EXPECT_EQ(c.message(), k.text);
    EXPECT_EQ(qv::untilNul(c.buffer(4), 1024), "");
  }
}

// The sizes of the name areas let Windows write that far into E and F: beyond the buffer, or inside
// the network client beyond the 1024 bytes that travelled, they are refused before a dialog shows.
TEST(FileDialogServices, NameAreaSizesBeyondTheBuffersAreRefused) {
  const struct {
    char mode;
    bool title;  // the size of F, else of E
    std::int32_t size;
    std::int32_t largest;
  } cases[] = {
      {'L', false, 32005, 32004},
      {'L', true, -1, 32004},
      {'C', false, 1025, 1024},
      {'C', true, 4000, 1024},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(1, k.mode) + (k.title ? " F " : " E ") + std::to_string(k.size));
    qv::test::HandedRuntime mode(k.mode);
    ServiceCallAreas c = fileDialogCall(kFunctionOpenFileDialog, "");
    (k.title ? c.as<FileDialogRecord>(0).TITLE_SIZE : c.as<FileDialogRecord>(0).FILE_SIZE) = k.size;
    DialogDriver driver({}, IDCANCEL);  // a dialog shown by mistake is cancelled, not waited on
    c.run();
    EXPECT_FALSE(driver.handled());
    qv::test::expectOwnFailure(
        c, "Length not allowed: " + std::to_string(k.size) + " (0 to " + std::to_string(k.largest) + ")", 0);
  }
}

// --- Owners -----------------------------------------------------------------------------------

ServiceCallAreas ownedCall(std::int16_t code, std::int32_t owner) {
  if (code == kFunctionOpenFileDialog) {
    ServiceCallAreas c = fileDialogCall(code, "");
    c.as<FileDialogRecord>(0).OWNER = owner;
    return c;
  }
  ServiceCallAreas c(code);
  switch (code) {
    case kFunctionChooseFont: {
      auto& r = c.as<FontDialogRecord>(0);
      r = {0, owner, CF_SCREENFONTS, 0, 0, 0};
      putBytes(c, 1, nulBytes(sizeof(LOGFONTA)));
      break;
    }
    case kFunctionChooseColor:
      c.as<ColourDialogRecord>(0) = {0, owner, 0, 0};
      putBytes(c, 1, nulBytes(64));
      break;
    case kFunctionBrowseFolder:
      c.as<FolderBrowseRecord>(0) = {owner, ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
      putBytes(c, 1, nulBytes(300));
      putBytes(c, 2, nulBytes(1024));
      break;
  }
  return c;
}

HWND shownOwner(std::int16_t code, std::int32_t owner) {
  ServiceCallAreas c = ownedCall(code, owner);
  DialogDriver driver({}, IDCANCEL);
  c.run();
  EXPECT_TRUE(driver.handled()) << code;
  return driver.owner();
}

TEST(DialogOwners, TheMainWindowOwnsTheDialogsOnceTheRuntimeHasStarted) {
  TopWindow mainWindow("main"), other("other");
  for (std::int16_t code : {kFunctionOpenFileDialog, kFunctionChooseFont, kFunctionChooseColor}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(shownOwner(code, other.item()), other.hwnd()) << "before the start, the record's owner";
    qv::test::HandedRuntime runtime('L', mainWindow.hwnd(), GetModuleHandleA(nullptr));
    EXPECT_EQ(shownOwner(code, other.item()), mainWindow.hwnd());
  }
}

TEST(DialogOwners, TheFolderDialogAlwaysHasTheRecordsOwner) {
  TopWindow mainWindow("main"), other("other");
  EXPECT_EQ(shownOwner(kFunctionBrowseFolder, other.item()), other.hwnd());
  qv::test::HandedRuntime runtime('L', mainWindow.hwnd(), GetModuleHandleA(nullptr));
  EXPECT_EQ(shownOwner(kFunctionBrowseFolder, other.item()), other.hwnd());
}

// --- Font -------------------------------------------------------------------------------------

int CALLBACK collectFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM faces) {
  reinterpret_cast<std::set<std::string>*>(faces)->insert(font->lfFaceName);
  return 1;
}

// A face that the dialog does not select by itself: the last in the dialog's sorted list.
std::string lastScreenFace() {
  std::set<std::string> faces;
  HDC dc = GetDC(nullptr);
  LOGFONTA all{};
  all.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExA(dc, &all, collectFace, reinterpret_cast<LPARAM>(&faces), 0);
  ReleaseDC(nullptr, dc);
  std::erase_if(faces, [](const std::string& f) { return f.empty() || f[0] == '@'; });
  return faces.empty() ? std::string() : *faces.rbegin();
}

TEST(FontDialogService, StartsFromTheFaceWithoutItsBlanksAndGivesTheSizeInTenths) {
  const std::string face = lastScreenFace();
  ASSERT_FALSE(face.empty());
  ServiceCallAreas c(kFunctionChooseFont);
  c.as<FontDialogRecord>(0) = {0, 0, CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS, 0, 0, 0x0000FF};
  LOGFONTA& font = c.as<LOGFONTA>(1);
  std::memset(&font, 0, sizeof font);
  font.lfHeight = -16;
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  qv::setText(font.lfFaceName, face);  // blank-padded to 32
  std::string shownFace;
  {
    DialogDriver driver([&](HWND d) {
      shownFace = qv::test::controlText(qv::test::dialogControl(d, kFaceBox, "Edit"));
      EXPECT_TRUE(qv::test::chooseComboText(d, kSizeBox, "14"));
      qv::test::chooseComboItem(d, kColourList, 2);
    });
    c.run();
    ASSERT_TRUE(driver.handled());
  }
  EXPECT_EQ(shownFace, face);
  ASSERT_EQ(c.record.STATUS, 1);
  const auto& r = c.as<FontDialogRecord>(0);
  EXPECT_EQ(r.POINT_SIZE, 140);
  EXPECT_NE(r.FONT_TYPE, 0);
  EXPECT_EQ(r.COLOUR, 0x008000) << "the third colour of the list, green";
  EXPECT_EQ(qv::untilNul(font.lfFaceName, LF_FACESIZE), face);
  EXPECT_LT(font.lfHeight, 0);
}

// A face name that fills all 32 bytes keeps 31 characters, so the X'00' lies inside the record:
// the record ends at a no-access page here, and neither the service nor the dialog reading the
// name may touch a byte past it.
TEST(FontDialogService, AFullFaceNameIsCutTo31CharactersInsideTheRecord) {
  qv::test::GuardedArea guard(1);
  auto* font = reinterpret_cast<LOGFONTA*>(guard.place(sizeof(LOGFONTA)));
  std::memset(font, 0, sizeof *font);
  std::memset(font->lfFaceName, 'W', LF_FACESIZE);
  ServiceCallAreas c(kFunctionChooseFont);
  c.useArea(1, font);
  c.as<FontDialogRecord>(0) = {0, 0, CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT, 0, 0, 0};
  {
    DialogDriver driver({}, IDCANCEL);
    c.run();
    ASSERT_TRUE(driver.handled());
  }
  EXPECT_EQ(c.record.STATUS, 0);
  EXPECT_EQ(font->lfFaceName[LF_FACESIZE - 1], '\0');
  EXPECT_TRUE(guard.canaryIntact());
}

// The face loses only its trailing blanks and X'00' before the dialog reads it: a control
// character at its end stays.
TEST(FontDialogService, TheFaceNameLosesOnlyItsBlanks) {
  ServiceCallAreas c(kFunctionChooseFont);
  c.as<FontDialogRecord>(0) = {0, 0, CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT, 0, 0, 0};
  LOGFONTA& font = c.as<LOGFONTA>(1);
  std::memset(&font, 0, sizeof font);
  qv::setText(font.lfFaceName, "Face\t");
  std::string given;
  {
    DialogDriver driver([&](HWND) { given.assign(font.lfFaceName, LF_FACESIZE); }, IDCANCEL);
    c.run();
    ASSERT_TRUE(driver.handled());
  }
  EXPECT_EQ(given, "Face\t" + nulBytes(LF_FACESIZE - 5));
}

// --- Colour -----------------------------------------------------------------------------------

TEST(ColourDialogService, GivesTheColourChosenAndTheCustomColoursAsTheUserLeftThem) {
  ServiceCallAreas c(kFunctionChooseColor);
  c.as<ColourDialogRecord>(0) = {0, 0, CC_RGBINIT | CC_FULLOPEN, 0x00336699};
  auto* custom = &c.as<std::int32_t>(1);
  for (int i = 0; i < 16; ++i) custom[i] = 0x010101 * (i + 1);
  std::string shownRed;
  {
    DialogDriver driver([&](HWND d) {
      shownRed = qv::test::controlText(GetDlgItem(d, kRedBox));
      qv::test::setControlText(GetDlgItem(d, kRedBox), "200");
      qv::test::clickButton(d, kAddCustomColour);
    });
    c.run();
    ASSERT_TRUE(driver.handled());
  }
  EXPECT_EQ(shownRed, "153") << "the colour given was selected first";
  ASSERT_EQ(c.record.STATUS, 1);
  EXPECT_EQ(c.as<ColourDialogRecord>(0).COLOUR, 0x003366C8);
  EXPECT_EQ(custom[0], 0x003366C8) << "the colour added";
  for (int i = 1; i < 16; ++i) EXPECT_EQ(custom[i], 0x010101 * (i + 1)) << i;
}

TEST(ColourDialogService, ACancelledDialogLeavesTheColour) {
  ServiceCallAreas c(kFunctionChooseColor);
  c.as<ColourDialogRecord>(0) = {0, 0, CC_RGBINIT, 0x00123456};
  putBytes(c, 1, nulBytes(64));
  {
    DialogDriver driver({}, IDCANCEL);
    c.run();
    ASSERT_TRUE(driver.handled());
  }
  EXPECT_EQ(c.record.STATUS, 0);
  EXPECT_EQ(c.as<ColourDialogRecord>(0).COLOUR, 0x00123456);
}

// --- Folder -----------------------------------------------------------------------------------

HTREEITEM treeItem(HWND tree, UINT relation, HTREEITEM from = nullptr) {
  return reinterpret_cast<HTREEITEM>(
      qv::test::sendBounded(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(from)));
}

std::string treeText(HWND tree, HTREEITEM item) {
  char text[MAX_PATH] = {};
  TVITEMA it{};
  it.mask = TVIF_TEXT;
  it.hItem = item;
  it.pszText = text;
  it.cchTextMax = sizeof text;
  qv::test::sendBounded(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&it));
  return text;
}

void selectTreeItem(HWND tree, HTREEITEM item) {
  qv::test::sendBounded(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
}

ServiceCallAreas folderCall(const std::string& top) {
  ServiceCallAreas c = ownedCall(kFunctionBrowseFolder, 0);
  putBytes(c, 1, std::string("Choose the folder") + '\0');
  putBytes(c, 2, top);
  return c;
}

std::string desktopFolder() {
  char path[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, 0, path);
  return path;
}

// The top of the tree is the folder that C names, or the desktop when C names none or one that
// does not exist; choosing the top gives its path.
TEST(FolderBrowseService, RootsTheTreeAtTheFolderGivenWhenItExists) {
  ScratchDirectory dir("qv-browse-root");
  const std::string folderName = dir.path().substr(dir.path().rfind('\\') + 1);
  const struct {
    std::string top;
    std::string rootText;
    std::string chosen;
  } cases[] = {
      {dir.path(), folderName, dir.path()},
      {nulBytes(1024), "Desktop", desktopFolder()},
      {dir.file("none"), "Desktop", desktopFolder()},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.rootText + " from " + std::string(qv::untilNul(k.top.c_str(), 1024)));
    ServiceCallAreas c = folderCall(k.top);
    std::string rootText, title;
    {
      DialogDriver driver([&](HWND d) {
        HWND tree = GetDlgItem(d, kFolderTree);
        HTREEITEM root = treeItem(tree, TVGN_ROOT);
        rootText = treeText(tree, root);
        EXPECT_EQ(treeItem(tree, TVGN_NEXT, root), nullptr) << "one top item";
        selectTreeItem(tree, root);
      });
      c.run();
      ASSERT_TRUE(driver.handled());
    }
    EXPECT_EQ(rootText, k.rootText);
    EXPECT_EQ(c.record.STATUS, 1);
    EXPECT_EQ(c.rawMessage(), kNoMessage);
    EXPECT_EQ(c.bytes(2, 1024), k.chosen + nulBytes(1024 - k.chosen.size()));
  }
}

TEST(FolderBrowseService, AFolderBelowTheTopIsChosen) {
  ScratchDirectory dir("qv-browse-pick");
  CreateDirectoryA(dir.file("inner").c_str(), nullptr);
  CreateDirectoryA(dir.file("other").c_str(), nullptr);
  ServiceCallAreas c = folderCall(dir.path() + '\0');
  {
    DialogDriver driver([&](HWND d) {
      HWND tree = GetDlgItem(d, kFolderTree);
      HTREEITEM root = treeItem(tree, TVGN_ROOT);
      qv::test::sendBounded(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
      for (HTREEITEM i = treeItem(tree, TVGN_CHILD, root); i; i = treeItem(tree, TVGN_NEXT, i)) {
        if (treeText(tree, i) == "inner") selectTreeItem(tree, i);
      }
    });
    c.run();
    ASSERT_TRUE(driver.handled());
  }
  EXPECT_EQ(c.record.STATUS, 1);
  EXPECT_EQ(qv::untilNul(c.buffer(2), 1024), dir.file("inner"));
}

TEST(FolderBrowseService, ACancelledDialogGivesStatusOneAndNoFolder) {
  ScratchDirectory dir("qv-browse-cancel");
  ServiceCallAreas c = folderCall(dir.path() + '\0');
  {
    DialogDriver driver({}, IDCANCEL);
    c.run();
    ASSERT_TRUE(driver.handled());
  }
  EXPECT_EQ(c.record.STATUS, 1);
  EXPECT_EQ(c.record.ERROR_CODE, 0);
  EXPECT_EQ(c.rawMessage(), kNoMessage);
  EXPECT_EQ(c.bytes(2, 1025), nulBytes(1024) + "#");
}

// Exit code 0: a cancelled folder dialog on a thread whose COM this program initialised first.
QV_CHILD_CASE(traced_folder_dialog) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  ServiceCallAreas c = folderCall(nulBytes(1024));
  DialogDriver driver({}, IDCANCEL);
  c.run();
  return driver.handled() && c.record.STATUS == 1 ? 0 : 1;
}

// The services' own line before COM is let go, with the result of its initialisation: 1, since
// the thread's COM was already initialised.
TEST(FolderBrowseService, TracesTheComResultBeforeLettingGo) {
  const auto run = qv::test::runTraced("traced_folder_dialog");
  ASSERT_TRUE(run.result.finished);
  ASSERT_EQ(run.result.exitCode, 0u);
  const auto lines = qv::test::labelled(run.lines, "CoUnInitialize (hresult)");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].routine, "QVWAPI  ");
  EXPECT_EQ(lines[0].value(1), qv::test::padded(qv::signedDisplay(S_FALSE), 20));
}

// A thread whose COM is a multi-threaded apartment cannot show the dialog: the call says so with
// COM's result, and the caller's folder stays.
TEST(FolderBrowseService, AThreadWhoseComCannotTakeTheDialogFails) {
  ScratchDirectory dir("qv-browse-com");
  ServiceCallAreas c = folderCall(dir.path() + '\0');
  bool shown = false;
  std::thread([&] {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    DialogDriver driver({}, IDCANCEL);
    c.run();
    shown = driver.handled();
    CoUninitialize();
  }).join();
  EXPECT_FALSE(shown);
  EXPECT_EQ(c.record.STATUS, 0);
  EXPECT_EQ(c.record.ERROR_CODE, RPC_E_CHANGED_MODE);
  EXPECT_EQ(c.message(), "COM could not be initialised: no folder dialog");
  EXPECT_EQ(qv::untilNul(c.buffer(2), 1024), dir.path());
}

struct SwitchCase {
  std::size_t position;  // in FOLDER-BROWSE-RECORD
  std::int32_t flags;
};

TEST(FolderBrowseService, EachSwitchAddsItsBrowseFlags) {
  const SwitchCase cases[] = {{4, 0x1000}, {5, 0x2000}, {6, 0x0010}, {7, 0x4000},
                              {8, 0x8050}, {9, 0x0001}, {10, 0x0200}, {11, 0x0040}};
  for (const SwitchCase& k : cases) {
    FolderBrowseRecord r{0, ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    reinterpret_cast<char*>(&r)[k.position] = 'Y';
    EXPECT_EQ(folderBrowseFlags(kCaller, r), k.flags) << k.position;
    reinterpret_cast<char*>(&r)[k.position] = 'y';
    EXPECT_EQ(folderBrowseFlags(kCaller, r), 0) << "only an upper-case Y counts";
  }
  FolderBrowseRecord both{0, ' ', ' ', ' ', ' ', ' ', 'Y', 'Y', ' '};
  EXPECT_EQ(folderBrowseFlags(kCaller, both), 0x0201);
}

TEST(FolderBrowseService, TheSwitchesShapeTheDialog) {
  const struct {
    char editBox, noNewFolder;
    bool editShown, newFolderShown;
  } cases[] = {{'Y', ' ', true, true}, {' ', 'Y', false, false}};
  for (const auto& k : cases) {
    ServiceCallAreas c = folderCall(nulBytes(1024));
    auto& r = c.as<FolderBrowseRecord>(0);
    r.EDIT_BOX = k.editBox;
    r.NO_NEW_FOLDER_BUTTON = k.noNewFolder;
    r.NEW_DIALOG_STYLE = 'Y';
    bool editShown = false, newFolderShown = false;
    {
      DialogDriver driver(
          [&](HWND d) {
            editShown = IsWindowVisible(GetDlgItem(d, kFolderEdit));
            newFolderShown = IsWindowVisible(GetDlgItem(d, kNewFolderButton));
          },
          IDCANCEL);
      c.run();
      ASSERT_TRUE(driver.handled());
    }
    EXPECT_EQ(editShown, k.editShown) << k.editBox;
    EXPECT_EQ(newFolderShown, k.newFolderShown) << k.noNewFolder;
  }
}

}  // namespace

namespace {

// Counts the task-memory blocks allocated while it is registered and not freed since.
class BlockCounter : public IMallocSpy {
 public:
  std::size_t outstanding() {
    std::lock_guard<std::mutex> lock(mutex_);
    return blocks_.size();
  }
  STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IUnknown || iid == IID_IMallocSpy) {
      *out = static_cast<IMallocSpy*>(this);
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return 2; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  STDMETHODIMP_(SIZE_T) PreAlloc(SIZE_T size) override { return size; }
  STDMETHODIMP_(void*) PostAlloc(void* block) override {
    std::lock_guard<std::mutex> lock(mutex_);
    if (block) blocks_.insert(block);
    return block;
  }
  STDMETHODIMP_(void*) PreFree(void* block, BOOL spied) override {
    std::lock_guard<std::mutex> lock(mutex_);
    if (spied) blocks_.erase(block);
    return block;
  }
  STDMETHODIMP_(void) PostFree(BOOL) override {}
  STDMETHODIMP_(SIZE_T) PreRealloc(void* block, SIZE_T size, void** newRequest, BOOL spied) override {
    std::lock_guard<std::mutex> lock(mutex_);
    if (spied) blocks_.erase(block);
    *newRequest = block;
    return size;
  }
  STDMETHODIMP_(void*) PostRealloc(void* block, BOOL) override {
    std::lock_guard<std::mutex> lock(mutex_);
    if (block) blocks_.insert(block);
    return block;
  }
  STDMETHODIMP_(void*) PreGetSize(void* block, BOOL) override { return block; }
  STDMETHODIMP_(SIZE_T) PostGetSize(SIZE_T size, BOOL) override { return size; }
  STDMETHODIMP_(void*) PreDidAlloc(void* block, BOOL) override { return block; }
  STDMETHODIMP_(int) PostDidAlloc(void*, BOOL, int actual) override { return actual; }
  STDMETHODIMP_(void) PreHeapMinimize() override {}
  STDMETHODIMP_(void) PostHeapMinimize() override {}

 private:
  std::mutex mutex_;
  std::set<void*> blocks_;
};

constexpr const char* kRootVariable = "QV_BROWSE_ROOT";

std::string environmentText(const char* name) {
  char value[MAX_PATH] = {};
  GetEnvironmentVariableA(name, value, sizeof value);
  return value;
}

// Shows the folder dialog rooted at the folder of the environment, confirms it, and ends with
// the number of task-memory blocks left behind. `browse` shows the dialog one way or the other.
int blocksLeftBy(void (*browse)(const std::string& root)) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  BlockCounter counter;
  if (CoRegisterMallocSpy(&counter) != S_OK) return 1000;
  {
    DialogDriver driver;
    browse(environmentText(kRootVariable));
    if (!driver.handled()) return 1001;
  }
  return static_cast<int>(counter.outstanding());
}

// The service's own steps, each list freed: what a dialog leaves behind when no list leaks.
QV_CHILD_CASE(folder_blocks_by_hand) {
  return blocksLeftBy([](const std::string& rootPath) {
    IShellFolder* desktop = nullptr;
    SHGetDesktopFolder(&desktop);
    WideItem<MAX_PATH> name(rootPath);
    LPITEMIDLIST root = nullptr;
    desktop->ParseDisplayName(nullptr, nullptr, name.chars, nullptr, &root, nullptr);
    desktop->Release();
    char display[MAX_PATH];
    BROWSEINFOA info{};
    info.pidlRoot = root;
    info.pszDisplayName = display;
    info.lpszTitle = "Choose the folder";
    LPITEMIDLIST chosen = SHBrowseForFolderA(&info);
    char path[MAX_PATH];
    if (chosen) SHGetPathFromIDListA(chosen, path);
    CoTaskMemFree(chosen);
    CoTaskMemFree(root);
  });
}

QV_CHILD_CASE(folder_blocks_by_service) {
  return blocksLeftBy([](const std::string& rootPath) {
    ServiceCallAreas c = folderCall(rootPath + '\0');
    c.run();
  });
}

// The root's list and the chosen folder's list are both the caller's to free: a leak of either
// leaves more blocks behind than the same steps taken by hand.
TEST(FolderBrowseService, LeavesNoItemListOfTheShellBehind) {
  ScratchDirectory dir("qv-browse-lists");
  const auto options = qv::test::withEnvironment({{kRootVariable, dir.path()}});
  const qv::test::ChildResult byHand = qv::test::runChild("folder_blocks_by_hand", options);
  const qv::test::ChildResult byService = qv::test::runChild("folder_blocks_by_service", options);
  ASSERT_TRUE(byHand.finished && byService.finished);
  ASSERT_LT(byHand.exitCode, 1000u);
  EXPECT_EQ(byService.exitCode, byHand.exitCode);
}

}  // namespace
