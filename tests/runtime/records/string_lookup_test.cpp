// QV_GETSTRING through the DLL: every kind in every language, the language fallback, the title's
// single entry, the full-buffer text, and the empty text for whatever lies outside the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/entries.h"
#include "runtime/records/string_request.h"
#include "tests/support/panel_areas.h"
#include "tools/panelforge/panel_builder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using qv::StringRequest;
using qv::builder::BuiltPanel;
using qv::builder::PanelBuilder;
using Kind = qv::StringKind;
namespace ControlType = qv::ControlType;

// Both areas are filled to this size before a call, so the tests can tell from the bytes that stay
// '#' how far QV_GETSTRING wrote.
constexpr std::size_t kBuffer = 32000;

// In each pair the first text is language 0 and the second language 1. Tests rely on the order and
// number of the calls: three menu items, three controls, two pages, two extra strings and one
// status cell, so index 4 is the first one past the menu table.
BuiltPanel twoLanguagePanel() {
  PanelBuilder b(qv::PanelType::kPropertySheet, "PSTRING");
  b.languages(2).title({"Title", "Titel"});
  b.menu({.id = 0, .text = {"File", "Bestand"}});
  b.menu({.level = 2, .id = 11, .text = {"Save", "Opslaan"}});
  b.menu({.type = '8', .id = 12, .text = {"Print", "Afdrukken"}});
  b.control(ControlType::kStaticText).label({"Name:", "Naam:"});
  b.control(ControlType::kEdit).field(10).help({"The customer's name", "De naam van de klant"});
  b.control(ControlType::kPushButton).menuElement(3).label({"&Print", "&Afdrukken"});
  b.page({"General", "Algemeen"});
  b.page({"Details", "Details"});
  b.extraString({"Really quit?", "Echt stoppen?"});
  b.extraString({"", "Alleen Nederlands"});
  b.toolTip(3, {"Prints the form", "Drukt het formulier af"});
  b.statusCell(20, 7, {"Ready", "Klaar"});
  return b.build();
}

// The text QV_GETSTRING gives, up to its X'00'; the buffer is prefilled with '#'.
std::string lookUp(const BuiltPanel& p, int language, int kind, int index,
                   std::vector<char>* whole = nullptr) {
  // A '#' that is still there after the call marks a byte the call did not write, which a buffer
  // of zeros could not show.
  std::vector<char> buffer(kBuffer, '#');
  // The request holds 16-bit fields, so -3 and 32767 arrive unchanged, while a test value beyond
  // that range would be changed by the cast.
  const StringRequest r{static_cast<std::int16_t>(language), static_cast<std::int16_t>(kind),
                        static_cast<std::int16_t>(index)};
  QV_GETSTRING(&r, buffer.data(), p.panel1.data(), p.image.data());
  if (whole) *whole = buffer;
  // The search stops at the buffer's end because a text of 32000 bytes, or a call that writes
  // nothing, leaves no X'00' to find.
  const auto end = std::find(buffer.begin(), buffer.end(), '\0');
  return end == buffer.end() ? "(no terminator)" : std::string(buffer.begin(), end);
}
// The int version stays separate so that a test can also pass numbers that are no kind, such as 0
// and 9.
std::string lookUp(const BuiltPanel& p, int language, Kind kind, int index, std::vector<char>* whole = nullptr) {
  return lookUp(p, language, static_cast<int>(kind), index, whole);
}

// The index counts from 1, and an empty expected text stands for an entry that exists but has no
// string in that language.
struct Lookup {
  Kind kind;
  int index;
  const char* language0;
  const char* language1;
};

TEST(StringLookup, GivesEachKindInEachLanguage) {
  const BuiltPanel p = twoLanguagePanel();
  const Lookup cases[] = {
      {Kind::kTitle, 1, "Title", "Titel"},
      {Kind::kMenu, 1, "File", "Bestand"},
      {Kind::kMenu, 3, "Print", "Afdrukken"},
      {Kind::kControlLabel, 1, "Name:", "Naam:"},
      {Kind::kControlLabel, 2, "", ""},
      {Kind::kControlLabel, 3, "&Print", "&Afdrukken"},
      {Kind::kFieldHelp, 1, "The customer's name", "De naam van de klant"},
      {Kind::kPageTitle, 2, "Details", "Details"},
      {Kind::kExtraString, 1, "Really quit?", "Echt stoppen?"},
      {Kind::kExtraString, 2, "", "Alleen Nederlands"},
      {Kind::kToolTip, 3, "Prints the form", "Drukt het formulier af"},
      {Kind::kToolTip, 1, "", ""},
      {Kind::kStatusBar, 1, "Ready", "Klaar"},
  };
  for (const Lookup& c : cases) {
    EXPECT_EQ(lookUp(p, 0, c.kind, c.index), c.language0) << static_cast<int>(c.kind) << "/" << c.index;
    EXPECT_EQ(lookUp(p, 1, c.kind, c.index), c.language1) << static_cast<int>(c.kind) << "/" << c.index;
  }
}

