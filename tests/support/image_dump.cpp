// Dumps of definition images by field name: one table of field descriptions per record, used both
// to print an image and to name the field that holds a given byte.
#include "tests/support/image_dump.h"

#include <algorithm>
#include <cstring>
#include <iomanip>
#include <sstream>
#include <vector>

#include "runtime/entries.h"
#include "runtime/records/definition_view.h"

namespace qv::builder {
namespace {

// Turns a definition image into readable text and gives single bytes a name. Tables of Field rows
// describe the records; regionsOf() walks an unpacked image through DefinitionView and lays those
// rows over the places where the records lie. dumpPlain() prints the regions, byteName() searches
// them for an offset, and imageDifferences() uses that name for each differing byte it reports. A
// packed image is first listed run by run, then unpacked and dumped as a plain one when its
// lengths allow.
enum class Shape { Signed, Unsigned, Chars, Bytes };

// One row of a record's table. The offset counts from the start of the record, not of the image,
// and the shape chooses how valueText() prints the bytes; a number may be at most four bytes wide.
struct Field {
  std::string name;
  std::size_t offset;
  std::size_t width;
  Shape shape;
};

// Offset and width come from the record type, so they follow a change of its layout; only the name
// and the shape are kept by hand. The member may be a nested path, such as
// PANEL_1_OFFSETS.OFFSET_1_STRINGS.
#define QV_DUMP_FIELD(Type, member, name, shape)                     \
  Field {                                                            \
    name, offsetof(Type, member), sizeof(Type::member), Shape::shape \
  }

// Fields of an array member, named name1, name2, ...
void addArray(std::vector<Field>& fields, const std::string& name, std::size_t offset, std::size_t count,
              std::size_t width, Shape shape) {
  // Names count from 1 while offsets count from 0: five elements of width 4 named OFFSET-1-SPARE
  // become OFFSET-1-SPARE1 at the given offset up to OFFSET-1-SPARE5 at 16 bytes after it.
  for (std::size_t i = 0; i < count; ++i)
    fields.push_back({name + std::to_string(i + 1), offset + i * width, width, shape});
}

// Built once, on the first call. The rows' order is the order of printing, and dumpPacked() picks
// from the same table the fields that lie in the part of the header that is not packed.
const std::vector<Field>& headerFields() {
  static const std::vector<Field> fields = [] {
    using H = PanelDefinitionHeader;
    std::vector<Field> f = {
        QV_DUMP_FIELD(H, P2_STRUCTURE_TYPE, "2-STRUCTURE-TYPE", Signed),
        QV_DUMP_FIELD(H, P2_LENGTH, "2-LENGTH", Unsigned),
        QV_DUMP_FIELD(H, P2_PACKED_LENGTH, "2-PACKED-LENGTH", Unsigned),
        QV_DUMP_FIELD(H, P2_TYPE, "2-TYPE", Signed),
        QV_DUMP_FIELD(H, P1_LENGTH, "1-LENGTH", Unsigned),
        QV_DUMP_FIELD(H, P3_LENGTH, "3-LENGTH", Unsigned),
        QV_DUMP_FIELD(H, P4_LENGTH, "4-LENGTH", Unsigned),
        QV_DUMP_FIELD(H, PANEL_1_OFFSETS.OFFSET_1_TIMEOUTS, "OFFSET-1-TIMEOUTS", Signed),
        QV_DUMP_FIELD(H, PANEL_1_OFFSETS.OFFSET_1_STRINGS, "OFFSET-1-STRINGS", Signed),
        QV_DUMP_FIELD(H, PANEL_1_OFFSETS.OFFSET_1_VARIABLE, "OFFSET-1-VARIABLE", Signed),
        QV_DUMP_FIELD(H, PANEL_1_OFFSETS.OFFSET_1_FIELD_ATTRIBUTES, "OFFSET-1-FIELD-ATTRIBUTES", Signed),
        QV_DUMP_FIELD(H, PANEL_1_OFFSETS.OFFSET_1_MENU_SWITCHES, "OFFSET-1-MENU-SWITCHES", Signed),
        QV_DUMP_FIELD(H, PANEL_1_OFFSETS.OFFSET_1_TOOLBAR_DEF, "OFFSET-1-TOOLBAR-DEF", Signed),
        QV_DUMP_FIELD(H, PANEL_1_OFFSETS.OFFSET_1_STATUSBAR_DEF, "OFFSET-1-STATUSBAR-DEF", Signed),
        QV_DUMP_FIELD(H, PANEL_1_OFFSETS.OFFSET_1_COLOR_NAMES, "OFFSET-1-COLOR-NAMES", Signed),
    };
    // The count and the element width are literals here and in the other addArray calls, so they
    // must be changed together with the arrays in the header.
    addArray(f, "OFFSET-1-SPARE", offsetof(H, PANEL_1_OFFSETS.OFFSET_1_SPARE), 5, 4, Shape::Signed);
    const std::vector<Field> offsets2 = {
        QV_DUMP_FIELD(H, PANEL_2_OFFSETS.OFFSET_2_MASK_POINTER_TABLE, "OFFSET-2-MASK-POINTER-TABLE", Signed),
        QV_DUMP_FIELD(H, PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE, "OFFSET-2-SPT-TITLE", Signed),
        QV_DUMP_FIELD(H, PANEL_2_OFFSETS.OFFSET_2_SPT_MENU, "OFFSET-2-SPT-MENU", Signed),
        QV_DUMP_FIELD(H, PANEL_2_OFFSETS.OFFSET_2_SPT_CONTROL_LABELS, "OFFSET-2-SPT-CONTROL-LABELS", Signed),
        QV_DUMP_FIELD(H, PANEL_2_OFFSETS.OFFSET_2_SPT_FIELD_HELP, "OFFSET-2-SPT-FIELD-HELP", Signed),
        QV_DUMP_FIELD(H, PANEL_2_OFFSETS.OFFSET_2_SPT_PAGE_TITLES, "OFFSET-2-SPT-PAGE-TITLES", Signed),
        QV_DUMP_FIELD(H, PANEL_2_OFFSETS.OFFSET_2_SPT_EXTRA_STRINGS, "OFFSET-2-SPT-EXTRA-STRINGS", Signed),
        QV_DUMP_FIELD(H, PANEL_2_OFFSETS.OFFSET_2_SPT_TOOLTIPS, "OFFSET-2-SPT-TOOLTIPS", Signed),
        QV_DUMP_FIELD(H, PANEL_2_OFFSETS.OFFSET_2_SPT_STATUSBAR, "OFFSET-2-SPT-STATUSBAR", Signed),
        QV_DUMP_FIELD(H, PANEL_2_OFFSETS.OFFSET_2_CONTROL_OFFSET_TABLE, "OFFSET-2-CONTROL-OFFSET-TABLE",
                      Signed),
        QV_DUMP_FIELD(H, PANEL_2_OFFSETS.OFFSET_2_PSPAGE_TABLE, "OFFSET-2-PSPAGE-TABLE", Signed),
        QV_DUMP_FIELD(H, PANEL_2_OFFSETS.OFFSET_2_CONTROL_DEFINITIONS, "OFFSET-2-CONTROL-DEFINITIONS",
                      Signed),
        QV_DUMP_FIELD(H, PANEL_2_OFFSETS.OFFSET_2_MENU_DEFINITIONS, "OFFSET-2-MENU-DEFINITIONS", Signed),
        QV_DUMP_FIELD(H, PANEL_2_OFFSETS.OFFSET_2_MASK_DEFINITIONS, "OFFSET-2-MASK-DEFINITIONS", Signed),
        QV_DUMP_FIELD(H, PANEL_2_OFFSETS.OFFSET_2_STATUS_BAR_DEF, "OFFSET-2-STATUS-BAR-DEF", Signed),
        QV_DUMP_FIELD(H, PANEL_2_OFFSETS.OFFSET_2_FONT_TABLE, "OFFSET-2-FONT-TABLE", Signed),
        QV_DUMP_FIELD(H, PANEL_2_OFFSETS.OFFSET_2_ARRAY_TABLE, "OFFSET-2-ARRAY-TABLE", Signed),
        QV_DUMP_FIELD(H, PANEL_2_OFFSETS.OFFSET_2_COLOR_TABLE, "OFFSET-2-COLOR-TABLE", Signed),
    };
    f.insert(f.end(), offsets2.begin(), offsets2.end());
    addArray(f, "OFFSET-2-SPARE-", offsetof(H, PANEL_2_OFFSETS.OFFSET_2_SPARE), 10, 4, Shape::Signed);
    const std::vector<Field> items = {
        QV_DUMP_FIELD(H, P2_VERSION, "2-VERSION", Unsigned),
        QV_DUMP_FIELD(H, P2_PRIVATE_STYLES, "2-PRIVATE-STYLES", Signed),
        QV_DUMP_FIELD(H, P2_LONGEST_STRING, "2-LONGEST-STRING", Signed),
        QV_DUMP_FIELD(H, P2_LANGUAGE_COUNT, "2-LANGUAGE-COUNT", Unsigned),
        QV_DUMP_FIELD(H, P2_PAGE_COUNT, "2-PAGE-COUNT", Unsigned),
        QV_DUMP_FIELD(H, P2_CONTROL_COUNT, "2-CONTROL-COUNT", Signed),
        QV_DUMP_FIELD(H, P2_FIELD_COUNT, "2-FIELD-COUNT", Signed),
        QV_DUMP_FIELD(H, P2_MASK_COUNT, "2-MASK-COUNT", Signed),
        QV_DUMP_FIELD(H, P2_MENU_ITEM_COUNT, "2-MENU-ITEM-COUNT", Signed),
        QV_DUMP_FIELD(H, P2_PAINT_COUNT, "2-PAINT-COUNT", Signed),
        QV_DUMP_FIELD(H, P2_EXTRA_STRING_COUNT, "2-EXTRA-STRING-COUNT", Signed),
        QV_DUMP_FIELD(H, P2_PER_LANG_SPT_COUNT, "2-PER-LANG-SPT-COUNT", Signed),
        QV_DUMP_FIELD(H, P2_STRING_COUNT, "2-STRING-COUNT", Signed),
        QV_DUMP_FIELD(H, P2_STYLE_EX, "2-STYLE-EX", Unsigned),
        QV_DUMP_FIELD(H, P2_STYLE, "2-STYLE", Unsigned),
        QV_DUMP_FIELD(H, P2_MAX_WIDTH, "2-MAX-WIDTH", Signed),
        QV_DUMP_FIELD(H, P2_MAX_HEIGHT, "2-MAX-HEIGHT", Signed),
        QV_DUMP_FIELD(H, P2_CUST_TABBING, "2-CUST-TABBING", Chars),
        QV_DUMP_FIELD(H, P2_MODAL_SWITCH, "2-MODAL-SWITCH", Chars),
        QV_DUMP_FIELD(H, P2_ACCELERATORS_SW, "2-ACCELERATORS-SW", Chars),
        QV_DUMP_FIELD(H, P2_MSGBOX_EXTRA_STRNG, "2-MSGBOX-EXTRA-STRNG", Signed),
        QV_DUMP_FIELD(H, RESERVED, "reserved", Bytes),
        QV_DUMP_FIELD(H, P2_BASE_COLOR, "2-BASE-COLOR", Unsigned),
        QV_DUMP_FIELD(H, P2_EDIT_PIXLS_WIDTH, "2-EDIT-PIXLS-WIDTH", Signed),
        QV_DUMP_FIELD(H, P2_EDIT_PIXLS_HEIGHT, "2-EDIT-PIXLS-HEIGHT", Signed),
        QV_DUMP_FIELD(H, P2_SPARE_SWITCHES, "2-SPARE-SWITCHES", Bytes),
        QV_DUMP_FIELD(H, P2_FONT_COUNT, "2-FONT-COUNT", Signed),
        QV_DUMP_FIELD(H, P2_TOOL_TIP_COUNT, "2-TOOL-TIP-COUNT", Signed),
        QV_DUMP_FIELD(H, P2_STATUSBAR_CELLS, "2-STATUSBAR-CELLS", Signed),
        QV_DUMP_FIELD(H, P2_FIRST_MAIN_MENU_CELL, "2-FIRST-MAIN-MENU-CELL", Signed),
        QV_DUMP_FIELD(H, P2_24BIT_COLOR_COUNT, "2-24BIT-COLOR-COUNT", Signed),
    };
    f.insert(f.end(), items.begin(), items.end());
    addArray(f, "2-SPARE-COUNTER-", offsetof(H, P2_SPARE_COUNTER), 10, 2, Shape::Signed);
    f.push_back(QV_DUMP_FIELD(H, P2_SPARE_FIXED_PART, "2-SPARE-FIXED-PART", Bytes));
    return f;
  }();
  return fields;
}

const std::vector<Field>& controlFields() {
  using C = ControlOffsetEntry;
  static const std::vector<Field> f = {
      QV_DUMP_FIELD(C, P2_C_CONTROL_TYPE, "-2-C-CONTROL-TYPE", Unsigned),
      QV_DUMP_FIELD(C, P2_C_PSPAGEID, "-2-C-PSPAGEID", Unsigned),
      QV_DUMP_FIELD(C, P2_C_CTRL_OFFSET, "-2-C-CTRL-OFFSET", Unsigned),
      QV_DUMP_FIELD(C, P2_C_DATA_POINTER, "-2-C-DATA-POINTER", Unsigned),
      QV_DUMP_FIELD(C, P2_C_DATA_LENGTH, "-2-C-DATA-LENGTH", Unsigned),
      QV_DUMP_FIELD(C, P2_C_ATTRIB_NUMB, "-2-C-ATTRIB-NUMB", Unsigned),
      QV_DUMP_FIELD(C, P2_C_MENU_ELEMENT, "-2-C-MENU-ELEMENT", Unsigned),
      QV_DUMP_FIELD(C, P2_C_X, "-2-C-X", Unsigned),
      QV_DUMP_FIELD(C, P2_C_Y, "-2-C-Y", Unsigned),
      QV_DUMP_FIELD(C, P2_C_CXDLGUNITS, "-2-C-CXDLGUNITS", Signed),
      QV_DUMP_FIELD(C, P2_C_CYDLGUNITS, "-2-C-CYDLGUNITS", Signed),
      QV_DUMP_FIELD(C, P2_C_STYLE, "-2-C-STYLE", Unsigned),
      QV_DUMP_FIELD(C, P2_C_STYLEEX, "-2-C-STYLEEX", Unsigned),
      QV_DUMP_FIELD(C, P2_C_SUBCLASS_WNDPROC, "-2-C-SUBCLASS-WNDPROC", Unsigned),
      QV_DUMP_FIELD(C, P2_C_COLOR_DATA, "-2-C-COLOR-DATA", Bytes),
      QV_DUMP_FIELD(C, P2_C_FONT_NUMBER, "-2-C-FONT-NUMBER", Unsigned),
      QV_DUMP_FIELD(C, P2_C_FLD_PROC_OP, "-2-C-FLD-PROC-OP", Bytes),
      QV_DUMP_FIELD(C, P2_C_DATA_TYPE, "-2-C-DATA-TYPE", Chars),
      QV_DUMP_FIELD(C, P2_C_MASK_NUMB, "-2-C-MASK-NUMB", Unsigned),
  };
  return f;
}

const std::vector<Field>& menuFields() {
  using M = MenuElement;
  static const std::vector<Field> f = {
      QV_DUMP_FIELD(M, P2_ME_TYPE, "2-ME-TYPE", Chars),
      QV_DUMP_FIELD(M, P2_ME_LEVEL, "2-ME-LEVEL", Chars),
      QV_DUMP_FIELD(M, P2_ME_ID, "2-ME-ID", Signed),
      QV_DUMP_FIELD(M, P2_ME_ACCELERATOR, "2-ME-ACCELERATOR", Signed),
      QV_DUMP_FIELD(M, P2_ME_FLAGS, "2-ME-FLAGS", Unsigned),
      QV_DUMP_FIELD(M, P2_ME_BMP, "2-ME-BMP", Signed),
      QV_DUMP_FIELD(M, P2_ME_BMP_CHKED, "2-ME-BMP-CHKED", Signed),
      QV_DUMP_FIELD(M, P2_ME_TOOLBAR, "2-ME-TOOLBAR", Signed),
      QV_DUMP_FIELD(M, P2_ME_SWITCH_PNTR, "2-ME-SWITCH-PNTR", Signed),
  };
  return f;
}

const std::vector<Field>& listHeaderFields() {
  using L = ListHeader;
  static const std::vector<Field> f = {
      QV_DUMP_FIELD(L, LIST_OFFSET, "-LIST-OFFSET", Signed),
      QV_DUMP_FIELD(L, LIST_LENGTH, "-LIST-LENGTH", Signed),
      QV_DUMP_FIELD(L, LIST_OFST_CUST, "-LIST-OFST-CUST", Signed),
      QV_DUMP_FIELD(L, LIST_OFST_SELS, "-LIST-OFST-SELS", Signed),
      QV_DUMP_FIELD(L, LIST_OFST_ITMS, "-LIST-OFST-ITMS", Signed),
      QV_DUMP_FIELD(L, LIST_OFST_FUTR, "-LIST-OFST-FUTR", Signed),
      QV_DUMP_FIELD(L, LIST_MAX_ITEMS, "-LIST-MAX-ITEMS", Signed),
      QV_DUMP_FIELD(L, LIST_ITEM_SIZE, "-LIST-ITEM-SIZE", Signed),
  };
  return f;
}

// The fields of a control's type record by its type: the list header and what follows it.
std::vector<Field> typeRecordFields(std::uint16_t type) {
  // The rows of the list header and those of the type's own record go into one list, which works
  // because both count their offsets from the start of the type record. A type that matches no
  // case gets an empty list, and its record is then printed as raw bytes.
  std::vector<Field> f = hasListBlock(type) ? listHeaderFields() : std::vector<Field>{};
  if (type == ControlType::kListBox) {
    f.push_back(QV_DUMP_FIELD(ListboxRuntimeRecord, LIST_DATA_TYPE, "-LIST-DATA-TYPE", Chars));
    f.push_back(QV_DUMP_FIELD(ListboxRuntimeRecord, LIST_MASK_NUMB, "-LIST-MASK-NUMB", Unsigned));
  } else if (type == ControlType::kValidatedEdit) {
    f.push_back(QV_DUMP_FIELD(ValidationRuntimeRecord, LIST_RANGE_SEP, "-LIST-RANGE-SEP", Chars));
  } else if (type == ControlType::kTreeView) {
    using T = TreeviewRuntimeRecord;
    const std::vector<Field> tree = {
        QV_DUMP_FIELD(T, TREE_DATA_LNGH, "-TREE-DATA-LNGH", Signed),
        QV_DUMP_FIELD(T, TREE_DRAG_SWIT, "-TREE-DRAG-SWIT", Chars),
        QV_DUMP_FIELD(T, TREE_SELC_SWIT, "-TREE-SELC-SWIT", Chars),
        QV_DUMP_FIELD(T, TREE_SORT_SWIT, "-TREE-SORT-SWIT", Chars),
        QV_DUMP_FIELD(T, TREE_EXRTA_LNG, "-TREE-EXRTA-LNG", Signed),
        QV_DUMP_FIELD(T, TREE_EVNT_TPBT, "-TREE-EVNT-TPBT", Signed),
        QV_DUMP_FIELD(T, TREE_EVNT_SNGL, "-TREE-EVNT-SNGL", Signed),
        QV_DUMP_FIELD(T, TREE_EVNT_DBLC, "-TREE-EVNT-DBLC", Signed),
        QV_DUMP_FIELD(T, TREE_DATA_TYPE, "-TREE-DATA-TYPE", Chars),
        QV_DUMP_FIELD(T, TREE_MASK_NUMB, "-TREE-MASK-NUMB", Unsigned),
        QV_DUMP_FIELD(T, TREE_EXTR_TYPE, "-TREE-EXTR-TYPE", Chars),
        QV_DUMP_FIELD(T, TREE_EXTR_MASK, "-TREE-EXTR-MASK", Unsigned),
    };
    f.insert(f.end(), tree.begin(), tree.end());
  }
  return f;
}

const std::vector<Field> kMaskPointerFields = {QV_DUMP_FIELD(MaskPointerEntry, P2_MPTR, "-2-MPTR", Signed),
                                               QV_DUMP_FIELD(MaskPointerEntry, P2_MLNG, "-2-MLNG", Signed)};
const std::vector<Field> kStringPointerFields = {
    QV_DUMP_FIELD(StringPointerEntry, STRING_OFFSET, "offset", Signed),
    QV_DUMP_FIELD(StringPointerEntry, STRING_LENGTH, "length", Signed)};
const std::vector<Field> kPageFields = {
    QV_DUMP_FIELD(PropertySheetPageEntry, P2_PSPT_FLAGS, "-2-PSPT-FLAGS", Unsigned)};
const std::vector<Field> kCellFields = {
    QV_DUMP_FIELD(StatusBarCell, SBC_LENGTH, "SBC-LENGTH", Unsigned),
    QV_DUMP_FIELD(StatusBarCell, SBC_DISPLAY_FEATURE, "SBC-DISPLAY-FEATURE", Chars),
    QV_DUMP_FIELD(StatusBarCell, SBC_FG_COLOR, "SBC-FG-COLOR", Chars),
    QV_DUMP_FIELD(StatusBarCell, SBC_USAGE, "SBC-USAGE", Signed)};
const std::vector<Field> kFontFields = {
    QV_DUMP_FIELD(FontEntry, FNT_HEIGHT, "-FNT-HEIGHT", Signed),
    QV_DUMP_FIELD(FontEntry, FNT_WIDTH, "-FNT-WIDTH", Signed),
    QV_DUMP_FIELD(FontEntry, FNT_ESCAPEMENT, "-FNT-ESCAPEMENT", Signed),
    QV_DUMP_FIELD(FontEntry, FNT_ORIENTATION, "-FNT-ORIENTATION", Signed),
    QV_DUMP_FIELD(FontEntry, FNT_WEIGHT, "-FNT-WEIGHT", Signed),
    QV_DUMP_FIELD(FontEntry, FNT_BIT_SWITCHES, "-FNT-BIT-SWITCHES", Unsigned),
    QV_DUMP_FIELD(FontEntry, FNT_CHARSET, "-FNT-CHARSET", Unsigned),
    QV_DUMP_FIELD(FontEntry, FNT_OUTPRECISION, "-FNT-OUTPRECISION", Unsigned),
    QV_DUMP_FIELD(FontEntry, FNT_CLIPPRECISION, "-FNT-CLIPPRECISION", Unsigned),
    QV_DUMP_FIELD(FontEntry, FNT_QUALITY, "-FNT-QUALITY", Unsigned),
    QV_DUMP_FIELD(FontEntry, FNT_PITCHANDFAMILY, "-FNT-PITCHANDFAMILY", Unsigned),
    QV_DUMP_FIELD(FontEntry, FNT_FACENAME, "-FNT-FACENAME", Chars),
    QV_DUMP_FIELD(FontEntry, FNT_HFONT, "-FNT-HFONT", Unsigned)};
const std::vector<Field> kArrayFields = {
    QV_DUMP_FIELD(ArrayEntry, ARRAY_ORDER, "-ARRAY-ORDER", Unsigned),
    QV_DUMP_FIELD(ArrayEntry, ARRAY_OCCUR_LV_1, "-ARRAY-OCCUR-LV-1", Signed),
    QV_DUMP_FIELD(ArrayEntry, ARRAY_OCCUR_LV_2, "-ARRAY-OCCUR-LV-2", Signed),
    QV_DUMP_FIELD(ArrayEntry, ARRAY_SUBITEMS, "-ARRAY-SUBITEMS", Signed),
    QV_DUMP_FIELD(ArrayEntry, ARRAY_NONFIELDS, "-ARRAY-NONFIELDS", Signed)};
const std::vector<Field> kColorFields = {QV_DUMP_FIELD(ColorRgb, RED, "red", Unsigned),
                                         QV_DUMP_FIELD(ColorRgb, GREEN, "green", Unsigned),
                                         QV_DUMP_FIELD(ColorRgb, BLUE, "blue", Unsigned)};
const std::vector<Field> kArrayCountField = {
    QV_DUMP_FIELD(ArrayTableHead, ARRAY_COUNT, "-ARRAY-COUNT", Signed)};
const std::vector<Field> kBgOffsetField = {QV_DUMP_FIELD(ColorTableHead, BG_OFFSET, "-BG-OFFSET", Signed)};
// Offset and width are written out instead of being taken from a record type; the width has to
// agree with the element size of 4 that regionsOf() passes for brush slots.
const std::vector<Field> kBrushField = {Field{"-BRUSH-FILLER", 0, 4, Shape::Unsigned}};

#undef QV_DUMP_FIELD

const char* controlTypeName(std::uint16_t type) {
  // The position is the control type's number, so the "?" entries at 0 and 21 keep the later names
  // in place: 17 gives "tree view", 22 "selector". A number past the end also gives "?".
  static const char* const kNames[] = {"?",
                                       "edit",
                                       "check box",
                                       "multi-line edit",
                                       "radio button",
                                       "list box",
                                       "combo box",
                                       "static text",
                                       "push button",
                                       "static image",
                                       "group box",
                                       "multi-select",
                                       "rich edit",
                                       "scroll bar",
                                       "date-time",
                                       "drag list",
                                       "list view",
                                       "tree view",
                                       "horizontal line",
                                       "vertical line",
                                       "validated edit",
                                       "?",
                                       "selector",
                                       "progress"};
  return type < std::size(kNames) ? kNames[type] : "?";
}

// In the order of the tables in kindOf(), whose kinds count from 1: kind 3 is entry 2, "label".
const char* const kKindNames[] = {"title", "menu", "label", "help", "page", "extra", "tooltip", "statusbar"};

std::string valueText(std::span<const std::uint8_t> bytes, Shape shape) {
  std::ostringstream o;
  switch (shape) {
    case Shape::Signed:
    case Shape::Unsigned: {
      // Starting from zero lets one- and two-byte fields be copied into the low bytes of this
      // little-endian number, with the high bytes clear.
      std::uint32_t u = 0;
      std::memcpy(&u, bytes.data(), std::min<std::size_t>(bytes.size(), 4));
      std::int64_t v = u;
      // The copy did not extend the sign, so it is done here by width. The bytes FE FF give u =
      // 0xFFFE; as Signed they print "-2 (0xfffe)", as Unsigned "65534 (0xfffe)".
      if (shape == Shape::Signed) {
        if (bytes.size() == 1) v = static_cast<std::int8_t>(u);
        if (bytes.size() == 2) v = static_cast<std::int16_t>(u);
        if (bytes.size() == 4) v = static_cast<std::int32_t>(u);
      }
      o << v;
      // From 0 to 9 both notations look alike, so the hexadecimal one is left out.
      if (v < 0 || v > 9) o << " (0x" << std::hex << u << ")";
      break;
    }
    case Shape::Chars:
      o << '"';
      for (const std::uint8_t b : bytes) {
        // Bytes outside printable ASCII become escapes, so blanks and nulls can be told apart: 41
        // 20 00 prints as "A \x00". Quotes and backslashes in the data are printed as they are.
        if (b >= 0x20 && b < 0x7F) {
          o << static_cast<char>(b);
        } else {
          o << "\\x" << std::hex << std::setw(2) << std::setfill('0') << int(b) << std::dec;
        }
      }
      o << '"';
      break;
    case Shape::Bytes:
      for (std::size_t i = 0; i < bytes.size(); ++i) {
        o << (i ? " " : "") << std::hex << std::setw(2) << std::setfill('0') << int(bytes[i]);
      }
      break;
  }
  return o.str();
}

// A named stretch of the image, with the fields of its record where it has one.
struct Region {
  // Counted from the start of the image; the offsets in `fields` count from here.
  std::size_t start;
  std::size_t length;
  std::string label;
  // Empty for a stretch without a record layout, such as a field mask: printRecord() then prints
  // its bytes, and byteName() gives the distance from its start.
  std::vector<Field> fields;
  std::string note = {};  // shown in dumps only
};

// `first` must point into `whole`, since the table's place is the distance between the two
// pointers. Labels count from 1: with brush slots of 4 bytes beginning at byte 900, "brush slot 3"
// starts at 908.
void addTable(std::vector<Region>& regions, std::span<const std::uint8_t> whole, const void* first,
              std::size_t count, std::size_t size, const std::string& label,
              const std::vector<Field>& fields) {
  // An empty table may come with a null pointer, so this test has to stand before the subtraction.
  if (count == 0) return;
  const std::size_t at = static_cast<const std::uint8_t*>(first) - whole.data();
  for (std::size_t i = 0; i < count; ++i)
    regions.push_back({at + i * size, size, label + " " + std::to_string(i + 1), fields});
}

// The string kind whose language-0 table holds the entry at byte `at0`, and the entry's index.
std::pair<int, int> kindOf(const PanelDefinitionHeader& h, std::int64_t at0) {
  // Listed in the order of kKindNames, as the kind returned is used as an index into it.
  const std::int32_t tables[] = {
      h.PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE,          h.PANEL_2_OFFSETS.OFFSET_2_SPT_MENU,
      h.PANEL_2_OFFSETS.OFFSET_2_SPT_CONTROL_LABELS, h.PANEL_2_OFFSETS.OFFSET_2_SPT_FIELD_HELP,
      h.PANEL_2_OFFSETS.OFFSET_2_SPT_PAGE_TITLES,    h.PANEL_2_OFFSETS.OFFSET_2_SPT_EXTRA_STRINGS,
      h.PANEL_2_OFFSETS.OFFSET_2_SPT_TOOLTIPS,       h.PANEL_2_OFFSETS.OFFSET_2_SPT_STATUSBAR};
  int kind = 0;
  for (int k = 0; k < 8; ++k) {
    // Takes the table that starts last among those at or before the entry; an offset of 0 or less
    // counts as no table. With titles at 400, menu texts at 406 and labels at 430, entry 418 is of
    // kind 2 and its index is (418 - 406) / 6 + 1 = 3. When two kinds have the same start, the
    // later one is chosen.
    if (tables[k] > 0 && tables[k] <= at0 && (kind == 0 || tables[k] >= tables[kind - 1])) kind = k + 1;
  }
  // No table starts at or before the entry; the caller then writes "?" and index 0 into the label.
  if (kind == 0) return {0, 0};
  return {kind, static_cast<int>((at0 - tables[kind - 1]) / 6 + 1)};
}

std::vector<Region> regionsOf(std::span<const std::uint8_t> image) {
  std::vector<Region> r;
  const DefinitionView v(image);
  // The places of the tables are read from the header, so without a complete one there are no
  // regions, and byteName() calls every byte a body byte.
  if (!v.valid()) return r;
  const PanelDefinitionHeader& h = v.header();
  // The header has to stay the first region: dumpPlain() prints it in its own layout and goes
  // through the regions from index 1.
  r.push_back({0, sizeof h, "header", headerFields()});
  const auto masks = v.maskPointers();
  addTable(r, image, masks.data(), masks.size(), sizeof(MaskPointerEntry), "mask pointer",
           kMaskPointerFields);
  // The pointers of all languages are read as one run that begins at the title table,
  // P2_PER_LANG_SPT_COUNT entries for each language.
  const auto strings = v.table<StringPointerEntry>(h.PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE, h.P2_STRING_COUNT);
  // At least 1, because the count is a divisor below and may be 0 in an image without strings.
  const std::int64_t perLanguage = std::max<std::int32_t>(h.P2_PER_LANG_SPT_COUNT, 1);
  for (std::size_t i = 0; i < strings.size(); ++i) {
    const std::int64_t language = std::int64_t(i) / perLanguage;
    // kindOf() knows the tables of language 0 only, so the entry is folded back to its place
    // there. With 20 pointers per language, i = 47 belongs to language 2 and is looked up at place
    // 7, 42 bytes after the title table's start.
    const auto [kind, index] =
        kindOf(h, h.PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE + (std::int64_t(i) % perLanguage) * 6);
    r.push_back({std::size_t(h.PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE) + i * 6, 6,
                 "string pointer language " + std::to_string(language) + " " +
                     (kind ? kKindNames[kind - 1] : "?") + " " + std::to_string(index),
                 kStringPointerFields});
  }
  const auto controls = v.controls();
  addTable(r, image, controls.data(), controls.size(), sizeof(ControlOffsetEntry), "control",
           controlFields());
  for (std::size_t i = 0; i < controls.size(); ++i) {
    // This relies on the controls being the regions appended last, so nothing may be added between
    // addTable() and this loop. With 3 controls and 10 regions so far, the first control is r[7].
    r[r.size() - controls.size() + i].note = controlTypeName(controls[i].P2_C_CONTROL_TYPE);
  }
  const auto menus = v.menuElements();
  addTable(r, image, menus.data(), menus.size(), sizeof(MenuElement), "menu element", menuFields());
  const auto pages = v.pages();
  addTable(r, image, pages.data(), pages.size(), sizeof(PropertySheetPageEntry), "page", kPageFields);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    // Type records differ in length and layout by control type, so each becomes a region of its
    // own, with the length that the view reports and the fields of that type. Controls without one
    // are skipped.
    const auto rec = v.typeRecordBytes(controls[i]);
    if (!rec.empty()) {
      r.push_back({std::size_t(rec.data() - image.data()), rec.size(),
                   "type record of control " + std::to_string(i + 1),
                   typeRecordFields(controls[i].P2_C_CONTROL_TYPE)});
    }
  }
  // Mask numbers count from 1, as storedMask() is asked for them. A number without stored bytes
  // gets no region, so the labels may have gaps.
  for (std::size_t k = 1; k <= masks.size(); ++k) {
    const auto m = v.storedMask(static_cast<int>(k));
    if (!m.empty())
      r.push_back({std::size_t(m.data() - image.data()), m.size(), "field mask " + std::to_string(k), {}});
  }
  const auto cells = v.statusBarCells();
  addTable(r, image, cells.data(), cells.size(), sizeof(StatusBarCell), "status-bar cell", kCellFields);
  const auto fonts = v.fonts();
  addTable(r, image, fonts.data(), fonts.size(), sizeof(FontEntry), "font", kFontFields);
  // The count at the head gets its own region, apart from the entries, so it is listed even when
  // no array follows.
  if (!v.table<ArrayTableHead>(h.PANEL_2_OFFSETS.OFFSET_2_ARRAY_TABLE, 1).empty()) {
    r.push_back({std::size_t(h.PANEL_2_OFFSETS.OFFSET_2_ARRAY_TABLE), 2, "array table", kArrayCountField});
  }
  const auto arrays = v.arrays();
  addTable(r, image, arrays.data(), arrays.size(), sizeof(ArrayEntry), "array", kArrayFields);
  // Going through addTable() gives the label a number although there is just one head: "colour
  // table 1".
  if (const auto* head = v.colorTableHead()) addTable(r, image, head, 1, 2, "colour table", kBgOffsetField);
  const auto colors = v.colors();
  addTable(r, image, colors.data(), colors.size(), sizeof(ColorRgb), "colour", kColorFields);
  const auto brushes = v.brushSlots();
  addTable(r, image, brushes.data(), brushes.size(), 4, "brush slot", kBrushField);
  return r;
}

void printRecord(std::ostringstream& o, std::span<const std::uint8_t> image, const Region& region) {
  o << "  +" << region.start << " " << region.label << (region.note.empty() ? "" : " (" + region.note + ")")
    << ":";
  if (region.fields.empty()) {
    o << " " << valueText(image.subspan(region.start, region.length), Shape::Bytes) << "\n";
    return;
  }
  for (const Field& f : region.fields) {
    // A region can be shorter than the record type that its fields were taken from. A field that
    // would reach past the end is left out: offset 30 with width 2 needs 32 bytes and is skipped
    // in a region of 30.
    if (f.offset + f.width > region.length) continue;
    o << " " << f.name << "=" << valueText(image.subspan(region.start + f.offset, f.width), f.shape);
  }
  o << "\n";
}

std::string dumpPlain(std::span<const std::uint8_t> image) {
  std::ostringstream o;
  const DefinitionView v(image);
  o << "definition image, " << image.size() << " bytes\n";
  if (!v.valid()) {
    o << "  (no complete header)\n";
    return o.str();
  }
  for (const Field& f : headerFields()) {
    o << "  +" << std::left << std::setw(4) << f.offset << std::setw(31) << f.name << std::right
      << valueText(image.subspan(f.offset, f.width), f.shape) << "\n";
  }
  const auto regions = regionsOf(image);
  // Index 0 is the header, printed above with one field to a line.
  for (std::size_t i = 1; i < regions.size(); ++i) printRecord(o, image, regions[i]);
  return o.str();
}

// The caller has made sure of at least 12 bytes, which cover the three values copied here. They
// are copied with memcpy because the two lengths stand at offsets 2 and 6, where a direct read
// would not be aligned.
std::string dumpPacked(std::span<const std::uint8_t> image) {
  std::ostringstream o;
  std::int16_t type;
  std::uint32_t length, packedLength;
  std::memcpy(&type, image.data(), 2);
  std::memcpy(&length, image.data() + 2, 4);
  std::memcpy(&packedLength, image.data() + 6, 4);
  // The first h bytes are not packed: 24 for a structure type of -8 or below, 12 for the others.
  // The runs begin right after them, so the packed and the unpacked position both start at h.
  const std::size_t h = type <= -8 ? 24 : 12;
  o << "packed definition image, 2-PACKED-LENGTH " << packedLength << ", 2-LENGTH " << length << ", area "
    << image.size() << " bytes\n";
  for (const Field& f : headerFields()) {
    if (f.offset + f.width <= h)
      o << "  +" << f.offset << " " << f.name << " " << valueText(image.subspan(f.offset, f.width), f.shape)
        << "\n";
  }
  // The packed length counts from the start of the image, header included. The smaller of the two
  // bounds keeps the walk inside the area when the stated length is larger.
  const std::size_t end = std::min<std::size_t>(packedLength, image.size());
  std::size_t at = h, out = h, items = 0;
  // At most 200 runs are listed; what is left is reported as a number of bytes after the loop.
  for (; at < end && items < 200; ++items) {
    const std::uint8_t code = image[at];
    o << "  +" << at << " -> +" << out << ": ";
    // A code above 128 is followed by code - 128 literal bytes; any other code stands for that
    // many zeros. Code 131 thus moves `at` by 4 and `out` by 3, and code 5 moves them by 1 and 5.
    if (code > 128) {
      // A literal run may be cut off by the end of the data. The bytes present are printed, while
      // the number shown and the step of `out` stay as coded.
      const std::size_t n = std::min<std::size_t>(code - 128, end - at - 1);
      o << "literal " << (code - 128) << ": " << valueText(image.subspan(at + 1, n), Shape::Bytes) << "\n";
      at += 1 + n;
      out += code - 128;
    } else {
      o << "zeros " << int(code) << "\n";
      at += 1;
      out += code;
    }
  }
  if (at < end) o << "  ... " << (end - at) << " more packed bytes\n";
  // Both lengths come from the image itself, and QK_UNPACK is given only two pointers, so they are
  // checked first: the unpacked length sizes the buffer, and the packed data must lie wholly in
  // the area. Otherwise the dump ends with the list of runs.
  if (length >= h && length <= kLargestImage && packedLength <= image.size()) {
    std::vector<std::uint8_t> unpacked(length, 0);
    QK_UNPACK(image.data(), unpacked.data());
    // dumpPlain() is called directly, since dumpImage() would look at the packed length again and
    // could take the result for another packed image.
    o << "unpacked: " << dumpPlain(unpacked);
  }
  return o.str();
}

}  // namespace

