// The reference files the pre-scan leaves for the order-entry application of
// tests/converter/application, worked out by hand from its programs and its library. The programs
// are read in the order of their names: CUSTMNT, ORDLINES, ORDMENU.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace qv::test {

// "<panel>.DAT": the name, the key slots (the codes first found first, then "0000"), four blank
// key lines, "EOF"; each line without its trailing blanks and ended by CR LF.
inline std::string panelFile(const std::string& name, const std::vector<int>& codes) {
  std::string slots;
  for (const int c : codes) slots += "0" + std::to_string(1000 + c).substr(1);
  slots.resize(400, '0');
  return name + "\r\n" + slots + "\r\n\r\n\r\n\r\n\r\nEOF\r\n";
}

inline std::string programFile(const std::vector<std::string>& lines) {
  std::string text = "# Hot fields referenced in this program.\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The 14 generic names of a program's one plain panel.
inline std::vector<std::string> genericNames(const std::string& panel) {
  std::vector<std::string> lines;
  for (const char* s : {"-NAME", "-NUMB-OF-FIELDS", "-MENU-LINE", "-MENU-MSG", "-DISPLAY-OPTION", "-CURSOR-FIELD",
                        "-CURSOR-OFFSET", "-EXIT-KEY", "-REPAINT-SCREEN", "-OFFSET-ROW", "-OFFSET-COL",
                        "-FIELD-PAINT", "-FIELD-COLOR", "-FIELD-OPTION"})
    lines.push_back("PANEL" + std::string(s) + "  " + panel + s);
  return lines;
}

// A hot field's line: its number, its name with -H in columns 6-38, the panel's exit key from 40.
inline std::string hotField(int position, const std::string& field, const std::string& panel) {
  std::string line = std::to_string(1000 + position) + " " + field + "-H";
  line.resize(39, ' ');
  return line + panel + "-EXIT-KEY";
}

inline std::map<std::string, std::string> orderEntryPandat() {
  // F1 059, F3 061, F4 062, F5 063, F10 068, ENTER-KEY 013, ESCAPE 222, PAGE-DOWN 081, PAGE-UP 073.
  std::map<std::string, std::string> files;
  // CUSTMNT: UNTIL CUSTMAIN-EXIT-KEY = F3 OR 222; = F4; = (next line) F10.
  files["CUSTMAIN.DAT"] = panelFile("CUSTMAIN", {61, 222, 62, 68});
  // CUSTMNT: LOOK-EXIT-KEY OF CUSTLOOK-PANEL = ESCAPE; WHEN ... IN CUSTLOOK-PANEL = ENTER-KEY.
  files["CUSTLOOK.DAT"] = panelFile("CUSTLOOK", {222, 13});
  // The prefix of LOOK-EXIT-KEY is registered too: no library panel, no keys of its own.
  files["LOOK.DAT"] = panelFile("LOOK", {});
  // CUSTMNT: ORDCONF-EXIT-KEY NOT = ESCAPE; ORDLINES: panel-exit-key = enter-key after ordconf was
  // passed, while ordconf is its one plain panel.
  files["ORDCONF.DAT"] = panelFile("ORDCONF", {222, 13});
  // ORDLINES: until = f3 or escape; when f5, when page-down when page-up, when 068.
  files["ORDLINES.DAT"] = panelFile("ORDLINES", {61, 222, 63, 81, 73, 68});
  // ORDMENU: UNTIL PANEL-EXIT-KEY = F3 OR ESCAPE after ORDMENU was passed; WHEN F1, WHEN ENTER-KEY.
  files["ORDMENU.DAT"] = panelFile("ORDMENU", {61, 222, 59, 13});

  // CUSTMNT's panels in the order of their first reference: CUSTMAIN, CUSTLOOK, LOOK, ORDCONF; two
  // plain panels, so no generic names.
  files["CUSTMNT.DNM"] = programFile({hotField(1, "CUST-NUMBER", "CUSTMAIN"), hotField(5, "CUST-RATING", "CUSTMAIN"),
                                      hotField(2, "LOOK-LINE-1", "CUSTLOOK"), hotField(3, "LOOK-LINE-2", "CUSTLOOK"),
                                      hotField(4, "LOOK-LINE-3", "CUSTLOOK"), hotField(1, "CONF-ANSWER", "ORDCONF")});
  // ORDLINES: ORDLINES and CUSTLOOK are special, ORDCONF is its one plain panel.
  std::vector<std::string> lines = genericNames("ORDCONF");
  for (const std::string& l : {hotField(1, "ORD-NUMBER", "ORDLINES"), hotField(5, "ORD-ITEM-2", "ORDLINES"),
                               hotField(2, "LOOK-LINE-1", "CUSTLOOK"), hotField(3, "LOOK-LINE-2", "CUSTLOOK"),
                               hotField(4, "LOOK-LINE-3", "CUSTLOOK"), hotField(1, "CONF-ANSWER", "ORDCONF")})
    lines.push_back(l);
  files["ORDLINES.DNM"] = programFile(lines);
  lines = genericNames("ORDMENU");
  lines.push_back(hotField(1, "MENU-CHOICE", "ORDMENU"));
  files["ORDMENU.DNM"] = programFile(lines);
  return files;
}

}  // namespace qv::test