TEST(StringLookup, TheTitleIgnoresTheIndex) {
  const BuiltPanel p = twoLanguagePanel();
  // "Titel" rather than "Title" shows that the language still selects the entry when the index
  // does not.
  for (const int index : {5, 0, -3, 32767}) EXPECT_EQ(lookUp(p, 1, Kind::kTitle, index), "Titel") << index;
}

TEST(StringLookup, ALanguageThePanelLacksFallsBackToLanguage0) {
  const BuiltPanel p = twoLanguagePanel();
  // The panel has languages 0 and 1, so 2 is the first one it lacks. Menu entry 2 is "Opslaan" in
  // language 1, so "Save" can come only from language 0.
  for (const int language : {2, 3, -1, 32767})
    EXPECT_EQ(lookUp(p, language, Kind::kMenu, 2), "Save") << language;
}

TEST(StringLookup, TextsEndWithX00AndLeaveTheRestOfTheBuffer) {
  const BuiltPanel p = twoLanguagePanel();
  std::vector<char> buffer;
  EXPECT_EQ(lookUp(p, 0, Kind::kMenu, 2, &buffer), "Save");
  // "Save" takes bytes 0 to 3 and its X'00' byte 4, which makes byte 5 the first that must be
  // untouched.
  EXPECT_EQ(buffer[5], '#');
  EXPECT_EQ(lookUp(p, 0, Kind::kExtraString, 2, &buffer), "");
  EXPECT_EQ(buffer[1], '#') << "an empty string sets only the first byte";
}

TEST(StringLookup, AKindOutside1To8LeavesTheBufferAsItWas) {
  const BuiltPanel p = twoLanguagePanel();
  // 0 and 9 are the nearest numbers on either side of the valid kinds.
  for (const int kind : {0, 9, -1}) {
    std::vector<char> buffer;
    // The returned text is of no use here, since an untouched buffer gives "(no terminator)"; the
    // copy of the buffer is what counts.
    lookUp(p, 0, kind, 1, &buffer);
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](char ch) { return ch == '#'; })) << kind;
  }
}

// Two languages with 79 pointer entries each (the title, and a menu text and a tooltip for each of
// 39 menu items): the language-1 menu table lies 474 bytes on.
TEST(StringLookup, TheLanguageTablesLieBackToBack) {
  PanelBuilder b(qv::PanelType::kPopup, "P40");
  b.languages(2).title({"T0", "T1"});
  for (int i = 0; i < 39; ++i) b.menu({.id = static_cast<std::int16_t>(100 + i), .text = {"m0", "m1"}});
  const BuiltPanel p = b.build();
  // The 474 below is 79 entries of 6 bytes, so the test stops here if the builder makes another
  // number of entries.
  ASSERT_EQ(p.header().P2_PER_LANG_SPT_COUNT, 79);
  const std::size_t menu1 = static_cast<std::size_t>(p.header().PANEL_2_OFFSETS.OFFSET_2_SPT_MENU) + 474;
  std::int32_t position;
  // An entry is a 4-byte position followed by a 2-byte length. At 6 bytes each, entries need not
  // be aligned for a 32-bit read, hence the copy.
  std::memcpy(&position, p.image.data() + menu1, 4);
  // Positions count from 1, so position 1 is the first byte of the strings part.
  EXPECT_EQ(std::string(p.panel1.data() + p.header().PANEL_1_OFFSETS.OFFSET_1_STRINGS + position - 1, 2),
            "m1");
  EXPECT_EQ(lookUp(p, 1, Kind::kMenu, 1), "m1");
  // The last menu entry of language 1 lies 38 * 6 = 228 bytes after its first, just before the
  // next table.
  EXPECT_EQ(lookUp(p, 1, Kind::kMenu, 39), "m1");
}

