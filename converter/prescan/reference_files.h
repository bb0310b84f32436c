// The pre-scan's two reference files in PANDAT, as line-sequential text (trailing blanks left
// off, CR LF after each line; a reader pads a short line with blanks):
//   <panel>.DAT   7 lines of 400: the name; 100 key slots of four digits ("0000" empty, filled
//                 slots first); four key lines of 80, the panel converter's; "EOF"
//   <program>.DNM lines of 72: a heading; for a program of one plain panel the 14 lines that
//                 map the generic names PANEL-... to that panel's; one line per hot field
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "converter/prescan/panel_usage.h"

namespace qv::prescan {

constexpr std::size_t kPanelRecordLength = 400;
constexpr std::size_t kProgramLineLength = 72;
constexpr std::string_view kProgramHeading = "# Hot fields referenced in this program.";

// What an earlier reference file's text gives a new entry: its key slots and key lines, each taken
// only while the file has the lines before it.
void loadPanelReference(std::string_view text, PanelUsageEntry& entry);
// The seven lines of the entry's reference file.
std::string panelReferenceText(const PanelUsageEntry& entry);

// The 14 lines "PANEL<suffix>  <panel><suffix>".
std::vector<std::string> genericNameLines(std::string_view panel);
// "nnnn <field>-H ... <panel>-EXIT-KEY": the hot field at `position` among the panel's fields.
std::string hotFieldLine(int position, std::string_view field, std::string_view panel);

// Lines as the file holds them: each without its trailing blanks, ended by CR LF.
std::string fileText(const std::vector<std::string>& lines);

}  // namespace qv::prescan
