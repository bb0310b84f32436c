// Start-up of the display manager and the creation of the main window.
#include "runtime/display/display_startup.h"

#include <windows.h>
// The common controls need the definitions of windows.h first.
#include <commctrl.h>

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "runtime/display/definition_loading.h"
#include "runtime/display/runtime_boxes.h"
#include "runtime/display/single_instance.h"
#include "runtime/display/window_classes.h"
#include "runtime/display/window_table.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win.h"
#include "runtime/records/panel_definition.h"

namespace qv {
namespace {

// Brings the runtime up on the first call of a run and creates its main window. startUp has to run
// first: it clears the globals, takes the module handle and settles the registry path.
// showFirstPanel then fills cell 1, loads the definition, may turn away a second instance, and
// registers the classes before it creates the main window and the tooltip window that it owns.
// Results are passed on through the globals and cell 1, while registryBasePath, helpFolderFor and
// mainShowCommand work from their arguments alone.
constexpr std::int32_t kToolTipExtent = 32768;

// A plain cast without a check: call it after holdsMainGlobals has said yes, or where the panel is
// known to be a main panel that passed the check in showFirstPanel.
MainPanelGlobals& mainGlobals(DisplayState& s) {
  return *reinterpret_cast<MainPanelGlobals*>(s.panel4);
}

// The main panel's global items are read and written only when its panel-4 area holds them.
bool holdsMainGlobals(DisplayState& s) {
  const std::int32_t length = sizeof(MainPanelGlobals);
  // Starts as bad, so a probe that leaves the item alone counts as an area that cannot be used.
  std::int32_t bad = 1;
  QX_ISBADWRITEPTR(&s.block(), s.panel4, &length, &bad);
  return bad == 0;
}

// A key text: the field followed by blanks, with trailing blanks made X'00'.
void keyText(char (&text)[100], std::string_view field) {
  setText(text, field);
  // Runs back from the end and stops at the first other character, so inner blanks stay: "AB C"
  // keeps its blank. An all-blank field becomes all zeros, which registryBasePath then rejects.
  for (int i = sizeof text - 1; i >= 0 && (text[i] == ' ' || text[i] == '\0'); --i) text[i] = '\0';
}

void setRegistryKey(DisplayState& s) {
  RuntimeGlobalData& g = s.globals;
  // The switch moves in steps: zero here, 'K' once a registry path exists, and 'Y' in
  // showFirstPanel when the panel's style also saves state.
  g.SAVE_STATE_SWITCH = '\0';
  if (holdsMainGlobals(s)) {
    keyText(g.COMPANY_KEY_TEXT, textOf(mainGlobals(s).COMPANY_NAME_KEY));
    keyText(g.APPLICATION_KEY_TEXT, textOf(mainGlobals(s).APPLICATION_NAME_KEY));
  }
  const std::string path =
      registryBasePath(std::string_view(g.COMPANY_KEY_TEXT, sizeof g.COMPANY_KEY_TEXT),
                       std::string_view(g.APPLICATION_KEY_TEXT, sizeof g.APPLICATION_KEY_TEXT));
  std::memset(g.REGISTRY_BASE_PATH, 0, sizeof g.REGISTRY_BASE_PATH);
  // The old path is already wiped here, so without usable keys both the path and the switch stay
  // empty.
  if (path.empty()) return;
  copyTerminated(g.REGISTRY_BASE_PATH, path);
  g.SAVE_STATE_SWITCH = 'K';
}

void setHelpSettings(DisplayState& s, std::string_view executablePath) {
  RuntimeGlobalData& g = s.globals;
  std::memset(g.HELP_FILE_NAME, 0, sizeof g.HELP_FILE_NAME);
  const std::string_view name = firstWord(textOf(s.p1->PANEL_NAME));
  std::memcpy(g.HELP_FILE_NAME, name.data(), std::min(name.size(), sizeof g.HELP_FILE_NAME));
  std::string_view root, type;
  if (holdsMainGlobals(s)) {
    root = textOf(mainGlobals(s).HELP_ROOT);
    type = textOf(mainGlobals(s).HELP_SUBSYSTEM_TYPE);
  }
  std::memset(g.HELP_SETTINGS, 0, sizeof g.HELP_SETTINGS);
  std::memcpy(g.HELP_SETTINGS, type.data(), type.size());
  // Upper case has to come before helpFolderFor, whose test for "URL" is case-sensitive: "url"
  // would otherwise get a backslash appended to its root.
  if (!type.empty()) win::charUpperBuff(s.block(), g.HELP_SETTINGS, sizeof g.HELP_SETTINGS);
  const std::string folder =
      helpFolderFor(root, std::string_view(g.HELP_SETTINGS, sizeof g.HELP_SETTINGS), executablePath);
  std::memset(g.HELP_FOLDER, 0, sizeof g.HELP_FOLDER);
  copyTerminated(g.HELP_FOLDER, folder);
}

void initCommonControls(DisplayState& s) {
  win::initCommonControls(s.block());
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  // ICC_BAR_CLASSES also covers the tooltip class that createToolTipWindow needs.
  controls.dwICC = ICC_BAR_CLASSES | ICC_DATE_CLASSES | ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES |
                   ICC_TREEVIEW_CLASSES | ICC_USEREX_CLASSES;
  win::initCommonControlsEx(s.block(), &controls);
}

void loadCursors(DisplayState& s) {
  RuntimeGlobalData& g = s.globals;
  // With instance 0 these numbers name the system's own cursors, which are shared and need no
  // destroying.
  const std::int32_t arrow = 32512, wait = 32514, appStarting = 32650;
  g.ARROW_CURSOR = win::item(win::loadCursor(s.block(), 0, arrow));
  g.WAIT_CURSOR = win::item(win::loadCursor(s.block(), 0, wait));
  g.APPSTARTING_CURSOR = win::item(win::loadCursor(s.block(), 0, appStarting));
}

// The classes of the main window kind; returns the main class's slot.
int registerMainClasses(DisplayState& s) {
  s.trace.line("Register class (04)");
  registerClass(s, ClassSlot::kImageHost);
  switch (s.panelType()) {
    case PanelType::kMdiMain:
      s.mdiMode = 'M';
      return ClassSlot::kMdiFrame;
    case PanelType::kMain:
      s.mdiMode = 'N';
      s.trace.line("Register class (3)");
      registerClass(s, ClassSlot::kScrollingClient);
      return ClassSlot::kMainWindow;
    default:
      // No return value follows, so this branch depends on fatalBox ending the program.
      fatalBox(s, "GUI Quorvel (QV32) startup error!",
               {"Your first panel is not a MAIN (container) ABORTING!", "Cannot continue..."});
  }
}

void createToolTipWindow(DisplayState& s) {
  RuntimeGlobalData& g = s.globals;
  const std::int32_t extent = kToolTipExtent;
  // The main window is the owner, so it must exist by now; Windows destroys an owned window
  // together with its owner.
  g.TOOLTIP_HWND = win::item(win::createWindowEx(s.block(), 0, TOOLTIPS_CLASSA, nullptr,
                                                 WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, extent, extent,
                                                 extent, extent, g.MAIN_HWND, 0, g.INSTANCE_HANDLE, nullptr));
  win::setWindowPos(s.block(), g.TOOLTIP_HWND, HWND_TOPMOST, 0, 0, 0, 0,
                    SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void createMainWindow(DisplayState& s, int mainSlot) {
  RuntimeGlobalData& g = s.globals;
  WindowCell& c = s.cell(1);
  const PanelDefinitionHeader& h = s.header();
  const std::string title = windowTitle(s);

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  win::getStartupInfo(s.block(), &startup);
  bool forced = false;
  const std::int32_t showCommand =
      mainShowCommand(startup.dwFlags, startup.wShowWindow, s.p1->DISPLAY_OPTION, forced);
  // Cell 1 gets its show command, class data and global data before the window is created, because
  // the window may already work with the cell during creation.
  c.WC_SAVED_SHOW_CMD = showCommand;
  c.WC_CLASS_DATA =
      static_cast<std::uint32_t>(addressItem(&s.classData[static_cast<std::size_t>(mainSlot - 1)]));
  c.WC_GLOBAL_DATA = static_cast<std::uint32_t>(addressItem(&g));

  s.trace.line("Creating Main window");
  const auto exStyle = static_cast<std::int32_t>(h.P2_STYLE_EX);
  const auto style = static_cast<std::int32_t>(h.P2_STYLE);
  // The definition's maximum caps the requested size: 1200 asked with a maximum of 1000 gives
  // 1000.
  const std::int32_t width = std::min(s.p1->WIDTH, h.P2_MAX_WIDTH);
  const std::int32_t height = std::min(s.p1->HEIGHT, h.P2_MAX_HEIGHT);
  const std::int32_t none = 0;
  s.cellAddressItem = addressItem(&c);
  // The frame notes its handle while it is created: the entry's result lands on that item.
  QX_CREATEWINDOWEX(&s.block(), &exStyle, className(mainSlot), title.c_str(), &style, &s.p1->X_POSITION,
                    &s.p1->Y_POSITION, &width, &height, &none, &none, &g.INSTANCE_HANDLE, &s.cellAddressItem,
                    &g.MAIN_HWND);
  s.p1->HWND = g.MAIN_HWND;

  // The window may have taken a saved show command during its creation.
  const std::int32_t saved = c.WC_SAVED_SHOW_CMD;
  // A saved state survives only if it is normal, minimized or maximized and nothing was forced.
  // Saved maximized with a plain display stays maximized; with a minimize request the window comes
  // up minimized.
  if ((saved != SW_SHOWNORMAL && saved != SW_SHOWMINIMIZED && saved != SW_SHOWMAXIMIZED) || forced) {
    c.WC_SAVED_SHOW_CMD = showCommand;
  }
  win::showWindow(s.block(), g.MAIN_HWND, c.WC_SAVED_SHOW_CMD);
}

// The sign characters of numeric values come first in the main panel's panel-3 area.
void copySignCharacters(DisplayState& s) {
  const std::int32_t length = 6;
  std::int32_t bad = 1;
  // An unreadable panel-3 area leaves the locale values as they are.
  QX_ISBADREADPTR(&s.block(), s.panel3, &length, &bad);
  if (bad == 0) std::memcpy(&s.globals.LOCALE_INFO.PANEL3_BYTE_1, s.panel3, 6);
}

}  // namespace

// "ABC" and "Orders" give "Software\ABC\Orders". If either name is empty or starts with a zero
// byte, a blank or a slash, the result is empty, and setRegistryKey then leaves state saving off.
std::string registryBasePath(std::string_view company, std::string_view application) {
  const auto unusable = [](std::string_view t) {
    return t.empty() || t[0] == '\0' || t[0] == ' ' || t[0] == '/' || t[0] == '\\';
  };
  if (unusable(company) || unusable(application)) return {};
  return "Software\\" + std::string(trimmed(untilNul(company.data(), company.size()))) + "\\" +
         std::string(trimmed(untilNul(application.data(), application.size())));
}

std::string helpFolderFor(std::string_view helpRoot, std::string_view helpSettings,
                          std::string_view executablePath) {
  std::string folder(trimmed(untilNul(helpRoot.data(), helpRoot.size())));
  // Without a root the folder sits beside the program: "C:\App\run.exe" gives "C:\App\Help\", and
  // a path without a backslash gives an empty result. Past this test the folder has at least one
  // character, which folder.back() below needs.
  if (isBlank(helpRoot) || folder.empty()) {
    const auto slash = executablePath.rfind('\\');
    if (slash == std::string_view::npos) return {};
    return std::string(executablePath.substr(0, slash + 1)) + "Help\\";
  }
  if (helpSettings.substr(0, 3) != "URL" && folder.back() != '\\') folder += '\\';
  return folder;
}

std::int32_t mainShowCommand(std::uint32_t startupFlags, std::uint16_t startupShow,
                             std::int16_t displayOption, bool& forced) {
  std::int32_t command = SW_SHOWNORMAL;
  forced = false;
  // wShowWindow has a meaning only when this flag is set.
  if ((startupFlags & STARTF_USESHOWWINDOW) != 0) {
    command = startupShow;
    // A program launched hidden is shown normally, and forced keeps a saved state from replacing
    // that.
    if (startupShow == SW_HIDE) {
      command = SW_SHOWNORMAL;
      forced = true;
    }
  }
  // The request is looked at last, so it overrides the launch settings: launched maximized but
  // asked to minimize gives minimized, forced.
  switch (displayOption) {
    case DisplayOption::kMinimize:
      command = SW_SHOWMINIMIZED;
      forced = true;
      break;
    case DisplayOption::kMaximize:
      command = SW_SHOWMAXIMIZED;
      forced = true;
      break;
    case DisplayOption::kHideTaskButton:
      command = SW_HIDE;
      forced = true;
      break;
    default:
      break;
  }
  return command;
}

void startUp(DisplayState& s) {
  RuntimeGlobalData& g = s.globals;
  // Clears just the leading kClearedGlobalLength bytes; whatever lies beyond keeps its value
  // across a restart.
  std::memset(&g, 0, kClearedGlobalLength);
  std::memset(s.classData.data(), 0, sizeof s.classData);
  g.INSTANCE_HANDLE = win::item(win::getModuleHandle(s.block(), nullptr));
  if (g.INSTANCE_HANDLE == 0) {
    fatalBox(s, "GUI Quorvel (QV32) fatal error!",
             {"Initialization failed (hInstance=0)!", "Cannot continue..."});
  }
  if (holdsMainGlobals(s)) mainGlobals(s).HINSTANCE = static_cast<std::uint32_t>(g.INSTANCE_HANDLE);
  setRegistryKey(s);
}

// Returns false just for a refused second instance, before any class or window is made; the caller
// then skips the shared objects and the message loop.
bool showFirstPanel(DisplayState& s) {
  RuntimeGlobalData& g = s.globals;
  reserveCell(s);
  WindowCell& c = s.cell(1);
  s.active.workingSet = 0;
  s.p1->WORKING_SET = 0;
  c.WC_WORKING_SET = 0;
  c.WC_CELL_NUMBER = 1;
  c.WC_PANEL_TYPE = s.panelType();
  std::memcpy(c.WC_PANEL_NAME, s.p1->PANEL_NAME, 8);
  loadDefinition(s, 1);
  // Has to come before the unguarded uses of mainGlobals below, which read MULTIPLE_INSTANCE and
  // write the version.
  if (isMainPanelType(s.panelType()) && !holdsMainGlobals(s)) {
    fatalBox(s, "GUI Quorvel (QV32) FATAL error!",
             {"The fourth (-4) argument of this MAIN panel cannot hold its 388 bytes of global items.",
              "Cannot continue..."});
  }

  char path[1024] = {};
  // The size passed is one short, so the last byte stays zero and even a cut path is terminated.
  win::getModuleFileName(s.block(), 0, path, sizeof path - 1);
  const std::string_view executablePath = untilNul(path, sizeof path);
  // Without a backslash rfind gives npos, and adding 1 wraps to 0, which keeps the whole text. The
  // base name ends at the first dot: "run.v2.exe" becomes "run".
  const std::string_view executableFile = executablePath.substr(executablePath.rfind('\\') + 1);
  copyTerminated(s.executableBaseName, executableFile.substr(0, executableFile.find('.')));
  setHelpSettings(s, executablePath);

  // The order of the tests matters: panel-4 is read only for a main panel, and the search for
  // another instance runs only when the panel forbids a second one.
  if (g.RUN_MODE == 'L' && s.panelType() == PanelType::kMain && mainGlobals(s).MULTIPLE_INSTANCE == 'N' &&
      anotherInstanceRuns(s, executableFile)) {
    s.p1->EVENT_ID = EventId::kCloseAndStop;
    // Makes displayCall answer later calls with kCloseAndStop at once.
    s.instanceRefused = true;
    return false;
  }

  initCommonControls(s);
  loadCursors(s);
  const int mainSlot = registerMainClasses(s);
  s.trace.line("Register class (Main)");
  registerClass(s, mainSlot);

  const std::int16_t styles = s.header().P2_PRIVATE_STYLES;
  if (g.SAVE_STATE_SWITCH == 'K' && (styles & PrivateStyle::kSavesState) != 0) g.SAVE_STATE_SWITCH = 'Y';
  if ((styles & PrivateStyle::kDeferredMain) != 0) {
    g.MAIN_DEFERRED = 'D';
    s.trace.line("Main is DEFERRED.");
  } else {
    g.MAIN_DEFERRED = 'A';
    s.trace.line("Main is ALWAYS present.");
  }

  createMainWindow(s, mainSlot);
  createToolTipWindow(s);
  copySignCharacters(s);
  QV_MASK_INIT();

  // The main window becomes the current panel, so the message loop and the previous-panel record
  // start from cell 1.
  s.active.window = g.MAIN_HWND;
  s.active.cell = 1;
  g.ACTIVE_PANEL_HWND = g.MAIN_HWND;
  c.WC_HWND = static_cast<std::uint32_t>(g.MAIN_HWND);
  std::memcpy(&mainGlobals(s).RUNTIME_VERSION_MAJOR, kRuntimeVersion, sizeof kRuntimeVersion);
  return true;
}

}  // namespace qv
