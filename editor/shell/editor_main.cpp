// The main program's start-up, its main loop over QVEMAIN's events and its exit.
#include "editor/shell/editor_main.h"

#include <algorithm>
#include <cstring>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/base/editor_title.h"
#include "editor/controller/editing_session.h"
#include "editor/design/recent_captions.h"
#include "editor/design/window/design_window.h"
#include "editor/dialogs/known_profiles.h"
#include "editor/dialogs/model_panels.h"
#include "editor/dialogs/profile_dialog.h"
#include "editor/dialogs/profile_selector.h"
#include "editor/shell/design_window_class.h"
#include "editor/shell/editor_trace.h"
#include "editor/shell/panels/ASPLASH.h"
#include "editor/shell/panels/QVEMAIN.h"
#include "editor/tools/help_generator/help_generator.h"
#include "editor/tools/mass_change/mass_change.h"
#include "floor/command_tail.h"
#include "floor/message_boxes.h"
#include "runtime/entries/win.h"
#include "runtime/records/services/service_calls.h"

namespace qv::shell {
namespace {

// The places the main program relies on.
static_assert(ASPLASH::SPLASH_IMAGE.area == 4 && ASPLASH::SPLASH_IMAGE.length == 9);
static_assert(QVEMAIN::N__PANEL_TITLE.length == 120 && QVEMAIN::E__EXTRA_STRING_001.length == 50);
// Twelve captions of 28 bytes must lie back to back: the twelfth starts 11 * 28 = 308 bytes after
// the first.
static_assert(QVEMAIN::M__MENU_RECENT_01.length == 28 && QVEMAIN::M__MENU_RECENT_12.offset ==
                                                             QVEMAIN::M__MENU_RECENT_01.offset + 11 * 28);
// globals() lays MainPanelGlobals over these bytes, so a difference in size would shift or overrun
// the fields.
static_assert(sizeof QVEMAIN_P4 == sizeof(MainPanelGlobals));

// Must equal the length of a recent caption item, since refreshRecent copies this many bytes out
// of the panel and back.
constexpr std::int16_t kCaptionWidth = 28;
constexpr std::size_t kCaptionRoom = 50;
// The recent files' events in menu order: 13 is not used.
constexpr std::int16_t kRecentEvents[kRecentFiles] = {11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
// OFN_HIDEREADONLY, OFN_PATHMUSTEXIST, OFN_EXPLORER.
constexpr std::int32_t kSaveFlags = 0x4 | 0x800 | 0x80000;
constexpr char kCarriageReturn = '\r';

// The revisions the editor's revision box reports.
constexpr int kEditorRevision = 30, kLoaderRevision = 30, kPackerRevision = 16;

// A view onto the panel's own bytes, not a copy: what is written through it is at once in
// QVEMAIN_P4.
MainPanelGlobals& globals() { return *reinterpret_cast<MainPanelGlobals*>(QVEMAIN_P4); }

// k is a position in the menu from 0 to kRecentFiles - 1, not an event number, and is not checked
// here.
const copybook::Item& recentCaption(int k) {
  static const copybook::Item* const kCaptions[kRecentFiles] = {
      &QVEMAIN::M__MENU_RECENT_01, &QVEMAIN::M__MENU_RECENT_02, &QVEMAIN::M__MENU_RECENT_03,
      &QVEMAIN::M__MENU_RECENT_04, &QVEMAIN::M__MENU_RECENT_05, &QVEMAIN::M__MENU_RECENT_06,
      &QVEMAIN::M__MENU_RECENT_07, &QVEMAIN::M__MENU_RECENT_08, &QVEMAIN::M__MENU_RECENT_09,
      &QVEMAIN::M__MENU_RECENT_10, &QVEMAIN::M__MENU_RECENT_11, &QVEMAIN::M__MENU_RECENT_12};
  return *kCaptions[k];
}

void traceOperation(std::string_view label, const EditorSessionBlock& s) {
  editorMainTrace().line(label, TraceValue::number(s.SESSION_OPERATION), TraceValue::number(s.SESSION_STATUS));
}

// Shorter text is followed by zeros up to the end of the item; text of N bytes or more is cut at N
// and leaves no terminating zero, so readers must bound their scan by the item's size. The text
// must not lie inside the item, because the item is cleared before the copy.
template <std::size_t N>
void putTerminated(char (&item)[N], std::string_view text) {
  std::memset(item, 0, N);
  std::memcpy(item, text.data(), std::min(text.size(), N));
}

}  // namespace

// updates_ is built from main_, and members are initialised in the order the class declares them,
// so main_ has to stay declared ahead of updates_.
EditorMain::EditorMain(std::string programName, std::string tail)
    : programName_(std::move(programName)),
      tail_(std::move(tail)),
      main_(QVEMAIN::kAreas),
      splash_(ASPLASH::kAreas),
      updates_(main_) {}

void EditorMain::readTail() {
  putTerminated(session_.SESSION_PROGRAM_NAME, programName_);
  session_.SESSION_NAME_ROOM = static_cast<std::int32_t>(sizeof session_.SESSION_PROGRAM_NAME);
  session_.SESSION_NAME_LENGTH =
      static_cast<std::int32_t>(std::min(programName_.size(), sizeof session_.SESSION_PROGRAM_NAME));
  putTerminated(session_.SESSION_COMMAND_TAIL, tail_);
  session_.SESSION_TAIL_LENGTH = static_cast<std::int32_t>(std::min(tail_.size(), sizeof session_.SESSION_COMMAND_TAIL));
  // An empty or blank tail ends here, with the profile path and the count of profile mentions left
  // as they were.
  if (session_.SESSION_TAIL_LENGTH <= 0 || !holdsText(session_.SESSION_COMMAND_TAIL)) return;
  const int mentions = profileMentions(
      std::string_view(session_.SESSION_COMMAND_TAIL, static_cast<std::size_t>(session_.SESSION_TAIL_LENGTH)));
  // Adds to the count, so startUp sets it to zero first. A count above zero later tells startUp
  // that the tail named a profile and is not to be opened as a panel.
  session_.SESSION_INI_COUNT = static_cast<std::int16_t>(session_.SESSION_INI_COUNT + mentions);
  if (mentions <= 0) return;
  const std::string path = tailPath(session_.SESSION_COMMAND_TAIL);
  putTerminated(session_.SESSION_PROFILE_PATH, path);
  session_.SESSION_PROFILE_LENGTH = static_cast<std::int32_t>(path.size());
}

// The editor's name in its field of 36, then the profile in use: at most 68 characters of its
// path, and without the closing parenthesis when it was cut.
void EditorMain::buildTitle() { main_.put(QVEMAIN::N__PANEL_TITLE, editorTitle(session_), 1, '\0'); }

// Shows what buildTitle last put in the title item, up to its first zero byte. It needs the main
// window's handle, so the panel must have been displayed before the first call.
void EditorMain::applyTitle() {
  const std::string title = std::string(untilNul(reinterpret_cast<const char*>(main_.at(QVEMAIN::N__PANEL_TITLE)),
                                                 QVEMAIN::N__PANEL_TITLE.length));
  win::setWindowText(editorMainTrace().block(), static_cast<std::int32_t>(main_.fixed().HWND), title.c_str());
}

// The captions are applied by the next call of the main loop, which updates the menu first.
void EditorMain::refreshRecent() {
  for (int k = 0; k < kRecentFiles; ++k) {
    char caption[kCaptionRoom];
    // The caption takes a round trip through a larger work buffer. Only its first 28 bytes are set
    // before the call and only those are copied back, so the loader's result cannot run into the
    // next caption.
    std::memcpy(caption, main_.at(recentCaption(k)), kCaptionWidth);
    QVE_RECENT_LOADER(&kCaptionWidth, caption, profile_.RECENT_FILES[k]);
    std::memcpy(main_.at(recentCaption(k)), caption, kCaptionWidth);
  }
  main_.fixed().DISPLAY_OPTION = DisplayOption::kUpdateMenuItems;
}

// The path left in the session block by QVE_PROS decides the rest: with a positive length and some
// text the profile is read from that file, otherwise profile_ goes back to the defaults. The title
// is only built here, so callers follow with applyTitle.
void EditorMain::selectProfile() {
  QVE_PROS(&session_, &profile_);
  buildTitle();
  if (session_.SESSION_PROFILE_LENGTH > 0 && holdsText(session_.SESSION_PROFILE_PATH)) {
    QVE_PROF_READ(session_.SESSION_PROFILE_PATH, &profile_);
    refreshRecent();
  } else {
    QVE_PROF_INIT(&profile_);
  }
  refreshRecent();
}

// The session block and the profile are handed over by address and may come back changed, which is
// why the title and the recent captions are rebuilt afterwards. run tests SESSION_OPERATION after
// each event, so a kSessionExit left there by the session ends the main loop.
void EditorMain::callEditingController(std::int16_t operation) {
  session_.SESSION_OPERATION = operation;
  traceOperation("Calling QVE-EDIT (Op/Stat)", session_);
  session_.SESSION_WINDOW = static_cast<std::int32_t>(main_.fixed().HWND);
  design::editingSession(&session_, &profile_, &main_.fixed().X_POSITION);
  buildTitle();
  applyTitle();
  refreshRecent();
  traceOperation("Return  QVE-EDIT (Op/Stat)", session_);
}

// Opens a recent file by passing its path as if it had come on the command line. An empty slot
// does nothing, so a click on an unused menu entry is harmless to the session block.
void EditorMain::openRecent(int n) {
  const char* path = profile_.RECENT_FILES[n];
  if (!holdsText(std::string_view(path, kPathWidth))) return;
  const std::string_view text = untilNul(path, kPathWidth);
  std::memset(session_.SESSION_COMMAND_TAIL, 0, sizeof session_.SESSION_COMMAND_TAIL);
  // Copies at most one byte less than the field, so the zero set by memset still ends the path.
  std::memcpy(session_.SESSION_COMMAND_TAIL, text.data(), std::min(text.size(), sizeof session_.SESSION_COMMAND_TAIL - 1));
  session_.SESSION_TAIL_LENGTH = static_cast<std::int32_t>(text.size()) + 2;
  callEditingController(kSessionOpenTail);
}

// The save dialog of a new profile's file: true with the path in the session block; false, with
// the block as it was, when the user chose none.
bool EditorMain::saveProfileAs() {
  const wapi::ChosenFile file =
      wapi::saveFileDialog({.title = "Save QVEDIT Application Profile As",
                            .defaultExtension = "ini",
                            .flags = kSaveFlags,
                            .owner = static_cast<std::int32_t>(main_.fixed().HWND),
                            .filterIndex = 1,
                            .filter = {"Application Profiles (*.ini)", "*.ini", "All Files (*.*)", "*.*"}});
  // Every refusal returns before the session block is touched; createProfile relies on this to
  // keep the profile in use after a cancel.
  if (!file || !holdsText(file.title) || !holdsText(file.path)) return false;
  if (file.path.size() > dialogs::kLongestProfilePath) {
    QVE_XMSG(messageLines("The profile's path is longer than the " +
                                            std::to_string(dialogs::kLongestProfilePath) +
                                            " characters the editor keeps:",
                                        file.path.substr(0, 120)));
    return false;
  }
  putTerminated(session_.SESSION_PROFILE_PATH, file.path);
  session_.SESSION_PROFILE_LENGTH = static_cast<std::int32_t>(file.path.size());
  session_.SESSION_INI_COUNT = 1;
  return true;
}

// A new profile starts from the defaults in a record of its own, which replaces the one in use
// only once its file has a path: cancelling the save dialog keeps the profile in use as it was.
void EditorMain::createProfile() {
  // Starting from a copy means that a field QVE_PROF_INIT does not set keeps the value of the
  // profile in use.
  ApplicationProfile fresh = profile_;
  QVE_PROF_INIT(&fresh);
  if (!saveProfileAs()) return;
  profile_ = fresh;
  QVE_PROF_EDIT(session_.SESSION_PROFILE_PATH, &profile_);
  const std::string_view path = untilNul(session_.SESSION_PROFILE_PATH, sizeof session_.SESSION_PROFILE_PATH);
  // The new path also replaces the command tail, so the selector called by selectProfile finds the
  // new profile in both places. When the path is still set after that, profile_ is read again from
  // the file.
  putTerminated(session_.SESSION_COMMAND_TAIL, path);
  session_.SESSION_TAIL_LENGTH = static_cast<std::int32_t>(path.size());
  selectProfile();
  applyTitle();
}

// A box of the main panel, shown by the next call of the main loop: information, OK only.
void EditorMain::showBox(std::string_view title, std::string_view text) {
  main_.fill(QVEMAIN::E__EXTRA_STRING_001, '\0');
  main_.put(QVEMAIN::E__EXTRA_STRING_001, title, 1, '\0');
  main_.messageBox(text, '0', '0');
}

void EditorMain::onEvent(std::int16_t event) {
  // The position in kRecentEvents is the index of the file: event 14 stands third, so it opens
  // RECENT_FILES[2]. Event 13 is not in the table and goes on to the switch.
  const auto recent = std::find(std::begin(kRecentEvents), std::end(kRecentEvents), event);
  if (recent != std::end(kRecentEvents)) return openRecent(static_cast<int>(recent - std::begin(kRecentEvents)));
  switch (event) {
    case QVEMAIN::QVEMAIN_MENU_OPEN:
      editorMainTrace().line("MAIN-OPEN");
      return callEditingController(kSessionOpenPanel);
    case QVEMAIN::QVEMAIN_MENU_NEW:
      editorMainTrace().line("MAIN-NEW");
      return callEditingController(kSessionNewPanel);
    case QVEMAIN::QVEMAIN_MENU_PANEL_INDEX:
      editorMainTrace().line("MAIN-LIST");
      return callEditingController(kSessionPanelIndex);
    case QVEMAIN::QVEMAIN_MENU_PROFILE_SELECT:
      selectProfile();
      return applyTitle();
    case QVEMAIN::QVEMAIN_MENU_PROFILE_EDIT:
      return QVE_PROF_EDIT(session_.SESSION_PROFILE_PATH, &profile_);
    case QVEMAIN::QVEMAIN_MENU_PROFILE_NEW:
      return createProfile();
    case QVEMAIN::QVEMAIN_MENU_MASS_CHANGE:
      return QV2200();
    case QVEMAIN::QVEMAIN_MENU_HELP_GENERATOR:
      session_.SESSION_WINDOW = static_cast<std::int32_t>(main_.fixed().HWND);
      // The help generator reads the profile and the session block and changes neither.
      return helpgen::QV2300(profile_, session_);
    case QVEMAIN::QVEMAIN_MENU_EDITOR_REVISION:
      return showBox("Editor Versions:", "Editor Revision " + zeroPadded(kEditorRevision, 2) + kCarriageReturn +
                                             "Loader Revision " + zeroPadded(kLoaderRevision, 2) + kCarriageReturn +
                                             "Packer Revision " + zeroPadded(kPackerRevision, 2));
    case QVEMAIN::QVEMAIN_MENU_RUNTIME_VERSION: {
      const MainPanelGlobals& g = globals();
      return showBox("Runtime Version:", "GUI Quorvel (QV32.DLL) runtime version " +
                                             std::string(1, g.RUNTIME_VERSION_MAJOR) + "." +
                                             std::string(1, g.RUNTIME_VERSION_MINOR) + "." +
                                             std::string(g.RUNTIME_VERSION_LEVEL, 3));
    }
    case QVEMAIN::QVEMAIN_MENU_ABOUT:
      return showBox("About GUI Quorvel:", std::string("GUI Quorvel Panel Editor") + kCarriageReturn +
                                               "a screen manager for COBOL programs on Windows" + kCarriageReturn +
                                               "Brevlund  -  www.brevlund.com");
    case QVEMAIN::QVEMAIN_MENU_CHECK_FOR_UPDATE:
      return updates_.now();
    case EventId::kMessageBoxYes:
      return updates_.accepted();
    case QVEMAIN::QVEMAIN_MENU_EXIT:
    case EventId::kCloseWindow:
    case EventId::kCloseAndStop:
      // Leaving only marks the operation; run then ends its loop and calls exit, which saves the
      // profile and closes the panel.
      session_.SESSION_OPERATION = kSessionExit;
      return;
    default:
      return;
  }
}

// The profile in use is written where it came from; a profile without a path asks for one first.
// One that never had a path, or "Use No Profile", writes nothing.
void EditorMain::exit() {
  // Length and path are judged together: with both set the profile is written, with neither
  // nothing happens, and with just one the user is asked for a file.
  if (session_.SESSION_PROFILE_LENGTH > 0 || holdsText(session_.SESSION_PROFILE_PATH)) {
    if (session_.SESSION_PROFILE_LENGTH <= 0 || !holdsText(session_.SESSION_PROFILE_PATH)) {
      if (!saveProfileAs()) {
        // After a cancel both are cleared, so the test below fails and nothing is written.
        std::memset(session_.SESSION_PROFILE_PATH, 0, sizeof session_.SESSION_PROFILE_PATH);
        session_.SESSION_PROFILE_LENGTH = 0;
      }
    }
    if (session_.SESSION_PROFILE_LENGTH > 0 && holdsText(session_.SESSION_PROFILE_PATH))
      QVE_PROF_WRITE(session_.SESSION_PROFILE_PATH, &profile_);
  }
  main_.show(DisplayOption::kClose);
}

bool EditorMain::startUp() {
  // One byte X'FF' and the eight letters of the name make the nine bytes that the static_assert
  // above requires of the item.
  std::memcpy(splash_.at(ASPLASH::SPLASH_IMAGE), "\xFFqvsplash", ASPLASH::SPLASH_IMAGE.length);
  MainPanelGlobals& g = globals();
  setText(g.COMPANY_NAME_KEY, "Brevlund");
  setText(g.APPLICATION_NAME_KEY, "GUI Quorvel Editor");
  setText(g.HELP_SUBSYSTEM_TYPE, "CHC");
  std::memset(g.HELP_ROOT, 0, sizeof g.HELP_ROOT);
  g.MULTIPLE_INSTANCE = 'N';
  session_.SESSION_INI_COUNT = 0;
  QVE_PROF_INIT(&profile_);
  std::string title(kEditorName);
  title.resize(kEditorNameField, ' ');
  main_.put(QVEMAIN::N__PANEL_TITLE, title);
  readTail();
  // The captions are emptied before the first display, as the recent files are not known until a
  // profile has been selected.
  for (int k = 0; k < kRecentFiles; ++k) main_.fill(recentCaption(k), '\0');
  // Displays the window and returns without waiting for an event; the window handle read on the
  // next line depends on it.
  main_.show(DisplayOption::kDisplayAndReturn);
  session_.SESSION_WINDOW = static_cast<std::int32_t>(main_.fixed().HWND);
  // On failure run returns 1 without calling exit, so no profile is written.
  if (!registerDesignWindowClass(design::QV_11P)) return false;
  // Has to precede the splash and the update check, since both take their settings from the
  // selected profile.
  selectProfile();
  applyTitle();
  editorMainTrace().registerOnce();
  if (profile_.SUPPRESS_SPLASH != '1') {
    splash_.show(DisplayOption::kDisplay);
    splash_.show(DisplayOption::kClose);
  }
  // Also runs when the tail is empty; only a tail that mentioned a profile keeps the editing
  // session from being entered at start-up.
  if (session_.SESSION_INI_COUNT <= 0) callEditingController(kSessionOpenTail);
  updates_.daily(profile_.PREVENT_UPDATE_CHECK);
  return true;
}

int EditorMain::run() {
  dialogs::installModelPanels();
  if (!startUp()) return 1;
  // Tested before the first wait: if the session entered from startUp already left kSessionExit,
  // no event is awaited, but exit still runs.
  while (session_.SESSION_OPERATION != kSessionExit) {
    // Whatever DISPLAY-OPTION holds: 8 after a refresh of the recent files, else 0 (wait).
    onEvent(main_.show(main_.fixed().DISPLAY_OPTION));
  }
  exit();
  return 0;
}

}  // namespace qv::shell