// A string of the whole buffer's length has no room for X'00'; a longer one gives its first 32000 bytes.
TEST(StringLookup, AFullBufferTextHasNoTerminator) {
  // 32000 fills the buffer exactly, and 32001 is the first length that has to be cut.
  for (const std::size_t length : {std::size_t{32000}, std::size_t{32001}}) {
    PanelBuilder b(qv::PanelType::kPopup, "PLONG");
    b.title({"x"});
    BuiltPanel p = b.build();
    // The strings part at +174, right after the fixed part, so that a title longer than any panel
    // takes fits panel-1.
    auto& h = *reinterpret_cast<qv::PanelDefinitionHeader*>(p.image.data());
    h.PANEL_1_OFFSETS.OFFSET_1_STRINGS = 174;
    // This leaves room for 32000 text bytes. The 32001 case names one byte more than panel-1 holds
    // and still expects a full buffer, so the length has to be cut to the buffer before it is held
    // against panel-1's end.
    h.P1_LENGTH = 174 + 32000;
    const qv::StringPointerEntry title{1, static_cast<std::int16_t>(length)};
    std::memcpy(p.image.data() + h.PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE, &title, sizeof title);
    // Growing panel-1 may move its bytes, but the header reference points into the image and stays
    // valid.
    p.panel1.resize(h.P1_LENGTH);
    std::fill(p.panel1.begin() + 174, p.panel1.end(), 'x');
    std::vector<char> buffer;
    EXPECT_EQ(lookUp(p, 0, Kind::kTitle, 1, &buffer), "(no terminator)") << length;
    // The count shows that no '#' is left and that no X'00' replaced the last text byte.
    EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 'x'), 32000) << length;
  }
}

// The image and panel-1 each end at a page that cannot be read: a lookup that reached past either faults.
struct GuardedAreas {
  // These pages own the memory that both pointers below point into.
  qv::test::GuardedPage imagePage, panel1Page;
  std::uint8_t* image;
  char* panel1;

  explicit GuardedAreas(const BuiltPanel& p) {
    // An image of n bytes starts n bytes before the page's end, so its last byte is the last
    // readable one. The image must not be larger than kSize, or the start would fall before the
    // page; the same holds for panel-1.
    image = reinterpret_cast<std::uint8_t*>(imagePage.data()) + qv::test::GuardedPage::kSize - p.image.size();
    std::copy(p.image.begin(), p.image.end(), image);
    panel1 = panel1Page.data() + qv::test::GuardedPage::kSize - p.panel1.size();
    std::copy(p.panel1.begin(), p.panel1.end(), panel1);
  }
  // This is the header inside the guarded copy, so a change made through it is seen by the next
  // lookup.
  qv::PanelDefinitionHeader& header() { return *reinterpret_cast<qv::PanelDefinitionHeader*>(image); }
  std::string lookUp(int language, int kind, int index) {
    std::vector<char> buffer(kBuffer, '#');
    const StringRequest r{static_cast<std::int16_t>(language), static_cast<std::int16_t>(kind),
                          static_cast<std::int16_t>(index)};
    QV_GETSTRING(&r, buffer.data(), panel1, image);
    // The length search needs an X'00' in the buffer, so call this only with kinds 1 to 8 and
    // texts shorter than the buffer.
    return std::string(buffer.data(), std::strlen(buffer.data()));
  }
  std::string lookUp(int language, Kind kind, int index) { return lookUp(language, static_cast<int>(kind), index); }
  // Overwrites one 6-byte string pointer; the place is counted in bytes from the image's start,
  // and the position counts from 1.
  void setPointer(std::size_t at, std::int32_t position, std::int16_t length) {
    std::memcpy(image + at, &position, 4);
    std::memcpy(image + at + 4, &length, 2);
  }
};

TEST(StringLookup, WhatLiesOutsideTheTablesGivesTheEmptyText) {
  const BuiltPanel p = twoLanguagePanel();
  GuardedAreas g(p);
  // The untouched panel must give its very last string first; otherwise the empty texts below
  // would prove nothing.
  ASSERT_EQ(g.lookUp(1, Kind::kStatusBar, 1), "Klaar");
  // The tables of language 1 follow directly, so an unchecked index 2 would read that language's
  // title entry and give "Titel".
  EXPECT_EQ(g.lookUp(0, Kind::kStatusBar, 2), "") << "past the last table";
  EXPECT_EQ(g.lookUp(1, Kind::kStatusBar, 32767), "");
  EXPECT_EQ(g.lookUp(0, Kind::kMenu, 4), "") << "past the menu table, into the labels";
  EXPECT_EQ(g.lookUp(0, Kind::kMenu, 0), "");
  EXPECT_EQ(g.lookUp(0, Kind::kMenu, -2), "");
  EXPECT_EQ(g.lookUp(0, Kind::kExtraString, 3), "");
}

