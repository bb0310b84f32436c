// The panel-3 area: for each list control in field order its description, the -MAX word, the
// selection flags or a list view's command and return fields, and the table of its entries with
// the list data the model holds as initial values. A panel without lists gets the filler the call
// still needs; a main panel always begins with its four sign items.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/generator/copybook_parts.h"
#include "editor/generator/hex_items.h"
#include "editor/model/control_types.h"
#include "editor/model/list_data.h"
#include "editor/model/list_segments.h"
#include "editor/model/picture_builder.h"

namespace qv::generator {
namespace {

using namespace qv::model;

constexpr int kContinuation = 47;
constexpr std::size_t kRunItem = 44;
constexpr std::size_t kPieceLimit = 32767;
constexpr HexLines kRunHexLines{22, 17, 23, 25, 23, 25};

// The bytes a PICTURE of display characters takes; nothing for one that cannot be measured so.
std::optional<int> pictureSize(std::string_view picture) {
  int size = 0;
  for (std::size_t i = 0; i < picture.size(); ++i) {
    const char c = picture[i];
    int each = 1;
    if (c == 'S' || c == 'V' || c == 'P') {
      each = 0;
    } else if ((c == 'C' && i + 1 < picture.size() && picture[i + 1] == 'R') ||
               (c == 'D' && i + 1 < picture.size() && picture[i + 1] == 'B')) {
      each = 2;
      ++i;
    } else if (std::string_view("AX9Z*B0/,.+-$").find(c) == std::string_view::npos) {
      return std::nullopt;
    }
    int repeat = 1;
    if (i + 1 < picture.size() && picture[i + 1] == '(') {
      const std::size_t close = picture.find(')', i + 2);
      const auto digits =
          close == std::string_view::npos ? std::nullopt : digitsValue(picture.substr(i + 2, close - i - 2));
      if (!digits || *digits > 32767) return std::nullopt;
      repeat = static_cast<int>(*digits);
      i = close;
    }
    size += each * repeat;
  }
  return size;
}

// An element's PICTURE as the builder makes it from copies of its length and description, or X and
// its length where the description has none.
std::string entryPicture(int length, const FieldDescription& description) {
  std::int16_t n = static_cast<std::int16_t>(length);
  FieldDescription copy = description;
  std::string p = model::elementPicture(n, copy);
  return p.empty() ? "X(" + number(length) + ")" : p;
}

enum class RunKind { Zero, Text, Hex };

RunKind kindOf(std::uint8_t b) {
  if (b == 0) return RunKind::Zero;
  if (b >= 0x20 && b <= 0x7E && b != '\'' && b != '"') return RunKind::Text;
  return RunKind::Hex;
}

struct TypeTexts {
  int type;
  std::string_view word;   // in the description
  std::string_view group;  // suffix of the control's 05 group
};

constexpr TypeTexts kTypeTexts[] = {
    {kTypeListBox, " Listbox", "-LISTBOX"},
    {kTypeComboBox, " Combobox", "-COMBOBOX"},
    {kTypeListView, " Listview", "-LISTVIEW"},
    {kTypeTreeView, " Treeview", "-TREEVIEW"},
    {kTypeValidatedEdit, " Validated Edit", "-VALIDATE"},
};

const TypeTexts& textsOf(int type) {
  for (const TypeTexts& t : kTypeTexts)
    if (t.type == type) return t;
  return kTypeTexts[0];  // any other list type reads as a list box
}

class ListArea {
 public:
  explicit ListArea(CopybookContext& ctx) : ctx_(ctx), out_(ctx.out), f_(ctx.out.f()), r_(ctx.records) {}

  void write() {
    const bool main = ctx_.panel.mainPanel();
    if (ctx_.panel.lists.empty()) {
      out_.blankLinesBefore(1);
      if (main) {
        signNote();
        writeAreaLevel(ctx_, '3');
        signItems();
      } else {
        out_.comment(" : Unused but still required in call.  *");
        out_.write();
        writeAreaLevel(ctx_, '3');
        out_.at(f_ + 6, "05  FILLER");
        out_.at(kContinuation, "PIC X.");
        out_.write();
      }
      return;
    }
    out_.blankLinesBefore(2);
    writeAreaLevel(ctx_, '3');
    if (main) {
      // The runtime finds a main panel's lists behind its sign characters.
      signNote();
      signItems();
    }
    heading();
    for (const ListPlan& l : ctx_.panel.lists) list(l);
  }

