// The pieces of the display manager's start-up that follow from their inputs alone: the registry
// base key, the help folder, the main window's show command, the palette, the single-instance
// atom's name, the request names and the panel details of the runtime's boxes.
#include "runtime/display/display_startup.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "runtime/display/display_requests.h"
#include "runtime/display/drawing_objects.h"
#include "runtime/display/runtime_boxes.h"
#include "runtime/display/single_instance.h"
#include "tools/panelforge/panel_builder.h"

namespace {

using qv::builder::PanelBuilder;

// Fills the text with blanks up to the width of a panel field; a longer text would be cut to it.
std::string padded(const std::string& text, std::size_t width) {
  std::string field = text;
  field.resize(width, ' ');
  return field;
}

// Both keys are needed. A missing one gives an empty path, and so does a company that begins with
// a backslash, a slash or a blank. Blanks inside a name are kept, as in "Order Entry".
TEST(RegistryBasePath, ComesFromTheCompanyAndApplicationKeys) {
  struct Case {
    std::string company, application, path;
  };
  const Case cases[] = {
      {"Acme", "Orders", "Software\\Acme\\Orders"},
      {"Acme Ltd", "Order Entry", "Software\\Acme Ltd\\Order Entry"},
      {"\\Acme", "Orders", ""},
      {"/Acme", "Orders", ""},
      {" Acme", "Orders", ""},
      {"Acme", "", ""},
      {"", "Orders", ""},
  };
  for (const Case& c : cases) {
    std::string company = padded(c.company, 100), application = padded(c.application, 100);
    // The key texts hold X'00' where the panel's fields had trailing blanks.
    for (std::string* t : {&company, &application}) {
      // Runs from the end and stops at the first character that is not blank, so inner blanks
      // survive and an empty key becomes all zeros.
      for (std::size_t i = t->size(); i > 0 && (*t)[i - 1] == ' '; --i) (*t)[i - 1] = '\0';
    }
    EXPECT_EQ(qv::registryBasePath(company, application), c.path) << c.company << "/" << c.application;
  }
}

// A root of blanks and a root of zeros both count as not given, and the folder then becomes Help
// beside the executable. A root that already ends in a backslash does not get a second one.
TEST(HelpFolder, GetsItsClosingBackslashUnlessItIsAnAddress) {
  struct Case {
    std::string root, type, folder;
  };
  const std::string exe = "C:\\Apps\\Orders\\ORDERS.EXE";
  const Case cases[] = {
      {"C:\\Docs", "CHM", "C:\\Docs\\"},
      {"C:\\Docs\\", "HLP", "C:\\Docs\\"},
      {"http://help.example/orders", "URL", "http://help.example/orders"},
      {"", "CHM", "C:\\Apps\\Orders\\Help\\"},
      {std::string(121, '\0'), "HTM", "C:\\Apps\\Orders\\Help\\"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qv::helpFolderFor(padded(c.root, 121), padded(c.type, 3), exe), c.folder) << c.root;
  }
  // An executable name without a folder leaves nothing to build the default from, so the result is
  // empty.
  EXPECT_EQ(qv::helpFolderFor(padded("", 121), "CHM", "ORDERS.EXE"), "");
}

TEST(MainShowCommand, TakesTheStartupRequestUnlessTheCallForcesOne) {
  struct Case {
    DWORD flags;
    WORD show;
    std::int16_t option;
    std::int32_t command;
    bool forced;
  };
  // With option 1 the show value counts only if STARTF_USESHOWWINDOW is set; otherwise the window
  // opens normally. Options 0, 3, 4 and 9 override the start-up request and report that through
  // the last argument.
  const Case cases[] = {
      {0, SW_SHOWMINNOACTIVE, 1, SW_SHOWNORMAL, false},
      {STARTF_USESHOWWINDOW, SW_SHOWMINNOACTIVE, 1, SW_SHOWMINNOACTIVE, false},
      {STARTF_USESHOWWINDOW, SW_HIDE, 0, SW_SHOWNORMAL, true},
      {STARTF_USESHOWWINDOW, SW_SHOWNORMAL, 3, SW_SHOWMINIMIZED, true},
      {0, 0, 4, SW_SHOWMAXIMIZED, true},
      {0, 0, 9, SW_HIDE, true},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so a true value left by an earlier case cannot hide a missing result.
    bool forced = false;
    EXPECT_EQ(qv::mainShowCommand(c.flags, c.show, c.option, forced), c.command) << c.show << "/" << c.option;
    EXPECT_EQ(forced, c.forced) << c.show << "/" << c.option;
  }
}

TEST(Palette, MixesSixBlueLevelsWithThirtySixRedGreenPairs) {
  struct Case {
    int n;
    COLORREF colour;
  };
  // The index is 6 * pair + blue level: 16 is pair 2 with level 4, hence blue 0xCC. Index 178 is
  // the exception. As pair 29 with level 4 it would be CC CC CC, but it holds the grey C0 C0 C0,
  // while its neighbours 177 and 179 follow the rule.
  const Case cases[] = {
      {0, RGB(0x00, 0x00, 0x00)},   {1, RGB(0x00, 0x00, 0x40)},   {5, RGB(0x00, 0x00, 0xFF)},
      {6, RGB(0x40, 0x00, 0x00)},   {16, RGB(0x00, 0x40, 0xCC)},  {90, RGB(0xFF, 0xFF, 0x00)},
      {177, RGB(0xCC, 0xCC, 0x80)}, {178, RGB(0xC0, 0xC0, 0xC0)}, {179, RGB(0xCC, 0xCC, 0xFF)},
      {215, RGB(0xCC, 0x66, 0xFF)},
  };
  for (const Case& c : cases) EXPECT_EQ(qv::paletteColour(c.n), c.colour) << "colour " << c.n;
}

TEST(SingleInstance, NamesItsAtomAfterThePanelAndTheExecutable) {
  EXPECT_EQ(qv::instanceAtomName("ORDERS", "ORDERS.EXE"), "GUI Quorvel MAIN: ORDERS ExeFile: ORDERS.EXE");
  const std::string longName(300, 'X');
  // A string atom can have at most 255 characters, so a longer name is cut to that length.
  EXPECT_EQ(qv::instanceAtomName("ORDERS", longName).size(), 255u);
}

TEST(RequestNames, NameEveryRequestOfTheTraceLine) {
  // Several options share a label: 0 and 42 are both a display, and -5 and -2000 are both control
  // commands. An option without a name, such as 7 or -2001, appears as its number.
  const std::pair<std::int16_t, const char*> cases[] = {
      {0, "Display"},      {42, "Display"},        {1, "Display/Return"},
      {20, "Wizard->PS"},  {2, "Close"},           {3, "Minimize"},
      {4, "Maximize"},     {5, "Restore"},         {6, "Activate"},
      {8, "Menu Update"},  {10, "Update Marked"},  {30, "Change Language"},
      {-5, "Control Cmd"}, {-2000, "Control Cmd"}, {7, "7"},
      {-2001, "-2001"},
  };
  for (const auto& [option, label] : cases) EXPECT_EQ(qv::requestName(option), label) << option;
}

TEST(PanelDetails, NameTheRuntimeAndThePanelOfTheCall) {
  qv::DisplayState s;
  PanelBuilder b(qv::PanelType::kPopup, "PORDER");
  b.version(12);
  const auto built = b.build();
  // A copy, because the loop below patches it. The state points into this vector, which must
  // therefore not be resized.
  std::vector<std::uint8_t> image = built.image;
  s.image = image.data();
  qv::setText(s.active.name, "PORDER");
  s.active.workingSet = 3;
  const qv::DebugBlock& block = s.block();
  // The build date and time change with each compile, so they are taken from the block. The other
  // parts are fixed: version 12 prints as V0012 and working set 3 as 0003.
  const std::string expected =
      std::string("Runtime:\tQV32.DLL V2.5.520\t(Supports level 0009)  Compiled ") +
      std::string(block.BUILD_DATE, 12) + " at " + std::string(block.BUILD_TIME, 5) +
      "\rPanel:  \tPORDER   V0012\t\t(Requires level 0009)\r\tThis panel is a Popup (Working-set 0003).";
  EXPECT_EQ(qv::panelDetails(s), expected);

  const std::pair<std::int16_t, const char*> types[] = {{0, "an Editor: Base or Popup"},
                                                        {4, "Embedded"},
                                                        {7, "an MDI Main"},
                                                        {10, "an Editor: Property sheet/wizard"},
                                                        {8, "an Unknown panel type"}};
  for (const auto& [type, text] : types) {
    // The panel type is the 16-bit value at offset 10 of the image. Patching it there tests each
    // type without building another panel.
    std::memcpy(image.data() + 10, &type, sizeof type);
    // The text " (Working-set" closes the search, so the type's name must match to its end.
    EXPECT_NE(qv::panelDetails(s).find(std::string("This panel is ") + text + " (Working-set"),
              std::string::npos)
        << type;
  }
}

}  // namespace
