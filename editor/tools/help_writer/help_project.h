// The HTML Help input of one language run: the project file that lists the pages, the contents
// file with a branch per panel, and the index file, whose entries gather in the index work file
// during the run and are sorted into it at the finish. Every value placed into markup is escaped.
//
//   HelpProject p;
//   if (!p.open({"C:\\HELP\\", "ORDERS", "01", "Help for Orders"})) status = '4';
//   p.page("ORDERS01.htm"); p.event(record, title); ...
//   p.finish();   // false when a write failed on the way
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "editor/model/help_text_file.h"
#include "editor/tools/help_writer/line_file.h"

namespace qv::help {

struct ProjectNames {
  std::string directory;  // ends with "\"
  std::string base;       // the project's base name
  std::string language;   // two digits
  std::string title;      // the help title, without its trailing spaces
};

class HelpProject {
 public:
  HelpProject() = default;
  ~HelpProject();
  HelpProject(const HelpProject&) = delete;
  HelpProject& operator=(const HelpProject&) = delete;

  // Creates the contents, project, index and index work files; false when one cannot be made,
  // and then none stays open.
  bool open(ProjectNames names);
  bool isOpen() const { return contents_.isOpen(); }
  // Whether a write to one of the files failed since the run began.
  bool failed() const;

  // A page of the run, by its file name; the first one is the project's default topic.
  void page(std::string_view pageName);
  // A panel record: its keywords go to the index.
  void panelRecord(const model::HelpTextRecord& r);
  // The panel record of a main panel: its branch of the contents.
  void mainPanel(const model::HelpTextRecord& r, std::string_view title);
  void event(const model::HelpTextRecord& r, std::string_view title);
  void field(const model::HelpTextRecord& r, std::string_view title);

  // Sorts the index work file into the index file, completes and closes all files and deletes
  // the work file; false when anything failed during the run.
  bool finish();

 private:
  struct Group {
    std::string panel;  // panel name and language
    std::string kind;
  };

  void projectHead(std::string_view firstPage);
  void contentsHead(LineFile& f);
  void contentsEntry(const model::HelpTextRecord& r, std::string_view title);
  void panelHeading(const model::HelpTextRecord& r, std::string_view title);
  void kindHeading(const model::HelpTextRecord& r);
  void contentsItem(const model::HelpTextRecord& r, std::string_view name, std::string_view mark);
  void workRecord(std::string_view keyword, std::string_view subEntry, const model::HelpTextRecord& target);
  void keywords(const model::HelpTextRecord& r, std::string_view subEntry);
  bool writeIndex();
  std::string pageOf(const model::HelpTextRecord& r) const;
  std::string local(std::string_view base, std::string_view tail) const;
  void closeAll();

  ProjectNames names_;
  LineFile project_, contents_, index_;
  std::FILE* work_ = nullptr;
  std::string workPath_;
  bool workFailed_ = false;
  bool contentsEntries_ = false;
  Group last_;
};

}  // namespace qv::help