 private:
  void signNote() {
    out_.comment(": DO NOT MODIFY this section.  ");
    out_.at(kRightMargin, "*");
    out_.write();
  }
  void signItems() {
    for (const char* value :
         {"PIC S99 VALUE -10.", "PIC S9  VALUE -9.", "PIC S99 VALUE +10.", "PIC S9  VALUE +9."}) {
      out_.at(f_ + 6, "05  FILLER");
      out_.at(kContinuation, value);
      out_.write();
    }
  }

  void starred(std::string_view text, int column = kCommentColumn) {
    out_.comment(text, column);
    out_.at(kRightMargin, "*");
    out_.write();
  }

  void heading() {
    commentLines(ctx_, {kBoxLine});
    out_.at(f_ + 1, "* ------------------------");
    out_.next(": The panel-3 area contains values ");
    out_.at(kRightMargin, "*");
    out_.write();
    for (std::string_view line :
         {": for listboxes, comboboxes, etc.    ", ": You may modify these in your       ",
          ": program.  If you set an entry to   ", ": all LOW-VALUE or SPACE, it will    ",
          ": not be displayed.                  "})
      starred(line);
    out_.comment(" Do Not Edit  ", 19);
    out_.at(kCommentColumn, ": Make changes to names and number   ");
    out_.at(kRightMargin, "*");
    out_.write();
    starred(": of entries using the panel editor. ");
    commentLines(ctx_, {kBoxLine});
  }

  // The level, the checked name `levelGap` blanks after it, and the other items one blank apart
  // (the first `gap` blanks after the name), each wrapping whole to the continuation column.
  void item(int column, std::string_view level, const std::string& name,
            std::initializer_list<std::string_view> rest, int gap = 1, int continuation = kContinuation,
            int levelGap = 2) {
    out_.at(column, level);
    // A group's name carries its period; the word is the name without it.
    const bool group = !name.empty() && name.back() == '.';
    out_.next(word(ctx_, group ? name.substr(0, name.size() - 1) : name) + (group ? "." : ""), levelGap);
    int g = gap;
    for (std::string_view text : rest) {
      out_.wrapNext(text, g, continuation);
      g = 1;
    }
    out_.write();
  }
  void comments(std::initializer_list<std::string_view> lines) { commentLines(ctx_, lines); }

  std::string controlName(const ListPlan& l) const {
    return listControlName(control(r_.controls, l.control), l.control);
  }

  void description(const TypeTexts& t, const std::string& n, int type) {
    out_.blankLinesBefore(1);
    out_.comment();
    out_.write();
    comments({kBoxLine});
    out_.comment(": For the");
    out_.at(42, t.word);
    out_.next("Control named", 1);
    out_.write();
    out_.comment(": ");
    out_.at(35, n);
    out_.write();
    if (type == kTypeListView) {
      comments({": this structure is used to pass data ", ": into and recover user selections    ",
                ": from the listview.                  ", ": The listview can hold vastly more   ",
                ": data lines than allocated here      ", ": and will generate Event IDs to      ",
                ": request more data when needed.      "});
    } else {
      comments({": this table contains the list of     ", ": choices that will be available for  "});
      if (type == kTypeValidatedEdit)
        comments({": Validation of user data entry.      "});
      else
        comments({": selection.                          "});
    }
    comments({kBoxLine});
  }

  void list(const ListPlan& l) {
    const ControlRecord& c = control(r_.controls, l.control);
    const int type = c.P2_C_CONTROL_TYPE;
    ListDefinition d;
    HeapRecords heap{r_.header, r_.controls, r_.definitions, r_.heap};
    if (!storedDefinition(heap, c, capabilitiesOf(type).EDITOR_BLOCK_LENGTH, d)) std::memset(&d, 0, sizeof d);
    const std::string n = controlName(l);
    const TypeTexts& t = textsOf(type);
    description(t, n, type);
    out_.at(f_ + 6, "05");
    out_.next(word(ctx_, cutName(n, 20, t.group)) + ".", 1);
    out_.write();
    out_.comment(" ");
    out_.write();
    if (type == kTypeListView) {
      listViewFields(l, d, n);
    } else {
      comments({": MAX is the maximum number of        ", ": elements in the table.              "});
      maxItem(l, n);
      selections(l, type, n);
    }
    table(l, type, d, c, n);
  }

