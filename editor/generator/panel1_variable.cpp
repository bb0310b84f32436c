// The variable portion of panel-1 in the order of its offsets: a property sheet's page flags, the
// attribute table with a named entry per field, the named colours, the menu switches, the
// status-bar cells, the strings and the time-outs. Before each part the bytes written so far are
// held against the part's offset; a part of no bytes is left out with its REDEFINES.
#include <algorithm>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/generator/array_plan.h"
#include "editor/generator/condition_names.h"
#include "editor/generator/copybook_parts.h"
#include "editor/generator/literal_text.h"
#include "runtime/records/panel_definition.h"

namespace qv::generator {
namespace {

using namespace qv::model;
using Offsets = Panel1Offsets;

// Column passed to the wrapNext and placeAt calls below for words that go on to a new line; the
// OCCURS count of the attribute block is also set at 47.
constexpr int kContinuation = 47;
// Column of the PICTURE of attribute items and menu switches, and of the VALUE of most condition
// names.
constexpr int kAttributePicture = 55;

// The part of the array's dimension: suffixes of the group level and of its index.
struct Dimension {
  // Goes between the array's name and "-A": with "-ROW" an array QTY gets the level QTY-ROW-A and
  // the index QTY-ROWAX.
  const char* suffix;
  const char* index;  // the index name's suffix
};

// Writes the variable portion in one pass. The running offset ctx_.counters.panel1 moves only for
// items that own storage; groups, condition names and redefinitions leave it alone, because
// counting their bytes again would make the next offset check disagree.
class VariablePortion {
 public:
  // Keeps references into the context, which must outlive this object. The array plan is made
  // here, so the panel's field list has to be complete before construction and unchanged until
  // write() ends.
  explicit VariablePortion(CopybookContext& ctx)
      : ctx_(ctx),
        out_(ctx.out),
        f_(ctx.out.f()),
        p_(ctx.settings.prefix),
        r_(ctx.records),
        h_(ctx.panel.header),
        arrays_(planArrays(ctx.records, ctx.panel)) {}

  // The order of the calls is the order of the bytes in panel-1, so a part can't be moved without
  // moving its offset in the image. An offset of zero means that the part is absent.
  void write() {
    checkPanel1Offset(ctx_, &Offsets::OFFSET_1_VARIABLE);
    out_.blankLinesBefore(1);
    group(f_ + 6, "05", p_ + "1-VARIABLE-PORTION");
    // The page flags have no offset of their own; they fill the gap before the attributes. With 3
    // pages they take 2 + 3 = 5 bytes, so the field attributes must start 5 bytes after the
    // variable portion.
    if (h_.P2_TYPE == PanelType::kPropertySheet) pages();
    checkPanel1Offset(ctx_, &Offsets::OFFSET_1_FIELD_ATTRIBUTES);
    attributeTable();
    // The table's length comes from the header's count but its named entries come from the panel's
    // field list. If the two differ, the entries no longer cover the table exactly, so the
    // mismatch is reported and writing goes on.
    if (r_.header.P2_FIELD_COUNT != static_cast<int>(ctx_.panel.fields.size())) writeFieldCountError(ctx_);
    if (h_.PANEL_1_OFFSETS.OFFSET_1_COLOR_NAMES > 0) namedColors();
    if (h_.PANEL_1_OFFSETS.OFFSET_1_MENU_SWITCHES > 0) menuSwitches();
    if (h_.PANEL_1_OFFSETS.OFFSET_1_STATUSBAR_DEF > 0) statusCells();
    if (h_.PANEL_1_OFFSETS.OFFSET_1_STRINGS > 0) {
      checkPanel1Offset(ctx_, &Offsets::OFFSET_1_STRINGS);
      writePanel1Strings(ctx_);
    }
    if (h_.PANEL_1_OFFSETS.OFFSET_1_TIMEOUTS > 0) timeouts();
  }

