// The panel conversion in the test's own process, over the real panel call (its progress panel
// over the converter's main window), the real generator and real files: the order-entry
// application after its pre-scan, every copybook compiled by the host's COBOL, loaded by the
// copybook reader and written again the same; the selections; inputs that must be refused.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "converter/panels/panel_converter.h"
#include "converter/panels/qvexpanl.h"
#include "converter/prescan/prescan.h"
#include "converter/wizard/conversion_profile.h"
#include "converter/wizard/panels/QXMAIN2.h"
#include "editor/base/application_profile.h"
#include "editor/generator/save_request.h"
#include "editor/model/control_types.h"
#include "editor/model/font_handles.h"
#include "editor/model/panel_model.h"
#include "editor/model/reader/copybook_load.h"
#include "editor/model/string_store.h"
#include "editor/model/text_extents.h"
#include "floor/compiled_panel.h"
#include "floor/qv_stub.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/legacy_application.h"
#include "tests/support/loop_probe.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/started_program.h"
#include "tests/support/user_actions.h"
#include "tools/qvcopyc/copybook_items.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif
#ifndef QV_LEGACY_APPLICATION
#error "QV_LEGACY_APPLICATION names the folder of the order-entry application"
#endif

namespace qv::test {
namespace {

using model::ControlRecord;
using model::PanelModel;

// Puts the title and text of each box on a line of its own, for the failure messages below; with
// no boxes it gives an empty string.
std::string joined(const std::vector<SeenBox>& boxes) {
  std::string all;
  for (const SeenBox& b : boxes) all += b.title + ": " + b.text + "\n";
  return all;
}

// The options the wizard's defaults give: buttons, one menu, texts aligned to their fields.
std::array<char, 21> defaultOptions() {
  // The bytes are counted from 0, and those not set here stay blank. The tests change single bytes
  // of a copy: 0, 1 and 3 for buttons and menus, 11 for the distance between a text and its field,
  // 12 for the offset of the controls.
  std::array<char, 21> o;
  o.fill(' ');
  o[0] = o[1] = o[2] = '1';
  o[4] = 'Y';
  o[11] = '1';
  o[13] = '0';
  o[14] = '1';
  return o;
}

// A converted panel was never loaded: its header names loader revision 0, which a load makes 30.
std::string asLoaded(std::string text) {
  // Both strings are 14 characters long, the first by its closing blank, so the replacement moves
  // nothing behind it on the line. Only the first place found is changed, and a text without it
  // comes back as it was.
  const std::string from = "Loader Rev: 0 ", to = "Loader Rev: 30";
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A converted copybook as a program holds it: the four areas the copybook compiler lays out, in
// storage that stays put while the window is open.
struct ConvertedPanel {
  // The panel call gets pointers into these strings, so their number and lengths must not change
  // after the first show().
  std::vector<std::string> areas;
  copyc::CompiledCopybook compiled;

  // A constructor cannot use ASSERT, so a copybook that does not compile is reported with its
  // first error and the object is still built. Each area gets 16 bytes of X'00' behind its own
  // bytes.
  explicit ConvertedPanel(const std::string& text) {
    copyc::CompiledCopybook& c = compiled;
    EXPECT_TRUE(copyc::compileCopybook(text, c)) << (c.errors.empty() ? "" : c.errors[0].message);
    for (const copyc::Area& a : c.areas) areas.push_back(a.bytes + std::string(16, '\0'));
    // Fewer than four compiled areas are filled up, so that areas[0] to areas[3], which show() and
    // value() index, exist.
    areas.resize(4, std::string(16, '\0'));
  }
  // An unknown name is a test failure, yet a reference must come back, so the first item stands in
  // for it. The copybook must therefore have at least one item.
  const copyc::DataItem& item(const std::string& name) const {
    for (const copyc::DataItem& i : compiled.items)
      if (i.name == name) return i;
    ADD_FAILURE() << name << " is no item of the copybook";
    return compiled.items.front();
  }
  // The item's bytes in panel-4 as the panel call left them.
  std::string value(const std::string& name) const {
    // Reads the live fourth area and not the bytes compiled at the start. The offset counts from
    // the start of the item's own area, so the name must be one of the fourth area.
    const copyc::DataItem& i = item(name);
    return areas[3].substr(i.offset, i.length);
  }
  Panel1Fixed& p1() { return *reinterpret_cast<Panel1Fixed*>(areas[0].data()); }
  // The option goes in through the first area and the event comes back through the same area.
  // kDisplayAndReturn puts the window up and comes straight back, kDisplay stays until the user
  // ends the call, and kClose takes the window away.
  std::int16_t show(std::int16_t option) {
    p1().DISPLAY_OPTION = option;
    QV(areas[0].data(), areas[1].data(), areas[2].data(), areas[3].data());
    return p1().EVENT_ID;
  }
  // The window handle is kept as a number in the first area and is widened through uintptr_t to
  // pointer size. It means a window only between a display and the close.
  HWND window() { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(p1().HWND)); }
};

// Each test gets a new scratch folder with masks and key names next to where the library goes. A
// test writes PANELS.SOR, runs convert(), then looks at the copybook as text, as a loaded model or
// as a window.
class PanelConversionTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The main window is put up once for the whole suite, since the progress panel of each
    // conversion goes over it. The flag is set before the show so that the call finds it.
    reinterpret_cast<MainPanelGlobals*>(QXMAIN2_P4)->MULTIPLE_INSTANCE = 'Y';
    qv::CompiledPanel(QXMAIN2::kAreas).show(DisplayOption::kDisplayAndReturn);
  }
  static void TearDownTestSuite() { qv::CompiledPanel(QXMAIN2::kAreas).show(DisplayOption::kClose); }

  // The output folder is only named here and not created, so a test of a refusal can tell from its
  // absence that nothing was written. A test may overwrite the two files before it converts.
  PanelConversionTest() : dir("qv-panel-conversion"), output(dir.file("OUT")) {
    dir.write("EDITMASK.SEQ", orderEntryMasks());
    dir.write("KEYNAMES.NEW", orderEntryKeyNames());
  }

