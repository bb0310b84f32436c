// The panel-4 area, the application's data: a main panel's global block, then one item per data
// field in field order with its PICTURE and VALUE, the fields of an array declared once under
// their OCCURS levels; a panel with neither gets the one-byte filler the call needs.
#include <algorithm>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/generator/array_plan.h"
#include "editor/generator/copybook_parts.h"
#include "editor/generator/hex_items.h"
#include "editor/generator/literal_text.h"
#include "editor/model/control_types.h"

namespace qv::generator {
namespace {

using namespace qv::model;

// A wrapped item restarts in this column, and valueLines measures from it how much room a literal
// has, so both uses depend on the same number.
constexpr int kContinuation = 47;
// Thirty characters is the longest name COBOL allows. Padding to this width lines up the PIC
// clauses, and the cut lengths passed to cutName below are chosen so that name and suffix together
// stay within it.
constexpr std::size_t kNameWidth = 30;
constexpr int kTypeCheckBox = 2;

// Only the value is upper-cased, so the words passed in must already be in upper case or they will
// not match.
bool oneOf(std::string_view value, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), upperCase(value)) != words.end();
}

// A COBOL numeric literal: a sign, digits with at most one inner point, at most 18 digits.
bool numericLiteral(std::string_view v) {
  if (!v.empty() && (v[0] == '+' || v[0] == '-')) v.remove_prefix(1);
  // A lone sign leaves nothing and is refused. A trailing point is refused too, because COBOL
  // would read it as the end of the sentence: "5." fails while ".5" and "-12.50" pass.
  if (v.empty() || v.back() == '.') return false;
  int digits = 0, points = 0;
  for (char c : v) {
    if (c == '.')
      ++points;
    else if (c >= '0' && c <= '9')
      ++digits;
    else
      return false;
  }
  return digits > 0 && digits <= 18 && points <= 1;
}

// Holds references into the context for the length of one call. The array plan is made once, in
// the constructor, from the panel's field list; fieldForm then looks it up by position in that
// same list, so the list must not change in between.
class DataArea {
 public:
  explicit DataArea(CopybookContext& ctx)
      : ctx_(ctx),
        out_(ctx.out),
        f_(ctx.out.f()),
        p_(ctx.settings.prefix),
        r_(ctx.records),
        arrays_(planArrays(ctx.records, ctx.panel)) {}

  void write() {
    const std::vector<int>& fields = ctx_.panel.fields;
    const bool main = ctx_.panel.mainPanel();
    // The linkage still needs an item to address, so one PIC X is declared. panel4Length in the
    // layout counts the same case as 1 byte, and the two must agree.
    if (fields.empty() && !main) {
      out_.blankLinesBefore(1);
      out_.comment(" : No fields, but required in call.");
      out_.write();
      writeAreaLevel(ctx_, '4');
      filler(f_ + 6, "05", "", "PIC X.");
      return;
    }
    if (main) {
      globalBlock();
    } else {
      out_.blankLinesBefore(2);
      writeAreaLevel(ctx_, '4');
    }
    // A main panel's fields follow its global block, where their data positions put them.
    if (!fields.empty()) fieldForm();
  }

 private:
  void filler(int column, std::string_view level, std::string_view blanks, std::string_view text) {
    out_.at(column, level);
    out_.next("FILLER", 2);
    // Only the length of `blanks` counts, not its content. An empty one stands for 25 blanks,
    // which puts the text in the usual column behind FILLER.
    out_.next(std::string(blanks.empty() ? 25 : blanks.size(), ' ') + std::string(text));
    out_.write();
  }
  void box(std::string_view text) {
    out_.at(f_ + 1, "* ------------------------");
    out_.next(text);
    out_.write();
  }
  // [level] P and the name, `gap` blanks, then the rest one blank apart, wrapping to `continuation`.
  void line(int column, std::string_view level, const std::string& name, int gap,
            std::initializer_list<std::string_view> rest, int continuation = kContinuation) {
    out_.at(column, level);
    out_.next(name, 2);
    // The wide gap applies to the first item only; it is reset to one blank inside the loop.
    int g = gap;
    for (std::string_view item : rest) {
      out_.wrapNext(item, g, continuation);
      g = 1;
    }
    out_.write();
  }
  std::string named(std::string_view name) {
    // The prefix and the trimmed name go through word without their padding; the trailing blanks
    // are put back afterwards, so callers can align columns by padding the name they pass.
    return word(ctx_, p_ + std::string(trimmed(name))) + std::string(name.substr(trimmed(name).size()));
  }