 private:
  // A group has no bytes of its own, so no offset is taken; the items under it are counted one by
  // one.
  void group(int column, std::string_view level, const std::string& name) {
    levelName(out_, column, level, word(ctx_, name) + ".");
    out_.write();
  }
  // [offset] level and name; the item's bytes count in panel-1.
  void data(int column, std::string_view level, const std::string& name, int length,
            RunningOffset* counter = nullptr) {
    // A redefinition passes its own counter, since the bytes it names were already counted in
    // panel-1 by the item it redefines.
    itemOffset(ctx_, counter != nullptr ? *counter : ctx_.counters.panel1, length);
    // The line is left open: the caller has to add the PICTURE and write it.
    levelName(out_, column, level, word(ctx_, name));
  }
  void picture(int column, std::string_view text) {
    atOrAfter(out_, column, text);
    out_.write();
  }
  void emptyComment() {
    out_.comment();
    out_.write();
  }
  // "10  FILLER REDEFINES" and the redefined name one blank after it, at F+29.
  void redefines(const std::string& name) {
    // COBOL wants the same level number as the redefined item and no new storage between the two,
    // so this must follow the level-10 item directly or another redefinition of it.
    out_.at(f_ + 8, "10  FILLER REDEFINES");
    atOrAfter(out_, f_ + 29, word(ctx_, name) + ".");
    out_.write();
  }

  // Writes the page count and then one flag byte per page, first as a single item with the initial
  // value and then as a table over the same bytes.
  void pages() {
    const int count = h_.P2_PAGE_COUNT;
    commentLines(ctx_, {": Page count (information only)"});
    data(f_ + 8, "10", p_ + "PAGE-COUNT", 2);
    out_.next("PIC S9(4) COMP-5 VALUE", 9);
    out_.wrapNext(number(count) + ".", 1, kContinuation);
    out_.write();
    // Without pages only the count is written; a PICTURE of length 0 or OCCURS 0 would not
    // compile.
    if (count <= 0) return;
    data(f_ + 8, "10", p_ + "PAGE-FLAGS", count);
    out_.wrapNext("PIC X(" + number(count) + ")", 1, kContinuation);
    out_.wrapNext("VALUE LOW-VALUES.", 1, kContinuation);
    out_.write();
    redefines(p_ + "PAGE-FLAGS");
    levelName(out_, f_ + 10, "15", word(ctx_, p_ + "PAGE-FLAG") + " OCCURS " + number(count));
    out_.wrapNext("INDEXED", 1, kContinuation);
    out_.wrapNext(word(ctx_, p_ + "PF"), 1, kContinuation);
    out_.wrapNext("PIC X.", 1, kContinuation);
    out_.write();
    // The padding lines up the VALUE words: PAGE-UNLOCKED has 13 characters and gets 3 blanks,
    // PAGE-LOCKED has 11 and gets 5. A name longer than 16 would make the unsigned subtraction
    // wrap round to a huge count.
    const auto condition = [&](const char* name, const char* value) {
      levelName(out_, f_ + 12, "88", word(ctx_, p_ + name));
      out_.next(std::string(16 - std::string_view(name).size(), ' ') + "VALUE");
      out_.wrapNext(value, 1, kContinuation);
      out_.write();
    };
    // LOW-VALUE is also what PAGE-FLAGS is initialised with, so pages start unlocked.
    condition("PAGE-UNLOCKED", "LOW-VALUE.");
    commentLines(ctx_, {":  Sets this page inaccessible."});
    condition("PAGE-LOCKED", "'L'.");
    commentLines(ctx_, {":  On call, sets active page.", ":  On return, indicates active page."});
    condition("PAGE-ACTIVE", "'A'.");
  }

  // Both pictures take 2 bytes, so the choice doesn't shift an offset. With named colours the item
  // is alphanumeric like the colour constants, so that a MOVE copies the two bytes as they are
  // instead of converting a number.
  std::string colorPicture() const {
    return ctx_.panel.namedColors.empty() ? "PIC S9(4) COMP-5." : "PIC XX.";
  }