  void prescan() {
    // Copies the application's programs into the scratch folder and scans them there. The library
    // must have been written before this, and the conversion must come after it with the same
    // output folder. A failed ASSERT in here leaves this helper only, not the test that called it.
    CreateDirectoryA(dir.file("SOURCES").c_str(), nullptr);
    ASSERT_TRUE(copyFiles(QV_LEGACY_APPLICATION "\\sources\\", "*.cob", dir.file("SOURCES")));
    char out[255], lib[255], sel[255];
    setText(out, output);
    setText(lib, dir.file("PANELS.SOR"));
    setText(sel, dir.file("SOURCES") + "\\*.cob");
    wizard::ConversionProfile profile;
    ASSERT_EQ(prescan::QVEXSCAN(out, lib, sel, profile.profile()), 0);
  }

  // Runs one conversion and gives its return code, 0 when done. The pattern must fit 8 characters.
  // Format '1' writes .COB copybooks and '2' writes .CBL ones, so a later copybook() or load()
  // needs the matching extension.
  std::int16_t convert(const std::string& pattern, std::array<char, 21> options = defaultOptions(),
                       char format = '1', std::string library = {}) {
    char out[255], lib[255], pat[8];
    setText(out, output);
    // An empty argument stands for the library in the scratch folder, given with its full path; a
    // test that needs another name passes it as it is.
    setText(lib, library.empty() ? dir.file("PANELS.SOR") : library);
    setText(pat, pattern);
    wizard::ConversionProfile profile;
    profile.setSourceFormat(format);
    return panels::QVEXPANL(out, lib, pat, options, profile.profile());
  }

  // Callers take an empty result to mean that the copybook was not written.
  std::string copybook(const std::string& name, const char* extension = "COB") const {
    return ScratchDirectory::read(output + "\\PANELS\\" + name + "." + extension);
  }

  // The copybook read back into a model by the copybook reader.
  std::unique_ptr<PanelModel> load(const std::string& name, const char* extension = "COB") const {
    std::unique_ptr<PanelModel> m = model::newPanelModel();
    setText(m->file.PFB_SOURCE_DIRECTORY, "");
    // The memcpy below brings no terminator of its own, so the field is zeroed first and the
    // folder ends at the first X'00' behind it. The folder must be shorter than the field.
    std::memset(m->file.PFB_SOURCE_DIRECTORY, 0, sizeof m->file.PFB_SOURCE_DIRECTORY);
    const std::string folder = output + "\\PANELS\\";
    std::memcpy(m->file.PFB_SOURCE_DIRECTORY, folder.data(), folder.size());
    setText(m->file.PFB_EXTENSION, extension);
    setText(m->header.PHR_PANEL_NAME, name);
    // The mode, folder, extension and panel name must all be in the model before loadModel() is
    // called, as the model is its only argument.
    m->file.PFB_SAVE_MODE = model::kOperationLoad;
    const std::int16_t status = reader::loadModel(*m);
    // A load that fails shows the text file of the panel's name beside the copybook. The model is
    // returned all the same, so the caller's own checks may fail after this one.
    EXPECT_TRUE(status == model::kLoadRead) << name << " loads with status " << status << "\n"
                                            << ScratchDirectory::read(folder + name + ".TXT");
    return m;
  }

  // Declared before output, because members are initialised in this order and output is made from
  // dir.
  ScratchDirectory dir;
  std::string output;
};

TEST_F(PanelConversionTest, TheOrderEntryApplicationBecomesCopybooksTheCompilerTakes) {
  ASSERT_TRUE(orderEntryLibrary().write(dir.file("PANELS.SOR")));
  prescan();
  // The watcher has to exist before the conversion starts, since a box comes up in the middle of
  // that call. A conversion without complaints must leave it empty.
  BoxWatcher boxes;
  ASSERT_EQ(convert(""), panels::PanelCode::kDone) << joined(boxes.seen());
  EXPECT_TRUE(boxes.seen().empty()) << joined(boxes.seen());
  CopybookProof proof("converted");
  for (const char* name : {"CUSTLOOK", "CUSTMAIN", "ORDCONF", "ORDLINES", "ORDMENU"}) {
    const std::string text = copybook(name);
    ASSERT_FALSE(text.empty()) << name;
    proof.write(std::string(name) + ".COB", text);
    proof.compiles(std::string(name) + ".COB");
    std::unique_ptr<PanelModel> m = load(name);
    // Loading and writing again must lose nothing, so the two texts are compared whole; the loader
    // revision is the one difference allowed for.
    EXPECT_EQ(generator::copybookText(*m), asLoaded(text)) << name << " is written again the same";
    ConvertedPanel shown(text);
    // The value must be in storage before the window is shown. ORD-NUMBER takes the first 8 bytes
    // of the fourth area: 00012345 with two decimals is 000123.45, and the mask drops the leading
    // zeros to give 123.45.
    if (std::string(name) == "ORDLINES") std::memcpy(shown.areas[3].data(), "00012345", 8);
    shown.show(DisplayOption::kDisplayAndReturn);
    ASSERT_NE(shown.window(), nullptr) << name << " is shown";
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, std::string("converted-") + name));
    if (std::string(name) == "ORDLINES") {
      std::vector<HWND> edits = controlsOf(shown.window(), "Edit");
      ASSERT_FALSE(edits.empty());
      char text[64] = {};
      GetWindowTextA(edits[0], text, sizeof text);
      EXPECT_EQ(std::string(text), "123.45") << "ORD-NUMBER through mask 1, ZZZ,ZZ9.99";
    }
    shown.show(DisplayOption::kClose);
  }
}

// The control of the loaded model whose data name or label is `name`.
const ControlRecord* controlNamed(PanelModel& m, std::string_view name) {
  // Control numbers start at 1. For each control the data name is tried before the label, and the
  // first control that matches wins, so an earlier label goes before a later data name. No match
  // gives nullptr.
  for (int n = 1; n <= m.header.P2_CONTROL_COUNT; ++n) {
    const ControlRecord& c = model::control(m.controls, n);
    if (trimmed(c.CTL_DATA_NAME) == name) return &c;
    if (model::stringText(m.header, m.strings, m.pool, model::kClassLabel, n, 1) == name) return &c;
  }
  return nullptr;
}

// Turns a pointer from controlNamed() back into the control's number by its distance from control
// 1. The pointer must come from the same model; nullptr gives 0, which is no control's number.
int numberOf(PanelModel& m, const ControlRecord* c) {
  return c == nullptr ? 0 : static_cast<int>(c - &model::control(m.controls, 1)) + 1;
}

