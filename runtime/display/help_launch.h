// Help for the help commands of a panel (events 9020 to 9024): WinHelp, HTML Help, HTML pages or a
// web site, as the main panel's help type says. The main window closes help itself when it goes.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/display/display_state.h"

namespace qv {

enum class HelpKind { None, WinHelpFile, HtmlHelpFile, Pages, Site };

// What a help command opens: the file that must exist (WinHelp, HTML Help), the WinHelp topic,
// the HTML Help address or the document launched, and the Windows command.
struct HelpRequest {
  HelpKind kind = HelpKind::None;
  std::string label;     // "HelpContents" ... "HelpHelp"
  std::string file;      // the help file's full path
  std::string topic;     // WinHelp's data: empty when the command takes none
  std::string document;  // HTML Help address, or the page or site launched
  std::int32_t command = 0;
};

// The request for an event of the help range; kind None for another event or help type.
HelpRequest helpRequest(const RuntimeGlobalData& globals, std::int16_t eventId);

// Shows the help; a missing help file shows the help error box. The panel call goes on waiting.
void showHelp(DisplayState& s, std::int16_t eventId);

}  // namespace qv
