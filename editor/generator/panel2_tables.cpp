// The image's tables in the named form, each entry as named items read from the image where the
// header's offsets put the table: mask pointers, string pointers, controls, menu elements, pages,
// control definitions, masks, status-bar cells, fonts, arrays and colours. Every byte of the
// image is declared, so the area holds the unpacked image exactly.
#include <algorithm>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/generator/literal_text.h"
#include "editor/generator/named_items.h"
#include "editor/model/control_types.h"

namespace qv::generator {
namespace {

using namespace qv::model;
using VF = ValueForm;

// Prints the tables as COBOL items whose values are read back from the image. writePanel2Tables
// builds one Tables object, and write() runs the table methods in a fixed order. The methods take
// counts and table offsets mostly from the panel header, step through entries of a fixed byte size
// and pass field lists to record(), which picks number or hexadecimal form. NamedItems writes the
// plain items; lines laid out by hand go through the LineWriter after itemOffset is given their
// size. A COBOL item's position is the sum of the sizes before it, so a skipped or doubled byte
// would shift everything that follows.
constexpr int kHexBytesPerLine = 14;
constexpr int kListViewWorkArea = 234;  // where a list view's runtime work area begins
constexpr const char* kBinary2 = "PIC S9(4) COMP-5";
constexpr const char* kBinary4 = "PIC S9(9) COMP-5";

// Pads with zeros up to `width` but never cuts: 7 at width 4 gives "0007", while 12345 stays
// "12345", so two entries cannot end up with the same number.
std::string entryNumber(int n, int width) {
  const std::string plain = std::to_string(n);
  return plain.size() >= static_cast<std::size_t>(width) ? plain : zeroPadded(n, width);
}

// One row of a lookup by type number. The names share one width so that the text after them in a
// comment line would keep its column.
struct TypeName {
  int type;
  const char* name;  // 15 characters
};

// The numbers have gaps: 11 and 13 to 15 are absent and print as unknown.
constexpr TypeName kControlTypeNames[] = {
    {1, " Edit Control  "},  {2, " Checkbox      "},  {3, " MultiLineTxt  "},  {4, " Radiobutton   "},
    {5, " Listbox       "},  {6, " Combobox      "},  {7, " Static Text   "},  {8, " Pushbutton    "},
    {9, " Image         "},  {10, " Groupbox      "}, {12, " RichEdit      "}, {16, " Listview      "},
    {17, " Treeview      "}, {18, " Horizontal    "}, {19, " Vertical      "}, {20, " Validated Edit"},
    {22, " Selector Field"}, {23, " Progress Meter"},
};

// Wording for the definition blocks. It differs from the control table for some types: 9 is
// "Image" there and "Static Image" here.
constexpr TypeName kHeapTypeNames[] = {
    {5, " Listbox       "},  {6, " Combobox      "},  {3, " Multiline     "},  {9, " Static Image  "},
    {16, " Listview      "}, {17, " Treeview      "}, {20, " Validated Edit"},
};

// Takes the array by reference so that its length is deduced and a new row needs no other change.
// The result points to a string literal, so it is never null and needs no freeing.
template <std::size_t N>
const char* typeName(const TypeName (&names)[N], int type) {
  for (const TypeName& t : names)
    if (t.type == type) return t.name;
  return " UNKNOWN       ";
}

// One item of a record: its text, PICTURE, offset and bytes in the record, and value form.
struct Field {
  // Trailing blanks are part of the text: record() passes its full size as the name's width.
  const char* text;
  const char* picture;
  // The offset counts from the start of the record, not of the image. The bytes must agree with
  // the PICTURE, or the declared size and the size read drift apart.
  int offset, bytes;
  // Used for numeric pictures alone; the hexadecimal branch of record() ignores it.
  VF form;
};

// Holds references into the context it is built from, so it must not outlive that context.
class Tables {
 public:
  explicit Tables(CopybookContext& ctx)
      : n_(ctx), ctx_(ctx), out_(ctx.out), h_(ctx.panel.header), r_(ctx.records) {}

  // This order is the order of the items in the copybook and so of their bytes. Moving a call
  // moves the whole table within the declared area.
  void write() {
    maskPointers();
    stringPointers();
    controls();
    menuElements();
    pages();
    definitions();
    masks();
    statusCells();
    fonts();
    arrays();
    colors();
  }