// The menu elements of the loaded model as "type level id key text" lines, in table order.
std::vector<std::string> menuLines(PanelModel& m) {
  // An element without text still gets the blank before it, so a button's element reads "8 1 59 56
  // " with a blank at its end.
  std::vector<std::string> lines;
  for (int e = 1; e <= m.header.P2_MENU_ITEM_COUNT; ++e) {
    const model::MenuElement& x = model::element(m.menus, e);
    lines.push_back(std::string(1, x.P2_ME_TYPE) + " " + x.P2_ME_LEVEL + " " + std::to_string(x.P2_ME_ID) + " " +
                    std::to_string(x.P2_ME_ACCELERATOR) + " " +
                    model::stringText(m.header, m.strings, m.pool, model::kClassMenuText, e, 1));
  }
  return lines;
}

TEST_F(PanelConversionTest, FieldsArePlacedStyledAndTypedByTheirRecords) {
  LegacyLibraryWriter w;
  // X'82' is an e with an acute accent in code page 437, and the same letter is X'E9' in the
  // Windows code page expected further down.
  w.header({.name = "PLACES", .title = "Caf\x82 places"});
  w.textRow("PLACES", 1, "");
  w.field("PLACES", {.row = 1, .column = 1, .length = 2, .type = '9', .dataName = "NUM-TWO", .picture = "99"});
  w.field("PLACES", {.row = 3, .column = 10, .length = 4, .type = '9', .dataName = "NUM-FOUR", .picture = "9(4)"});
  w.field("PLACES", {.row = 5, .column = 10, .length = 3, .type = 'A', .dataName = "ALPHA-THREE", .picture = "XXX"});
  w.field("PLACES", {.row = 7, .column = 10, .length = 5, .type = 'D', .dataName = "ALPHA_FIVE", .picture = "X(5)"});
  w.field("PLACES", {.row = 9, .column = 10, .length = 8, .type = 'A', .dataName = "SECRET", .picture = "X(8)",
                     .background = '5', .foreground = "05"});
  // Against SECRET only the first digit of the foreground differs: 05 is the background's colour 5
  // and hides the text, 15 is another colour and leaves it readable.
  w.field("PLACES", {.row = 10, .column = 10, .length = 8, .type = 'A', .dataName = "SHOWN", .picture = "X(8)",
                     .background = '5', .foreground = "15"});
  w.field("PLACES", {.row = 11, .column = 10, .length = 3, .type = 'A', .dataName = "CHOICE", .flagsB = 0x80,
                     .picture = "XXX"});
  // Each value is filled up to the field's length of 3 and they are put end to end: "A  ", "B  "
  // and "CCC" make the 9 characters looked for in the copybook.
  w.valueList("PLACES", 11, 10, ';', '-', "A;B;CCC");
  w.field("PLACES", {.row = 12, .column = 10, .length = 6, .type = 'S', .dataName = "PICK-EMPTY",
                     .picture = "X(6)", .value = "SPACES"});
  // This is the ninth field. It has the type of PICK-EMPTY but a text as its value, so it becomes
  // a push button and leaves the numbering of the fields: SHOWN-ONLY, the tenth here, becomes
  // field 9.
  w.field("PLACES", {.row = 13, .column = 10, .length = 6, .type = 'S', .dataName = "PICK-NEXT",
                     .picture = "X(6)", .value = "Next"});
  w.field("PLACES", {.row = 14, .column = 10, .length = 6, .type = 'X', .dataName = "SHOWN-ONLY",
                     .picture = "X(4)"});
  w.field("PLACES", {.row = 15, .column = 10, .length = 7, .type = '9', .dataName = "AMOUNT", .picture = "9(5)V99",
                     .mask = "001"});
  w.field("PLACES", {.row = 16, .column = 10, .length = 2, .type = 'A', .dataName = "TWICE-A", .picture = "XX",
                     .fieldNumber = 40});
  w.field("PLACES", {.row = 17, .column = 10, .length = 2, .type = 'A', .dataName = "TWICE-B", .picture = "XX",
                     .fieldNumber = 40});
  ASSERT_TRUE(w.write(dir.file("PANELS.SOR")));
  std::array<char, 21> options = defaultOptions();
  options[5] = 'Y';
  // The library is converted once for each value of option byte 12. With '0' the first field lies
  // at 6,6 and is 12 high, with '1' at 5,5 and 11 high. The other checks run for '0' only, and the
  // copybook left for the checks after the loop is that of '1'.
  for (const char set : {'0', '1'}) {
    options[12] = set;
    BoxWatcher boxes;
    ASSERT_EQ(convert("PLACES", options), 0) << joined(boxes.seen());
    std::unique_ptr<PanelModel> m = load("PLACES");
    const ControlRecord* two = controlNamed(*m, "NUM-TWO");
    ASSERT_NE(two, nullptr);
    if (set == '0') {
      EXPECT_EQ(two->P2_C_X, 6u);
      EXPECT_EQ(two->P2_C_Y, 6u);
      EXPECT_EQ(two->P2_C_CYDLGUNITS, 12);
      EXPECT_EQ(two->P2_C_CXDLGUNITS, 18);
      EXPECT_EQ(controlNamed(*m, "NUM-FOUR")->P2_C_CXDLGUNITS, 22);
      EXPECT_EQ(controlNamed(*m, "ALPHA-THREE")->P2_C_CXDLGUNITS, 23);
      EXPECT_EQ(controlNamed(*m, "ALPHA-FIVE")->P2_C_CXDLGUNITS, 28) << "a name with _ made a COBOL word";
    } else {
      EXPECT_EQ(two->P2_C_X, 5u);
      EXPECT_EQ(two->P2_C_Y, 5u);
      EXPECT_EQ(two->P2_C_CYDLGUNITS, 11);
      continue;
    }
    // The style bits are those of a Windows edit control: 0x2 is ES_RIGHT, 0x8 ES_UPPERCASE and
    // 0x20 ES_PASSWORD.
    EXPECT_EQ(two->P2_C_STYLE & 0x2, 0x2) << "numbers right-aligned";
    EXPECT_EQ(controlNamed(*m, "ALPHA-FIVE")->P2_C_STYLE & 0x8, 0x8) << "type D upper case";
    EXPECT_EQ(controlNamed(*m, "SECRET")->P2_C_STYLE & 0x20, 0x20) << "text colour equal to the background";
    EXPECT_EQ(controlNamed(*m, "SHOWN")->P2_C_STYLE & 0x20, 0);
    const ControlRecord* choice = controlNamed(*m, "CHOICE");
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->P2_C_CONTROL_TYPE, model::kTypeValidatedEdit);
    EXPECT_NE(copybook("PLACES").find("'A  B  CCC'"), std::string::npos) << "three values of length 3";
    const ControlRecord* empty = controlNamed(*m, "PICK-EMPTY");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->P2_C_CONTROL_TYPE, 22);
    EXPECT_EQ(empty->P2_C_STYLE & 0x8000, 0x8000) << "flat";
    // Flags are counted from 1 with the high bit first, 8 to a byte, so byte 1 begins with flag 9
    // at 0x80 and flag 11 is 0x20. The cast keeps a char above 127 from turning negative.
    EXPECT_EQ(static_cast<unsigned char>(empty->P2_C_FLD_PROC_OP[1]) & 0x20, 0x20) << "flag 11: invisible while empty";
    const ControlRecord* next = controlNamed(*m, "Next");
    ASSERT_NE(next, nullptr) << "a push button captioned Next";
    EXPECT_EQ(next->P2_C_CONTROL_TYPE, model::kTypePushButton);
    // Element numbers start at 1, so the number is checked before it is used to reach into the
    // menu table.
    ASSERT_GT(next->P2_C_MENU_ELEMENT, 0);
    EXPECT_EQ(model::element(m->menus, next->P2_C_MENU_ELEMENT).P2_ME_ID, 2000 + 9) << "2000 + its field number";
    const ControlRecord* shown = controlNamed(*m, "SHOWN-ONLY");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->P2_C_STYLEEX & 0x20000, 0x20000) << "protected: a static edge";
    EXPECT_EQ(trimmed(shown->CTL_PICTURE), "X(6)") << "a picture of another size made the field's";
    const ControlRecord* amount = controlNamed(*m, "AMOUNT");
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->P2_C_DATA_TYPE, 2) << "the mask's decimals";
  }
  std::unique_ptr<PanelModel> places = load("PLACES");
  EXPECT_EQ(model::stringText(places->header, places->strings, places->pool, model::kClassTitle, 1, 1),
            "Caf\xE9 places") << "code page 437 made the ANSI code page";
  EXPECT_EQ(trimmed(places->header.PHR_DESCRIPTION), "Caf\xE9 places converted by QveXvert V1.2");
  // This is the whole copybook text; the conversion's notes stand in it as lines that begin with
  // "*:+".
  const std::string history = copybook("PLACES");
  EXPECT_NE(history.find("*:+  Converted from QUORVEL V2.x By QveXvert V1.2"), std::string::npos);
  EXPECT_NE(history.find("*:+  Field SHOWN-ONLY PICTURE X(4) made X(6)."), std::string::npos) << history;
  EXPECT_NE(history.find("*:+  Field SHOWN-ONLY is field 9, not 10."), std::string::npos)
      << "the field push button's number closed up";
  EXPECT_NE(history.find("*:+  Field TWICE-B repeats number 40."), std::string::npos) << "a number given twice";
  CopybookProof proof("converted_places");
  proof.write("PLACES.COB", history);
  proof.compiles("PLACES.COB");
}