  // The value of a text item of the block: LOW-VALUES for a field that holds no text, a literal
  // for printable text padded with blanks, else the field's bytes in hexadecimal.
  void keyValue(int column, const std::string& head, std::string_view field, int continuation) {
    const std::string_view text = trimmed(field);
    // The test runs over the whole field, padding included, while the literal below is built from
    // the trimmed text.
    const bool printable = plainText(field);
    out_.at(column, "05");
    out_.next(head, 2);
    out_.next("VALUE", 1);
    // This has to be asked before the printable case, since an empty field must become LOW-VALUES
    // and not an empty literal, which COBOL does not take as a plain VALUE.
    if (!holdsText(field)) {
      out_.wrapNext("LOW-VALUES.", 1, continuation);
      out_.write();
    } else if (printable) {
      const std::string literal = CRQUOTER(text) + ".";
      // The literal already includes its closing period. An item that starts in column
      // `continuation` and ends on the margin covers kRightMargin - continuation + 1 columns,
      // hence the + 1.
      if (static_cast<int>(literal.size()) <= kRightMargin - continuation + 1) {
        out_.wrapNext(literal, 1, continuation);
        out_.write();
      } else {
        writeLiteralLines(out_, text, ctx_.settings.style, LiteralLines{f_ + 9, 160, "."});
      }
    } else {
      // The full field is written here, not the trimmed text, so that every byte keeps its
      // position.
      writeHexValue(out_, ctx_.settings.style,
                    std::span(reinterpret_cast<const std::uint8_t*>(field.data()), field.size()),
                    kImageHexLines);
    }
  }

