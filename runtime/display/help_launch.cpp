// Help launch. The file names follow the help generator: the main panel's name, the two-digit
// language number (from "01") and the extension; a topic is a panel's page, "FT" and a control's
// number marks the page or anchor of one control.
#include "runtime/display/help_launch.h"

#include <windows.h>
// The HTML Help header needs the definitions of windows.h first.
#include <htmlhelp.h>

#include <algorithm>
#include <cstring>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/display/runtime_boxes.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win.h"
#include "runtime/records/services/launch_records.h"
#include "runtime/records/services/service_list.h"
#include "runtime/records/winapi_record.h"

namespace qv {
namespace {

constexpr std::size_t kPathRoom = 1023;  // the work areas hold 1024 bytes with their X'00'
// The longest error lines for the box, by help type. The leading return, the tab and the path all
// count towards them.
constexpr std::size_t kHtmlHelpLineRoom = 177;
constexpr std::size_t kWinHelpLineRoom = 179;

// One row holds both the WinHelp and the HTML Help command for the same request; kindOf decides
// which one is used. keepsTopic matters to WinHelp only.
struct HelpCommand {
  const char* label;
  std::int32_t winHelp;
  bool keepsTopic;
  std::int32_t htmlHelp;
  const char* htmlTopic;  // nullptr: the topic as built
};
// The order is that of the event numbers, because helpRequest uses the distance from kHelpContents
// as the index: event 9022 gives 2, HelpSearch. A row moved or inserted shifts the meaning of
// those after it.
constexpr HelpCommand kCommands[] = {
    {"HelpContents", HELP_CONTENTS, false, HH_DISPLAY_TOC, "CONTENTS.HTM"},
    {"HelpIndex", HELP_FINDER, false, HH_DISPLAY_INDEX, "INDEX.HTM"},
    {"HelpSearch", HELP_FINDER, true, HH_DISPLAY_SEARCH, "INDEX.HTM"},
    {"HelpKey", HELP_PARTIALKEY, true, HH_DISPLAY_TOC, nullptr},
    {"HelpHelp", HELP_HELPONHELP, false, HH_DISPLAY_TOC, "INDEX.HTM"},
};

// The index counts from zero while the file names count from one: 0 or a negative index gives
// "01", 1 gives "02".
std::string languageNumber(const RuntimeGlobalData& g) {
  return g.LANGUAGE_INDEX < 1 ? "01" : zeroPadded(g.LANGUAGE_INDEX + 1, 2);
}

// The whole field must match in upper case; anything else means no help, and showHelp then does
// nothing.
HelpKind kindOf(const RuntimeGlobalData& g) {
  const std::string_view type(g.HELP_SETTINGS, sizeof g.HELP_SETTINGS);
  if (type == "HLP") return HelpKind::WinHelpFile;
  if (type == "CHM" || type == "CHC") return HelpKind::HtmlHelpFile;
  if (type == "HTM") return HelpKind::Pages;
  if (type == "URL") return HelpKind::Site;
  return HelpKind::None;
}

std::string cut(std::string text) {
  if (text.size() > kPathRoom) text.resize(kPathRoom);
  return text;
}

// Folder "C:\App\Help\", name "MAIN" and the first language give "C:\App\Help\MAIN01.HLP" for
// ".HLP". The folder must already end with its separator, as none is added. A path that is too
// long loses its end, extension included.
std::string helpFile(const RuntimeGlobalData& g, std::string_view extension) {
  return cut(std::string(untilNul(g.HELP_FOLDER, sizeof g.HELP_FOLDER)) +
             std::string(untilNul(g.HELP_FILE_NAME, sizeof g.HELP_FILE_NAME)) + languageNumber(g) +
             std::string(extension));
}

// A successful search opens a handle that must be closed. Failure is INVALID_HANDLE_VALUE, not
// null.
bool fileExists(const DebugBlock& b, const std::string& path) {
  WIN32_FIND_DATAA found{};
  const HANDLE handle = win::findFirstFile(b, path.c_str(), &found);
  if (handle == INVALID_HANDLE_VALUE) return false;
  win::findClose(b, handle);
  return true;
}

void helpErrorBox(DisplayState& s, const HelpRequest& r) {
  const bool winHelp = r.kind == HelpKind::WinHelpFile;
  std::string line =
      std::string("\rError:\t") + (winHelp ? "WinHelp file " : "HTML Help file ") + r.file + " not found.";
  line.resize(std::min(line.size(), winHelp ? kWinHelpLineRoom : kHtmlHelpLineRoom));
  showBox(s, "GUI Quorvel Help Subsystem Error", {{}, line}, 0, 0);
}

// Services function 1008: the document opened with the program registered for the type.
void launch(DisplayState& s, std::string_view type, const std::string& document) {
  WinapiRecord record{};
  record.FUNCTION_CODE = services::kFunctionLaunch;
  std::int32_t show = SW_SHOWNORMAL;
  char typeField[services::kApplicationTypeWidth], verb[services::kVerbWidth],
      documentField[services::kDocumentWidth];
  setText(typeField, type);
  setText(verb, "open");
  setText(documentField, document);
  services::LaunchParameters parameters;
  // Blanks stand for no parameters, as the document is all the launched program needs.
  std::memset(&parameters, ' ', sizeof parameters);
  QX_WINAPI(&record, &show, typeField, verb, documentField, &parameters, nullptr);
  // The outcome goes to the trace only; a failed launch shows no error box.
  s.trace.line("Launch help             (Status)", TraceValue::number(record.STATUS),
               TraceValue::text(untilNul(record.MESSAGE, 40)));
}

}  // namespace

// Only builds names from the globals and opens nothing, so file checks and Windows calls stay in
// showHelp. An event outside the table returns the default request, whose kind is None.
HelpRequest helpRequest(const RuntimeGlobalData& g, std::int16_t eventId) {
  HelpRequest r;
  const int index = eventId - EventId::kHelpContents;
  if (index < 0 || index >= static_cast<int>(std::size(kCommands))) return r;
  const HelpCommand& command = kCommands[index];
  r.kind = kindOf(g);
  r.label = command.label;
  const std::string panel(trimmed(std::string_view(g.LAST_EVENT_PANEL, sizeof g.LAST_EVENT_PANEL)));
  // The number is compared and appended as text, leading zeros included. "0000" means that help is
  // wanted for the panel and not for one control.
  const std::string control(g.HELP_CONTROL_NUMBER, sizeof g.HELP_CONTROL_NUMBER);
  const bool forPanel = control == "0000";
  const std::string language = languageNumber(g);
  switch (r.kind) {
    case HelpKind::WinHelpFile:
      r.file = helpFile(g, ".HLP");
      r.command = command.winHelp;
      // Panel ORDERS in the first language gives "ORDERS01", and its control 0012 gives
      // "ORDERS01FT0012.HTM". Commands that take no topic leave it empty.
      if (command.keepsTopic)
        r.topic = forPanel ? panel + language : panel + language + "FT" + control + ".HTM";
      break;
    case HelpKind::HtmlHelpFile:
      r.file = helpFile(g, ".CHM");
      r.command = command.htmlHelp;
      // The part after "::/" is the page inside the help file, for example
      // "MAIN01.CHM::/ORDERS01.HTM#FT0012". Without a control the anchor is left off.
      r.document = cut(r.file + "::/" + panel + language + ".HTM" + (forPanel ? "" : "#FT" + control));
      break;
    case HelpKind::Pages:
      // The anchor is appended here in every case, so a request for the panel itself ends in
      // "#FT0000".
      r.document = cut(std::string(untilNul(g.HELP_FOLDER, sizeof g.HELP_FOLDER)) + panel + language +
                       ".HTM#FT" + control);
      break;
    case HelpKind::Site:
      // For a site the folder field holds the web address, which is opened as it stands, without
      // panel, language or control.
      r.document = std::string(untilNul(g.HELP_FOLDER, sizeof g.HELP_FOLDER));
      break;
    case HelpKind::None:
      break;
  }
  return r;
}

void showHelp(DisplayState& s, std::int16_t eventId) {
  RuntimeGlobalData& g = s.globals;
  const HelpRequest r = helpRequest(g, eventId);
  if (r.kind == HelpKind::None) return;
  s.trace.line("Help request            (Event)", TraceValue::number(eventId), TraceValue::text(r.label));
  const DebugBlock& b = s.block();
  switch (r.kind) {
    case HelpKind::WinHelpFile:
      // Checked first, so that a missing file leads to the error box and leaves WINHELP_USED
      // unchanged.
      if (!fileExists(b, r.file)) return helpErrorBox(s, r);
      // Records that WinHelp was called; a value already present is kept.
      if (g.WINHELP_USED == '\0') g.WINHELP_USED = 'A';
      win::winHelp(b, g.MAIN_HWND, r.file.c_str(), r.command, r.topic.c_str());
      break;
    case HelpKind::HtmlHelpFile: {
      if (!fileExists(b, r.file)) return helpErrorBox(s, r);
      // HTML Help is initialised before its first use. The cookie it stores makes later requests
      // skip this step.
      if (g.HTMLHELP_COOKIE == 0) win::htmlHelp(b, 0, nullptr, HH_INITIALIZE, &g.HTMLHELP_COOKIE);
      s.trace.line("Launch HtmlHelp:             (URL)", TraceValue::text(r.document.substr(0, 60)));
      // With the desktop as the calling window, the help window is not owned by the main window
      // and need not stay in front of it.
      win::htmlHelp(b, win::getDesktopWindow(b), r.document.c_str(), r.command, nullptr);
      break;
    }
    // Pages and sites go to the registered program without a check that the document exists.
    case HelpKind::Pages:
      launch(s, "htmlfile", r.document);
      break;
    case HelpKind::Site:
      launch(s, "HTTP", r.document);
      break;
    case HelpKind::None:
      break;
  }
}

}  // namespace qv