// The warehouse application converted as a shop converts it: its numbers keep their data, every
// field can be seen and typed in or is named in the notes, its keys keep their labels, and its
// pop-up is the size of its box whether the unload padded the rows with blanks or with X'00'.
TEST_F(PanelConversionTest, TheWarehouseKeepsItsNumbersFieldsKeysAndPopUpSize) {
  ASSERT_TRUE(warehouseLibrary().write(dir.file("PANELS.SOR")));
  // Replaces the masks the fixture wrote, so it has to come before the conversion reads them.
  dir.write("EDITMASK.SEQ", warehouseMasks());
  BoxWatcher boxes;
  ASSERT_EQ(convert(""), panels::PanelCode::kDone) << joined(boxes.seen());
  EXPECT_TRUE(boxes.seen().empty()) << joined(boxes.seen());
  const std::string text = copybook("WHITEM");
  std::unique_ptr<PanelModel> m = load("WHITEM");
  EXPECT_EQ(generator::copybookText(*m), asLoaded(text)) << "the editor reads and writes it the same";
  struct Number {
    const char* name;
    const char* picture;
    int length;
    int decimals;
  };
  // The sign takes no byte of its own, so S9(5) is 5 long. ITEM-NO has no V and takes its 2
  // decimals from the mask, while ITEM-WEIGHT keeps the 1 decimal of its own V9 although its mask
  // shows 2.
  for (const Number& n : {Number{"ITEM-PRICE", "9(5)V99", 7, 2}, Number{"MOVE-QTY", "S9(5)", 5, 0},
                          Number{"ITEM-NO", "9(6)", 6, 2}, Number{"ITEM-WEIGHT", "9(3)V9", 4, 1},
                          Number{"ITEM-STOCK", "S9(6)", 6, 2}}) {
    const ControlRecord* c = controlNamed(*m, n.name);
    ASSERT_NE(c, nullptr) << n.name;
    EXPECT_EQ(trimmed(c->CTL_PICTURE), n.picture) << n.name << " keeps its data under its mask";
    EXPECT_EQ(c->P2_C_DATA_LENGTH, n.length) << n.name;
    EXPECT_EQ(c->P2_C_DATA_TYPE, n.decimals) << n.name << ": the PICTURE's decimals, else the mask's";
  }
  const ControlRecord* where = controlNamed(*m, "ITEM-WHERE");
  ASSERT_NE(where, nullptr);
  EXPECT_EQ(where->P2_C_CONTROL_TYPE, model::kTypeValidatedEdit);
  // 0x800 is ES_READONLY, and 0x10010000 below joins WS_VISIBLE and WS_TABSTOP: a user must be
  // able to reach the field and type in it.
  EXPECT_EQ(where->P2_C_STYLE & (0x800 | 0x8000), 0) << "neither read-only nor flat";
  EXPECT_EQ(where->P2_C_STYLE & 0x10010000, 0x10010000) << "visible, a tab stop";
  EXPECT_EQ(static_cast<unsigned char>(where->P2_C_FLD_PROC_OP[1]) & 0x20, 0) << "shown while empty";
  const ControlRecord* cancel = controlNamed(*m, "Cancel");
  EXPECT_NE(cancel, nullptr) << "ESC=Cancel keeps its label on its button";
  if (cancel != nullptr) {
    ASSERT_GT(cancel->P2_C_MENU_ELEMENT, 0);
    EXPECT_EQ(model::element(m->menus, cancel->P2_C_MENU_ELEMENT).P2_ME_ID, 222) << "the Escape key";
  }
  // The label of the key line replaces the key's own name, so no second button under that name may
  // appear.
  EXPECT_EQ(controlNamed(*m, "ESCAPE"), nullptr);
  for (const char* note : {"Field ITEM-ALT overlaps field ITEM-CODE.", "Key ESC=Cancel is taken as ESCAPE.",
                           "Key SYSRQ=Dump names no key: it was left out.",
                           "Field ITEM-WEIGHT keeps 1 decimals, not the 2 of mask 2.",
                           "Field ITEM-STOCK is signed; mask 1 shows no sign."})
    EXPECT_NE(text.find(std::string("*:+  ") + note), std::string::npos) << note << "\n" << text;
  EXPECT_EQ(text.find("PICTURE 9(5)V99 made"), std::string::npos);

  std::unique_ptr<PanelModel> blanks = load("WHLOOK"), nuls = load("WHLOOK0");
  // 31 columns at 6.2 units each: 62 * 31 = 1922, and the whole-number division by 10 gives 192.
  EXPECT_EQ(blanks->header.P2_MAX_WIDTH, 62 * 31 / 10) << "the box's 30 columns and one more";
  EXPECT_EQ(blanks->header.P2_MAX_WIDTH, nuls->header.P2_MAX_WIDTH);
  EXPECT_EQ(blanks->header.P2_MAX_HEIGHT, nuls->header.P2_MAX_HEIGHT);
  EXPECT_EQ(blanks->header.PHR_X_POSITION, nuls->header.PHR_X_POSITION);

  // The host's COBOL lays the items out where the runtime puts the values typed.
  CopybookProof proof("converted_warehouse");
  proof.write("WHITEM.COB", text);
  proof.compiles("WHITEM.COB");
  proof.write("WHLOOK.COB", copybook("WHLOOK"));
  proof.compiles("WHLOOK.COB");
  ConvertedPanel shown(text);
  // value() cuts items out of the fourth area by the offsets of the test's own copybook compiler.
  // The host's COBOL must agree on them, or a program would read other bytes than the runtime
  // wrote.
  for (const char* name : {"ITEM-PRICE", "MOVE-QTY"}) {
    const copyc::DataItem& i = shown.item(name);
    proof.places("WHITEM.COB", name, "WHITEM-4", static_cast<long>(i.offset), static_cast<long>(i.length));
  }
  // The window must exist before the typing is prepared, since the controls are looked up in it by
  // their handles.
  shown.show(DisplayOption::kDisplayAndReturn);
  const HWND window = shown.window();
  ASSERT_NE(window, nullptr);
  // A control's dialog id is 100 plus its number in the model, so the loaded model and the window
  // shown must come from the same copybook.
  const auto edit = [&](const char* name) { return GetDlgItem(window, 100 + numberOf(*m, controlNamed(*m, name))); };
  ASSERT_NE(edit("ITEM-PRICE"), nullptr);
  LoopProbe probe;
  // The steps are set up before the kDisplay call below, which does not come back until the Exit
  // button is clicked.
  UserActions acting({{0, [&] {
    probe.untilLoopRuns(window);
    // Each field is typed into once it has the focus; leaving it hands its text to the runtime.
    for (const auto& [name, typed] : {std::pair{"ITEM-PRICE", "123.45"}, std::pair{"MOVE-QTY", "-12"}}) {
      // With TRUE as its last argument the message takes a window handle and moves the focus
      // there, which also leaves the field typed into before.
      SendMessageA(window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(edit(name)), TRUE);
      SendMessageA(edit(name), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed));
    }
    // Moves the focus out of MOVE-QTY, the last field typed into, so that its text is handed over
    // as well before Exit is pressed.
    SendMessageA(window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(edit("ITEM-WHERE")), TRUE);
    // Posted and not sent, so the step does not wait for the click that ends the panel call to be
    // worked off.
    PostMessageA(GetDlgItem(window, 100 + numberOf(*m, controlNamed(*m, "Exit"))), BM_CLICK, 0, 0);
  }}});
  const std::int16_t event = shown.show(DisplayOption::kDisplay);
  acting.answerUntilStepsRan(1);
  EXPECT_TRUE(acting.finish()) << "the Exit button ends the call";
  EXPECT_EQ(event, 61) << "F3";
  // The V of the picture stores no point: 123.45 becomes the digits 12345, filled up with zeros to
  // the 7 bytes of the item.
  EXPECT_EQ(shown.value("ITEM-PRICE"), "0012345") << "123.45 in 9(5)V99";
  // -12 in S9(5) is 00012 with the sign carried by the last byte. The first four bytes are plain
  // digits, 0001, and the fifth must not be one.
  const std::string quantity = shown.value("MOVE-QTY");
  EXPECT_EQ(quantity.substr(0, 4), "0001");
  EXPECT_FALSE(quantity[4] >= '0' && quantity[4] <= '9') << "the sign in the last digit: " << quantity;
  // Showing the panel again takes the values back from storage into the fields, which proves the
  // stored sign and decimals can be read as well as written.
  shown.show(DisplayOption::kDisplayAndReturn);
  char typed[32] = {};
  GetWindowTextA(edit("MOVE-QTY"), typed, sizeof typed);
  EXPECT_EQ(std::string(typed), "-12") << "shown again as negative";
  GetWindowTextA(edit("ITEM-PRICE"), typed, sizeof typed);
  EXPECT_EQ(std::string(typed), "123.45");
  shown.show(DisplayOption::kClose);
}

