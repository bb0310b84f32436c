// The display manager's own boxes. Each goes through services function 80, system-modal and
// without an owner, so that it shows even while the application's windows are disabled.
#include "runtime/display/runtime_boxes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/entries/win.h"
#include "runtime/records/panel_definition.h"
#include "runtime/records/services/message_box_record.h"
#include "runtime/records/services/service_list.h"
#include "runtime/records/winapi_record.h"

namespace qv {
namespace {

using services::MessageBoxRecord;

struct PanelTypeText {
  std::int16_t type;
  std::string_view text;
};
constexpr PanelTypeText kPanelTypeTexts[] = {
    {0, "an Editor: Base or Popup"},
    {1, "a Base"},
    {2, "a Popup"},
    {3, "an MDI Child"},
    {4, "Embedded"},
    {5, "a Property sheet/wizard"},
    {6, "a Main"},
    {7, "an MDI Main"},
    {10, "an Editor: Property sheet/wizard"},
};

// Types outside the table, such as 8, 9 or a negative number, get the fallback text, so a damaged
// type field still yields a readable line.
std::string_view panelTypeText(std::int16_t type) {
  for (const PanelTypeText& t : kPanelTypeTexts) {
    if (t.type == type) return t.text;
  }
  return "an Unknown panel type";
}

// The header fields the details show, read only as far as the image can be read: the first 50
// bytes were checked by the panel call, the rest may lie outside a damaged area.
struct ImageFacts {
  std::int16_t type = 0;
  int version = 0;
  int level = 0;
};

// Works in stages so that a box can be shown even for a bad image: without an image all facts stay
// 0, and the version is read only after the whole header has proved readable.
ImageFacts imageFacts(DisplayState& s) {
  ImageFacts facts;
  if (s.image == nullptr) return facts;
  const auto structureType = headerFieldAt<std::int16_t>(s.image, 0);
  facts.type = headerFieldAt<std::int16_t>(s.image, offsetof(PanelDefinitionHeader, P2_TYPE));
  // The level is the structure type without its sign, so -9 and 9 both show as level 9.
  facts.level = std::abs(static_cast<int>(structureType));
  const std::int32_t headerLength = sizeof(PanelDefinitionHeader);
  // Starts as bad, so the version stays 0 unless the check itself reports the memory as readable.
  std::int32_t bad = 1;
  QX_ISBADREADPTR(&s.block(), s.image, &headerLength, &bad);
  if (bad == 0) facts.version = s.header().P2_VERSION;
  return facts;
}

void putLine(char (&field)[200], std::string_view text) {
  if (text.empty()) {
    std::memset(field, 0, sizeof field);  // a line left out
  } else {
    setText(field, text);
  }
}

// The record is used in both directions: the call gets its address, and the answer is taken from
// the same record afterwards.
int showRecord(MessageBoxRecord& box) {
  WinapiRecord record{};
  record.FUNCTION_CODE = services::kFunctionMessageBox;
  QX_WINAPI(&record, &box, nullptr, nullptr, nullptr, nullptr, nullptr);
  return box.ANSWER;
}

}  // namespace

// Tabs and carriage returns lay the text out in two rows inside the one field of the box, so they
// are part of the format.
std::string panelDetails(DisplayState& s) {
  const ImageFacts facts = imageFacts(s);
  const DebugBlock& b = s.block();
  std::string line = "Runtime:\tQV32.DLL V";
  line += kRuntimeVersion[0];
  line += '.';
  line += kRuntimeVersion[1];
  line += '.';
  // The last three digits stay together: the characters 2, 5, 5, 2, 0 are shown as V2.5.520.
  line.append(kRuntimeVersion + 2, 3);
  line += "\t(Supports level " + zeroPadded(kSupportedFormatLevel, 4) + ")  Compiled ";
  line.append(b.BUILD_DATE, sizeof b.BUILD_DATE);
  line += " at ";
  line.append(b.BUILD_TIME, 5);
  line += "\rPanel:  \t";
  line += untilNul(s.active.name, sizeof s.active.name);
  line += " V" + zeroPadded(facts.version, 4);
  line += "\t\t(Requires level " + zeroPadded(facts.level, 4) + ")";
  line += "\r\tThis panel is ";
  line += panelTypeText(facts.type);
  // A negative working set is shown as 0000.
  line += " (Working-set " + zeroPadded(std::max<int>(s.active.workingSet, 0), 4) + ").";
  // The box line holds 200 characters, so a longer text loses its end here.
  if (line.size() > 200) line.resize(200);
  return line;
}

int showBox(DisplayState& s, std::string_view title, std::initializer_list<std::string_view> lines,
            std::int16_t buttons, std::int16_t icon, std::int16_t defaultButton) {
  MessageBoxRecord box{};
  setText(box.CAPTION, title);
  putLine(box.LINE_1, panelDetails(s));
  // The details occupy LINE_1, which leaves three fields for the caller; a fourth line in the list
  // would be ignored, and missing ones are zeroed by putLine.
  char(*const further[3])[200] = {&box.LINE_2, &box.LINE_3, &box.LINE_4};
  auto line = lines.begin();
  for (auto* field : further) {
    putLine(*field, line != lines.end() ? *line++ : std::string_view{});
  }
  box.BUTTONS = buttons;
  box.ICON = icon;
  box.DEFAULT_BUTTON = defaultButton;
  box.MODALITY = services::kSystemModal;
  box.OWNER = 0;
  const int answer = showRecord(box);
  std::memset(box.CAPTION, 0, sizeof box.CAPTION);
  // One call clears LINE_1 to LINE_4, 800 bytes in all, so the four fields must stay adjacent in
  // the record.
  std::memset(box.LINE_1, 0, 4 * sizeof box.LINE_1);
  return answer;
}

void warningBox(DisplayState& s, std::string_view title, std::initializer_list<std::string_view> lines) {
  showBox(s, title, lines, services::kButtonsOk, services::kIconExclamation);
}

// The box comes first and waits for its answer; only then are the trace lines written and the
// process ended.
void fatalBox(DisplayState& s, std::string_view title, std::initializer_list<std::string_view> lines) {
  showBox(s, title, lines, services::kButtonsOk, services::kIconStop);
  s.trace.line("FATAL ERROR:", TraceValue::text(textOf(s.active.name)));
  for (int i = 0; i < 8; ++i) s.trace.line(">>>>>>>>> FATAL-ERROR <<<<<<<<<");
  std::int32_t exitCode = kFatalExitCode;
  win::exitProcess(s.block(), &exitCode);
  std::_Exit(kFatalExitCode);  // not reached: ExitProcess does not return
}

void invalidDefinition(DisplayState& s) {
  fatalBox(
      s, "GUI Quorvel (QV32) FATAL error!",
      {"The second (-2) argument in this panel contains invalid data.  This is usually caused by",
       "accidentally modifying this data area or by using an invalid argument in this call to GUI Quorvel.",
       "Cannot continue..."});
}

// MDI main panels, property sheets and wizards need windows this runtime does not have yet.
void panelTypeNotShownYet(DisplayState& s) {
  fatalBox(s, "GUI Quorvel (QV32) application error!",
           {"This runtime cannot show this panel type yet (MDI main, property sheet or wizard).",
            "Cannot continue..."});
}

void versionBox(DisplayState& s) {
  // The empty first entry leaves LINE_2 out, so the product text lands in LINE_3.
  showBox(s, "GUI Quorvel Version Information",
          {{}, "\r\tGUI Quorvel runtime for COBOL applications on 32-bit Windows."}, services::kButtonsOk,
          services::kIconInformation);
}

void logSwitchPrompt(DisplayState& s) {
  if (s.logSwitch[0] == '0') return;
  const char mode = s.logSwitch[1];
  // Both Y and F, in either case, count as logging; any other character counts as inactive.
  const bool logging = mode == 'Y' || mode == 'y' || mode == 'F' || mode == 'f';
  MessageBoxRecord box{};
  setText(box.CAPTION, "GUI Quorvel System Debugging Log");
  box.BUTTONS = services::kButtonsYesNo;
  box.ICON = services::kIconQuestion;
  if (logging) {
    setText(box.LINE_1, "The log is currently active; do you want to CONTINUE logging?");
    box.DEFAULT_BUTTON = 1;
  } else {
    setText(box.LINE_1, "The log is currently inactive; START the event log?");
    setText(box.LINE_3, "Note:  Logging slows performance!");
    box.DEFAULT_BUTTON = 0;
  }
  const int answer = showRecord(box);
  // Only an answer that contradicts the present state changes the switch, so continuing a log in
  // mode F keeps the F.
  if (logging && answer == services::kAnswerNo) {
    s.logSwitch[1] = 'N';
    QX_DB_SET_LOG_SWITCH(s.logSwitch);
  } else if (!logging && answer == services::kAnswerYes) {
    s.logSwitch[1] = 'Y';
    QX_DB_SET_LOG_SWITCH(s.logSwitch);
  }
}

}  // namespace qv