 private:
  // Opens a level 05 group; the level 10 or 12 items written after it belong to it until the next
  // 05.
  void heading(const char* text) {
    out_.blankLinesBefore(1);
    n_.group("05", text);
  }

  // The record's fields at `base`: numbers, or single bytes and byte strings in hexadecimal.
  void record(std::string_view level, std::int64_t base, std::span<const Field> fields,
              std::string_view prefix = {}) {
    // A '9' anywhere in the PICTURE selects the number form: "PIC S9(4) COMP-5" is a number, "PIC
    // X(4)" is hexadecimal. A byte string written as "PIC X(9)" would therefore be taken for a
    // number.
    for (const Field& f : fields) {
      const std::string text = std::string(prefix) + f.text;
      if (std::string_view(f.picture).find('9') == std::string_view::npos)
        n_.hex(level, text, text.size(), f.picture, base + f.offset, f.bytes);
      else
        n_.number(level, text, text.size(), f.picture, base + f.offset, f.bytes, f.form);
    }
  }

  // The rest of a block as FILLER lines of 14 bytes, each a full line ending in column 72.
  void hexLines(std::int64_t from, int count) {
    // A count of zero or less writes nothing, so callers can pass whatever remains of a block. 38
    // bytes give lines of 14, 14 and 10.
    for (int at = 0; at < count; at += kHexBytesPerLine) {
      const int k = std::min(kHexBytesPerLine, count - at);
      itemOffset(ctx_, ctx_.counters.panel2, k);
      // 29 characters before the digits, 28 digits for 14 bytes and 2 closing characters make 59,
      // which runs from column f() + 8 to f() + 66. More bytes per line would overrun the margin.
      out_.at(n_.f() + 8, "10  FILLER PIC X(" + zeroPadded(k, 2) + ") VALUE X'" +
                              CRHEXIFY(n_.bytes(from + at, k)) + "'.");
      out_.write();
    }
  }

  // Puts the type text at column 51, so the 15-character names line up under one another.
  void comment(const char* label, const char* type) {
    out_.comment(label);
    out_.at(51, type);
    out_.write();
  }
  void nameComment(const ControlRecord& c) {
    const std::string_view name = trimmed(c.CTL_DATA_NAME);
    // A control without a data name gets no comment line at all.
    if (name.empty()) return;
    std::string s(name);
    // Control characters become blanks so that a line break or tab in a name cannot split the
    // comment line. The cast keeps bytes from 0x80 up from comparing as negative where char is
    // signed.
    for (char& ch : s)
      if (static_cast<unsigned char>(ch) < 0x20) ch = ' ';
    out_.comment("  : ");
    out_.at(37, s);
    out_.write();
  }

  // Entries are 6 bytes, a 4-byte pointer and a 2-byte length. masks() reads the same entries
  // again to find the mask texts.
  void maskPointers() {
    const int count = h_.P2_MASK_COUNT;
    if (count <= 0) return;
    heading("2-MASK-POINTERS");
    for (int k = 1; k <= count; ++k) {
      // k counts from 1, so entry 3 lies 12 bytes into the table.
      const std::int64_t at = h_.PANEL_2_OFFSETS.OFFSET_2_MASK_POINTER_TABLE + 6 * std::int64_t(k - 1);
      n_.number("10", "-2-MPTR-" + entryNumber(k, 4), 19, "PIC 9(9) COMP-5", at, 4);
      n_.number("10", "-2-MLNG-" + entryNumber(k, 4), 19, "PIC 9(4) COMP-5", at + 4, 2);
    }
  }

  void stringPointers() {
    const int total = static_cast<int>(ctx_.panel.strings.size());
    const int perLanguage = h_.P2_PER_LANG_SPT_COUNT;
    // The test on perLanguage also guards the division and remainder below against zero.
    if (total <= 0 || perLanguage <= 0) return;
    heading("2-STRING-POINTERS");
    for (int cell = 1; cell <= total; ++cell) {
      // The table is one run of cells, language after language. With 40 strings per language, cell
      // 41 becomes language 2, string 1, named "02-0001", and lies 240 bytes in.
      const int l = (cell - 1) / perLanguage + 1, k = (cell - 1) % perLanguage + 1;
      const std::int64_t at = h_.PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE + 6 * std::int64_t(cell - 1);
      const std::string id = entryNumber(l, 2) + "-" + entryNumber(k, 4);
      n_.number("10", "2-P-" + id, 14, kBinary4, at, 4, VF::Signed);
      n_.number("10", "2-L-" + id, 14, kBinary2, at + 4, 2, VF::Signed);
    }
  }