TEST_F(PanelConversionTest, KeyLinesBecomeButtonsAndMenusWithAccelerators) {
  LegacyLibraryWriter w;
  // The key line writes its keys in several ways: with = and no blanks, with blanks around it, and
  // with the key in brackets. Two blanks part the items, while the single blank in "Print Screen"
  // belongs to the label.
  w.header({.name = "KEYS", .title = "Keys", .keyLine = "F1=Help  F2 = Look  (F5)Refresh  F6=Print Screen"});
  w.textRow("KEYS", 1, " Customer");
  // Alt-X, A-Y and ALT+Z are three spellings of the same modifier; the three entries expected for
  // them have the accelerators 132, 133 and 134.
  w.header({.name = "KEYSALT", .title = "Modifiers", .keyLine = "Alt-X=Quit  PgDn=Next  <=Back  A-Y=One  ALT+Z=Two"});
  w.textRow("KEYSALT", 1, " Customer");
  ASSERT_TRUE(w.write(dir.file("PANELS.SOR")));
  struct Case {
    const char* options;  // bytes 0, 1 and 3
    std::vector<std::string> menus;
  };
  // Buttons take the key-line items: their elements are '8' with no text, outside the menus.
  const Case cases[] = {
      // F9 of "KEYNAMES.NEW" (flag B) only an accelerator: no "Special" menu without option byte 3.
      {"11 ", {"8 1 59 56 ", "8 1 60 57 ", "8 1 63 60 ", "8 1 64 61 ", "9 1 67 64 "}},
      {"01 ", {"0 1 0 0 Actions", "0 2 59 56 Help", "0 2 60 57 Look", "0 2 63 60 Refresh", "0 2 64 61 Print Screen",
               "9 1 67 64 "}},
  };
  for (const Case& c : cases) {
    std::array<char, 21> options = defaultOptions();
    // The three characters go to bytes 0, 1 and 3. Byte 2 is passed over and keeps its default.
    options[0] = c.options[0];
    options[1] = c.options[1];
    options[3] = c.options[2];
    BoxWatcher boxes;
    ASSERT_EQ(convert("KEYS*", options), 0) << joined(boxes.seen());
    std::unique_ptr<PanelModel> m = load("KEYS");
    EXPECT_EQ(menuLines(*m), c.menus) << c.options;
    if (c.options[0] == '1') {
      const ControlRecord* help = controlNamed(*m, "Help");
      ASSERT_NE(help, nullptr);
      EXPECT_EQ(model::stringText(m->header, m->strings, m->pool, model::kClassTooltip, help->P2_C_MENU_ELEMENT, 1),
                "F1") << "the key names the button's tooltip";
      // 24 rows of 13.3 units above it: 24 * 133 / 10 is 319 in whole numbers, and 6 + 2 more give
      // 327.
      EXPECT_EQ(help->P2_C_Y, static_cast<std::uint32_t>(24 * 133 / 10 + 6 + 2)) << "row 25 of a full screen";
      EXPECT_NE(controlNamed(*m, "Print Screen"), nullptr) << "the label's words joined again";
    }
    std::unique_ptr<PanelModel> alt = load("KEYSALT");
    const std::vector<std::string> lines = menuLines(*alt);
    if (c.options[0] == '0') {
      // F1 comes from "KEYNAMES.NEW" (flag F); Alt-X is of kind A, after the header line's keys.
      EXPECT_EQ(lines, (std::vector<std::string>{"0 1 0 0 Actions", "0 2 81 12 Next", "0 2 75 10 Back",
                                                  "0 2 59 56 Help", "0 2 45 132 Quit", "0 2 21 133 One",
                                                  "0 2 44 134 Two", "9 1 67 64 "}));
    }
  }
  // One menu for each kind of key line; with the source keys option the hot keys' menu "Special",
  // its items labelled by "KEYNAMES.NEW".
  std::array<char, 21> options = defaultOptions();
  // With bytes 0 and 1 both '0' the keys go into one menu for each kind instead of the single
  // "Actions", and 'Y' in byte 3 adds "Special". There the element that was the bare accelerator
  // "9 1 67 64 " above becomes an item with the label Refresh.
  options[0] = '0';
  options[1] = '0';
  options[3] = 'Y';
  ASSERT_EQ(convert("KEYSALT", options), 0);
  std::unique_ptr<PanelModel> alt = load("KEYSALT");
  const std::vector<std::string> lines = menuLines(*alt);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "0 1 0 0 Menu-A"), lines.end()) << testing::PrintToString(lines);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "0 1 0 0 Special"), lines.end()) << testing::PrintToString(lines);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "0 2 67 64 Refresh"), lines.end()) << testing::PrintToString(lines);
}

