// The comment block every copybook begins with: the framed warning, the header lines the loader
// reads back ("*:-"), the description ("*:>") between two empty comment lines.
#include <algorithm>
#include <string>

#include "common/fixed_text.h"
#include "editor/base/date_routines.h"
#include "editor/generator/copybook_parts.h"

namespace qv::generator {
namespace {

constexpr int kLabelColumn = 22, kValueColumn = 34, kSecondLabelColumn = 46, kSecondValueColumn = 57;

// The panel types as the header names them.
constexpr std::string_view kTypeNames[] = {"Editor",         "Full-Screen",    "PopUp-Window", "MDI-Screen",
                                           "Embeded-Window", "Property-Sheet", "Main",         "Main-MDI"};

std::string_view typeName(std::int16_t type) {
  return type >= 0 && type < static_cast<int>(std::size(kTypeNames)) ? kTypeNames[type] : "Unknown";
}

// Text from the model in a comment: control bytes become blanks.
std::string commentText(std::string_view text) {
  std::string s(text);
  std::replace_if(
      s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
  return s;
}

void starRow(LineWriter& out) {
  out.at(out.f() + 1, std::string(static_cast<std::size_t>(kRightMargin - out.f()), '*'));
  out.write();
}

// "*" at F+1, the texts at their columns, "*" at 72.
void boxLine(LineWriter& out, std::initializer_list<std::pair<int, std::string_view>> texts = {}) {
  out.comment();
  for (const auto& [column, text] : texts) out.at(column, text);
  out.at(kRightMargin, "*");
  out.write();
}

void headerLine(LineWriter& out, std::string_view label, std::string_view value,
                std::string_view secondLabel = {}, std::string_view secondValue = {}) {
  out.comment(copybook::LineKind::Header);
  out.at(kLabelColumn, label);
  out.at(kValueColumn, trimmed(commentText(value)));
  if (!secondLabel.empty()) {
    out.at(kSecondLabelColumn, secondLabel);
    out.at(kSecondValueColumn, trimmed(commentText(secondValue)));
  }
  out.at(kRightMargin, "*");
  out.write();
}

void warningBox(LineWriter& out) {
  starRow(out);
  boxLine(out);
  boxLine(out, {{10, "DO NOT EDIT!"}, {22, "  : Created by GUI Quorvel panel editor."}});
  boxLine(out);
  boxLine(out, {{10, "DO NOT EDIT!"}, {22, "  : Use the GUI Quorvel panel editor to"}});
  boxLine(out, {{24, ": maintain this file.  NEVER use a text"}});
  boxLine(out, {{24, ": editor to modify it!!!"}});
  boxLine(out);
  boxLine(out, {{24, ": This file is your panel source code."}});
  boxLine(out, {{24, ": Store it in a safe place with the"}});
  boxLine(out, {{24, ": rest of your application source code."}});
  boxLine(out, {{24, ": If lost, there is no means of recovery."}});
  boxLine(out);
  starRow(out);
}

// 05/JAN/2026
std::string generatedDate(const std::string& date) {
  char month[9];
  KDRC_MONTH_NAME_YMD(date.c_str(), month);
  return date.substr(6, 2) + "/" + std::string(month, 3) + "/" + date.substr(0, 4);
}

}  // namespace

void writeHeaderLines(CopybookContext& ctx) {
  LineWriter& out = ctx.out;
  const SaveSettings& s = ctx.settings;
  const model::PanelHeaderRecord& h = ctx.records.header;
  const PanelDefinitionHeader& image = ctx.panel.header;
  warningBox(out);
  const std::int64_t memory = std::int64_t{image.P1_LENGTH} +
                              static_cast<std::int64_t>(ctx.panel2Bytes.size()) + image.P3_LENGTH +
                              image.P4_LENGTH;
  headerLine(out, "Panel Name:", s.panelName, "Generated:", generatedDate(s.date));
  headerLine(out, "Panel Ver.:", number(h.P2_VERSION), "PanelType:", typeName(h.P2_TYPE));
  headerLine(out, "Edited by.:", s.user.substr(0, 30));
  headerLine(out, "Company...:", s.company.substr(0, 30));
  headerLine(out, "Loader Rev:", number(h.LOADER_REVISION));
  if (s.machine.empty())
    headerLine(out, "Editor Rev:", number(h.EDITOR_REVISION));
  else
    headerLine(out, "Editor Rev:", number(h.EDITOR_REVISION), "Machine..:", s.machine.substr(0, 15));
  headerLine(out, "Packer Rev:", number(h.PACKER_REVISION), "Memory...:", number(memory));
  headerLine(out, "RuntimeRev:", number(kRuntimeRevision), "Fields...:", number(h.P2_FIELD_COUNT));
  if (s.noPack) headerLine(out, "Gen Option:", "NoPack");
  if (s.detailedStrings) headerLine(out, "Gen Option:", "DetailedStrings");
  if (s.noAttributeLabels) headerLine(out, "Gen Option:", "NoAttribLabels");
  boxLine(out);
  if (!trimmed(h.PHR_DESCRIPTION).empty()) {
    out.comment(copybook::LineKind::Description, commentText(textOf(h.PHR_DESCRIPTION)));
    out.at(kRightMargin, "*");
    out.write();
  }
  boxLine(out);
}

}  // namespace qv::generator