  // The fields in kEntry follow one another without a gap from 0 to 53, which is the step between
  // entries. A field added or resized must keep that sum.
  void controls() {
    static constexpr Field kEntry[] = {
        {"-2-C-CONTROL-TYPE ", "PIC 9(4) COMP-5", 0, 2, VF::Unsigned},
        {"-2-C-PSPAGEID     ", "PIC 9(4) COMP-5", 2, 2, VF::Unsigned},
        {"-2-C-CTRL-OFFSET  ", kBinary4, 4, 4, VF::Signed},
        {"-2-C-DATA-POINTER ", kBinary4, 8, 4, VF::Signed},
        {"-2-C-DATA-LENGTH  ", kBinary2, 12, 2, VF::Signed},
        {"-2-C-ATTRIB-NUMB  ", kBinary2, 14, 2, VF::Signed},
        {"-2-C-MENU-ELEMENT ", kBinary2, 16, 2, VF::Signed},
        {"-2-C-X            ", kBinary4, 18, 4, VF::Signed},
        {"-2-C-Y            ", kBinary4, 22, 4, VF::Signed},
        {"-2-C-CXDLGUNITS   ", kBinary4, 26, 4, VF::Signed},
        {"-2-C-CYDLGUNITS   ", kBinary4, 30, 4, VF::Signed},
        {"-2-C-STYLE        ", "PIC X(4)", 34, 4, VF::Unsigned},
        {"-2-C-STYLEEX      ", "PIC X(4)", 38, 4, VF::Unsigned},
        {"-2-C-SUBCLASS-WNDPROC ", "PIC X(4)", 42, 4, VF::Unsigned},
        {"-2-C-COLOR-DATA ", "PIC X(2)", 46, 2, VF::Unsigned},
        {"-2-C-FONT-NUMBER ", "PIC X(1)", 48, 1, VF::Unsigned},
        {"-2-C-FLD-PROC-OP ", "PIC X(2)", 49, 2, VF::Unsigned},
        {"-2-C-DATA-TYPE   ", "PIC X(1)", 51, 1, VF::Unsigned},
        {"-2-C-MASK-NUMB   ", "PIC X(1)", 52, 1, VF::Unsigned},
    };
    const int count = h_.P2_CONTROL_COUNT;
    if (count <= 0) return;
    heading("2-CONTROL-OFFSET-TABLE");
    for (int k = 1; k <= count; ++k) {
      // The record supplies just the type and name for the comment lines; the values of the items
      // come from the image.
      const ControlRecord& c = control(r_.controls, k);
      out_.blankLinesBefore(1);
      n_.group("10", "-2-COT-" + entryNumber(k, 4));
      comment("  : CONTROL TYPE:", typeName(kControlTypeNames, c.P2_C_CONTROL_TYPE));
      nameComment(c);
      record("15", h_.PANEL_2_OFFSETS.OFFSET_2_CONTROL_OFFSET_TABLE + 53 * std::int64_t(k - 1), kEntry);
    }
  }