  // The order and sizes of these items are a storage layout. The PICTUREs add up to 388 bytes: 4 +
  // 1 + 50 + 30 for the first items, 5 for the version, 124 for the help group, 56 for the
  // connection group and 118 of filler. panel4Length counts the block as sizeof(MainPanelGlobals),
  // so a change to an item here has to be matched in that structure. Level 88 lines take no
  // storage.
  void globalBlock() {
    const PanelHeaderRecord& h = r_.header;
    out_.blankLinesBefore(1);
    writeAreaLevel(ctx_, '4');
    box(": Instance handle assigned to  ");
    commentLines(ctx_, {": your application by Windows. ", ": Provided for information only. "});
    line(f_ + 6, "05", named("HINSTANCE"), 15, {"PIC X(4)."});
    box(": Specifies whether multiple instances");
    commentLines(ctx_, {": of your application may be run  ", ": concurrently.  If not, an      ",
                        ": attempt to launch a second copy ", ": will activate the first instance."});
    // The switch byte itself has no name; programs reach it through the two condition names that
    // follow, which must stay directly behind it.
    filler(f_ + 6, "05", "", "PIC X VALUE 'N'.");
    line(f_ + 8, "88", named("MULTIPLE-INSTANCE-YES"), 1, {"VALUE 'Y'."});
    line(f_ + 8, "88", named("MULTIPLE-INSTANCE-NO"), 2, {"VALUE 'N'."});
    box(": Registry keys GUI Quorvel uses ");
    commentLines(ctx_, {": if storing data in the registry. "});
    keyValue(f_ + 6, named("COMPANY-NAME-KEY       ") + " PIC X(50)", textOf(h.PHR_COMPANY_KEY), 20);
    keyValue(f_ + 6, named("APPLICATION-NAME-KEY   ") + " PIC X(30)", textOf(h.PHR_APPLICATION_KEY), 20);
    box(": GUI Quorvel version information");
    line(f_ + 6, "05", named("RUNTIME-VERSION") + ".", 0, {});
    line(f_ + 8, "10", named("RUNTIME-VERSION-MAJOR  "), 1, {"PIC 9 VALUE ZERO."});
    line(f_ + 8, "10", named("RUNTIME-VERSION-MINOR  "), 1, {"PIC 9 VALUE ZERO."});
    line(f_ + 8, "10", named("RUNTIME-VERSION-LEVEL  "), 1, {"PIC 9(3) VALUE ZERO."});
    out_.blankLinesBefore(1);
    box(": Help Subsystem type to use      ");
    line(f_ + 6, "05", named("HELP-SUBSYSTEM") + ".", 0, {});
    helpType(textOf(h.PHR_HELP_STYLE));
    int width = 23;
    // These conditions belong to the type item helpType has just written, so nothing but comments
    // may come between. VALUE SPACE matches what helpType writes when no help is chosen.
    for (const auto& [name, value] : {std::pair{"HELP-NOT-USED", "VALUE SPACE."},
                                      {"HELP-HTMLHELP-GENNED", "VALUE 'CHM'."},
                                      {"HELP-HTMLHELP-GUSTOM", "VALUE 'CHC'."},
                                      {"HELP-WINHELP", "VALUE 'HLP'."},
                                      {"HELP-QUORVEL-HTML", "VALUE 'HTM'."},
                                      {"HELP-INTERNET-HTML", "VALUE 'URL'."}}) {
      line(f_ + 10, "88", named(padded(name, static_cast<std::size_t>(width))), 1, {value});
      width = 21;
    }
    out_.blankLinesBefore(1);
    box(": Location/URL of help files   ");
    commentLines(ctx_, {": Examples http://www.example.com/help/", ":          C:\\HELPDOCS\\           "});
    helpRoot(textOf(h.PHR_HELP_LOCATION));
    commentLines(ctx_, {": If this is set (it is the default)", ": help subsystem will expect to find",
                        ": help in the HELP subdirectory within", ": the directory from which the program",
                        ": was loaded.  "});
    // This condition belongs to the HELP-ROOT item and is true when helpRoot wrote LOW-VALUES,
    // that is, when the model holds no location.
    line(f_ + 10, "88", named("DEFAULT-HELP-ROOT "), 1, {"VALUE LOW-VALUES."});
    box(": These fields will be returned if");
    commentLines(ctx_, {": the application is running under ", ": the Client Server Layer.         "});
    line(f_ + 6, "05", named("CONNECTION-INFO") + ".", 0, {});
    line(f_ + 8, "10", named("CLIENT-IP        "), 1, {"PIC X(15) VALUE LOW-VALUES."});
    line(f_ + 8, "10", named("CLIENT-PORT      "), 1, {"PIC 9(5)  VALUE ZERO."});
    line(f_ + 8, "10", named("CLIENT-USER-ID   "), 1, {"PIC X(20) VALUE LOW-VALUES."});
    // Sixteen blanks replace the default 25 so that this PICTURE stays in line with the named
    // items above it.
    filler(f_ + 8, "10", std::string(16, ' '), "PIC X(16) VALUE LOW-VALUES.");
    out_.at(f_ + 6, "05  FILLER               ");
    out_.next("PIC X(118) VALUE LOW-VALUES.", 1);
    out_.write();
  }

  void helpType(std::string_view type) {
    const std::string head = named("HELP-SUBSYSTEM-TYPE ") + " PIC XXX VALUE ";
    out_.at(f_ + 8, "10");
    out_.next(head, 2);
    // The length 3 is given explicitly because a view built from the bare literal would end at its
    // first null and be empty. Nulls, blanks and a field without text all lead to SPACE.
    const bool none = type == std::string_view("\0\0\0", 3) || type == "   " || !holdsText(type);
    if (none) {
      out_.next("SPACE.");
    } else if (std::all_of(type.begin(), type.end(), [](char c) { return c >= 0x20 && c <= 0x7E; })) {
      out_.next(CRQUOTER(type) + ".");
    } else {
      // A type with a byte outside the printable range keeps its exact bytes as a hexadecimal
      // literal.
      out_.next("X'" + CRHEXIFY(type) + "'.");
    }
    out_.write();
  }