  void attributeExplanation() {
    out_.blankLinesBefore(1);
    commentLines(ctx_, {": Use these attributes to set and", ": get the status of fields.",
                        ": Values are as follows:"});
    // Writes one head line and then a line for each value, with the values at column 38.
    const auto legend = [&](const char* item, const char* what, std::initializer_list<const char*> values) {
      out_.comment(item);
      out_.at(49, what);
      out_.write();
      for (const char* v : values) {
        out_.comment(":");
        out_.at(38, v);
        out_.write();
      }
    };
    legend(": fieldname-P", "(process)",
           {"A Indicates the active field", "C SET the active field", "E Marks field in error.",
            "H Field caused hot-exit.", "F Field caused hot-entry.", "I SET the active field"});
    // These two lines carry on the last value of the legend above, "I", and so must come straight
    // after it; they are written apart because the second holds the panel's prefix.
    out_.comment(":");
    out_.at(40, "and sets insert point to");
    out_.write();
    out_.comment(":");
    out_.at(40, p_ + "INSERT-POINT.");
    out_.write();
    legend(": fieldname-C", "(color)", {"0=Default color", "n=Set color to number n"});
    legend(": fieldname-O", "(option)",
           {"P=Makes field Protected.", "I=Makes field Invisible.", "R=Makes field ReadOnly"});
    legend(": fieldname-M", "(misc)", {"M=Field was modified by user."});
  }

  // The four items of one field's attribute entry.
  void attributeItems(const std::string& name, int level, int column, RunningOffset& counter) {
    // The items take 1 + 2 + 1 + 1 = 5 bytes, the entry size that the table length, the FILLER
    // entry and the array step all count on.
    const std::string lv = number(level);
    const std::pair<const char*, std::string> items[] = {
        {"-P", "PIC X."}, {"-C", colorPicture()}, {"-O", "PIC X."}, {"-M", "PIC X."}};
    for (const auto& [suffix, pic] : items) {
      // The letter after the hyphen picks the length: only the colour has 2 bytes.
      data(column, lv, name + suffix, suffix[1] == 'C' ? 2 : 1, &counter);
      picture(kAttributePicture, pic);
    }
  }

  void fieldEntry(int n, int groupLevel, int column, RunningOffset& counter) {
    const std::string name = dataName(control(r_.controls, n));
    if (name == "FILLER") {
      // A field without a usable data name still owns its 5 bytes; leaving them out would shift
      // the names of the fields after it.
      itemOffset(ctx_, counter, 5);
      out_.at(column, number(groupLevel) + "  FILLER");
      picture(kAttributePicture, "PIC X(5).");
      return;
    }
    group(column, number(groupLevel), name + "-A");
    // The items lie five levels below their group: 15 and 20 for a plain field, 30 and 35 inside
    // an array.
    attributeItems(name, groupLevel + 5, column + 2, counter);
  }

  // Order 0 makes rows the outer dimension and order 1 columns.
  static Dimension outerDimension(std::uint8_t order) {
    return order == 0   ? Dimension{"-ROW", "-ROWAX"}
           : order == 1 ? Dimension{"-COL", "-COLAX"}
                        : Dimension{"-UNK", "-UNKAX"};
  }
  // The mirror image of outerDimension. Even for an unknown order the suffixes differ, -UNK
  // outside and -UNX inside, so the two levels of one array don't get the same name.
  static Dimension innerDimension(std::uint8_t order) {
    return order == 0   ? Dimension{"-COL", "-COLAX"}
           : order == 1 ? Dimension{"-ROW", "-ROWAX"}
                        : Dimension{"-UNX", "-UNXAX"};
  }

  // An OCCURS level of the array's attribute entries, its index on the next line.
  void occursLevel(const ArrayGroup& g, int level, int column, Dimension d, int count) {
    levelName(out_, column, number(level), word(ctx_, g.name + d.suffix + "-A"));
    out_.wrapNext("OCCURS", 1, kContinuation);
    out_.wrapNext(number(count), 1, kContinuation);
    out_.write();
    out_.at(f_ + 30, "INDEXED BY");
    out_.next(word(ctx_, g.name + d.index) + ".", 1);
    out_.write();
  }

