// The help page of one panel in one language: its head, the entries of its events and controls
// with their texts and see-also lines, the index of panels on a main panel's page, and its footer.
// Nothing reaches the file before its first line is due; then the head goes first.
//
//   HelpPage page;
//   page.open("C:\\HELP\\ORDERS01.htm", {"ORDERS", "01", title, "MAIN01.htm"});
//   page.event(record); page.text(record); ...
//   page.finish();
#pragma once

#include <string>
#include <string_view>

#include "editor/model/help_text_file.h"
#include "editor/tools/help_writer/line_file.h"

namespace qv::help {

struct PageHead {
  std::string panel;     // the panel name
  std::string language;  // two digits
  std::string title;     // the panel title, without its trailing spaces
  std::string indexPage; // in plain page mode the main panel's page; empty for none
};

class HelpPage {
 public:
  bool open(const std::string& path, PageHead head);
  bool isOpen() const { return file_.isOpen(); }
  bool failed() const { return file_.failed(); }

  void event(const model::HelpTextRecord& r);
  void field(const model::HelpTextRecord& r);
  // The record's help text as paragraphs of lines; nothing for an empty text.
  void text(const model::HelpTextRecord& r);
  void seeAlso(std::string_view address);
  // One entry of the panel index of a main panel; the list starts with its first entry.
  void indexEntry(std::string_view panel, std::string_view storedName, char typeDigit);
  void endIndex();
  // The footer when anything was written, then the file is closed; false when a write failed.
  bool finish();

 private:
  void line(std::string_view text);
  void writeHead();

  LineFile file_;
  PageHead head_;
  bool eventsHeading_ = false, controlsHeading_ = false, indexHeading_ = false;
};

}  // namespace qv::help