  void maxItem(const ListPlan& l, const std::string& n) {
    item(f_ + 8, "10", cutName(n, 26, "-MAX"),
         {"PIC 9(4) COMP-5 VALUE", number(std::max<int>(l.sizes.MAX_ITEMS, 0)) + "."});
  }

  void selections(const ListPlan& l, int type, const std::string& n) {
    const int items = std::max<int>(l.sizes.MAX_ITEMS, 0);
    if (items <= 0) return;  // no flags to declare: X(0) and OCCURS 0 do not compile everywhere
    if (type == kTypeValidatedEdit) {
      out_.at(f_ + 8, "10  FILLER        PIC X(" + number(items) + ")");
      out_.wrapNext("VALUE", 1, kContinuation);
      out_.wrapNext("LOW-VALUE.", 1, kContinuation);
      out_.write();
      return;
    }
    comments({":", ": SELECTORS: Single or Multiple.    ", ": SEL will contain one byte flags     ",
              ": for each entry in the list which you", ": set to 'S' when loading the item.   "});
    item(f_ + 8, "10", cutName(n, 25, "-SELS"), {"VALUE LOW-VALUES."});
    out_.at(f_ + 10, "15");
    out_.next(word(ctx_, cutName(n, 25, "-SEL")), 2);
    out_.wrapNext("OCCURS " + number(items), 1, 44);
    out_.wrapNext("INDEXED", 1, 44);
    out_.wrapNext(word(ctx_, cutName(n, 25, "-SDX")), 1, 44);
    out_.wrapNext("PIC X.", 1, 44);
    out_.write();
    item(f_ + 12, "88", cutName(n, 21, "-SELECTED"), {"VALUE", "'S'."}, 1, kContinuation, 1);
    item(f_ + 12, "88", cutName(n, 23, "-NOTSEL"), {"      VALUE", "LOW-VALUE."}, 1, kContinuation, 1);
  }

  // The key's PICTURE: X and its length.
  static std::string keyPicture(int key) { return "X(" + number(key) + ")"; }