  // An element is 20 bytes. Type, level and ID take the first 4 and are written one by one,
  // because the first two choose their form by content; kElement covers bytes 4 to 19.
  void menuElements() {
    static constexpr Field kElement[] = {
        {"-2-ME-ACCELERATOR ", kBinary2, 4, 2, VF::Signed},
        {"-2-ME-FLAGS       ", "PIC X(4)", 6, 4, VF::Unsigned},
        {"-2-ME-BMP         ", kBinary2, 10, 2, VF::Signed},
        {"-2-ME-BMP-CHKED   ", kBinary2, 12, 2, VF::Signed},
        {"-2-ME-TOOLBAR     ", kBinary2, 14, 2, VF::Signed},
        {"-2-ME-SWITCH-PNTR ", kBinary4, 16, 4, VF::Unsigned},
    };
    const int count = h_.P2_MENU_ITEM_COUNT;
    if (count <= 0) return;
    heading("2-MENU-ELEMENTS");
    for (int k = 1; k <= count; ++k) {
      const std::int64_t at = h_.PANEL_2_OFFSETS.OFFSET_2_MENU_DEFINITIONS + 20 * std::int64_t(k - 1);
      out_.blankLinesBefore(1);
      n_.group("10", "-2-MNU-" + entryNumber(k, 4));
      digit("-2-ME-TYPE        ", at);
      digit("-2-ME-LEVEL       ", at + 1);
      n_.number("15", "-2-ME-ID          ", 18, kBinary2, at + 2, 2, VF::Signed);
      record("15", at, kElement);
    }
  }

  // A kind or level character: a digit as itself, any other byte in hexadecimal.
  void digit(const char* text, std::int64_t at) {
    const auto b = n_.bytes(at, 1);
    // A digit character and a PIC 9 DISPLAY item hold the same byte, so '2' can be written as
    // VALUE 2. An empty read falls through to the hexadecimal form.
    if (!b.empty() && b[0] >= '0' && b[0] <= '9')
      n_.valued("15", text, 18, "PIC 9", std::string(1, static_cast<char>(b[0])) + ".", 1);
    else
      n_.hex("15", text, 18, "PIC X", at, 1);
  }

  void pages() {
    const int count = h_.P2_PAGE_COUNT;
    // A page count alone is not enough: without a positive table offset there is no place to read
    // from, and nothing is written.
    if (count <= 0 || h_.PANEL_2_OFFSETS.OFFSET_2_PSPAGE_TABLE <= 0) return;
    heading("2-PROPERTY-SHEET-PAGES");
    for (int k = 1; k <= count; ++k) {
      // Two digits: the table holds 32 pages, and the name stays a word of 30 characters.
      n_.group("10", "-2-PS-PAGE-ELEMENT-" + entryNumber(k, 2));
      // A page entry is this one 4-byte value, hence the step of 4.
      n_.number("15", "-2-PSPT-FLAGS    ", 17, kBinary4,
                h_.PANEL_2_OFFSETS.OFFSET_2_PSPAGE_TABLE + 4 * std::int64_t(k - 1), 4);
    }
  }

  // Declares the first 20 bytes of a list-type block, the part those types have in common.
  // definition() counts on that size as kListHead.
  void listHeader(std::int64_t at) {
    static constexpr Field kHead[] = {
        {"-LIST-OFFSET    ", kBinary4, 0, 4, VF::Signed},  {"-LIST-LENGTH    ", kBinary4, 4, 4, VF::Signed},
        {"-LIST-OFST-CUST ", kBinary2, 8, 2, VF::Signed},  {"-LIST-OFST-SELS ", kBinary2, 10, 2, VF::Signed},
        {"-LIST-OFST-ITMS ", kBinary2, 12, 2, VF::Signed}, {"-LIST-OFST-FUTR ", kBinary2, 14, 2, VF::Signed},
        {"-LIST-MAX-ITEMS ", kBinary2, 16, 2, VF::Signed}, {"-LIST-ITEM-SIZE ", kBinary2, 18, 2, VF::Signed},
    };
    record("10", at, kHead);
  }