  // Describes an array once under OCCURS levels instead of once per field, and then moves the
  // caller's counter past the whole array.
  void arrayEntries(const ArrayGroup& g, RunningOffset& counter) {
    group(f_ + 10, "15", g.name + "-ATS");
    // Outer level 20, inner level 25, fields 30. If the outer dimension is 1 it gets no level and
    // the inner one takes 20; a dimension of 1 thus needs no subscript in the user's program.
    int level = 20, column = f_ + 12;
    if (g.outer > 1) {
      occursLevel(g, level, column, outerDimension(g.order), g.outer);
      level += 5;
    }
    if (g.inner > 1) occursLevel(g, level, column, innerDimension(g.order), g.inner);
    // The first occurrence's fields; the OCCURS levels cover the others.
    RunningOffset shown = counter;
    // The fields come from the panel's list at g.first onwards, so the first occurrence must lie
    // there without gaps.
    for (int k = 0; k < g.subitems; ++k)
      fieldEntry(ctx_.panel.fields[g.first + static_cast<std::size_t>(k)], 30, f_ + 14, shown);
    // Starts from the untouched counter, not from the copy. For 12 fields with 2 subitems the copy
    // has moved 10 bytes, but the array takes 60.
    counter.startAt(counter.value() + 5 * static_cast<int>(g.count));
  }

  // Writes the table's storage once and then lays two views over it: entries named after the
  // fields and, after that, a block indexed by field number.
  void attributeTable() {
    // Five bytes per field; a negative count is taken as zero.
    const int length = 5 * std::max<int>(r_.header.P2_FIELD_COUNT, 0);
    emptyComment();
    commentBox(ctx_, {": User field attributes...", ":  These fields control the runtime",
                      ":  behavior of your data fields."});
    // Without fields the heading stays but no item follows, as PIC X(0) would not compile and
    // there would be nothing to redefine.
    if (length <= 0) return;
    // Must be read before data() moves the counter over the whole table. With 4 fields and a start
    // of 100, panel-1 goes on to 120 while the named entries count from 100 again.
    const int start = ctx_.counters.panel1.value();
    data(f_ + 8, "10", p_ + "ATTRIBUTE-TABLE", length);
    out_.wrapNext("PIC X(" + number(length) + ")", 1, kContinuation);
    out_.wrapNext("VALUE LOW-VALUES.", 1, kContinuation);
    out_.write();
    attributeExplanation();
    // The setting drops only the named entries; the block indexed by number is still written.
    if (!ctx_.settings.noAttributeLabels) {
      redefines(p_ + "ATTRIBUTE-TABLE");
      RunningOffset counter;
      counter.startAt(start);
      const std::vector<int>& fields = ctx_.panel.fields;
      for (std::size_t k = 0; k < fields.size(); ++k) {
        // Arrays are looked up by position in the field list, not by control number.
        if (const ArrayGroup* g = arrays_.startingAt(k)) {
          arrayEntries(*g, counter);
          // Together with the loop's own step this skips the array's fields; a group of 6 at
          // position 2 leads on to position 8. The count must be at least 1.
          k += g->count - 1;
        } else {
          fieldEntry(fields[k], 15, f_ + 10, counter);
        }
      }
    }
    out_.blankLinesBefore(1);
    commentLines(ctx_, {": This table is provided so that", ": you can refer to field attributes",
                        ": by field number.  Your program", ": will be easier to maintain if you",
                        ": refer to attributes using the", ": field name with attribute suffix."});
    // Names the original table again, not the FILLER before it, and takes no offset since the
    // storage has been counted.
    redefines(p_ + "ATTRIBUTE-TABLE");
    levelName(out_, f_ + 10, "15", word(ctx_, p_ + "ATTRIBUTE-BLOCK"));
    out_.write();
    out_.at(40, "OCCURS");
    // Dividing by the entry size gives back the number of fields.
    out_.at(47, number(length / 5));
    out_.next("INDEXED", 1);
    out_.wrapNext(word(ctx_, p_ + "IDX") + ".", 1, kContinuation);
    out_.write();
    // Order and sizes must match attributeItems, 1, 2, 1 and 1 bytes, or the entry found by number
    // would not fall on the same bytes as the field's named one.
    for (const auto& [name, pic] : {std::pair<const char*, std::string>{"FIELD-PAINT", "PIC X."},
                                    {"FIELD-COLOR", colorPicture()},
                                    {"FIELD-OPTION", "PIC X."},
                                    {"FIELD-MISC", "PIC X."}}) {
      levelName(out_, f_ + 12, "20", word(ctx_, p_ + name));
      picture(kAttributePicture, pic);
    }
  }