  void listViewFields(const ListPlan& l, const ListDefinition& d, const std::string& n) {
    const ListViewDefinition& v = d.LIST_VIEW;
    const int key = std::max<int>(v.LVEW_KEY_LNGTH, 0);
    const int column1 = v.LVEW_COLUMNS > 0 ? std::max<int>(v.LVEW_COLUMN[0].LVEW_COL_LNGTH, 0) : 0;
    const auto n18 = [&](std::string_view suffix) { return cutName(n, 18, suffix); };
    const auto lowX = [&](const std::string& name, int blanks) {
      item(f_ + 10, "15", name, {"PIC X VALUE LOW-VALUES."}, blanks);
    };
    const auto option = [&](const std::string& name, int blanks, std::string_view value) {
      item(f_ + 12, "88", name, {"VALUE", value}, blanks);
    };
    comments(
        {kBoxLine, ": Fields used to send commands to the", ": listview or change behavior.       ", ":"});
    item(f_ + 8, "10", n18("-COMMANDS") + ".", {});
    comments({": These return low-values after call."});
    lowX(n18("-INIT"), 12);
    comments({": Reset the Listview and Clear Cache "});
    option(n18("-RESET"), 12, "'R'.");
    lowX(n18("-FUTURE1"), 9);
    comments({":", ": These retain the values you set.   "});
    item(f_ + 8, "10", n18("-TOGGLES") + ".", {});
    comments({": Change to other listview styles    "});
    lowX(n18("-VIEW"), 12);
    for (const auto& [suffix, value] : {std::pair{"-ICON", "'1'."},
                                        {"-SMALL-ICON", "'2'."},
                                        {"-LIST", "'3'."},
                                        {"-REPORT", "'4'."},
                                        {"-DEFAULT", "LOW-VALUE."}})
      option(n18(suffix), 7 + 11 - static_cast<int>(std::string_view(suffix).size()), value);
    if (v.LVEW_BEHAVIOR == '\0') {
      comments({": Override Design Caching option.   "});
      lowX(n18("-CACHING"), 8);
      for (const auto& [suffix, value] : {std::pair{"-ACCUMULATE-CACHE", "'A'."},
                                          {"-PRELOAD-CACHE", "'P'."},
                                          {"-DEFAULT-CACHE", "LOW-VALUE."}})
        option(n18(suffix), 4 + 17 - static_cast<int>(std::string_view(suffix).size()), value);
    } else {
      out_.at(f_ + 10, "15  FILLER");
      out_.next("PIC X VALUE LOW-VALUES.", 10);
      out_.write();
    }
    lowX(n18("-FUTURE2"), 9);
    comments({":", ": If you want the listview to scroll ", ": to a specific record, place the    ",
              ": record key in this field.          ", ":  (Always returned as Default).     "});
    if (key > 0) {
      item(f_ + 8, "10", n18("-SCROLL-X"), {"PIC " + keyPicture(key), "VALUE", "HIGH-VALUES."}, 10);
      item(f_ + 10, "88", n18("-SCROLL-DEFAULT"), {"VALUE", "HIGH-VALUES."}, 5);
      out_.at(f_ + 8, "10  FILLER REDEFINES");
      out_.next(word(ctx_, n18("-SCROLL-X")) + ".", 1);
      out_.write();
      item(f_ + 10, "15", n18("-SCROLL-TO-KEY"), {"PIC " + keyPicture(key) + "."}, 3);
    }
    comments({":", ": When requesting the return of     ", ": selected ranges (-DO-RETURN-), set",
              ": this to indicate which selection: ", ":   0=return FIRST selection and clear",
              ":   N=return Nth but do not clear.   ", ": Note: N cannot be greater than  "});
    out_.comment(":       value in ");
    out_.at(50, n.substr(0, std::min<std::size_t>(n.size(), 23)));
    out_.write();
    item(f_ + 8, "10", cutName(n, 17, "-SELECTION-INDEX"), {"PIC 9(9) COMP-5", "VALUE ZERO."}, 3);
    comments({kBoxLine});
    out_.blankLinesBefore(1);
    comments({kBoxLine, ": Fields returned when the listview  ", ": requests data from your program.  ", ":",
              ":  -When a START-AT is returned:", ":   Position to this Percentage along ",
              ":   the keypath and load data to rows."});
    item(f_ + 8, "10", cutName(n, 17, "-START-AT-PERCENT"), {"PIC S9(3)V9(6) COMP-5", "VALUE ZERO."}, 2);
    comments({":", ":  -When a GET-NEXT OR GET-PRIOR ",
              ":   event is returned:           ", ":   Start at this key and read NEXT   ",
              ":   or PRIOR according to the Event ID", ":   Get-NEXT: Load rows from top down ",
              ":   Get-PRIOR: Load rows bottom up.   ", ":   NOTE: you must return the record  ",
              ":   bearing this key in the first or  ", ":   last row for proper positioning.  "});
    // The keys the runtime returns read low-values when it has none to return.
    if (key > 0) item(f_ + 8, "10", n18("-GET-FROM-KEY"), {"PIC " + keyPicture(key), "VALUE LOW-VALUES."}, 5);
    comments({kBoxLine});
    out_.blankLinesBefore(1);
    comments({kBoxLine, ": Other Fields from the Listview     ", ":   (output only)    ", ":",
              ":  -Key of record at top of Listview ", ":   window. (First visible record).   "});
    if (key > 0)
      item(f_ + 8, "10", n18("-TOP-OF-LIST-KEY"), {"PIC " + keyPicture(key), "VALUE LOW-VALUES."}, 2);
    comments({":   (output only)    ", ":  -Keys of records that are Selected. ",
              ":   (Low values if none are selected)."});
    // The group always stands: the column data and the filler below belong to it.
    item(f_ + 8, "10", n18("-SELECTED-KEYS") + ".", {});
    comments({":   Key of the start of the Selection. "});
    if (key > 0)
      item(f_ + 10, "15", cutName(n, 21, "-SEL1-KEY"), {"PIC " + keyPicture(key), "VALUE LOW-VALUES."}, 8);
    comments({":   Key of the end of the Selection. "});
    if (key > 0)
      item(f_ + 10, "15", cutName(n, 21, "-SEL2-KEY"), {"PIC " + keyPicture(key), "VALUE LOW-VALUES."}, 8);
    comments({":", ":  -Column 1 Data of Selected Record", ":   Returned for Event DBLCLICK or    ",
              ":   Event EDITED. Key is in SEL1-KEY."});
    if (column1 > 0)
      item(f_ + 10, "15", cutName(n, 20, "-REC1-COL1"), {"PIC " + keyPicture(column1), "VALUE LOW-VALUES."},
           7);
    item(f_ + 10, "15", cutName(n, 20, "-FILLER"), {"PIC X(8) VALUE LOW-VALUES."}, 10);
    comments({kBoxLine});
    out_.blankLinesBefore(1);
    comments({": Number of Rows in the following     ", ": table. Don't try to change this.    ",
              ": Used only for loop control purposes."});
    maxItem(l, n);
  }