TEST_F(PanelConversionTest, ThePatternSelectsThePanelsAndASecondRunKeepsTheFirstCopybook) {
  LegacyLibraryWriter w;
  for (const char* name : {"AB", "ABC", "ABXYZ", "AC"}) {
    w.header({.name = name, .title = name});
    w.textRow(name, 1, std::string(" ") + name);
    w.field(name, {.row = 2, .column = 2, .length = 4, .type = 'A', .dataName = std::string(name) + "-F",
                   .picture = "X(4)"});
  }
  ASSERT_TRUE(w.write(dir.file("PANELS.SOR")));
  // Deleting a copybook succeeds only if the conversion wrote it, so one pass lists the panels
  // converted and also clears them away for the next case.
  const auto converted = [&] {
    std::vector<std::string> names;
    for (const char* name : {"AB", "ABC", "ABXYZ", "AC"})
      if (DeleteFileA((output + "\\PANELS\\" + name + ".COB").c_str())) names.push_back(name);
    return names;
  };
  struct Case {
    const char* pattern;
    std::vector<std::string> panels;
  };
  // An empty pattern takes all panels, a plain name only that panel and not ABC, and a closing *
  // all names that begin so, which leaves out AC. Lower case selects the same as upper case.
  const Case cases[] = {{"", {"AB", "ABC", "ABXYZ", "AC"}}, {"AB", {"AB"}}, {"AB*", {"AB", "ABC", "ABXYZ"}},
                        {"ab*", {"AB", "ABC", "ABXYZ"}}};
  for (const Case& c : cases) {
    ASSERT_EQ(convert(c.pattern), 0) << c.pattern;
    EXPECT_EQ(converted(), c.panels) << c.pattern;
  }
  {
    BoxWatcher boxes;
    EXPECT_EQ(convert("ZZ"), panels::PanelCode::kNotFound);
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_NE(boxes.seen()[0].text.find("Panel not found in MASTER FILE"), std::string::npos);
  }
  // A second run: the reference file gains two records more, the first copybook goes to BAK.
  CreateDirectoryA(output.c_str(), nullptr);
  CreateDirectoryA((output + "\\PANDAT").c_str(), nullptr);
  // The reference file must be there before the conversion. The first run and the one in format
  // '2' each add the two records % and PANEL to it, which makes the text expected below.
  dir.write("OUT\\PANDAT\\AB.DAT", "AB\r\n");
  ASSERT_EQ(convert("AB"), 0);
  const std::string first = copybook("AB");
  // The second format is written under its own extension and leaves AB.COB in place. It is the
  // third run that finds that file and moves it to BAK, where it must equal the text read after
  // the first.
  ASSERT_EQ(convert("AB", defaultOptions(), '2'), 0);
  EXPECT_EQ(ScratchDirectory::read(output + "\\PANDAT\\AB.DAT"), "AB\r\n%\r\nPANEL\r\n%\r\nPANEL\r\n");
  EXPECT_FALSE(copybook("AB", "CBL").empty()) << "the second format";
  ASSERT_EQ(convert("AB"), 0);
  EXPECT_EQ(ScratchDirectory::read(output + "\\PANELS\\BAK\\AB.BAK"), first) << "the previous copybook kept";
  CopybookProof proof("converted_format2");
  proof.write("AB.CBL", copybook("AB", "CBL"));
  proof.compiles("AB.CBL", '2');
  // A library of no bytes is read without complaint and simply holds no panel, so the code is that
  // of a pattern without a match and not kNoLibrary.
  dir.write("PANELS.SOR", "");
  BoxWatcher boxes;
  EXPECT_EQ(convert(""), panels::PanelCode::kNotFound) << "an empty library";
  EXPECT_EQ(boxes.seen().size(), 1u);
}