  void namedColors() {
    checkPanel1Offset(ctx_, &Offsets::OFFSET_1_COLOR_NAMES);
    emptyComment();
    commentLines(ctx_, {kBoxLine, ": Named Colors: (Do NOT change these).",
                        ":  These serve as sources for MOVE", ":  statements. You define these color",
                        ":  combinations in the panel editor", ":  and use them at runtime to change",
                        ":  the colors of controls. EXAMPLE:", ":  MOVE panel-CREDIT-COLOR TO"});
    out_.comment("CUSTOMER-BALANCE-C.", 42);
    out_.write();
    commentLines(ctx_, {kBoxLine});
    group(f_ + 8, "10", p_ + "NAMED-COLORS");
    // Two zero bytes are colour 0, the default in the legend of the attributes. The item is
    // written before the user's colours, even if that list is empty.
    data(f_ + 10, "15", p_ + "RESTORE-DEFAULT-COLOR", 2);
    picture(51, "PIC XX VALUE X'0000'.");
    for (int i : ctx_.panel.namedColors) {
      // The list holds indexes from 0, unlike the status-bar cells, which are numbered from 1.
      const NamedColorEntry& e = r_.colors.ENTRIES[i];
      data(f_ + 10, "15", p_ + std::string(trimmed(e.NAME)), 2);
      atOrAfter(out_, 51, "PIC XX VALUE ");
      // The code is binary and may hold bytes that can't stand in a quoted literal, so it is
      // written as hexadecimal.
      const auto code = namedColourCode(e);
      atOrAfter(out_, 64, "X'" + CRHEXIFY(std::span(code)) + "'.");
      out_.write();
    }
  }

  // A switch takes 2 bytes whichever kind it is, which keeps the following switches at their
  // offsets.
  void switchPair(const SwitchPlan& s) {
    const model::MenuElement& m = element(r_.menus, s.element);
    const std::string n = switchName(m, s.element);
    const auto condition = [&](const std::string& suffix, const char* value) {
      levelName(out_, f_ + 12, "88", word(ctx_, p_ + n + suffix));
      picture(kAttributePicture, value);
    };
    data(f_ + 10, "15", p_ + "DIS-" + n, 1);
    picture(kAttributePicture, "PIC X.");
    condition("-DISABLED", "VALUE 'Y'.");
    condition("-ENABLED", "VALUE ' '.");
    if (s.pushButton) {
      condition("-FOCUSED", "VALUE 'F'.");
      // A push button has no check mark; its second byte is kept as FILLER.
      itemOffset(ctx_, ctx_.counters.panel1, 1);
      out_.at(f_ + 10, "15  FILLER");
      picture(kAttributePicture, "PIC X.");
      return;
    }
    data(f_ + 10, "15", p_ + "CHK-" + n, 1);
    picture(kAttributePicture, "PIC X.");
    condition("-CHKED", "VALUE 'Y'.");
    condition("-UNCHK", "VALUE ' '.");
  }

  void menuSwitches() {
    checkPanel1Offset(ctx_, &Offsets::OFFSET_1_MENU_SWITCHES);
    emptyComment();
    commentBox(ctx_, {": Menu Item Switches:", ":  Used to control pull-down menus,",
                      ":  context-menues and buttons"});
    // The VALUE on the group sets the switches to blank, that is enabled and unchecked. COBOL
    // allows no VALUE on items below such a group, so the switches carry none; their condition
    // names may.
    levelName(out_, f_ + 8, "10", word(ctx_, p_ + "MENU-SWITCHES") + " VALUE SPACE.");
    out_.write();
    for (const SwitchPlan& s : ctx_.panel.switches) switchPair(s);
  }