  // The list data of the control's entries: what the model holds for list and combo boxes;
  // list and tree views get none, their table is input only.
  std::vector<std::uint8_t> entries(const ListPlan& l, int type) const {
    const ListSizes& s = l.sizes;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max<std::int32_t>(s.ENTRIES_LENGTH, 0)), 0);
    if (type == kTypeListView || type == kTypeTreeView) return bytes;
    const std::int64_t used = std::clamp<std::int64_t>(r_.header.HEAP_USED, 0, kControlHeapSize);
    const std::int64_t from = std::int64_t{l.heapOffset} + s.HEADER_LENGTH;
    const std::int64_t n = std::min<std::int64_t>(static_cast<std::int64_t>(bytes.size()), used - from);
    if (from >= 0 && n > 0) std::memcpy(bytes.data(), r_.heap.BYTES + from, static_cast<std::size_t>(n));
    return bytes;
  }

  // DAT--o-n: the run's offset in panel-3, from 1, and its length.
  void run(std::int64_t offset, std::span<const std::uint8_t> bytes, RunKind kind) {
    const std::string name = "DAT--" + number(offset) + "-" + number(static_cast<std::int64_t>(bytes.size()));
    const std::string head = "PIC X(" + number(static_cast<std::int64_t>(bytes.size())) + ")";
    if (kind == RunKind::Zero) {
      item(f_ + 10, "15", name, {head, "VALUE LOW-VALUES."}, 1, 20);
      return;
    }
    item(f_ + 10, "15", name, {head, "VALUE"}, 1, kind == RunKind::Hex ? 18 : 20);
    if (kind == RunKind::Hex) {
      writeHexValue(out_, ctx_.settings.style, bytes, kRunHexLines);
      return;
    }
    std::string text(bytes.begin(), bytes.end());
    const std::size_t last = text.find_last_not_of(' ');
    text.resize(last == std::string::npos ? 1 : last + 1);
    const std::string literal = "'" + text + "'.";
    out_.at(kRightMargin - static_cast<int>(literal.size()) + 1, literal);
    out_.write();
  }

  void dataItems(std::int64_t start, const std::vector<std::uint8_t>& bytes) {
    for (std::size_t piece = 0; piece < bytes.size(); piece += kPieceLimit) {
      const std::size_t end = std::min(bytes.size(), piece + kPieceLimit);
      std::size_t at = piece;
      while (at < end) {
        const RunKind kind = kindOf(bytes[at]);
        std::size_t stop = at + 1;
        while (stop < end && kindOf(bytes[stop]) == kind) ++stop;
        const std::size_t step = kind == RunKind::Zero ? stop - at : kRunItem;
        for (std::size_t k = at; k < stop; k += step) {
          const std::size_t n = std::min(step, stop - k);
          run(start + static_cast<std::int64_t>(k), std::span(bytes).subspan(k, n), kind);
        }
        at = stop;
      }
    }
  }

