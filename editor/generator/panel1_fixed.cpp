// The fixed part of the panel-1 area: the header with the panel's name and working set, the
// events with a condition name for everything the panel can return, the display options, the
// activated panel, the window handle and counts, the language, the active field, the message and
// the window's size and position. 174 bytes, the runtime's layout.
#include <algorithm>
#include <string>

#include "common/fixed_text.h"
#include "editor/generator/condition_names.h"
#include "editor/generator/copybook_parts.h"
#include "editor/model/control_types.h"
#include "editor/model/list_data.h"
#include "editor/model/list_segments.h"
#include "runtime/records/panel_areas.h"

namespace qv::generator {
namespace {

using namespace qv::model;
namespace PT = qv::PanelType;

constexpr int kContinuation = 47;
constexpr std::int32_t kMinimizeBox = 0x00020000;  // WS_MINIMIZEBOX
constexpr int kTypeSelector = 22;

// Flags are numbered from 1, starting at the highest bit of the first byte: n = 12 gives byte 11 /
// 8 = 1 and mask 0x80 >> 3 = 0x10.
bool fieldFlag(const ControlRecord& c, int n) {
  return (static_cast<unsigned char>(c.P2_C_FLD_PROC_OP[(n - 1) / 8]) & (0x80 >> ((n - 1) % 8))) != 0;
}

// Writes the area from top to bottom, one method per block. Items with storage go through data or
// a direct itemOffset call, which hand their length to the panel-1 counter; group items, condition
// names and the redefinition add no bytes. The context must outlive the object, which keeps
// references to it, its line writer and its records.
class FixedPart {
 public:
  explicit FixedPart(CopybookContext& ctx)
      : ctx_(ctx),
        out_(ctx.out),
        f_(ctx.out.f()),
        p_(ctx.settings.prefix),
        r_(ctx.records),
        type_(ctx.panel.header.P2_TYPE) {}

  // The order is the layout: header 10 bytes, event 2, display option 2, activation 16, language
  // 2, active field 4, message 122, size and position 16, together 174. Moving a call or changing
  // a length would shift the items after it away from where the runtime expects them.
  void write() {
    opening();
    header();
    events();
    displayOptions();
    activation();
    language();
    activeField();
    message();
    sizeAndPosition();
  }