TEST_F(PanelConversionTest, RefusedInputsWriteNothing) {
  LegacyLibraryWriter w;
  w.header({.name = "AB", .title = "AB"});
  std::string bytes = w.bytes();
  // The library is cut off after 150 bytes, which must be reported as a library that cannot be
  // used.
  dir.write("PANELS.SOR", bytes.substr(0, 150));
  {
    BoxWatcher boxes;
    EXPECT_EQ(convert(""), panels::PanelCode::kNoLibrary);
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_NE(boxes.seen()[0].text.find("PANELS.SOR"), std::string::npos) << joined(boxes.seen());
    EXPECT_FALSE(ScratchDirectory::exists(output)) << "nothing written";
  }
  // The library is whole again, so that the masks are the one thing left to refuse.
  dir.write("PANELS.SOR", bytes);
  dir.write("EDITMASK.SEQ", "N 999\r\n" + std::string(81, 'X') + "\r\n");
  {
    BoxWatcher boxes;
    EXPECT_EQ(convert(""), panels::PanelCode::kNoMasks);
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_NE(boxes.seen()[0].text.find("Line 2 of"), std::string::npos) << joined(boxes.seen());
    EXPECT_NE(boxes.seen()[0].text.find("EDITMASK.SEQ"), std::string::npos);
    EXPECT_FALSE(ScratchDirectory::exists(output));
  }
  {
    BoxWatcher boxes;
    // The library's name comes without its folder here, unlike the default, and the answer is the
    // code for the masks, not the one for the library.
    EXPECT_EQ(convert("", defaultOptions(), '1', "PANELS.SOR"), panels::PanelCode::kNoMasks) << "no folder part";
  }
}

// The converter's bold Arial font, as it measures the texts it places.
int boldWidth(const std::string& text) {
  // The width depends on the fonts of the machine, so the test measures it at run time instead of
  // expecting a fixed number. The handle is made, used and given back within the call.
  model::FontEntry f = panels::boldArialFont();
  model::QVE_GET_FONT_HANDLE(f);
  model::TextExtents e{};
  model::QVE_STRING_EXTENTS(0, f.FNT_HFONT, text.c_str(), e);
  model::QVE_DEL_FONT_HANDLE(f);
  return e.WIDTH;
}

std::string repeated(char c, int n) {
  return std::string(static_cast<std::size_t>(n), c);
}

