// The project, contents and index files of one language run, and the index work file whose
// records are sorted into the index at the finish.
#include "editor/tools/help_writer/help_project.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/fixed_text.h"
#include "common/record_layout.h"
#include "editor/tools/help_writer/help_codes.h"
#include "editor/tools/help_writer/html_text.h"

namespace qv::help {
namespace {

using model::HelpTextRecord;

#pragma pack(push, 1)
// One index entry on its way to the index file, ordered by keyword and sub-entry name.
struct IndexWorkEntry {
  // KEYWORD and SUB_ENTRY must stay first and in this order, since the sort compares the record's
  // leading bytes.
  char KEYWORD[30];
  char SUB_ENTRY[30];  // shown when the keyword has several targets
  // Kept whole, so that the link can be built from its panel name, language, kind and number when
  // the index is written.
  model::HelpTextKey TARGET;
  char FILLER[24];
};
#pragma pack(pop)
// The records go to the work file and come back as raw bytes, and the sort relies on the offsets,
// so the layout is checked at compile time.
QV_RECORD_SIZE(IndexWorkEntry, 100);
QV_FIELD_AT(IndexWorkEntry, TARGET, 60);

// KEYWORD and SUB_ENTRY together, 30 + 30 bytes. TARGET lies outside, so records that differ only
// there count as equal.
constexpr std::size_t kSortedPart = 60;
constexpr std::size_t kKeywordWidth = 30;
constexpr std::string_view kObject = "<LI> <OBJECT type=\"text/sitemap\">";

std::string spaces(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

std::string trimmedText(const char* text, std::size_t width) {
  return std::string(trimmed(std::string_view(text, width)));
}

// Only the value is escaped; the name is written as it is and must be plain text.
std::string param(int indent, std::string_view name, std::string_view value) {
  return spaces(indent) + "<param name=\"" + std::string(name) + "\" value=\"" + escaped(value) + "\">";
}

// The name of a menu element as the contents and the index show it: its "&" marks as blanks.
std::string eventName(const HelpTextRecord& r) {
  std::string name = itemName(r);
  std::replace(name.begin(), name.end(), '&', ' ');
  return name;
}

// The project file is no markup, but a '"' would end the quoted title of the window line.
std::string projectText(std::string_view text) {
  // Control characters become blanks as well, because a line break inside the title would split
  // its line in the project file.
  std::string s(text);
  for (char& c : s)
    if (c == '"' || static_cast<unsigned char>(c) < 0x20) c = c == '"' ? '\'' : ' ';
  return s;
}

// The result is a view into the key, so the key must outlive it.
std::string_view panelOf(const model::HelpTextKey& k) {
  return firstWord(std::string_view(k.PANEL_NAME, sizeof k.PANEL_NAME));
}

}  // namespace

// A project dropped without finish() has its files closed, but gets no closing lines and no index,
// and its work file is not removed.
HelpProject::~HelpProject() {
  closeAll();
}

// Can be called at any time and more than once: the work file's pointer is cleared, so it is not
// closed twice.
void HelpProject::closeAll() {
  project_.close();
  contents_.close();
  index_.close();
  if (work_ != nullptr) std::fclose(work_);
  work_ = nullptr;
}

// Starts one language run, ending one still open. Each file is tried only when those before it
// could be made.
bool HelpProject::open(ProjectNames names) {
  closeAll();
  names_ = std::move(names);
  // Without this reset the first record of a new run would be taken as the continuation of the
  // last one, and the contents file would lack its head.
  contentsEntries_ = false;
  last_ = {};
  workFailed_ = false;
  const std::string base = names_.base + names_.language;
  workPath_ = fileName(names_.directory, base, ".wrk");
  bool made = contents_.create(fileName(names_.directory, base, ".hhc"));
  made = made && project_.create(fileName(names_.directory, base, ".hhp"));
  made = made && index_.create(fileName(names_.directory, base, ".hhk"));
  if (made) work_ = std::fopen(workPath_.c_str(), "wb");
  // Covers a failed create as well as a failed fopen: closeAll left the pointer null, and it is
  // set only when all three files were made.
  if (work_ == nullptr) {
    closeAll();
    return false;
  }
  return true;
}

bool HelpProject::failed() const {
  return project_.failed() || contents_.failed() || index_.failed() || workFailed_;
}

// Base "ORDERS" in language "01" gives "ORDERS01.htm" plus the tail. The language is that of the
// run, not of a record.
std::string HelpProject::local(std::string_view base, std::string_view tail) const {
  return std::string(base) + names_.language + ".htm" + std::string(tail);
}

std::string HelpProject::pageOf(const HelpTextRecord& r) const {
  return local(panelOf(r.KEY), "");
}

// The first page written is the default topic and the window's home: the main panel's page when
// there is one, and in a run without a main panel a page that exists all the same.
void HelpProject::projectHead(std::string_view firstPage) {
  const std::string base = names_.base + names_.language;
  const std::string title = projectText(names_.title);
  const std::string page(firstPage);
  // The list needs one element type, which is why the plain literals are wrapped in std::string
  // beside the joined texts.
  for (const std::string& l : {
           std::string("[OPTIONS]"),
           std::string("Compatibility=1.1 or later"),
           "Compiled file=" + base + ".chm",
           "Contents file=" + base + ".hhc",
           std::string("Default Font=Verdana,7,0"),
           std::string("Default Window=MainWindow"),
           "Default topic=" + page,
           std::string("Display compile progress=No"),
           std::string("Full-text search=Yes"),
           "Index file=" + base + ".hhk",
           std::string("Language=0x409 English (United States)"),
           "Title=" + title,
           std::string(),
           std::string("[WINDOWS]"),
           // The navigation pane's width stands in its own field: left empty, a viewer may show
           // no pane at all.
           "MainWindow=\"" + title + "\",\"" + base + ".hhc\",\"" + base + ".hhk\",\"" + page + "\",\"" + page +
               "\",,,,,0x63520,200,0x304e,[617,95,1208,852],,,,,,,0",
           std::string(),
           std::string("[FILES]"),
       })
    project_.line(l);
}

void HelpProject::page(std::string_view pageName) {
  // An empty project file means that no page has come yet. A run without pages therefore gets no
  // head, and finish() tests the same count before it adds the tail.
  if (project_.lines() == 0) projectHead(pageName);
  project_.line(pageName);
}

// Shared by the contents and the index file; the body it opens is closed in finish() and
// writeIndex().
void HelpProject::contentsHead(LineFile& f) {
  f.line("<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">");
  f.line("<HTML>");
  f.line("<HEAD>");
  f.line("<meta name=\"GENERATOR\" content=\"GUI Quorvel for Microsoft&reg; HTML Help Workshop 4.1\">");
  f.line("<!-- Sitemap 1.0 -->");
  f.line("</HEAD><BODY>");
}

// Leaves its list open for the kind headings that follow; contentsEntry closes it at the next
// panel, finish() after the last.
void HelpProject::panelHeading(const HelpTextRecord& r, std::string_view title) {
  contents_.line(spaces(8) + "<LI><OBJECT type=\"text/sitemap\">");
  contents_.line(param(16, "Name", std::string(panelOf(r.KEY)) + ":" + std::string(title)));
  // A main panel gets no link at this level; its kind heading carries the link to its page.
  if (!isMainPanelType(r.PANEL_TYPE)) contents_.line(param(16, "Local", pageOf(r)));
  contents_.line(spaces(16) + "</OBJECT>");
  contents_.line(spaces(8) + "<UL>");
}

// Opens the inner list that takes the items. It too stays open until the kind or the panel
// changes, or the run finishes.
void HelpProject::kindHeading(const HelpTextRecord& r) {
  const std::string_view kind = recordKind(r);
  contents_.line(spaces(16) + std::string(kObject));
  const std::string_view name = kind == kEventRecord   ? "Actions/Menus on This Panel"
                                : kind == kFieldRecord ? "Controls on This Panel"
                                                       : "Panels in this Application";
  contents_.line(param(24, "Name", name));
  if (kind == kEventRecord) contents_.line(param(24, "Local", pageOf(r) + "#EVENTS"));
  if (kind == kFieldRecord) contents_.line(param(24, "Local", pageOf(r) + "#CONTROLS"));
  if (isMainPanelType(r.PANEL_TYPE)) {
    contents_.line(param(16, "Local", pageOf(r)));
    contents_.line(param(16, "ImageNumber", "12"));
  }
  contents_.line(spaces(24) + "</OBJECT>");
  contents_.line(spaces(16) + "<UL>");
}

// Each entry belongs to its panel's branch and, inside it, to the list of its record kind.
void HelpProject::contentsEntry(const HelpTextRecord& r, std::string_view title) {
  // The language is part of the panel's identity here, so the same panel in two languages makes
  // two branches.
  const Group group{std::string(r.KEY.PANEL_NAME, sizeof r.KEY.PANEL_NAME) + std::string(r.KEY.LANGUAGE, 2),
                    std::string(recordKind(r))};
  // The head and the outermost list wait for the first entry, so a run without entries leaves the
  // contents file empty.
  if (!contentsEntries_) {
    contentsHead(contents_);
    contents_.line("<OBJECT type=\"text/site properties\">");
    contents_.line(spaces(8) + "<param name=\"Auto Generated\" value=\"No\">");
    contents_.line("</OBJECT>");
    contents_.line("<UL>");
    panelHeading(r, title);
    kindHeading(r);
  } else if (group.panel == last_.panel && group.kind != last_.kind) {
    // Same panel, other kind: only the inner list ends. Records must arrive grouped by panel and
    // kind, as only the last group is remembered and one that comes back would get a second
    // heading.
    contents_.line(spaces(16) + "</UL>");
    kindHeading(r);
  } else if (group.panel != last_.panel) {
    // Another panel ends both the kind's list and the panel's; the outermost list stays open until
    // finish().
    contents_.line(spaces(16) + "</UL>");
    contents_.line(spaces(8) + "</UL>");
    panelHeading(r, title);
    kindHeading(r);
  }
  contentsEntries_ = true;
  last_ = group;
}

void HelpProject::contentsItem(const HelpTextRecord& r, std::string_view name, std::string_view mark) {
  contents_.line(spaces(24) + std::string(kObject));
  contents_.line(param(32, "Name", name));
  // The mark and the four-character number form the anchor: "ET" and "0003" give "#ET0003".
  // writeIndex builds its links the same way, and the page's own anchors have to match.
  contents_.line(param(32, "Local", pageOf(r) + "#" + std::string(mark) + std::string(r.KEY.NUMBER, 4)));
  contents_.line(param(32, "ImageNumber", "11"));
  contents_.line(spaces(32) + "</OBJECT>");
}

void HelpProject::workRecord(std::string_view keyword, std::string_view subEntry, const HelpTextRecord& target) {
  // After a failed write further records are dropped silently; the failure is reported through
  // failed() and the result of finish().
  if (work_ == nullptr || workFailed_) return;
  IndexWorkEntry e;
  setText(e.KEYWORD, keyword);
  setText(e.SUB_ENTRY, subEntry);
  e.TARGET = target.KEY;
  setText(e.FILLER, "");
  if (std::fwrite(&e, sizeof e, 1, work_) != 1) workFailed_ = true;
}

// The keywords of the record's 99 characters, separated by commas, each cut to 30.
void HelpProject::keywords(const HelpTextRecord& r, std::string_view subEntry) {
  // For "PRINT, ORDER LIST" the first comma is at 5, which gives "PRINT"; the search goes on at 6,
  // skips the blank and takes "ORDER LIST" from 7 to the end of the field, cut to 30.
  const std::string_view all(r.KEY_WORDS, sizeof r.KEY_WORDS);
  for (std::size_t at = 0; at < all.size();) {
    while (at < all.size() && all[at] == ' ') ++at;
    // Without another comma the word runs to the end of the field; the next start then lies beyond
    // it and ends the loop.
    const std::size_t comma = std::min(all.find(',', at), all.size());
    const std::string_view word = all.substr(at, std::min(comma - at, kKeywordWidth));
    // The unused end of the field or a gap between two commas makes no record.
    if (!isBlank(word)) workRecord(word, subEntry, r);
    at = comma + 1;
  }
}

// Adds only index keywords, with the item name as their sub-entry; the contents file is not
// touched.
void HelpProject::panelRecord(const HelpTextRecord& r) {
  keywords(r, itemName(r));
}

void HelpProject::mainPanel(const HelpTextRecord& r, std::string_view title) {
  contentsEntry(r, title);
}

void HelpProject::event(const HelpTextRecord& r, std::string_view title) {
  // Must come before the item, as it writes the headings and opens the list in which the item
  // stands.
  contentsEntry(r, title);
  const std::string name = eventName(r);
  const std::string_view kind = eventKindName(eventKind(itemType(r)));
  // The caption stands in for a missing name, and the kind follows: "Save" with the code "0908" is
  // shown as "Save PushButton".
  std::string shown = !name.empty() ? name : itemCaption(r);
  if (!kind.empty()) shown += " " + std::string(kind);
  contentsItem(r, shown, kEventRecord);
  // An element without a name is listed in the contents only; its keywords are left out of the
  // index too. The test is for blanks because a name of "&" alone has become one.
  if (!isBlank(name)) {
    // The panel name as sub-entry tells equal menu names on different panels apart in the index.
    workRecord(name, panelOf(r.KEY), r);
    keywords(r, itemCaption(r));
  }
}

void HelpProject::field(const HelpTextRecord& r, std::string_view title) {
  contentsEntry(r, title);
  const std::string caption = itemCaption(r);
  const std::string_view type = controlTypeName(itemType(r));
  contentsItem(r, type.empty() ? caption : caption + " " + std::string(type), kFieldRecord);
  // Other control types appear in the contents but put neither caption nor keywords into the
  // index.
  if (isIndexedField(itemType(r))) {
    workRecord(caption, panelOf(r.KEY), r);
    keywords(r, caption);
  }
}

// The index: a keyword of one target is one entry, one of several a group whose entries carry
// their sub-entry names. Entries of equal keys keep the order in which the run wrote them.
bool HelpProject::writeIndex() {
  std::vector<IndexWorkEntry> entries;
  std::FILE* in = std::fopen(workPath_.c_str(), "rb");
  if (in == nullptr) return false;
  IndexWorkEntry e;
  while (std::fread(&e, sizeof e, 1, in) == 1) entries.push_back(e);
  // Tells a read error from the normal end of the file. The index is still written from the
  // records that were read, but the result is false.
  const bool read = std::ferror(in) == 0;
  std::fclose(in);
  std::stable_sort(entries.begin(), entries.end(), [](const IndexWorkEntry& a, const IndexWorkEntry& b) {
    // Compares byte values, so in ASCII text capitals sort before small letters and "Zoom" comes
    // before "apply".
    return std::memcmp(&a, &b, kSortedPart) < 0;
  });
  const auto target = [this](const IndexWorkEntry& w) {
    const std::string_view kind(w.TARGET.KIND, sizeof w.TARGET.KIND);
    // The language comes from the record's own key. Event and field records add their anchor; any
    // other kind leads to the top of the page.
    std::string t = std::string(panelOf(w.TARGET)) + std::string(w.TARGET.LANGUAGE, 2) + ".htm";
    if (kind == kEventRecord || kind == kFieldRecord) t += "#" + std::string(kind) + std::string(w.TARGET.NUMBER, 4);
    return t;
  };
  bool any = false;
  for (std::size_t i = 0; i < entries.size();) {
    const std::string keyword = trimmedText(entries[i].KEYWORD, kKeywordWidth);
    // Moves end to one past the last record of this keyword; the sort has put them side by side.
    // With equal keywords at 4, 5 and 6, i is 4 and end becomes 7.
    std::size_t end = i + 1;
    while (end < entries.size() && std::memcmp(entries[end].KEYWORD, entries[i].KEYWORD, kKeywordWidth) == 0) ++end;
    if (keyword.empty()) {
      i = end;
      continue;
    }
    // Head and outer list wait for the first keyword that is not blank, so an index without
    // entries stays an empty file.
    if (!any) {
      contentsHead(index_);
      index_.line("<UL>");
      any = true;
    }
    index_.line(spaces(8) + std::string(kObject));
    index_.line(param(16, "Name", keyword));
    // One record links directly. Three, as with i = 4 and end = 7, make a heading that refers to
    // its own keyword and a list of three sub-entries.
    if (end - i == 1) {
      index_.line(param(16, "Local", target(entries[i])));
      index_.line(spaces(18) + "</OBJECT>");
    } else {
      index_.line(param(16, "See Also", keyword));
      index_.line(spaces(18) + "</OBJECT>");
      index_.line(spaces(16) + "<UL>");
      for (std::size_t k = i; k < end; ++k) {
        index_.line(spaces(16) + std::string(kObject));
        index_.line(param(24, "Name", trimmedText(entries[k].SUB_ENTRY, sizeof entries[k].SUB_ENTRY)));
        index_.line(param(24, "Local", target(entries[k])));
        index_.line(spaces(26) + "</OBJECT>");
      }
      index_.line(spaces(16) + "</UL>");
    }
    i = end;
  }
  if (any) {
    index_.line("</UL>");
    index_.line("</BODY></HTML>");
  }
  return read;
}

// Ends the run: index first, then the closing lines, then the files. With nothing open it does
// nothing and returns true.
bool HelpProject::finish() {
  if (!isOpen()) return true;
  // Closing writes out the last buffered records, so a failure here means an incomplete index and
  // counts as a failed write. It also has to come before writeIndex opens the file for reading.
  if (work_ != nullptr && std::fclose(work_) != 0) workFailed_ = true;
  work_ = nullptr;
  if (!writeIndex()) workFailed_ = true;
  // Removed whether or not the index could be written.
  std::remove(workPath_.c_str());
  if (project_.lines() > 0) {
    project_.line("");
    project_.line("[INFOTYPES]");
  }
  if (contentsEntries_) {
    // After any entry three lists are open, those of the kind, the panel and the whole contents,
    // and they are closed from the inside out.
    contents_.line(spaces(16) + "</UL>");
    contents_.line(spaces(8) + "</UL>");
    contents_.line("</UL>");
    contents_.line("</BODY></HTML>");
  }
  // Asked before the files are closed; failures of the closing itself are gathered separately
  // below.
  const bool whole = !failed();
  // The single & is deliberate: && would stop at the first failed close and leave the other files
  // open.
  const bool closed = project_.close() & contents_.close() & index_.close();
  return whole && closed;
}

}  // namespace qv::help