  // A list view's record after its list header; returns the bytes it declared.
  int listView(std::int64_t at, int length) {
    // Covers bytes 20 to 33, directly after the list header; the columns start at 34.
    static constexpr Field kView[] = {
        {"-LVEW-COLUMNS   ", kBinary2, 20, 2, VF::Signed}, {"-LVEW-EVNT-GET  ", kBinary2, 22, 2, VF::Signed},
        {"-LVEW-EVNT-STRT ", kBinary2, 24, 2, VF::Signed}, {"-LVEW-EVNT-COL1 ", kBinary2, 26, 2, VF::Signed},
        {"-LVEW-EVNT-SELL ", kBinary2, 28, 2, VF::Signed}, {"-LVEW-KEY-LNGTH ", kBinary2, 30, 2, VF::Signed},
        {"-LVEW-KEY-TYPE ", "PIC X", 32, 1, VF::Unsigned}, {"-LVEW-KEY-MASK  ", "PIC X", 33, 1, VF::Unsigned},
    };
    // Offsets here count from the start of a column's entry, and the last field ends at 13, the
    // step between columns.
    static constexpr Field kColumn[] = {
        {"-LVEW-COL-POINT ", kBinary2, 0, 2, VF::Signed},   {"-LVEW-COL-LNGTH ", kBinary2, 2, 2, VF::Signed},
        {"-LVEW-COL-TYPE  ", "PIC X", 4, 1, VF::Unsigned},  {"-LVEW-COL-MASK  ", "PIC X", 5, 1, VF::Unsigned},
        {"-LVEW-COL-STRNG ", kBinary2, 6, 2, VF::Signed},   {"-LVEW-COL-WIDTH ", kBinary2, 8, 2, VF::Signed},
        {"-LVEW-COL-FLAGS ", "PIC X", 10, 1, VF::Unsigned}, {"-LVEW-COL-EVENT ", kBinary2, 11, 2, VF::Signed},
    };
    record("10", at, kView);
    // A negative count becomes 0 and one above the limit becomes the limit, so the columns stay
    // within their room. The -LVEW-COLUMNS item above still shows the stored value.
    const int columns = std::clamp<int>(static_cast<int>(n_.read(at + 20, 2, true)), 0, kListViewColumnLimit);
    for (int k = 1; k <= columns; ++k) {
      n_.group("10", "-LVEW-COLUMN-" + entryNumber(k, 2));
      record("12", at + 34 + 13 * (k - 1), kColumn);
    }
    // The entries of the columns the list view does not use.
    const int unused = 13 * (kListViewColumnLimit - columns);
    // Keeps the columns' room at full size whatever the count. With 3 columns in use and a limit
    // of 15, 156 bytes follow from offset 73.
    if (unused > 0) hexLines(at + 34 + 13 * columns, unused);
    // This fixed offset fits the columns only while 34 + 13 * limit is 229, that is, with a limit
    // of 15. Another limit would have to move this item, the next one and kListViewWorkArea.
    n_.number("10", "-LVEW-STYLEEX   ", 16, kBinary4, at + 229, 4, VF::Signed);
    const auto behaviour = n_.bytes(at + 233, 1);
    // A byte that cannot be read counts as zero and is written as LOW-VALUE.
    const std::uint8_t b = behaviour.empty() ? 0 : behaviour[0];
    // A printable character is shown as itself. Quotes would end the literal, and a blank would be
    // hard to see, so both go to hexadecimal with the other bytes.
    if (b == 0)
      n_.valued("10", "-LVEW-BEHAVIOR ", 15, "PIC X", "LOW-VALUE.", 1);
    else if (b > 0x20 && b <= 0x7E && b != '\'' && b != '"')
      n_.valued("10", "-LVEW-BEHAVIOR ", 15, "PIC X", "'" + std::string(1, static_cast<char>(b)) + "'.", 1);
    else
      n_.hex("10", "-LVEW-BEHAVIOR ", 15, "PIC X", at + 233, 1);
    const int work = length - kListViewWorkArea;
    if (work > 0) {
      const auto bytes = n_.bytes(at + kListViewWorkArea, work);
      // An all-zero work area becomes a single item of its full length instead of many 14-byte
      // lines; one nonzero byte brings back the dump.
      if (std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t x) { return x == 0; }))
        n_.valued("10", "-LVEW-CACHE-WK ", 15, "PIC X(" + std::to_string(work) + ")", "LOW-VALUES.", work);
      else
        hexLines(at + kListViewWorkArea, work);
    }
    // The columns, fixed items and work area together cover the block, so definition() has no
    // bytes left to dump.
    return length;
  }

