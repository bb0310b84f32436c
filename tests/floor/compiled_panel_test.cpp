// The panel object over a compiled panel's own areas (QVHLPSEL, whose combo box lists ten items of
// 20 bytes from offset 12 of panel-3 and their ten selection bytes from offset 2): an occurrence
// counts from 1, as the COBOL program's subscript does, and is held to the table's first and
// last; panel-4 can lie elsewhere; the message goes to the next display as text and destination.
#include "floor/compiled_panel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editor/tools/panels/QVHLPSEL.h"
#include "runtime/records/panel_areas.h"

namespace qv::test {
namespace {

namespace S = QVHLPSEL;

std::string areaBytes(int area, std::size_t offset, std::size_t length) {
  return std::string(reinterpret_cast<const char*>(S::kAreas[area - 1]) + offset, length);
}

TEST(CompiledPanel, AnOccurrenceCountsFromOneAndStaysInItsTable) {
  struct Case {
    const copybook::Item& item;
    std::uint32_t occurrence;
    const char* text;
    std::size_t offset;  // where in panel-3 the text lands
    std::string expected;
  } cases[] = {
      {S::HS_MAIN_PANEL_ITM, 1, "FIRST", 12, "FIRST" + std::string(15, ' ')},
      {S::HS_MAIN_PANEL_ITM, 2, "SECOND", 32, "SECOND" + std::string(14, ' ')},
      {S::HS_MAIN_PANEL_ITM, 10, "TENTH", 192, "TENTH" + std::string(15, ' ')},
      {S::HS_MAIN_PANEL_ITM, 11, "PAST-END", 192, "PAST-END" + std::string(12, ' ')},
      {S::HS_MAIN_PANEL_ITM, 0, "NO-ZERO", 12, "NO-ZERO" + std::string(13, ' ')},
      {S::HS_MAIN_PANEL_ITM, 3, "A NAME LONGER THAN TWENTY", 52, "A NAME LONGER THAN T"},
      {S::HS_MAIN_PANEL_SEL, 1, "S", 2, "S"},
      {S::HS_MAIN_PANEL_SEL, 10, "S", 11, "S"},
      {S::HS_MAIN_PANEL_MAX, 1, "\x07", 0, std::string("\x07\x00", 2)},
  };
  const CompiledPanel panel(S::kAreas);
  for (const Case& c : cases) {
    std::memset(S::kAreas[2], 0, sizeof QVHLPSEL_P3);
    panel.put(c.item, c.text, c.occurrence, c.item.length == 2 ? '\0' : ' ');
    const std::string what = std::string(c.text) + " at occurrence " + std::to_string(c.occurrence);
    EXPECT_EQ(areaBytes(3, c.offset, c.item.length), c.expected.substr(0, c.item.length)) << what;
    EXPECT_EQ(panel.bytes(c.item, c.occurrence), c.expected.substr(0, c.item.length)) << what;
    // Nothing else of panel-3 changed.
    std::string rest = areaBytes(3, 0, sizeof QVHLPSEL_P3);
    rest.replace(c.offset, c.item.length, c.item.length, '\0');
    EXPECT_EQ(rest, std::string(sizeof QVHLPSEL_P3, '\0')) << what;
  }
}

TEST(CompiledPanel, FlagsNumbersAndTextsReadWhatWasWritten) {
  const CompiledPanel panel(S::kAreas);
  std::memset(S::kAreas[2], 0, sizeof QVHLPSEL_P3);
  panel.setFlag(S::HS_MAIN_PANEL_SEL, 'S', 4);
  panel.setNumber(S::HS_MAIN_PANEL_MAX, 9);
  panel.put(S::HS_MAIN_PANEL_ITM, "QVEMAIN", 4);
  EXPECT_EQ(areaBytes(3, 5, 1), "S");
  EXPECT_EQ(areaBytes(3, 0, 2), std::string("\x09\x00", 2));
  EXPECT_EQ(panel.flag(S::HS_MAIN_PANEL_SEL, 4), 'S');
  EXPECT_EQ(panel.flag(S::HS_MAIN_PANEL_SEL, 3), '\0');
  EXPECT_EQ(panel.number(S::HS_MAIN_PANEL_MAX), 9);
  EXPECT_EQ(panel.text(S::HS_MAIN_PANEL_ITM, 4), "QVEMAIN");
  EXPECT_EQ(panel.field(S::HS_MAIN_PANEL_ITM, 4).data(), reinterpret_cast<char*>(S::kAreas[2]) + 72);
}

TEST(CompiledPanel, APanel4GivenApartTakesTheItemsOfPanel4) {
  char designArea[20];
  std::memset(designArea, 'x', sizeof designArea);
  std::memset(S::kAreas[3], 0, sizeof QVHLPSEL_P4);
  const CompiledPanel panel(S::kAreas, designArea);
  panel.put(S::HS_MAIN_PANEL, "ORDERS");
  EXPECT_EQ(std::string(designArea, sizeof designArea), "ORDERS" + std::string(14, ' '));
  EXPECT_EQ(areaBytes(4, 0, sizeof QVHLPSEL_P4), std::string(sizeof QVHLPSEL_P4, '\0'));
  // Panel-1 is still the copybook's own.
  panel.fixed().EVENT_ID = 27;
  EXPECT_EQ(reinterpret_cast<Panel1Fixed*>(S::kAreas[0])->EVENT_ID, 27);
}

TEST(CompiledPanel, TheMessageOfTheNextDisplayIsItsTextAndDestination) {
  struct Case {
    const char* text;
    std::int16_t destination;  // or -1: a box of two digits
    char icon, buttons;
    std::string destinationBytes;
  } cases[] = {
      {"Saved.", 1, 0, 0, std::string("\x01\x00", 2)},
      {"In a box of the runtime's own.", 10, 0, 0, std::string("\x0a\x00", 2)},
      {"Delete the user?", -1, '2', '2', "22"},
      {"Not possible.", -1, '1', '0', "10"},
  };
  const CompiledPanel panel(S::kAreas);
  for (const Case& c : cases) {
    std::memset(panel.fixed().MESSAGE_TEXT, '*', sizeof panel.fixed().MESSAGE_TEXT);
    if (c.destination >= 0)
      panel.message(c.text, c.destination);
    else
      panel.messageBox(c.text, c.icon, c.buttons);
    const std::string text(panel.fixed().MESSAGE_TEXT, sizeof panel.fixed().MESSAGE_TEXT);
    EXPECT_EQ(text, std::string(c.text) + std::string(text.size() - std::strlen(c.text), ' ')) << c.text;
    EXPECT_EQ(areaBytes(1, offsetof(Panel1Fixed, MESSAGE_DESTINATION), 2), c.destinationBytes) << c.text;
  }
}

}  // namespace
}  // namespace qv::test