  // The whole location, continued over lines where it is longer than one line holds.
  void helpRoot(std::string_view location) {
    const std::string head = named("HELP-ROOT       ") + "PIC X(121) VALUE ";
    const std::string_view text = trimmed(location);
    out_.at(f_ + 8, "10");
    out_.next(head, 2);
    const bool printable = plainText(location);
    if (!holdsText(location)) {
      out_.next("LOW-VALUES.");
      out_.write();
    } else if (!printable) {
      writeHexValue(out_, ctx_.settings.style,
                    std::span(reinterpret_cast<const std::uint8_t*>(location.data()), location.size()),
                    kImageHexLines);
    } else if (const std::string literal = CRQUOTER(text) + ".";
               static_cast<int>(literal.size()) <= kRightMargin - 14 + 1) {
      // A literal that does not fit behind the head moves as a whole to column 14; the length test
      // above was made for a line starting there.
      out_.wrapNext(literal, 0, 14);
      out_.write();
    } else {
      writeLiteralLines(out_, text, ctx_.settings.style, LiteralLines{f_ + 9, 160, "."});
    }
  }

  void fieldForm() {
    if (ctx_.panel.mainPanel()) out_.blankLinesBefore(1);
    commentLines(ctx_, {kBoxLine});
    box(": The panel-4 area is YOUR data fields.");
    out_.comment("Please Note  ", 20);
    out_.at(kCommentColumn, ":  -Do not change size and location!   ");
    out_.write();
    commentLines(ctx_, {":  -Do not change PICTURE clauses!", ":  -You MAY change field names and   ",
                        ":   VALUE clauses using a text editor.  ", kBoxLine});
    const std::vector<int>& fields = ctx_.panel.fields;
    for (std::size_t k = 0; k < fields.size(); ++k) {
      // The plan is asked at each position outside a group. No group starting here means an
      // ordinary field, declared at level 05.
      const ArrayGroup* g = arrays_.startingAt(k);
      if (g == nullptr) {
        field(fields[k], "05", f_ + 6);
        continue;
      }
      arrayGroup(*g);
      // With an outer dimension the OCCURS items use levels 10 and 15, so the fields need 20; with
      // a single dimension level 10 is the only OCCURS and 15 is enough.
      const bool deep = g->outer > 1;
      // All members of the group are visited, but only the first occurrence is declared. With a
      // count of 12 and 2 subitems, members 0 and 1 are written and members 2 to 11 only lose
      // their value.
      for (std::size_t i = 0; i < g->count; ++i) {
        // Array fields never carry a VALUE: the occurrences share one declaration.
        ControlRecord& c = control(r_.controls, fields[g->first + i]);
        // This changes the model record itself, not a copy, and must come before the call of
        // field, which reads the value from the same record.
        setText(c.CTL_VALUE, "");
        if (i < static_cast<std::size_t>(g->subitems))
          field(fields[g->first + i], deep ? "20" : "15", deep ? f_ + 12 : f_ + 10);
      }
      // The loop's own increment adds the last step: a group of 12 starting at 3 sets k to 14, and
      // the next field looked at is 15.
      k += g->count - 1;
    }
  }

  void occursLine(const ArrayGroup& g, std::string_view level, int column, std::string_view suffix, int count,
                  std::string_view index) {
    out_.at(column, level);
    out_.next(word(ctx_, g.name + std::string(suffix)), 2);
    out_.wrapNext("OCCURS", 1, kContinuation);
    out_.wrapNext(number(count), 1, kContinuation);
    // No period is written here, because INDEXED BY on the next line still belongs to the same
    // entry and closes it.
    out_.write();
    out_.at(f_ + 22, "INDEXED BY");
    out_.next(word(ctx_, g.name + std::string(index)) + ".", 1);
    out_.write();
  }