 private:
  bool mainOrBase() const { return type_ == PT::kBase || type_ == PT::kMain || type_ == PT::kMdiMain; }
  bool mainPanel() const { return type_ == PT::kMain || type_ == PT::kMdiMain; }
  bool minimizable() const { return type_ != PT::kPropertySheet && (r_.header.P2_STYLE & kMinimizeBox) != 0; }
  // Needs a nonzero type and seconds made of digits only and other than "00000"; the cast keeps a
  // type byte above 127 from reading as negative.
  bool timeout() const {
    const auto seconds = textOf(r_.header.TIMEOUT_SECONDS);
    return static_cast<unsigned char>(r_.header.TIMEOUT_TYPE) > 0 &&
           std::all_of(seconds.begin(), seconds.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           seconds != "00000";
  }
  int languages() const { return ctx_.panel.header.P2_LANGUAGE_COUNT; }

  // A group that opens with the ":---" line, one empty line before it.
  void group(std::initializer_list<std::string_view> lines) {
    out_.blankLinesBefore(1);
    commentBox(ctx_, lines);
  }

  // [offset] level, P and the name; `length` bytes of the area.
  void data(int column, std::string_view level, const std::string& name, int length) {
    // The line is left open: the caller adds the PICTURE and any VALUE and then writes it. The
    // length must match that PICTURE, since nothing here compares them.
    itemOffset(ctx_, ctx_.counters.panel1, length);
    levelName(out_, column, level, word(ctx_, name));
  }
  void groupItem(int column, std::string_view level, const std::string& name) {
    levelName(out_, column, level, word(ctx_, name) + ".");
    out_.write();
  }

  // 88 at F+10 and P with the name padded, "VALUE" and the value one blank apart.
  void condition(const std::string& name, std::size_t width, std::string_view value,
                 std::string_view verb = "VALUE") {
    prefixedCondition(p_ + name, width, value, verb);
  }
  void prefixedCondition(const std::string& name, std::size_t width, std::string_view value,
                         std::string_view verb = "VALUE") {
    word(ctx_, name);
    levelName(out_, f_ + 10, "88", padded(name, p_.size() + width));
    out_.wrapNext(verb, 1, kContinuation);
    out_.wrapNext(std::string(value) + ".", 1, kContinuation);
    out_.write();
  }
  void eventCondition(const std::string& name, std::int64_t value) {
    if (value < -9999 || value > 9999) out_.fault("condition value out of range");
    condition(name, 28, number(value));
  }
  // A menu element's event, named as the program shells name it.
  void eventCondition(const model::MenuElement& m, std::int64_t value) {
    if (value < -9999 || value > 9999) out_.fault("condition value out of range");
    prefixedCondition(menuEventName(p_, m), 28, number(value));
  }
  // "name VALUE n." as one text, the name padded to `width`.
  void option(const std::string& name, std::int64_t value, std::size_t width = 29, int column = 14) {
    word(ctx_, p_ + name);
    // The defaults give name column 14 and width 29, the options under a level 15 item 16 and 27.
    // Both sum to 43, so VALUE stands at F+43 plus the prefix length in either case.
    out_.at(f_ + column - 4, "88");
    out_.at(f_ + column, p_ + padded(name, width) + "VALUE " + number(value) + ".");
    out_.write();
  }

  void opening() {
    out_.at(f_ + 1, std::string(static_cast<std::size_t>(kRightMargin - f_), '*'));
    out_.write();
    out_.blankLinesBefore(2);
    writeAreaLevel(ctx_, '1');
    commentLines(ctx_, {kBoxLine});
    out_.at(f_ + 1, "* ------------------------");
    out_.at(f_ + 27, ": The panel-1 area contains fields");
    out_.write();
    commentLines(ctx_,
                 {": used to communicate with the GUI", ": Quorvel runtime subroutine (QV).", kBoxLine});
    // This level 05 group stays open for the whole fixed part; the later blocks put their level 10
    // items under it.
    groupItem(f_ + 6, "05", p_ + "1-HEADER");
  }

  void header() {
    groupItem(f_ + 8, "10", p_ + "CURRENT-PANELSET");
    data(f_ + 10, "15", p_ + "PANEL-NAME", 8);
    out_.next("        PIC X(8) VALUE '" + ctx_.settings.panelName + "'.");
    out_.write();
    if (!mainOrBase())
      group({": Used only if you support multiple", ": active windows; specifies the set",
             ": this panel belongs to.  SEE THE", ": DOCUMENTATION FOR HOW TO USE THIS!"});
    // The two bytes are reserved whatever the panel type. Only the name differs: a main or base
    // panel gets FILLER, so a program cannot address the working set there by name.
    itemOffset(ctx_, ctx_.counters.panel1, 2);
    levelName(out_, f_ + 10, "15", mainOrBase() ? "FILLER" : word(ctx_, p_ + "WORKING-SET"));
    atOrAfter(out_, 46, "PIC S9(4) COMP-5 VALUE 1.");
    out_.write();
  }

  void events() {
    out_.blankLinesBefore(1);
    commentLines(ctx_, {kBoxLine, ": Events returned in response to menus,"});
    out_.comment(": buttons, key-strokes, etc");
    out_.at(70, ".");
    out_.write();
    commentLines(ctx_, {": Note: Events Higher than 9000 will be", ": handled by 'QV'. Don't code for them.",
                        kBoxLine});
    // In COBOL a level 88 belongs to the data item before it, so the conditions down to the end of
    // listEvents all test EVENT-ID. An item with storage written in between would take over those
    // that follow it.
    data(f_ + 8, "10", p_ + "EVENT-ID", 2);
    atOrAfter(out_, 45, "PIC S9(4) COMP-5 VALUE 0.");
    out_.write();
    eventCondition("EVENT-AUTO-RETURN", 0);
    // On a panel that can be minimized, 8903 satisfies both EVENT-INACTIVATED and EVENT-MINIMIZED,
    // so a program that tests only for the first also catches minimizing. Other panels get the
    // single value 8901.
    if (minimizable())
      condition("EVENT-INACTIVATED", 28, "8901 8903", "VALUES");
    else
      eventCondition("EVENT-INACTIVATED", 8901);
    if (minimizable()) eventCondition("EVENT-MINIMIZED", 8903);
    if (timeout()) eventCondition("EVENT-TIMEOUT", 8902);
    eventCondition("EVENT-ACTIVATED", 8900);
    eventCondition("EVENT-CLOSE-WINDOW", 8003);
    eventCondition("EVENT-CLOSE-AND-STOP", 8010);
    // Ids follow the order of the names: OK 8020, cancel 8021, apply 8022, help 8023.
    if (type_ == PT::kPropertySheet) {
      int id = 8020;
      for (const char* name :
           {"EVENT-PSHEET-OK", "EVENT-PSHEET-CANCEL", "EVENT-PSHEET-APPLY", "EVENT-PSHEET-HELP"})
        eventCondition(name, id++);
    }
    // The same scheme runs from 8050 for abort up to 8058 for yes; reordering the names would give
    // the buttons other events.
    if (r_.header.P2_MSGBOX_EXTRA_STRNG != 0) {
      int id = 8050;
      for (const char* name :
           {"EVENT-MB-ABORT", "EVENT-MB-CANCEL", "EVENT-MB-CONTINUE", "EVENT-MB-IGNORE", "EVENT-MB-NO",
            "EVENT-MB-OK", "EVENT-MB-RETRY", "EVENT-MB-TRYAGAIN", "EVENT-MB-YES"})
        eventCondition(name, id++);
    }
    // A menu element without a name has no condition to name it by.
    for (int e = 1; e <= r_.menuCount(); ++e) {
      const model::MenuElement& m = element(r_.menus, e);
      if (m.P2_ME_ID != 0 && !trimmed(m.ME_88_NAME).empty()) eventCondition(m, m.P2_ME_ID);
    }
    fieldEvents();
    listEvents();
  }

  // 88 at F+10, the control's own name and suffix padded to 30 from F+13, VALUE and the value.
  void fieldCondition(std::string_view name, std::string_view suffix, std::int64_t value) {
    // fieldEvents moves a field number by at most 6000, so numbers up to 3999 pass with each
    // suffix.
    if (value < -9999 || value > 9999) out_.fault("condition value out of range");
    const std::string n = word(ctx_, fieldEventName(name, suffix));
    out_.at(f_ + 10, "88");
    out_.at(f_ + 13, padded(n, 30));
    out_.wrapNext("VALUE", 1, kContinuation);
    out_.wrapNext(number(value) + ".", 1, kContinuation);
    out_.write();
  }

  void fieldEvents() {
    // These remember what is already written: the comment box with HOT-RETURN, SELECTOR-RETURN and
    // RETURN-CHARACTER go out once each, ahead of the conditions of the first control that calls
    // for them.
    bool boxed = false, selector = false, character = false;
    for (int n = 1; n <= r_.controlCount(); ++n) {
      const ControlRecord& c = control(r_.controls, n);
      const int type = c.P2_C_CONTROL_TYPE;
      const bool any = c.P2_C_FLD_PROC_OP[0] != 0 || c.P2_C_FLD_PROC_OP[1] != 0;
      // Selectors and images pass without a flag, because their -S and -I conditions depend on
      // type and name and not on a flag.
      if (!any && type != kTypeSelector && type != kTypeStaticImage) continue;
      if (!boxed) {
        out_.blankLinesBefore(1);
        commentLines(ctx_, {kBoxLine});
        for (std::string_view line :
             {": Events triggered by fields", ":  -H = Field Exit OR Changed",
              ":  -B = Selection Changed (listbox etc)", ":  -E = Field Entered (received focus)",
              ":  -F = Field Full", ":  -S = Selector triggered", ":  -I = Image triggered"}) {
          out_.comment(line);
          out_.at(kRightMargin, "|");
          out_.write();
        }
        commentLines(ctx_, {kBoxLine});
        levelName(out_, f_ + 10, "88", word(ctx_, p_ + "HOT-RETURN"));
        // One test for three suffixes: for fields 1 to 999, 1001 to 1999 takes in -H, and 3001 to
        // 4999 takes in -E and -F. The negative -B and -I values and the -S values fall outside.
        out_.wrapNext("VALUES 1001 THRU 1999", 2, 48);
        out_.wrapNext("3001 THRU 4999.", 1, 48);
        out_.write();
        boxed = true;
      }
      if (type == kTypeSelector && !selector) {
        levelName(out_, f_ + 10, "88", word(ctx_, p_ + "SELECTOR-RETURN"));
        out_.wrapNext("VALUES 6001 THRU 6999.", 2, kContinuation);
        out_.write();
        selector = true;
      }
      if (fieldFlag(c, 12) && !character) {
        levelName(out_, f_ + 10, "88", word(ctx_, p_ + "RETURN-CHARACTER"));
        out_.wrapNext("VALUES 2001 THRU 2999.", 1, kContinuation);
        out_.write();
        character = true;
      }
      const std::string_view name = trimmed(c.CTL_DATA_NAME);
      if (name.empty()) continue;
      // Field 5 as an example: -H is 1005, -E 3005, -F 4005, -B -4005, -S 6005 and -I -6005. The
      // minus sign is what keeps -B apart from -F and -I apart from -S.
      const std::int64_t field = c.P2_C_ATTRIB_NUMB;
      const bool filler = name == "FILLER";
      if (fieldFlag(c, 1) || fieldFlag(c, 2) || (type != kTypeSelector && fieldFlag(c, 12)))
        fieldCondition(name, "-H", field + 1000);
      if (fieldFlag(c, 4)) fieldCondition(name, "-E", field + 3000);
      if (fieldFlag(c, 3)) fieldCondition(name, "-F", field + 4000);
      if (fieldFlag(c, 7)) fieldCondition(name, "-B", -(field + 4000));
      if (type == kTypeSelector && !filler) fieldCondition(name, "-S", field + 6000);
      if (type == kTypeStaticImage && !filler) fieldCondition(name, "-I", -(field + 6000));
    }
  }

  void listCondition(std::string_view name, const std::string& suffix, std::int64_t value) {
    // Zero stands for no event, so callers need not test an id before passing it.
    if (value == 0) return;
    // The name one blank after the level, as the field conditions stand.
    out_.at(f_ + 10, "88");
    out_.at(f_ + 13, word(ctx_, std::string(name) + suffix));
    out_.wrapNext("VALUE", 1, kContinuation);
    out_.wrapNext(number(value) + ".", 1, kContinuation);
    out_.write();
  }

  void listEvents() {
    bool boxed = false;
    HeapRecords heap{r_.header, r_.controls, r_.definitions, r_.heap};
    for (int n = 1; n <= r_.controlCount(); ++n) {
      const ControlRecord& c = control(r_.controls, n);
      const ControlTypeCapabilities caps = capabilitiesOf(c.P2_C_CONTROL_TYPE);
      if (!hasListData(caps)) continue;
      // The box comes before the definition is looked up, so it appears once, for the first
      // control with list data, even if no definition is stored for that control.
      if (!boxed) {
        group({": Event IDs related to controls that", ": use the panel-3 area; listbox,",
               ": combobox, listview, treeview, etc."});
        boxed = true;
      }
      ListDefinition d;
      // Named as the control's items of the panel-3 area are.
      const std::string name = listControlName(c, n);
      // Fills d for this control, or skips the control when there is no stored definition. The
      // control type then decides which part of d is read; types other than tree view and list
      // view get no conditions here.
      if (!storedDefinition(heap, c, caps.EDITOR_BLOCK_LENGTH, d)) continue;
      // Only ids above 0 are events; their negatives name the paired ones.
      const auto positive = [](std::int16_t id) { return id > 0 ? id : std::int16_t{0}; };
      if (c.P2_C_CONTROL_TYPE == kTypeTreeView) {
        listCondition(name, "-TOPBOT", positive(d.TREE_VIEW.TREE_EVNT_TPBT));
        listCondition(name, "-1CLICK", positive(d.TREE_VIEW.TREE_EVNT_SNGL));
        listCondition(name, "-2CLICK", positive(d.TREE_VIEW.TREE_EVNT_DBLC));
      } else if (c.P2_C_CONTROL_TYPE == kTypeListView) {
        const ListViewDefinition& v = d.LIST_VIEW;
        listCondition(name, "-START-AT", positive(v.LVEW_EVNT_STRT));
        listCondition(name, "-GET-NEXT", positive(v.LVEW_EVNT_GET));
        // The paired event is the same id negated: 120 for -GET-NEXT gives -120 for -GET-PRIOR. An
        // id of 0 or below becomes 0 first, so neither line is written. -SELECTION and -DBLCLICK
        // work alike.
        listCondition(name, "-GET-PRIOR", -positive(v.LVEW_EVNT_GET));
        listCondition(name, "-SELECTION", positive(v.LVEW_EVNT_SELL));
        listCondition(name, "-DBLCLICK", -positive(v.LVEW_EVNT_SELL));
        listCondition(name, "-EDITED", positive(v.LVEW_EVNT_COL1));
        // The count comes from the stored record, so it is held between 0 and the column limit
        // before it indexes the array. Column names count from 1: k = 0 gives -CLICKCOL1.
        for (int k = 0; k < std::clamp<int>(v.LVEW_COLUMNS, 0, kListViewColumnLimit); ++k)
          listCondition(name, "-CLICKCOL" + std::to_string(k + 1), positive(v.LVEW_COLUMN[k].LVEW_COL_EVENT));
      }
    }
  }

  void displayOptions() {
    group({": Instructions for panel display:"});
    data(f_ + 8, "10", p_ + "DISPLAY-OPTION", 2);
    atOrAfter(out_, 45, "PIC S9(4) COMP-5");
    // The starting value matches an option below: a main panel begins with 1,
    // DO-DISPLAY-AND-RETURN, any other with 0, DO-DISPLAY.
    atOrAfter(out_, 62, mainPanel() ? "VALUE 1." : "VALUE 0.");
    out_.write();
    commentLines(ctx_, {": This will display & await user input."});
    option("DO-DISPLAY", 0);
    commentLines(ctx_, {": All of the following immediately", ": return with an EVENT-AUTO-RETURN."});
    option("DO-DISPLAY-AND-RETURN", 1);
    option("DO-CLOSE", 2);
    option("DO-MINIMIZE", 3);
    option("DO-MAXIMIZE", 4);
    option("DO-RESTORE", 5);
    option("DO-ACTIVATE", 6);
    option("DO-UPDATE-MENU-ITEMS", 8);
    if (mainPanel()) {
      commentLines(ctx_, {": No Tesk bar button shown if set.", ": (Inaccessible when minimized)."});
      option("DO-HIDE-TASKBUTTON", 9);
      option("DO-UNHIDE-TASKBUTTON", 11);
    }
    if (type_ == PT::kPropertySheet && (r_.header.P2_STYLE & 0x2020) != 0)
      option("DO-SET-PROPSHEET-MODE", 20);
    if (languages() > 1) option("DO-CHANGE-LANGUAGE", 30);
    bool commented = false;
    // A list view's command is its control number negated, counted over all controls and not over
    // list views: if the third control is a list view, its value is -3. Being negative, it cannot
    // meet the options above, which are 0 or more.
    for (int n = 1; n <= r_.controlCount(); ++n) {
      const ControlRecord& c = control(r_.controls, n);
      if (c.P2_C_CONTROL_TYPE != kTypeListView) continue;
      if (!commented) commentLines(ctx_, {": Commands to listviews on this panel"});
      commented = true;
      // The control's name is cut to 11 characters; with the 10 of DO-RETURN- that leaves 9 of a
      // 30-character word for the prefix.
      const std::string name = p_ + "DO-RETURN-" + cutName(listControlName(c, n), 11, "");
      out_.at(f_ + 10, "88");
      out_.at(f_ + 14, word(ctx_, name));
      out_.next("VALUE " + number(-n) + ".", 8);
      out_.write();
    }
  }

  void activation() {
    group({": If you use multiple working sets,", ": these indicate the name and set of",
           ": the panel activated by the user."});
    groupItem(f_ + 8, "10", p_ + "ACTIVATED-PANELSET");
    data(f_ + 10, "15", p_ + "ACTIVATED-PANEL-NAME", 8);
    out_.next("PIC X(8).", 3);
    out_.write();
    data(f_ + 10, "15", p_ + "ACTIVATED-WORKING-SET", 2);
    out_.next("PIC S9(4) COMP-5.", 2);
    out_.write();
    out_.blankLinesBefore(1);
    commentLines(ctx_, {kBoxLine});
    out_.at(f_ + 1, "**");
    out_.at(kCommentColumn, ": Provided only for your information.");
    out_.write();
    commentLines(ctx_, {kBoxLine});
    data(f_ + 8, "10", p_ + (mainPanel() ? "HWNDMAIN" : "HWND"), 4);
    atOrAfter(out_, 46, "PIC X(4) VALUE LOW-VALUES.");
    out_.write();
    data(f_ + 8, "10", p_ + "FIELD-COUNT", 2);
    out_.next("PIC S9(4) COMP-5 VALUE", 8);
    out_.wrapNext(number(r_.header.P2_FIELD_COUNT) + ".", 1, kContinuation);
    out_.write();
  }

  void language() {
    if (languages() > 1) {
      out_.blankLinesBefore(1);
      commentLines(ctx_, {kBoxLine, ": Indicates current language."});
      for (std::string_view line : {"Allows changing language:", "Set Language desired below and",
                                    "SET x-DO-CHANGE-LANGUAGE TO TRUE"}) {
        out_.at(f_ + 1, "**");
        out_.at(kCommentColumn, ":");
        out_.at(37, line);
        out_.write();
      }
      commentLines(ctx_, {kBoxLine});
    }
    // FILLER uses only the length of this text: the three blanks are counted in, so it is padded
    // to the width of the real name and the PICTURE starts in the same column either way.
    const std::string name = p_ + "LANGUAGE-SELECTED   ";
    itemOffset(ctx_, ctx_.counters.panel1, 2);
    out_.at(f_ + 8, "10");
    if (languages() > 1)
      out_.at(f_ + 12, word(ctx_, p_ + "LANGUAGE-SELECTED") + "   ");
    else
      out_.at(f_ + 12, padded("FILLER", name.size()));
    out_.next("PIC S9(4) COMP-5 VALUE 1.");
    out_.write();
    if (languages() <= 1) return;
    for (int l = 1; l <= std::min(languages(), kLanguageLimit); ++l) {
      std::string language(trimmed(r_.header.LANGUAGE_NAMES[l - 1]));
      // A language without a name is called by its number, so the second gives LANGUAGE-2.
      if (language.empty()) language = std::to_string(l);
      out_.at(f_ + 10, "88");
      out_.next(word(ctx_, p_ + "LANGUAGE-" + language), 2);
      // Pads the language to 20 columns, so a 7-letter name gets 13 blanks. Without the min, a
      // longer name would wrap the unsigned subtraction to a huge count.
      out_.next(std::string(20 - std::min<std::size_t>(20, language.size()), ' '));
      out_.wrapNext("VALUE " + number(l) + ".", 1, kContinuation);
      out_.write();
    }
    out_.comment();
    out_.write();
  }

  void activeField() {
    // A panel without fields still spends the 4 bytes that ACTIVE-FIELD-ID and INSERT-POINT take
    // otherwise, 2 each, so MESSAGE-TEXT keeps its offset.
    if (r_.header.P2_FIELD_COUNT <= 0) {
      itemOffset(ctx_, ctx_.counters.panel1, 4);
      out_.at(f_ + 8, "10  FILLER");
      out_.at(46, "PIC X(4) VALUE LOW-VALUES.");
      out_.write();
      return;
    }
    commentLines(ctx_, {kBoxLine, ": On Call.: Sets active field. Also sets"});
    for (std::string_view line :
         {"location of insertion point", "(caret) within the field", "if attribute I is used."}) {
      out_.comment(":");
      out_.at(45, line);
      out_.write();
    }
    commentLines(ctx_, {": On return indicates active field and"});
    out_.comment(":");
    out_.at(45, "insertion point (caret).");
    out_.write();
    commentLines(ctx_, {kBoxLine});
    groupItem(f_ + 8, "10", p_ + "ACTIVE-FIELD-DATA");
    for (const char* name : {"ACTIVE-FIELD-ID", "INSERT-POINT"}) {
      data(f_ + 10, "15", p_ + name, 2);
      atOrAfter(out_, 46, "PIC S9(4) COMP-5 VALUE 0.");
      out_.write();
    }
  }

  void message() {
    out_.blankLinesBefore(1);
    commentLines(ctx_, {": Use this to display a message:"});
    data(f_ + 8, "10", p_ + "MESSAGE-TEXT", 120);
    out_.next("PIC X(120) VALUE SPACE.", 7);
    out_.write();
    commentLines(ctx_, {": Where to display the message."});
    data(f_ + 8, "10", p_ + "MESSAGE-DESTINATION", 2);
    out_.next("PIC S9(4) COMP-5 VALUE 0.", 1);
    out_.write();
    // The first entry spells out std::pair because the bare braces of the others give the compiler
    // no type to deduce from. The conditions belong to MESSAGE-DESTINATION, written just before.
    for (const auto& [name, code] : {std::pair{"MESSAGE-NOT-DISPLAYED", 0},
                                     {"MESSAGE-BAR-BEEP", 1},
                                     {"MESSAGE-BEEP-RED", 41},
                                     {"MESSAGE-BEEP-GREEN", 42},
                                     {"MESSAGE-BEEP-YELLOW", 43},
                                     {"MESSAGE-BAR-SILENT", 2},
                                     {"MESSAGE-SILENT-RED", 51},
                                     {"MESSAGE-SILENT-GREEN", 52},
                                     {"MESSAGE-SILENT-YELLOW", 53},
                                     {"MESSAGE-BAR-PERSIST", 3},
                                     {"MESSAGE-IN-MESSAGEBOX", 10}})
      option(name, code);
    if (r_.header.P2_MSGBOX_EXTRA_STRNG == 0) return;
    out_.blankLinesBefore(1);
    commentLines(ctx_, {": If using a custom message box,", ": Select icon and buttons to use."});
    // The redefinition lays two one-digit items over the two bytes of MESSAGE-DESTINATION, the
    // icon on the first and the buttons on the second. It adds no storage, so itemOffset is not
    // called for any of the three.
    out_.at(f_ + 8, "10  FILLER REDEFINES");
    out_.at(f_ + 30, word(ctx_, p_ + "MESSAGE-DESTINATION") + ".");
    out_.write();
    levelName(out_, f_ + 10, "15", word(ctx_, p_ + "MSGBOX-ICON"));
    out_.next("PIC 9.", 6);
    out_.write();
    for (const auto& [name, code] :
         {std::pair{"MB-INFO-ICON", 0}, {"MB-EXCLAIM-ICON", 1}, {"MB-QUESTION-ICON", 2}, {"MB-STOP-ICON", 3}})
      option(name, code, 27, 16);
    // The MB-BTN conditions must follow this item, and the icon ones the item before it, to test
    // the right digit.
    levelName(out_, f_ + 10, "15", word(ctx_, p_ + "MSGBOX-BUTTONS"));
    out_.next("PIC 9.", 3);
    out_.write();
    for (const auto& [name, code] : {std::pair{"MB-BTN-OK", 0},
                                     {"MB-BTN-OKCANCEL", 2},
                                     {"MB-BTN-RETRYCANCEL", 3},
                                     {"MB-BTN-YESNO", 4},
                                     {"MB-BTN-YESNOCANCEL", 5},
                                     {"MB-BTN-ABRTRETRYIGN", 6}})
      option(name, code, 27, 16);
    commentLines(ctx_, {": Win2k only...."});
    option("MB-BTN-CANCELTRYCON", 7, 27, 16);
  }

  void position(const char* name, std::int32_t value, bool signPosition) {
    data(f_ + 10, "15", p_ + name, 4);
    // The name is already on the line, so only the missing blanks are added: WIDTH has 5 letters
    // and gets 12, X-POSITION has 10 characters and gets 7.
    out_.next(padded(name, 17).substr(std::string_view(name).size()) + "PIC S9(9) COMP-5 VALUE");
    // With a sign position 40 becomes " 40" and -12 becomes "-12", so the digits start in the same
    // place. Negating in 64 bits keeps the smallest 32-bit value from overflowing.
    const std::string v = signPosition
                              ? (value < 0 ? "-" : " ") + number(value < 0 ? -std::int64_t{value} : value)
                              : number(value);
    out_.wrapNext(v + ".", 1, kContinuation);
    out_.write();
  }

  void sizeAndPosition() {
    out_.blankLinesBefore(1);
    commentLines(ctx_, {": Current size and position of the", ": panel.  Updated if user moves it."});
    groupItem(f_ + 8, "10", p_ + "SIZE-POSITION");
    commentLines(ctx_, {": In Pixels"});
    position("X-POSITION", r_.header.PHR_X_POSITION, true);
    position("Y-POSITION", r_.header.PHR_Y_POSITION, true);
    commentLines(ctx_, {": In Dialog Box Units"});
    position("WIDTH", r_.header.P2_MAX_WIDTH, false);
    position("HEIGHT", r_.header.P2_MAX_HEIGHT, false);
  }

  CopybookContext& ctx_;
  LineWriter& out_;
  int f_;
  std::string p_;
  SaveRecords& r_;
  std::int16_t type_;
};

}  // namespace

// The variable part goes behind the fixed bytes, so it must be written second, when the panel-1
// counter has passed them.
void writePanel1Area(CopybookContext& ctx) {
  FixedPart(ctx).write();
  writePanel1Variable(ctx);
}

}  // namespace qv::generator