TEST_F(PanelConversionTest, BoxesLinesAndTextsOfTheScreen) {
  LegacyLibraryWriter w;
  w.header({.name = "BOXES", .title = "Boxes"});
  std::vector<std::string> rows(24, std::string(80, ' '));
  // Rows and columns count from 1. The text replaces as many characters as it has, so a row keeps
  // its 80 columns as long as the text ends by column 80.
  const auto put = [&rows](int row, int column, const std::string& text) { rows[row - 1].replace(column - 1, text.size(), text); };
  // Code page 437 box characters: a corner, a line and the title make 12 cells, 23 more line cells
  // and the other corner make 36, so the box runs from column 5 to column 40.
  put(3, 5, "\xDA\xC4 Customer " + repeated('\xC4', 23) + "\xBF");
  for (int r = 4; r <= 9; ++r) put(r, 5, "\xB3"), put(r, 40, "\xB3");
  put(10, 5, "\xC0" + repeated('\xC4', 34) + "\xD9");
  put(12, 5, "\xDA Name \xC4\xC4\xC4 Date \xC4\xC4\xBF");
  put(13, 5, "\xB3"), put(13, 23, "\xB3");
  put(14, 5, "\xC0" + repeated('\xC4', 17) + "\xD9");
  put(16, 50, "\xDA" + repeated('\xC4', 9) + "\xBF");
  put(17, 50, "\xB3"), put(17, 60, "\xB3");
  // The last cell in column 60 is a line and not the lower right corner, so this shape is not
  // closed and must not be among the boxes expected below.
  put(18, 50, "\xC0" + repeated('\xC4', 10));
  put(20, 10, repeated('\xC4', 5));
  put(20, 30, "\xC4");
  put(19, 70, "\xC2");
  for (int r = 20; r <= 22; ++r) put(r, 70, "\xB3");
  put(23, 2, "Name: ");
  put(23, 30, "Two  words");
  put(23, 50, "One word");
  // "Code" ends in column 5 and its field starts in column 8, three cells on. "Name:" ends in
  // column 6, two cells before its field, so it is a label at both distances tried.
  put(24, 2, "Code");
  for (int r = 1; r <= 24; ++r) w.textRow("BOXES", r, rows[r - 1]);
  w.field("BOXES", {.row = 23, .column = 8, .length = 5, .type = 'A', .dataName = "NAME-FIELD", .picture = "X(5)"});
  w.field("BOXES", {.row = 24, .column = 8, .length = 5, .type = 'A', .dataName = "CODE-FIELD", .picture = "X(5)"});
  ASSERT_TRUE(w.write(dir.file("PANELS.SOR")));
  for (const char distance : {'3', '2'}) {
    std::array<char, 21> options = defaultOptions();
    options[11] = distance;
    ASSERT_EQ(convert("BOXES", options), 0);
    std::unique_ptr<PanelModel> m = load("BOXES");
    std::vector<std::string> boxes, lines;
    for (int n = 1; n <= m->header.P2_CONTROL_COUNT; ++n) {
      const ControlRecord& c = model::control(m->controls, n);
      // The numbers expected fit cells of 6 by 13.3 units and an offset of 6. The Customer box at
      // column 5, row 3 starts at 4 * 6 + 6 = 30 and 26 + 6 = 32; its 36 columns and one more are
      // 222 wide and its 8 rows 106 high.
      const std::string place = std::to_string(c.P2_C_X) + "," + std::to_string(c.P2_C_Y) + " " +
                                std::to_string(c.P2_C_CXDLGUNITS) + "x" + std::to_string(c.P2_C_CYDLGUNITS);
      if (c.P2_C_CONTROL_TYPE == 10)
        boxes.push_back(place + " '" + model::stringText(m->header, m->strings, m->pool, model::kClassLabel, n, 1) + "'");
      if (c.P2_C_CONTROL_TYPE == 18 || c.P2_C_CONTROL_TYPE == 19)
        lines.push_back(std::to_string(c.P2_C_CONTROL_TYPE) + " " + place);
    }
    // The Customer box: rows 3 to 10, columns 5 to 40; the box of two top texts is untitled.
    EXPECT_EQ(boxes, (std::vector<std::string>{"30,32 222x106 ' Customer '", "30,152 120x39 ''"}));
    // Five horizontal cells make a line 6 columns wide; three below a junction one of four rows,
    // moved down and shortened by the horizontal offset; one cell makes none.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "18 60,264 36x2"), lines.end()) << testing::PrintToString(lines);
    // Column 70 begins at 69 * 6 + 6 = 420 and the line lies 2 further right. Row 19 begins at 239
    // + 6 = 245, 6 more make 251, and the four rows of 53 units lose the same 6 to leave 47.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "19 422,251 2x47"), lines.end()) << testing::PrintToString(lines);
    EXPECT_NE(controlNamed(*m, "Name"), nullptr) << "the texts of an untitled box's top stay texts";
    EXPECT_NE(controlNamed(*m, "Date"), nullptr);
    const ControlRecord* label = controlNamed(*m, "Name:");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->P2_C_STYLE & 0x3, 0x2) << "right-aligned towards its field";
    // Five columns of 5.6 units are 28. If the bold text needs more than that, the label gets the
    // measured width and 8 units more.
    const int w5 = 5 * 56 / 10, measured = boldWidth("Name:");
    EXPECT_EQ(label->P2_C_CXDLGUNITS, w5 < measured ? measured + 8 : w5) << "measured in the bold font: " << measured;
    EXPECT_NE(controlNamed(*m, "Two"), nullptr) << "two blanks part two texts";
    EXPECT_NE(controlNamed(*m, "One word"), nullptr) << "one blank does not";
    const ControlRecord* code = controlNamed(*m, "Code");
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->P2_C_STYLE & 0x3, distance == '3' ? 0x2 : 0x1)
        << "a field three cells after the text labels it within a distance of 3 only";
  }
}

// The conversion holds the test's thread until it ends, so a second thread looks for the progress
// panel and presses its button.
TEST_F(PanelConversionTest, AbortStopsTheRunBeforeTheNextPanelAndTheProgressPanelCloses) {
  LegacyLibraryWriter w;
  // Enough panels to keep the run going while the other thread finds the window and presses Abort.
  constexpr int kPanels = 150;
  for (int i = 0; i < kPanels; ++i) {
    const std::string name = "P" + std::to_string(1000 + i);
    w.header({.name = name, .title = name});
    w.textRow(name, 1, " " + name + " title");
    for (int f = 0; f < 8; ++f)
      w.field(name, {.row = 3 + f, .column = 10, .length = 12, .type = 'A', .dataName = name + "-F" + std::to_string(f),
                     .picture = "X(12)"});
  }
  ASSERT_TRUE(w.write(dir.file("PANELS.SOR")));
  std::atomic<bool> pressed{false};
  std::thread presser([&pressed] {
    const DWORD start = GetTickCount();
    // The 20 seconds let the thread end even if the progress panel never appears, in which case
    // pressed stays false and the test fails instead of hanging. The unsigned difference stays
    // right when the tick count wraps.
    while (!pressed && GetTickCount() - start < 20000) {
      if (HWND progress = FindWindowA(nullptr, "Conversion Progress Report")) {
        const std::vector<HWND> abort = controlsOf(progress, "Button", "Abort");
        if (!abort.empty()) {
          PostMessageA(abort[0], BM_CLICK, 0, 0);
          pressed = true;
        }
      }
      Sleep(1);
    }
  });
  const std::int16_t code = convert("");
  // The join must come before the first ASSERT: leaving the test with a thread still joinable
  // would end the whole process.
  presser.join();
  ASSERT_TRUE(pressed);
  EXPECT_EQ(code, panels::PanelCode::kAborted);
  int written = 0;
  for (int i = 0; i < kPanels; ++i)
    if (!copybook("P" + std::to_string(1000 + i)).empty()) ++written;
  // Panels converted before the click keep their copybooks. How many there are depends on timing,
  // so the test asks only for fewer than all 150.
  EXPECT_LT(written, kPanels) << "the run stopped";
  EXPECT_EQ(FindWindowA(nullptr, "Conversion Progress Report"), nullptr) << "the progress panel is closed";
}

}  // namespace
}  // namespace qv::test