  void arrayGroup(const ArrayGroup& g) {
    out_.at(f_ + 6, "05");
    out_.next(word(ctx_, g.name) + ".", 2);
    out_.write();
    // Order 0 takes the first choice, 1 the second and anything larger the third. The outer call
    // lists row before column and the inner call the reverse, so one order value always names the
    // two dimensions differently.
    const auto pick = [&](std::initializer_list<const char*> choices) {
      return *(choices.begin() + (g.order <= 1 ? g.order : 2));
    };
    if (g.outer > 1)
      occursLine(g, "10", f_ + 8, pick({"-ROW", "-COL", "-UNK"}), g.outer,
                 pick({"-ROWFX", "-COLFX", "-UNKAX"}));
    // A dimension of one gets no OCCURS at all. When only the inner one exists it moves up to
    // level 10, the place the outer one would have had.
    if (g.inner > 1)
      occursLine(g, g.outer > 1 ? "15" : "10", g.outer > 1 ? f_ + 10 : f_ + 8, pick({"-COL", "-ROW", "-UNK"}),
                 g.inner, pick({"-COLFX", "-ROWFX", "-UNFAX"}));
  }

  void field(int n, std::string_view level, int column) {
    ControlRecord& c = control(r_.controls, n);
    const ControlTypeCapabilities caps = capabilitiesOf(c.P2_C_CONTROL_TYPE);
    const std::string name = dataName(c);
    if (name != "FILLER") word(ctx_, name);
    // A control whose data is one digit becomes a switch with condition names, and its model value
    // is not used; the others get their PICTURE and VALUE.
    if (hasOneDigitData(caps))
      switchLines(c, level, column, name);
    else
      valueLines(c, caps, level, column, name);
    // Page numbers count from 1, so on a sheet with 3 pages both 0 and 4 are reported, after the
    // field's own lines.
    const int pages = ctx_.panel.header.P2_PAGE_COUNT;
    if (ctx_.panel.header.P2_TYPE == PanelType::kPropertySheet &&
        (c.P2_C_PSPAGEID < 1 || c.P2_C_PSPAGEID > pages))
      writeInvalidPageError(ctx_);
  }

  void switchLines(const ControlRecord& c, std::string_view level, int column, const std::string& name) {
    out_.blankLinesBefore(1);
    out_.at(column, level);
    out_.next(padded(name, kNameWidth), 2);
    out_.next("PIC 9 VALUE 0.", 1);
    out_.write();
    const auto condition = [&](std::string_view suffix, int gap, std::string_view value) {
      out_.at(column + 4, "88");
      // Cutting the name to 26 characters leaves room for the longest suffix, four characters,
      // within the 30 allowed.
      out_.next(word(ctx_, cutName(name, 26, suffix)), 1);
      out_.next(value, gap);
      out_.write();
    };
    // Both bits of the mask must be set; a style with only one of them gets no third state.
    if (c.P2_C_CONTROL_TYPE == kTypeCheckBox && (c.P2_C_STYLE & 6) == 6) condition("-IND", 1, "VALUE 2.");
    condition("-ON", 2, "VALUE 1.");
    condition("-OFF", 1, "VALUE 0.");
  }