std::string dumpImage(std::span<const std::uint8_t> image) {
  // Both kinds of dump begin with the header, and even the packed form has 12 bytes of it, so a
  // shorter area is only reported by its size.
  if (image.size() < 12) return "definition image of " + std::to_string(image.size()) + " bytes: no header\n";
  std::uint32_t packedLength;
  std::memcpy(&packedLength, image.data() + offsetof(PanelDefinitionHeader, P2_PACKED_LENGTH),
              sizeof packedLength);
  // A packed length of 0 marks an image stored plain.
  return packedLength != 0 ? dumpPacked(image) : dumpPlain(image);
}

// The offset is one of an unpacked image, as the regions are laid out for that form. The first
// region that holds it decides, and the regions are built anew on each call.
std::string byteName(std::span<const std::uint8_t> image, std::size_t offset) {
  for (const Region& r : regionsOf(image)) {
    if (offset < r.start || offset >= r.start + r.length) continue;
    const std::size_t within = offset - r.start;
    for (const Field& f : r.fields) {
      if (within >= f.offset && within < f.offset + f.width) {
        // Header fields go by their name alone, others follow the label of their record. A byte
        // inside a field gets its distance: offset 4 of the image is "2-LENGTH +2", as that field
        // starts at 2.
        return (r.label == "header" ? "" : r.label + " ") + f.name +
               (within > f.offset ? " +" + std::to_string(within - f.offset) : "");
      }
    }
    // The region holds the byte but no field covers it, as in a gap between fields or in a mask.
    return r.label + " +" + std::to_string(within);
  }
  return "body +" + std::to_string(offset);
}

// An empty result means equal images. The line about the lengths counts towards maxLines, and the
// bytes are compared over the common length only.
std::string imageDifferences(std::span<const std::uint8_t> expected, std::span<const std::uint8_t> actual,
                             std::size_t maxLines) {
  std::ostringstream o;
  std::size_t lines = 0;
  if (expected.size() != actual.size()) {
    o << "lengths differ: expected " << expected.size() << ", got " << actual.size() << "\n";
    ++lines;
  }
  const std::size_t n = std::min(expected.size(), actual.size());
  for (std::size_t i = 0; i < n && lines < maxLines; ++i) {
    if (expected[i] == actual[i]) continue;
    // Names come from the expected image, whose layout is taken as the right one even where the
    // differing byte is an offset or a count. Decimal output and the blank fill are restored at
    // the end because the stream keeps both settings for the next line.
    o << "+" << i << " " << byteName(expected, i) << ": expected " << std::hex << std::setw(2)
      << std::setfill('0') << int(expected[i]) << ", got " << std::setw(2) << int(actual[i]) << std::dec
      << std::setfill(' ') << "\n";
    ++lines;
  }
  return o.str();
}

}  // namespace qv::builder