  // Names as much of a control's block as its type and length allow, then dumps the rest as
  // hexadecimal FILLER, so the whole length is declared in each case.
  void definition(int k, const ControlRecord& c, std::int64_t at, int length) {
    static constexpr Field kListBox[] = {{"-LIST-DATA-TYPE ", "PIC X", 20, 1, VF::Unsigned},
                                         {"-LIST-MASK-NUMB ", "PIC X", 21, 1, VF::Unsigned}};
    static constexpr Field kTree[] = {
        {"-TREE-DATA-LNGH ", kBinary2, 20, 2, VF::Signed},
        {"-TREE-DRAG-SWIT ", "PIC X", 22, 1, VF::Unsigned},
        {"-TREE-SELC-SWIT ", "PIC X", 23, 1, VF::Unsigned},
        {"-TREE-SORT-SWIT ", "PIC X", 24, 1, VF::Unsigned},
        {"-TREE-EXRTA-LNG ", kBinary2, 25, 2, VF::Signed},
        {"-TREE-EVNT-TPBT ", kBinary2, 27, 2, VF::Signed},
        {"-TREE-EVNT-SNGL ", kBinary2, 29, 2, VF::Signed},
        {"-TREE-EVNT-DBLC ", kBinary2, 31, 2, VF::Signed},
        {"-TREE-DATA-TYPE ", "PIC X", 33, 1, VF::Unsigned},
        {"-TREE-MASK-NUMB ", "PIC X", 34, 1, VF::Unsigned},
        {"-TREE-EXTR-TYPE ", "PIC X", 35, 1, VF::Unsigned},
        {"-TREE-EXTR-MASK ", "PIC X", 36, 1, VF::Unsigned},
    };
    static constexpr Field kValidated[] = {{"-LIST-RANGE-SEP ", "PIC X", 20, 1, VF::Unsigned}};
    const int type = c.P2_C_CONTROL_TYPE;
    out_.blankLinesBefore(1);
    n_.group("05", "2-CTRL-" + entryNumber(k, 4));
    comment("  : CONTROL HEAP:", typeName(kHeapTypeNames, type));
    nameComment(c);
    constexpr int kListHead = 20;
    // Counts the leading bytes already written as named items. They must form one unbroken stretch
    // from the block's start, since the dump begins exactly here.
    int declared = 0;
    if (type == kTypeListBox || type == kTypeComboBox || type == kTypeListView || type == kTypeTreeView ||
        type == kTypeValidatedEdit) {
      // A block too short for the list header is dumped whole.
      if (length >= kListHead) {
        listHeader(at);
        declared = kListHead;
      }
      // Writes a type's own fields if the block reaches the end of the last one, otherwise leaves
      // them to the dump. The list must be in ascending order and start at 20, because its last
      // field sets `declared`: 22 for a list box, 37 for a tree view.
      const auto typed = [&](std::span<const Field> fields) {
        const int end = fields.back().offset + fields.back().bytes;
        if (length < end) return;
        record("10", at, fields);
        declared = end;
      };
      if (type == kTypeListBox) typed(kListBox);
      if (type == kTypeTreeView) typed(kTree);
      if (type == kTypeValidatedEdit) typed(kValidated);
      // A list view of 234 bytes or fewer gets its header by name and the remainder in
      // hexadecimal, because listView() reads fixed offsets up to 233.
      if (type == kTypeListView && length > kListViewWorkArea) declared = listView(at, length);
    }
    // For a list box of 100 bytes, 22 are named and 78 follow here as five lines of 14 and one of
    // 8.
    hexLines(at + declared, length - declared);
  }

  void definitions() {
    bool first = true;
    for (int k = 1; k <= r_.controlCount(); ++k) {
      // Control numbers start at 1, the plans at 0.
      const ControlPlan& plan = ctx_.panel.controls[static_cast<std::size_t>(k - 1)];
      // A negative offset marks a control that has no definition block.
      if (plan.definition < 0) continue;
      const ControlRecord& c = control(r_.controls, k);
      // The length comes from the control type's capabilities, not from the image.
      const int length = capabilitiesOf(c.P2_C_CONTROL_TYPE).IMAGE_BLOCK_LENGTH;
      // The title waits for the first control that has a block, so a panel without blocks gets no
      // empty section.
      if (first) {
        out_.blankLinesBefore(1);
        out_.comment("  : CONTROL HEAP DUMP (DFCTL)");
        out_.write();
        first = false;
      }
      definition(k, c, h_.PANEL_2_OFFSETS.OFFSET_2_CONTROL_DEFINITIONS + plan.definition, length);
    }
  }