  void statusCells() {
    checkPanel1Offset(ctx_, &Offsets::OFFSET_1_STATUSBAR_DEF);
    emptyComment();
    commentBox(ctx_, {": Status-bar Cells:", ":  Move data to these fields to load",
                      ":  the corresponding user-managed", ":  status-bar cell."});
    levelName(out_, f_ + 8, "10", word(ctx_, p_ + "SB-CELLS") + "      VALUE SPACE.");
    out_.write();
    for (int k : ctx_.panel.statusCells) {
      // Cells are numbered from 1 and the header's array from 0.
      const int size = r_.header.STATUS_BAR_CELLS[k - 1].CELL_SIZE;
      // Numbers below 10 get a leading zero: SB-CELL-03, SB-CELL-12.
      data(f_ + 10, "15", p_ + "SB-CELL-" + (k < 10 ? "0" : "") + number(k), size);
      atOrAfter(out_, 55, "PIC X(");
      atOrAfter(out_, 61, number(size) + ").");
      out_.write();
    }
  }

  void timeouts() {
    checkPanel1Offset(ctx_, &Offsets::OFFSET_1_TIMEOUTS);
    emptyComment();
    commentBox(ctx_,
               {": Timeouts:", ":  You may change duration and type", ":  prior to any display of panel."});
    data(f_ + 8, "10", p_ + "TIMEOUT-TYPE", 1);
    atOrAfter(out_, 55, "PIC X VALUE ");
    // "PIC X VALUE " has 12 characters, so after column 55 the value stands at 67.
    placeAt(out_, 67, timeoutType() + ".", kContinuation);
    out_.write();
    const auto condition = [&](std::initializer_list<std::string_view> comments, const char* name,
                               const char* value) {
      commentLines(ctx_, comments);
      levelName(out_, f_ + 10, "88", word(ctx_, p_ + name));
      picture(kAttributePicture, value);
    };
    condition({":  Turns off timeouts."}, "TIMEOUT-OFF", "VALUE LOW-VALUE.");
    condition({":  Timeout if no mouse/keyboard input"}, "TIMEOUT-USERINACTIVE", "VALUE '1'.");
    condition({":  Timeout after each display call"}, "TIMEOUT-DISPLAY", "VALUE '2'.");
    condition({":  Timeout starts on initial display", ":  and is not reset by hot returns."},
              "TIMEOUT-1ST-DISPLAY", "VALUE '3'.");
    commentLines(ctx_, {":  Number of seconds until timeout."});
    // PIC 9(5) without COMP is stored as digits, one byte each, hence 5 bytes.
    data(f_ + 8, "10", p_ + "TIMEOUT-SECONDS", 5);
    atOrAfter(out_, 55, "PIC 9(5) VALUE ");
    // Text that yields no number is written as 0 seconds, so that the VALUE clause stays valid.
    const auto seconds = digitsValue(textOf(r_.header.TIMEOUT_SECONDS));
    placeAt(out_, 70, number(seconds ? *seconds : 0) + ".", kContinuation);
    out_.write();
    commentLines(ctx_, {kBoxLine});
  }

  // LOW-VALUE for X'00', which no literal can hold; a quoted character where one can stand.
  std::string timeoutType() const {
    // Unsigned, so that a byte such as 0xE9 compares as greater than 0x7E and not as negative.
    const auto type = static_cast<unsigned char>(r_.header.TIMEOUT_TYPE);
    if (type == 0) return "LOW-VALUE";
    // A quote would end the literal early, so it becomes X'27'; an ordinary '1' stays quoted.
    if (type < 0x20 || type > 0x7E || type == '\'') return "X'" + CRHEXIFY(std::span(&type, 1)) + "'";
    return "'" + std::string(1, static_cast<char>(type)) + "'";
  }

  CopybookContext& ctx_;
  LineWriter& out_;
  int f_;
  // Put before the names of the panel's own items; names made from fields and arrays go without
  // it.
  std::string p_;
  SaveRecords& r_;
  const PanelDefinitionHeader& h_;
  // Its positions refer to ctx_.panel.fields.
  ArrayPlan arrays_;
};

}  // namespace

// On entry counters.panel1 must stand at the start of the variable portion, which the first check
// compares; on return it stands after the last part written.
void writePanel1Variable(CopybookContext& ctx) {
  VariablePortion(ctx).write();
}

}  // namespace qv::generator
