// Every kind of panel saved as a copybook and proved by the host's COBOL compiler: every panel
// type, no fields and many, one language and three, strings around the line and literal limits
// with both quote kinds and control characters, field values at the edges of their line forms,
// fields without a PICTURE, named colours, menu switches and push buttons, status-bar cells, each
// time-out type, a property sheet with pages, arrays of 5x1, 3x4 and 1x4, every list kind, a main
// panel's global block, both continuation styles and both source formats, and the named form of
// the image. The compiler checks that each compiles, that its areas hold the image and the
// initial contents, and that every part lies where the image says.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/generator/save_status.h"
#include "runtime/records/panel_definition.h"
#include "tests/editor/generator/area_proof.h"
#include "tests/editor/generator/copybook_lines.h"
#include "tests/support/box_watcher.h"
#include "tests/support/scratch_directory.h"

namespace qv::test {
namespace {

using namespace qv::generator;
namespace PT = qv::PanelType;

const CopybookProof& proof() {
  static const CopybookProof p("areas");
  return p;
}

std::string text(std::size_t n, char first) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += static_cast<char>(first + i % 26);
  return s;
}

// Labels of the lengths at the edges of a literal line and of a 160-character piece, with
// apostrophes, quotation marks, both, and a carriage return and line feed.
void labels(PanelMaker& p) {
  int y = 0;
  for (std::size_t n : {52, 53, 54, 55, 107, 108, 160, 161}) p.staticText({4, y += 10, 200, 8}, text(n, 'A'));
  p.staticText({4, y += 10, 200, 8}, "It's the customer's own");
  p.staticText({4, y += 10, 200, 8}, "Say \"yes\" to it");
  p.staticText({4, y += 10, 200, 8},
               "It's \"both\" kinds, and a long one to pass the end of a literal line here");
  p.staticText({4, y += 10, 200, 8}, "First line\r\nSecond line\tand a tab");
}

// Fields of every kind, the lists among them.
void fields(PanelMaker& p) {
  p.edit({10, 10, 80, 12}, "CUST-NAME", 20, "SMITH");
  p.edit({10, 24, 80, 12}, "CUST-NOTE", 60, "A note of some length, long enough for the line after");
  p.edit({10, 38, 80, 12}, "CUST-REMARK", 120,
         "A remark that runs over several pieces of fifty characters, as long values do in the area.");
  p.edit({10, 52, 80, 12}, "CUST-QUOTE", 30, "O'Brien's");
  p.checkBox({10, 66, 80, 10}, "CUST-ACTIVE", "&Active");
  p.radio({100, 66, 50, 10}, "CUST-KIND-A", "Kind A", 1);
  p.radio({150, 66, 50, 10}, "CUST-KIND-B", "Kind B", 1);
  p.listBox({10, 80, 90, 50}, "CUST-REGION", 6, 12, {"North", "South", "It's east", "West"});
  p.comboBox({110, 80, 90, 60}, "CUST-GRADE", 3, 8, {"Gold", "Silver", "Bronze"});
  p.listView({10, 140, 190, 50}, "CUST-ORDERS", 6, {10, 8}, 4);
  p.listView({10, 200, 190, 50}, "CUST-LINES", 0, {12}, 3);
  p.listView({10, 260, 190, 50}, "", 4, {8}, 3);  // named by its number
  p.treeView({210, 8, 90, 100}, "CUST-TREE", 5, 12, 4);
  p.validatedEdit({210, 120, 90, 12}, "CUST-CODE", 4, 6);
  // Values at the edges of the value's line forms: on the head line (which a long name pushes
  // to the next), alone on a line up to 50, then pieces of 50 with or without a rest, one piece
  // ending in a doubled quote.
  p.edit({300, 10, 80, 12}, "CUST-A-NAME-OF-28-LETTERS-AB", 23, text(23, 'A'));
  p.edit({300, 24, 80, 12}, "CUST-EDGE-24", 24, text(24, 'B'));
  p.edit({300, 38, 80, 12}, "CUST-EDGE-50", 50, text(50, 'C'));
  p.edit({300, 52, 80, 12}, "CUST-EDGE-51", 51, std::string(48, 'x') + "'\"q");
  p.edit({300, 66, 80, 12}, "CUST-EDGE-100", 100, text(100, 'D'));
  // A check box of three states.
  control(p.m.controls, p.checkBox({300, 80, 80, 10}, "CUST-MAYBE", "&Maybe")).P2_C_STYLE |= 6;
}

void menus(PanelMaker& p) {
  p.menu(model::kMenuBar, '1', 0, "&File", "MENU-FILE", false, 0x10);
  p.menu(model::kMenuBar, '2', 101, "&Open", "MENU-OPEN", true);
  p.menu(model::kMenuBar, '2', 102, "E&xit", "MENU-EXIT");
  p.menu(model::kMenuBar, '2', 103, "&Check", "", true);
  p.m.header.P2_FIRST_MAIN_MENU_CELL = 1;
}

void colours(PanelMaker& p) {
  auto& e = p.m.colors.ENTRIES;
  setText(e[0].NAME, "CREDIT-COLOR");
  e[0].FOREGROUND_VALUE = 0x0102;
  e[0].BACKGROUND_VALUE = 0x0304;
  setText(e[2].NAME, "DEBIT-COLOR");
  e[2].FOREGROUND_VALUE = 0x7F05;
}

void timeout(PanelMaker& p, char type, const char* seconds) {
  p.m.header.TIMEOUT_TYPE = type;
  std::memcpy(p.m.header.TIMEOUT_SECONDS, seconds, 5);
}

// An array of `outer` by `inner` occurrences of two fields, alphanumeric so that the fields
// without a VALUE start as blanks under any compiler.
void array(PanelMaker& p, int number, const char* name, int outer, int inner) {
  ArrayDefinition& d = p.m.header.ARRAYS[number - 1];
  d.ARRAY_KIND = 0;
  d.ROW_COUNT = static_cast<std::int16_t>(inner);
  d.COLUMN_COUNT = static_cast<std::int16_t>(outer);
  d.FIELDS_PER_OCCURRENCE = 2;
  setText(p.m.header.ARRAY_NAME_TABLE[number - 1].NAME, name);
  p.m.header.ARRAY_COUNT = static_cast<std::int16_t>(std::max<int>(p.m.header.ARRAY_COUNT, number));
  for (int k = 0; k < outer * inner; ++k)
    for (int f = 0; f < 2; ++f) {
      const std::string field =
          std::string(name) + (f == 0 ? "-KEY" : "-TEXT") + (k == 0 ? "" : "-" + std::to_string(k));
      const int n = p.edit({4 + 20 * f, 4 + 8 * k, 18, 8}, field, f == 0 ? 3 : 7, "SPACE");
      control(p.m.controls, n).CTL_SUBCLASS_CODE[2] = static_cast<char>(number);
    }
}

struct Case {
  const char* name;
  std::int16_t type;
  int languages;
  void (*make)(PanelMaker&);
  SaveOptions options;
};

const Case kCases[] = {
    {"PANOFLD",
     PT::kPopup,
     1,
     [](PanelMaker& p) {
       p.staticText({4, 4, 80, 8}, "No fields here");
     },
     {}},
    {"PABASE", PT::kBase, 1, [](PanelMaker& p) { p.title({""}); }, {}},
    // A field whose model lost its PICTURE still takes its data length, between two that kept theirs.
    {"PABLANKP",
     PT::kPopup,
     1,
     [](PanelMaker& p) {
       p.edit({4, 4, 80, 12}, "CUST-FIRST", 4, "AB");
       const int blank = p.edit({4, 18, 80, 12}, "CUST-NO-PICTURE", 12, "SMITH");
       setText(control(p.m.controls, blank).CTL_PICTURE, "");
       const int empty = p.edit({4, 32, 80, 12}, "CUST-NO-VALUE", 3, "");
       setText(control(p.m.controls, empty).CTL_PICTURE, "");
       p.edit({4, 46, 80, 12}, "CUST-LAST", 5, "XYZ");
     },
     {}},
    {"PAEDITOR",
     PT::kDesign,
     1,
     [](PanelMaker& p) {
       p.edit({4, 4, 80, 12}, "ED-NAME", 8);
     },
     {}},
    {"PAPOPUP",
     PT::kPopup,
     3,
     [](PanelMaker& p) {
       labels(p);
       fields(p);
       p.pushButton({10, 300, 50, 14}, "OK", 201, "PUSH-OK");
       p.pushButton({70, 300, 50, 14}, "Can't", 202, "PUSH-CANCEL");
       colours(p);
       // Field events: exit and change, full, entered, selection changed, and a character return.
       ControlRecord& name = control(p.m.controls, 13);
       name.P2_C_FLD_PROC_OP[0] = static_cast<char>(0x80 | 0x40 | 0x20 | 0x10 | 0x02);
       name.P2_C_FLD_PROC_OP[1] = 0x10;
       p.selector({210, 140, 20, 12}, "CUST-PICK");
       p.m.header.P2_STYLE |= 0x00020000;  // WS_MINIMIZEBOX
       p.m.header.P2_MSGBOX_EXTRA_STRNG = 1;
       timeout(p, '1', "00030");
     },
     {}},
    {"PASTYLEA",
     PT::kPopup,
     3,
     [](PanelMaker& p) {
       labels(p);
       fields(p);
       timeout(p, '2', "00005");
     },
     {'1', true, 200, true}},
    {"PAFORM2",
     PT::kMdiChild,
     3,
     [](PanelMaker& p) {
       labels(p);
       fields(p);
       timeout(p, '3', "12345");
     },
     {'2'}},
    {"PADETAIL",
     PT::kEmbedded,
     3,
     [](PanelMaker& p) {
       labels(p);
       p.edit({4, 4, 80, 12}, "DET-NAME", 10, "SPACE");
       menus(p);
     },
     {'1', false, 210, false, true}},
    {"PAMAIN",
     PT::kMain,
     3,
     [](PanelMaker& p) {
       menus(p);
       p.statusCell(20, 15);
       p.statusCell(10, 13);
       p.statusCell(12, 15);
       colours(p);
       setText(p.m.header.PHR_COMPANY_KEY, "Quorvel Example Company");
       setText(p.m.header.PHR_APPLICATION_KEY, "Orders");
       setText(p.m.header.PHR_HELP_STYLE, "CHM");
       setText(p.m.header.PHR_HELP_LOCATION,
               "C:\\HELPDOCS\\ORDERS\\A FOLDER NAME THAT RUNS PAST FIFTY-FIVE CHARACTERS\\INDEX.CHM");
       setText(p.m.header.PHR_DESCRIPTION, "The main window of the order entry");
     },
     {}},
    {"PAMDI",
     PT::kMdiMain,
     1,
     [](PanelMaker& p) {
       p.edit({4, 4, 80, 12}, "MDI-SEARCH", 12, "ZERO");
       p.pushButton({4, 20, 50, 14}, "Go", 301, "PUSH-GO");
       p.statusCell(30, 15);
     },
     {}},
    {"PASHEET",
     PT::kPropertySheet,
     3,
     [](PanelMaker& p) {
       p.m.header.P2_STYLE = 0x20;
       for (const char* title : {"General", "Address", "Notes"}) {
         const int page = p.page(title);
         const int field =
             p.edit({10, 10 + 20 * page, 100, 12}, "SHEET-FIELD-" + std::to_string(page), 10, "SPACE");
         control(p.m.controls, field).P2_C_PSPAGEID = static_cast<std::uint16_t>(page);
       }
     },
     {}},
    {"PAARRAY",
     PT::kPopup,
     1,
     [](PanelMaker& p) {
       p.edit({200, 4, 40, 12}, "BEFORE-ARRAYS", 5, "SPACE");
       array(p, 1, "ORDER-ROWS", 5, 1);
       array(p, 2, "PRICE-GRID", 3, 4);
       array(p, 3, "SIZE-COLUMNS", 1, 4);
       p.edit({200, 20, 40, 12}, "AFTER-ARRAYS", 5, "SPACE");
     },
     {}},
    {"PANOATTR",
     PT::kPopup,
     1,
     [](PanelMaker& p) {
       fields(p);
       array(p, 1, "ORDER-ROWS", 5, 1);
     },
     {'1', false, 200, false, false, true, true}},
    {"PANAMED",
     PT::kPopup,
     3,
     [](PanelMaker& p) {
       labels(p);
       fields(p);
       p.pushButton({10, 300, 50, 14}, "OK", 201, "PUSH-OK");
       menus(p);
       p.statusCell(20, 15);
       array(p, 1, "PRICE-GRID", 3, 4);
       ControlRecord& masked = control(p.m.controls, 1 + 12);  // CUST-NAME after the labels
       std::memcpy(masked.CTL_EDIT_OPTIONS, "\x01\x02MASK", 6);
       ControlRecord& longMask = control(p.m.controls, 2 + 12);
       std::memset(longMask.CTL_EDIT_OPTIONS, 'M', 30);
       longMask.FONT_ENTRY.FNT_HEIGHT = -12;
       longMask.FONT_ENTRY.FNT_WEIGHT = 700;
       std::memcpy(longMask.FONT_ENTRY.FNT_FACENAME, "Arial", 5);
       p.m.header.P2_24BIT_COLOR_COUNT = 2;
       p.m.header.COLOR_TABLE_LEAD = 1;
       std::memcpy(p.m.header.COLOR_TRIPLES, "\x10\x20\x30\x40\x50\x60", 6);
     },
     {'1', false, 220}},
    {"PANAMOFF",
     PT::kMain,
     1,
     [](PanelMaker& p) {
       menus(p);
       p.page("Unused");
     },
     {'1', false, 230}},
};

class CopybookAreas : public testing::Test {
 protected:
  BoxWatcher boxes;
  void TearDown() override {
    for (const SeenBox& b : boxes.seen()) ADD_FAILURE() << "unexpected box \"" << b.title << "\": " << b.text;
  }
};

TEST_F(CopybookAreas, EveryKindOfPanelCompilesWithTheImagesBytesAndPlaces) {
  for (const Case& k : kCases) {
    PanelMaker p(k.type, k.name, k.languages);
    k.make(p);
    std::string file;
    ASSERT_EQ(saveCopybook(proof(), p.m, k.options, file), kSaveDone) << k.name;
    proveAreas(proof(), p.m, k.options, file);
  }
}

}  // namespace
}  // namespace qv::test