  void masks() {
    const int count = h_.P2_MASK_COUNT;
    if (count <= 0) return;
    heading("MASK-LIST");
    for (int k = 1; k <= count; ++k) {
      const std::int64_t pointer = h_.PANEL_2_OFFSETS.OFFSET_2_MASK_POINTER_TABLE + 6 * std::int64_t(k - 1);
      // The stored pointer counts from 1 while reads count from 0: pointer 301 means offset 300.
      const std::int64_t at = n_.read(pointer, 4, true) - 1;
      const int m = static_cast<int>(n_.read(pointer + 4, 2, true));
      const std::string head = "PIC X(" + std::to_string(m) + ") VALUE ";
      // Up to 24 bytes, 48 hexadecimal digits, are written as one literal; longer masks take the
      // split form below.
      if (m < 25) {
        n_.valued("10", "MASK-" + std::to_string(k), 5 + std::to_string(k).size() + 2,
                  "PIC X(" + std::to_string(m) + ")", "X'" + CRHEXIFY(n_.bytes(at, m)) + "'.", m, 20);
        continue;
      }
      // The split form bypasses the NamedItems helpers, so the mask's full size is given here
      // once, not per literal.
      itemOffset(ctx_, ctx_.counters.panel2, m);
      out_.at(n_.f() + 8, "10");
      out_.next(word(ctx_, ctx_.settings.prefix + "MASK-" + std::to_string(k)), 2);
      out_.wrapNext(head + "", 3, 12);
      out_.write();
      // The "&" joins the two literals into one value. A mask of 30 bytes is split into 24 here
      // and 6 on the next line.
      out_.at(n_.f() + 8, "X'" + CRHEXIFY(n_.bytes(at, 24)) + "' &");
      out_.write();
      out_.at(n_.f() + 8, "X'" + CRHEXIFY(n_.bytes(at + 24, m - 24)) + "'.");
      out_.write();
    }
  }

  // A cell is 6 bytes, and kCell covers them without a gap.
  void statusCells() {
    static constexpr Field kCell[] = {
        {"-SBC-LENGTH       ", kBinary2, 0, 2, VF::Signed},
        {"-SBC-DISPLAY-FEATURE ", "PIC X", 2, 1, VF::Unsigned},
        {"-SBC-FG-COLOR     ", "PIC X", 3, 1, VF::Unsigned},
        {"-SBC-USAGE        ", kBinary2, 4, 2, VF::Signed},
    };
    const int count = h_.P2_STATUSBAR_CELLS;
    if (count <= 0) return;
    heading("STATUS-BAR-CELLS");
    for (int k = 1; k <= count; ++k) {
      n_.group("12", "-2-STATBAR-CELL-" + entryNumber(k, 2));
      record("15", h_.PANEL_2_OFFSETS.OFFSET_2_STATUS_BAR_DEF + 6 * std::int64_t(k - 1), kCell);
    }
  }

  // An entry is 52 bytes: 16 of metrics, 32 of face name and 4 for the closing item.
  void fonts() {
    static constexpr Field kMetrics[] = {
        {"-FNT-HEIGHT       ", kBinary2, 0, 2, VF::Signed},
        {"-FNT-WIDTH        ", kBinary2, 2, 2, VF::Signed},
        {"-FNT-ESCAPEMENT   ", kBinary2, 4, 2, VF::Signed},
        {"-FNT-ORIENTATION  ", kBinary2, 6, 2, VF::Signed},
        {"-FNT-WEIGHT       ", kBinary2, 8, 2, VF::Signed},
        {"-FNT-BIT-SWITCHES    ", "PIC X", 10, 1, VF::Unsigned},
        {"-FNT-CHARSET         ", "PIC X", 11, 1, VF::Unsigned},
        {"-FNT-OUTPRECISION    ", "PIC X", 12, 1, VF::Unsigned},
        {"-FNT-CLIPPRECISION   ", "PIC X", 13, 1, VF::Unsigned},
        {"-FNT-QUALITY         ", "PIC X", 14, 1, VF::Unsigned},
        {"-FNT-PITCHANDFAMILY  ", "PIC X", 15, 1, VF::Unsigned},
    };
    const int count = h_.P2_FONT_COUNT;
    if (count <= 0) return;
    heading("FONT-TABLE");
    for (int k = 1; k <= count; ++k) {
      const std::int64_t at = h_.PANEL_2_OFFSETS.OFFSET_2_FONT_TABLE + 52 * std::int64_t(k - 1);
      n_.group("12", "-2-FONT-" + entryNumber(k, 2));
      record("15", at, kMetrics);
      // The face name's 32 bytes as two literals of 16 joined by "&".
      itemOffset(ctx_, ctx_.counters.panel2, 32);
      out_.at(n_.f() + 10, "15");
      out_.next(word(ctx_, ctx_.settings.prefix + "-FNT-FACENAME") + "   PIC X(32) VALUE", 2);
      out_.wrapNext("X'" + CRHEXIFY(n_.bytes(at + 16, 16)) + "' &", 1, 25);
      out_.write();
      // Column 25 is also the continuation column given to wrapNext above, so a wrapped first
      // literal and this one line up.
      out_.at(25, "X'" + CRHEXIFY(n_.bytes(at + 32, 16)) + "'.");
      out_.write();
      n_.hex("15", "-FNT-HFONT        ", 18, "PIC XXXX", at + 48, 4);
    }
  }