TEST(StringLookup, AnAbsentTableGivesTheEmptyText) {
  PanelBuilder b(qv::PanelType::kPopup, "PNONE");
  b.title({"Only a title"});
  // The editor places even an empty table; an image may leave the places of its empty ones at 0.
  b.adjust([](qv::PanelDefinitionHeader& h) {
    // The title's place is left alone, so that the last check can show that the panel itself still
    // works.
    for (std::int32_t* table :
         {&h.PANEL_2_OFFSETS.OFFSET_2_SPT_MENU, &h.PANEL_2_OFFSETS.OFFSET_2_SPT_CONTROL_LABELS,
          &h.PANEL_2_OFFSETS.OFFSET_2_SPT_FIELD_HELP, &h.PANEL_2_OFFSETS.OFFSET_2_SPT_PAGE_TITLES,
          &h.PANEL_2_OFFSETS.OFFSET_2_SPT_EXTRA_STRINGS, &h.PANEL_2_OFFSETS.OFFSET_2_SPT_TOOLTIPS,
          &h.PANEL_2_OFFSETS.OFFSET_2_SPT_STATUSBAR})
      *table = 0;
  });
  const BuiltPanel p = b.build();
  // Makes sure the zeros survived the build. A lookup that took 0 for a real place would read
  // header bytes as a string pointer.
  ASSERT_EQ(p.header().PANEL_2_OFFSETS.OFFSET_2_SPT_EXTRA_STRINGS, 0);
  GuardedAreas g(p);
  // The loop relies on the kinds from menu to status bar having consecutive numbers.
  for (int kind = static_cast<int>(Kind::kMenu); kind <= static_cast<int>(Kind::kStatusBar); ++kind)
    EXPECT_EQ(g.lookUp(0, kind, 1), "") << kind;
  EXPECT_EQ(g.lookUp(0, Kind::kTitle, 1), "Only a title");
}

struct BrokenHeader {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  // A plain function pointer, so the lambdas in the list cannot capture anything and reach the
  // panel only through their argument.
  void (*apply)(GuardedAreas& g);
};

class BrokenStrings : public testing::TestWithParam<BrokenHeader> {};

// Each case damages one thing and then asks for the text that is "Klaar" in the intact panel. A
// fault at a guard page ends the test just as a wrong text fails it.
TEST_P(BrokenStrings, GiveTheEmptyTextWithoutReadingOutside) {
  const BuiltPanel p = twoLanguagePanel();
  GuardedAreas g(p);
  GetParam().apply(g);
  EXPECT_EQ(g.lookUp(1, Kind::kStatusBar, 1), "");
}

// The status-bar table is the last one; language 1's entry is the image's last string pointer.
std::size_t lastPointer(GuardedAreas& g) {
  // The title table comes first, and the count covers both languages: with 2 * 79 = 158 entries
  // the last would lie 6 * 157 = 942 bytes after the title's. The place is worked out from the
  // header, so the fields used here must still be intact.
  return static_cast<std::size_t>(g.header().PANEL_2_OFFSETS.OFFSET_2_SPT_TITLE) +
         6 * (g.header().P2_STRING_COUNT - 1);
}

// The first four cases rewrite the string pointer itself; the others leave it alone and change a
// place, count or length in the header that leads to it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenStrings,
    testing::Values(
        BrokenHeader{"TextPastPanel1", [](GuardedAreas& g) { g.setPointer(lastPointer(g), 20000, 5); }},
        BrokenHeader{"TextLongerThanPanel1", [](GuardedAreas& g) { g.setPointer(lastPointer(g), 1, 32767); }},
        BrokenHeader{"NegativeLength", [](GuardedAreas& g) { g.setPointer(lastPointer(g), 1, -4); }},
        BrokenHeader{"PositionZero", [](GuardedAreas& g) { g.setPointer(lastPointer(g), 0, 5); }},
        BrokenHeader{"NoStringsPart",
                     [](GuardedAreas& g) { g.header().PANEL_1_OFFSETS.OFFSET_1_STRINGS = 0; }},
        // Panel-1 ends a byte before the last string does.
        BrokenHeader{"Panel1LengthShort",
                     [](GuardedAreas& g) {
                       qv::StringPointerEntry last;
                       std::memcpy(&last, g.image + lastPointer(g), sizeof last);
                       // With the strings part at 174, position 1 and length 5, the text takes
                       // bytes 174 to 178 and needs a panel-1 of 179 bytes. The sum gives 174 + 1
                       // - 2 + 5 = 178, one too few.
                       g.header().P1_LENGTH =
                           static_cast<std::uint32_t>(g.header().PANEL_1_OFFSETS.OFFSET_1_STRINGS +
                                                      last.STRING_OFFSET - 2 + last.STRING_LENGTH);
                     }},
        BrokenHeader{"LanguagesBeyondTheImage",
                     [](GuardedAreas& g) { g.header().P2_PER_LANG_SPT_COUNT = 5000; }},
        BrokenHeader{"TableBeyondTheImage",
                     [](GuardedAreas& g) { g.header().PANEL_2_OFFSETS.OFFSET_2_SPT_STATUSBAR = 0x7FFFFF00; }},
        BrokenHeader{"ImageLengthShort", [](GuardedAreas& g) { g.header().P2_LENGTH = 300; }}),
    [](const testing::TestParamInfo<BrokenHeader>& i) { return i.param.name; });

}  // namespace