  void valueLines(const ControlRecord& c, const ControlTypeCapabilities& caps, std::string_view level,
                  int column, const std::string& name) {
    const std::string_view text(c.CTL_VALUE, sizeof c.CTL_VALUE);
    // Becomes one past the last byte above a blank, and is at least 1. The cast to unsigned keeps
    // bytes from 0x80 up counting as text where char is signed.
    std::size_t length = 1;
    for (std::size_t i = 0; i < text.size(); ++i)
      if (static_cast<unsigned char>(text[i]) > 0x20) length = i + 1;
    // A model that lost its PICTURE still has the field's length, which the image gives it.
    std::string picture(trimmed(c.CTL_PICTURE));
    // At least 1 is used because X(0) is not a valid PICTURE; a data length of 12 gives X(12).
    if (picture.empty()) picture = "X(" + std::to_string(std::max<int>(c.P2_C_DATA_LENGTH, 1)) + ")";
    const bool numeric = !picture.empty() && (picture[0] == 'S' || picture[0] == '9' || picture[0] == 'V');
    const bool figurative =
        oneOf(trimmed(text), {"ZERO", "ZEROS", "ZEROES", "SPACE", "SPACES", "LOW-VALUE", "LOW-VALUES"});
    // S and V take a character in the written value but none in the counted length. For S9(3)V99
    // with 5 bytes of data, "-123.45" has 7 characters, less 2 letters makes 5, and nothing is
    // cut. Figurative constants fill any length and skip the test.
    if (!figurative && hasDataItem(caps)) {
      const auto letters = std::count_if(c.CTL_PICTURE, c.CTL_PICTURE + sizeof c.CTL_PICTURE,
                                         [](char ch) { return ch == 'V' || ch == 'S'; });
      if (static_cast<std::int64_t>(length) - letters > c.P2_C_DATA_LENGTH) {
        writeValueCutWarning(ctx_);
        length = c.P2_C_DATA_LENGTH;
      }
    }
    std::string value = holdsText(text) ? std::string(text.substr(0, length)) : std::string();
    // The whole word is taken again from the text, since it must not depend on the length worked
    // out above.
    if (figurative) value = upperCase(trimmed(text));
    // A numeric PICTURE takes a number or ZERO; anything else would not compile.
    if (!value.empty() && numeric &&
        (figurative ? !oneOf(value, {"ZERO", "ZEROS", "ZEROES"}) : !numericLiteral(trimmed(value)))) {
      writeValueLeftOutWarning(ctx_);
      value.clear();
    }
    if (value.size() > 23 && !figurative) out_.blankLinesBefore(1);
    out_.at(column, level);
    out_.next(padded(name, kNameWidth), 2);
    out_.next("PIC", 1);
    out_.wrapNext(picture, 1, kContinuation);
    if (value.empty()) {
      out_.next(".");
      out_.write();
    } else {
      out_.wrapNext("VALUE", 1, kContinuation);
      // Numbers and figurative constants must stand without quotes; a quoted ZERO would be four
      // letters of text.
      const std::string literal = numeric || figurative ? value : CRQUOTER(value);
      const int room = kRightMargin - kContinuation + 1;
      if (value.size() <= 23 && static_cast<int>(literal.size()) + 1 <= room) {
        out_.wrapNext(literal + ".", 1, kContinuation);
        out_.write();
      } else if (value.size() <= 50 && static_cast<int>(literal.size()) + 1 <= kRightMargin - 12 + 1) {
        out_.write();
        // Starting at the margin less the literal's length puts the closing period exactly on the
        // margin. The condition above keeps that start at column 12 or later, where COBOL expects
        // the text of an entry.
        out_.at(kRightMargin - static_cast<int>(literal.size()), literal + ".");
        out_.write();
      } else {
        writeLiteralLines(out_, value, ctx_.settings.style, LiteralLines{f_ + 11, 50, "."});
      }
    }
    const int type = c.P2_C_CONTROL_TYPE;
    if ((type == kTypeListBox || type == kTypeListView) && hasListData(caps)) {
      out_.at(column + 2, "88");
      // The suffix has 14 characters, so the name is cut to 16 to stay within 30.
      out_.next(word(ctx_, cutName(name, 16, "-NONE-SELECTED")), 2);
      out_.next("VALUE ZERO.", 3);
      out_.write();
    }
  }

  CopybookContext& ctx_;
  LineWriter& out_;
  // Base column: the items are placed relative to it, level 05 at six columns to its right and
  // deeper levels further in.
  int f_;
  std::string p_;
  SaveRecords& r_;
  ArrayPlan arrays_;
};

}  // namespace

// Besides writing the area, this clears the VALUE of array fields in the context's records, so
// later readers of those records see them empty.
void writePanel4Area(CopybookContext& ctx) {
  DataArea(ctx).write();
}

}  // namespace qv::generator