  void arrays() {
    static constexpr Field kArray[] = {
        {"-ARRAY-ORDER      ", "PIC X", 0, 1, VF::Unsigned},
        {"-ARRAY-OCCUR-LV-1 ", kBinary2, 1, 2, VF::Signed},
        {"-ARRAY-OCCUR-LV-2 ", kBinary2, 3, 2, VF::Signed},
        {"-ARRAY-SUBITEMS   ", kBinary2, 5, 2, VF::Signed},
        {"-ARRAY-NONFIELDS  ", kBinary2, 7, 2, VF::Signed},
    };
    // Unlike the other tables, this one has no early return: the group and its count word are
    // written even when there are no arrays.
    heading("ARRAY-TABLE");
    const std::int64_t at = h_.PANEL_2_OFFSETS.OFFSET_2_ARRAY_TABLE;
    n_.number("10", "-ARRAY-COUNT      ", 18, kBinary2, at, 2, VF::Signed);
    // Limits the entries to 0 through 9 whatever the image holds; the count item above still shows
    // the stored number. Entries are 9 bytes after the 2-byte count, so the third starts at offset
    // 20.
    const int count = std::clamp<int>(static_cast<int>(n_.read(at, 2, true)), 0, 9);
    for (int k = 1; k <= count; ++k) {
      n_.group("10", "-2-ARRAY-" + entryNumber(k, 2));
      record("15", at + 2 + 9 * (k - 1), kArray);
    }
  }

  void colors() {
    const int count = h_.P2_24BIT_COLOR_COUNT;
    if (count <= 0 || h_.PANEL_2_OFFSETS.OFFSET_2_COLOR_TABLE <= 0) return;
    heading("COLOR-TABLE");
    const std::int64_t at = h_.PANEL_2_OFFSETS.OFFSET_2_COLOR_TABLE;
    n_.number("10", "-BG-OFFSET        ", 18, kBinary2, at, 2, VF::Signed);
    // Colours come first as one run of 3 bytes apiece, and the 4-byte brush fillers follow as a
    // second run, which is why there are two loops.
    for (int k = 0; k < count; ++k) n_.hex("10", "-COLOR-RGB    ", 14, "PIC XXX", at + 2 + 3 * k, 3);
    for (int k = 0; k < count; ++k) {
      // With 16 colours the brushes start at 2 + 48 = 50, and the table ends at 114.
      const std::int64_t brush = at + 2 + 3 * count + 4 * k;
      if (n_.read(brush, 4, false) == 0)
        n_.valued("10", "-BRUSH-FILLER ", 14, "PIC X(4)", "LOW-VALUES.", 4);
      else
        n_.hex("10", "-BRUSH-FILLER ", 14, "PIC X(4)", brush, 4);
    }
  }

  NamedItems n_;
  CopybookContext& ctx_;
  LineWriter& out_;
  const PanelDefinitionHeader& h_;
  SaveRecords& r_;
};

}  // namespace

// The Tables object is a temporary that lives for this one statement, so its references into ctx
// stay valid throughout.
void writePanel2Tables(CopybookContext& ctx) {
  Tables(ctx).write();
}

}  // namespace qv::generator