  void table(const ListPlan& l, int type, const ListDefinition& d, const ControlRecord& c,
             const std::string& n) {
    const ListSizes& s = l.sizes;
    const int items = std::max<int>(s.MAX_ITEMS, 0), size = std::max<int>(s.ITEM_SIZE, 0);
    // A table of no bytes is left out with its REDEFINES: neither compiles empty.
    if (items <= 0 || size <= 0) return;
    const bool view = type == kTypeListView;
    comments({":", ": This is the table of elements which ", ": define the entries for this control."});
    item(f_ + 8, "10", cutName(n, 25, "-TBL") + ".", {});
    dataItems(std::int64_t{l.offset} + s.HEADER_LENGTH + 1, entries(l, type));
    out_.at(f_ + 8, "10  FILLER REDEFINES");
    out_.next(word(ctx_, cutName(n, 25, "-TBL")) + ".", 1);
    out_.write();
    out_.at(f_ + 10, "15");
    out_.next(word(ctx_, cutName(n, 25, view ? "-ROW" : "-ITM")), 2);
    out_.wrapNext("OCCURS " + number(items), 1, 43);
    out_.wrapNext("INDEXED", 1, 43);
    out_.wrapNext(word(ctx_, cutName(n, 25, "-IDX")) + (type == kTypeValidatedEdit ? "" : "."), 1, 43);
    if (type == kTypeValidatedEdit) out_.wrapNext("PIC X(" + number(size) + ").", 1, 43);
    out_.write();
    const auto entry = [&](const std::string& name, int blanks, const std::string& picture) {
      item(f_ + 12, "20", name, {"PIC " + picture + "."}, blanks);
    };
    const auto valueCondition = [&](const std::string& name, int levelGap, int blanks,
                                    std::string_view value) {
      item(f_ + 14, "88", name, {"VALUE", value}, blanks, kContinuation, levelGap);
    };
    if (type == kTypeComboBox) {
      const std::string picture(trimmed(c.CTL_PICTURE));
      const auto measured = pictureSize(picture);
      entry(cutName(n, 25, "-VAL"), 1, measured && *measured == size ? picture : keyPicture(size));
    } else if (type == kTypeTreeView) {
      const TreeViewDefinition& t = d.TREE_VIEW;
      entry(cutName(n, 23, "-EXPAND"), 7, "X");
      valueCondition(cutName(n, 21, "-EXPANDED"), 2, 3, "'E'.");
      valueCondition(cutName(n, 20, "-COLLAPSED"), 2, 2, "LOW-VALUE.");
      item(f_ + 12, "20", cutName(n, 24, "-LEVEL"), {"PIC 9(4)", "COMP-5."}, 8);
      if (t.TREE_DATA_LNGH > 0) entry(cutName(n, 25, "-VAL"), 10, entryPicture(t.TREE_DATA_LNGH, t.DATA_FIELD));
      if (t.TREE_EXRTA_LNG > 0)
        entry(cutName(n, 24, "-EXTRA"), 10, entryPicture(t.TREE_EXRTA_LNG, t.EXTRA_FIELD));
    } else if (view) {
      const ListViewDefinition& v = d.LIST_VIEW;
      comments({":", ": There will be NO DATA IN HERE upon  ", ": return from QV.  None!   This is an ",
                ": INPUT ONLY area. It is used to only ", ": to load data into the Listview.     "});
      entry(cutName(n, 22, "--SELECT"), 7, "X");
      valueCondition(cutName(n, 20, "--SELECTED"), 1, 1, "'S'.");
      entry(cutName(n, 22, "--COLOR"), 8, "XX");
      entry(cutName(n, 24, "--FONT"), 9, "X");
      entry(cutName(n, 24, "--ICON"), 9, "S9(4) COMP-5");
      comments({": Must be 0 for first and 100 for last"});
      entry(cutName(n, 21, "--PERCENT"), 6, "S9(3)V9(6) COMP-5");
      if (v.LVEW_KEY_LNGTH > 0) {
        comments({": Must be unique for each record      "});
        entry(cutName(n, 25, "--KEY"), 10, entryPicture(v.LVEW_KEY_LNGTH, v.KEY_FIELD));
      }
      bool first = true;
      for (int k = 0; k < std::clamp<int>(v.LVEW_COLUMNS, 0, kListViewColumnLimit); ++k) {
        const int length = v.LVEW_COLUMN[k].LVEW_COL_LNGTH;
        if (length <= 0) continue;
        if (first) comments({": Must not be low-values.             "});
        first = false;
        const std::string column(trimmed(v.COLUMN_FIELDS[k].DATA_NAME));
        const std::string name =
            column.empty()
                ? cutName(n, 25, "-COL" + number(k + 1))
                : std::string(trimmed(n.substr(0, std::min<std::size_t>(n.size(), 25)))) + "-" + column;
        entry(name, 11, entryPicture(length, v.COLUMN_FIELDS[k].FIELD));
      }
    } else if (type == kTypeListBox) {
      entry(cutName(n, 25, "-VAL"), 10, entryPicture(size, d.LIST_BOX.ENTRY_FIELD));
    } else if (type != kTypeValidatedEdit) {
      entry(cutName(n, 25, "-VAL"), 10, keyPicture(size));
    }
  }

  CopybookContext& ctx_;
  LineWriter& out_;
  int f_;
  SaveRecords& r_;
};

}  // namespace

void writePanel3Area(CopybookContext& ctx) {
  ListArea(ctx).write();
}

}  // namespace qv::generator
