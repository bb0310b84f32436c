// The named form of the panel-2 area (the DBG copybook): the 01 line and every field of the
// image's 306-byte header as an item with its PICTURE and VALUE, then the image's tables.
#include "editor/generator/named_items.h"

namespace qv::generator {
namespace {

using VF = ValueForm;

struct OffsetItem {
  const char* name;
  std::size_t width;  // the PICTURE starts one column after
};

// The entries carry no offsets: the writer starts at 24 and adds 4 for each, so their order is the
// layout of the image. The 13 entries end at 76; adding or removing one shifts what follows.
constexpr OffsetItem kPanel1Offsets[] = {
    {"OFFSET-1-TIMEOUTS", 25},         {"OFFSET-1-STRINGS", 25},       {"OFFSET-1-VARIABLE", 25},
    {"OFFSET-1-FIELD-ATTRIBUTES", 25}, {"OFFSET-1-MENU-SWITCHES", 25}, {"OFFSET-1-TOOLBAR-DEF", 25},
    {"OFFSET-1-STATUSBAR-DEF", 25},    {"OFFSET-1-COLOR-NAMES", 25},   {"OFFSET-1-SPARE1", 25},
    {"OFFSET-1-SPARE2", 25},           {"OFFSET-1-SPARE3", 25},        {"OFFSET-1-SPARE4", 25},
    {"OFFSET-1-SPARE5", 25},
};

// Goes on from 76 in the same way. Its 28 entries take 112 bytes and end at 188, where the counts
// begin.
constexpr OffsetItem kPanel2Offsets[] = {
    {"OFFSET-2-MASK-POINTER-TABLE", 27},
    {"OFFSET-2-SPT-TITLE", 26},
    {"OFFSET-2-SPT-MENU", 26},
    {"OFFSET-2-SPT-CONTROL-LABELS", 27},
    {"OFFSET-2-SPT-FIELD-HELP", 26},
    {"OFFSET-2-SPT-PAGE-TITLES", 26},
    {"OFFSET-2-SPT-EXTRA-STRINGS", 26},
    {"OFFSET-2-SPT-TOOLTIPS", 26},
    {"OFFSET-2-SPT-STATUSBAR", 26},
    {"OFFSET-2-CONTROL-OFFSET-TABLE", 29},
    {"OFFSET-2-PSPAGE-TABLE", 26},
    {"OFFSET-2-CONTROL-DEFINITIONS", 28},
    {"OFFSET-2-MENU-DEFINITIONS", 27},
    {"OFFSET-2-MASK-DEFINITIONS", 27},
    {"OFFSET-2-STATUS-BAR-DEF", 27},
    {"OFFSET-2-FONT-TABLE", 27},
    {"OFFSET-2-ARRAY-TABLE", 27},
    {"OFFSET-2-COLOR-TABLE", 27},
    {"OFFSET-2-SPARE-1", 27},
    {"OFFSET-2-SPARE-2", 27},
    {"OFFSET-2-SPARE-3", 27},
    {"OFFSET-2-SPARE-4", 27},
    {"OFFSET-2-SPARE-5", 27},
    {"OFFSET-2-SPARE-6", 27},
    {"OFFSET-2-SPARE-7", 27},
    {"OFFSET-2-SPARE-8", 27},
    {"OFFSET-2-SPARE-9", 27},
    {"OFFSET-2-SPARE-10", 27},
};

// The header's single items: level, text, width, PICTURE, offset, bytes, form; a hexadecimal
// item has no digits in its PICTURE.
struct HeaderItem {
  // Level 10 closes a group of level 12 or 15 before it, so a list can also lead out of a group.
  const char* level;
  const char* text;
  std::size_t width;
  // Its storage size must equal `bytes`: S9(4) COMP-5 takes 2, S9(9) COMP-5 takes 4.
  const char* picture;
  // The offset counts from the start of the image, from 0, and for neighbours is the previous
  // offset plus the previous size.
  int offset, bytes;
  // Used for numbers only; hexadecimal items ignore it. It is set apart from the sign in the
  // PICTURE: 2-MASK-COUNT is S9(4) but read as Unsigned.
  VF form;
};

// Covers 188 to 221; the last item, at 218 with 4 bytes, leads on to the window style at 222.
constexpr HeaderItem kCounts[] = {
    {"10", "2-VERSION", 20, "PIC 9(4) COMP-5", 188, 2, VF::Unsigned},
    {"10", "2-PRIVATE-STYLES", 20, "PIC S9(4) COMP-5", 190, 2, VF::Signed},
    {"10", "2-LONGEST-STRING", 20, "PIC S9(9) COMP-5", 192, 4, VF::Unsigned},
    {"10", "2-LANGUAGE-COUNT", 20, "PIC 9(4) COMP-5", 196, 2, VF::Unsigned},
    {"10", "2-PAGE-COUNT", 20, "PIC 9(4) COMP-5", 198, 2, VF::Unsigned},
    {"10", "2-CONTROL-COUNT", 20, "PIC S9(4) COMP-5", 200, 2, VF::Unsigned},
    {"10", "2-FIELD-COUNT", 20, "PIC S9(4) COMP-5", 202, 2, VF::Unsigned},
    {"10", "2-MASK-COUNT", 20, "PIC S9(4) COMP-5", 204, 2, VF::Unsigned},
    {"10", "2-MENU-ITEM-COUNT", 20, "PIC S9(4) COMP-5", 206, 2, VF::Unsigned},
    {"10", "2-PAINT-COUNT", 20, "PIC S9(4) COMP-5", 208, 2, VF::Unsigned},
    {"10", "2-EXTRA-STRING-COUNT", 20, "PIC S9(9) COMP-5", 210, 4, VF::Unsigned},
    {"10", "2-PER-LANG-SPT-COUNT", 20, "PIC S9(9) COMP-5", 214, 4, VF::Unsigned},
    {"10", "2-STRING-COUNT", 20, "PIC S9(9) COMP-5", 218, 4, VF::Unsigned},
};

// The two styles are PIC X(4) and so come out as hexadecimal, the maximum sizes as signed numbers.
constexpr HeaderItem kWindowStyle[] = {
    {"15", "2-STYLE-EX", 18, "PIC X(4)", 222, 4, VF::Unsigned},
    {"15", "2-STYLE", 18, "PIC X(4)", 226, 4, VF::Unsigned},
    {"15", "2-MAX-WIDTH", 18, "PIC S9(9) COMP-5", 230, 4, VF::Signed},
    {"15", "2-MAX-HEIGHT", 18, "PIC S9(9) COMP-5", 234, 4, VF::Signed},
};

// Ends before 243. The switches are split into two lists because the four bytes there have two
// possible forms.
constexpr HeaderItem kSwitches[] = {
    {"12", "2-CUST-TABBING", 20, "PIC X", 238, 1, VF::Unsigned},
    {"12", "2-MODAL-SWITCH", 20, "PIC X", 239, 1, VF::Unsigned},
    {"12", "2-ACCELERATORS-SW", 20, "PIC X", 240, 1, VF::Unsigned},
    {"12", "2-MSGBOX-EXTRA-STRNG", 20, "PIC S9(4) COMP-5", 241, 2, VF::Unsigned},
};

// Starts at 247, after the reserved bytes. The first four items still belong to 2-SWITCHES; the
// level 10 of 2-FONT-COUNT closes that group.
constexpr HeaderItem kSwitchesAfterReserve[] = {
    {"12", "2-BASE-COLOR", 20, "PIC X", 247, 1, VF::Unsigned},
    {"12", "2-EDIT-PIXLS-WIDTH", 19, "PIC S9(4) COMP-5", 248, 2, VF::Unsigned},
    {"12", "2-EDIT-PIXLS-HEIGHT", 19, "PIC S9(4) COMP-5", 250, 2, VF::Unsigned},
    {"12", "2-SPARE-SWITCHES", 20, "PIC XXXX", 252, 4, VF::Unsigned},
    {"10", "2-FONT-COUNT", 20, "PIC S9(4) COMP-5", 256, 2, VF::Unsigned},
    {"10", "2-TOOL-TIP-COUNT", 20, "PIC S9(4) COMP-5", 258, 2, VF::Unsigned},
    {"10", "2-STATUSBAR-CELLS", 20, "PIC S9(4) COMP-5", 260, 2, VF::Unsigned},
    {"10", "2-FIRST-MAIN-MENU-CELL", 22, "PIC S9(4) COMP-5", 262, 2, VF::Unsigned},
    {"10", "2-24BIT-COLOR-COUNT", 22, "PIC S9(4) COMP-5", 264, 2, VF::Unsigned},
};

void items(NamedItems& n, std::span<const HeaderItem> list) {
  for (const HeaderItem& i : list) {
    // The digit 9 alone decides, so PIC X(4) and PIC XXXX are hexadecimal. A PICTURE such as X(9)
    // would be taken for a number.
    if (std::string_view(i.picture).find('9') == std::string_view::npos)
      n.hex(i.level, i.text, i.width, i.picture, i.offset, i.bytes);
    else
      n.number(i.level, i.text, i.width, i.picture, i.offset, i.bytes, i.form);
  }
}

}  // namespace

// Writes the header strictly from byte 0 upwards. The offsets given here and in the lists say
// where a value is read, while the order of the calls says where COBOL puts the item; the two must
// agree.
void writePanel2Named(CopybookContext& ctx) {
  NamedItems n(ctx);
  LineWriter& out = ctx.out;
  out.blankLinesBefore(1);
  writeAreaLevel(ctx, '2');
  n.group("05", "2-HEADER");
  n.number("10", "2-STRUCTURE-TYPE", 19, "PIC S9(4) COMP-5", 0, 2, VF::FixedNegative);
  n.number("10", "2-LENGTH", 19, "PIC 9(9) COMP-5", 2, 4);
  // A zero length is written as the word ZERO. Both forms take 4 bytes, so 2-TYPE stays at 10.
  if (n.read(6, 4, false) == 0)
    n.valued("10", "2-PACKED-LENGTH", 19, "PIC 9(9) COMP-5", "ZERO.", 4);
  else
    n.number("10", "2-PACKED-LENGTH", 19, "PIC 9(9) COMP-5", 6, 4);
  n.number("10", "2-TYPE", 20, "PIC 9(4) COMP-5", 10, 2);
  n.number("10", "1-LENGTH", 19, "PIC 9(9) COMP-5", 12, 4);
  n.number("10", "3-LENGTH", 19, "PIC 9(9) COMP-5", 16, 4);
  n.number("10", "4-LENGTH", 19, "PIC 9(9) COMP-5", 20, 4);
  n.group("10", "2-OFFSET-TABLE");
  out.blankLinesBefore(1);
  n.comment("  : PANEL-1 offsets/pointers.   ");
  // The four bytes of 4-LENGTH at 20 end here.
  int at = 24;
  for (const OffsetItem& o : kPanel1Offsets) {
    n.number("15", o.name, o.width, "PIC S9(9) COMP-5", at, 4, VF::Unsigned, false);
    at += 4;
  }
  out.blankLinesBefore(1);
  n.comment("  : PANEL-2 offsets/pointers.   ");
  // `at` carries on from the first list, so the two loops can't change places.
  for (const OffsetItem& o : kPanel2Offsets) {
    n.number("15", o.name, o.width, "PIC S9(9) COMP-5", at, 4, VF::Unsigned, false);
    at += 4;
  }
  // From here on the items bring their own offsets and `at` is no longer used.
  items(n, kCounts);
  out.blankLinesBefore(1);
  n.group("10", "2-WINDOW-STYLE");
  items(n, kWindowStyle);
  out.blankLinesBefore(1);
  n.group("10", "2-SWITCHES");
  items(n, kSwitches);
  // Four reserved bytes, zero in every image the editor builds.
  if (n.read(243, 4, false) == 0) {
    // This item is written by hand, so its 4 bytes have to be counted here, or the offsets shown
    // after it would be too low.
    itemOffset(ctx, ctx.counters.panel2, 4);
    out.at(n.f() + 10, "12  FILLER");
    out.next("PIC S9(9) COMP-5 VALUE 0.", 1);
    out.write();
  } else {
    // Other content is kept byte for byte under a name, so that the copybook still gives the same
    // image.
    n.hex("12", "2-RESERVED", 20, "PIC X(4)", 243, 4);
  }
  items(n, kSwitchesAfterReserve);
  out.blankLinesBefore(1);
  n.group("10", "2-SPARE-COUNTERS");
  // Ten counters of 2 bytes: the first at 266, the tenth at 266 + 18 = 284, ending at 286.
  for (int k = 1; k <= 10; ++k)
    n.number("15", "2-SPARE-COUNTER-" + std::to_string(k), 22, "PIC S9(4) COMP-5", 266 + 2 * (k - 1), 2);
  // The last 20 bytes bring the header to 306, where the tables begin.
  n.hex("10", "2-SPARE-FIXED-PART", 22, "PIC X(20)", 286, 20, 27);
  // Comes last because the tables follow the fixed header in the image.
  writePanel2Tables(ctx);
}

}  // namespace qv::generator
