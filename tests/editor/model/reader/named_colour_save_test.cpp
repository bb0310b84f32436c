// Named colours as the colour dialog leaves them (components, with numbers that are 0 or name
// other colours) saved by the generator and loaded back: each comes back with its name and its
// components, numbered in the panel's colour table, which grows only by the triples it lacked.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/generator/save_request.h"
#include "editor/generator/save_settings.h"
#include "editor/generator/save_status.h"
#include "tests/editor/model/reader/load_fixture.h"
#include "tests/support/box_watcher.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::test {
namespace {

using namespace qv::model;
using Rgb = std::array<std::uint8_t, 3>;

struct Colour {
  const char* name;
  Rgb background, foreground;
};

void enter(NamedColorEntry& e, const Colour& c, bool keepNumbers) {
  if (!keepNumbers) std::memset(&e, 0, sizeof e);
  setText(e.NAME, c.name);
  std::memcpy(e.BACKGROUND_RGB, c.background.data(), 3);
  std::memcpy(e.FOREGROUND_RGB, c.foreground.data(), 3);
}

Rgb rgbOf(const std::uint8_t (&b)[3]) { return {b[0], b[1], b[2]}; }

using NamedColourSave = LoadTest;

TEST_F(NamedColourSave, ColoursMadeOrChangedByTheirComponentsComeBackAfterSaveAndLoad) {
  BoxReporter boxes;
  forge::PanelForge f(PanelType::kPopup, "NCSAVE", "Colours");
  const int white = f.color(255, 255, 255), red = f.color(255, 0, 0);
  f.edit(1, {8, 8, 60, 12}, "NC-NAME", 10);
  f.namedColor("CREDIT", red, white);  // numbers as the generator gave them
  f.size(100, 40);
  ASSERT_TRUE(f.finish()) << f.errors().front();
  f.settleSave();
  PanelModel& p = f.model();
  const Colour kCases[] = {
      {"CREDIT", {0, 0, 255}, {255, 255, 0}},     // recoloured: its old numbers name other triples
      {"NEW-ONE", {255, 255, 255}, {255, 0, 0}},  // new, both triples in the table already
      {"NEW-TWO", {0, 128, 0}, {0, 0, 0}},         // new, a triple to enter and the Windows text colour
      {"WINDOWS", {0, 0, 0}, {0, 0, 0}},           // both Windows colours: not written
  };
  enter(p.colors.ENTRIES[0], kCases[0], true);
  for (int k = 1; k < 4; ++k) enter(p.colors.ENTRIES[k], kCases[k], false);
  copyTerminated(p.file.PFB_SOURCE_DIRECTORY, dir.path() + "\\");
  setText(p.file.PFB_EXTENSION, "COB");
  p.file.PFB_SAVE_MODE = generator::kModeSave;
  ASSERT_EQ(generator::saveModel(p), generator::kSaveDone);
  // white, red, then blue, yellow, green and black: each triple once.
  EXPECT_EQ(p.header.P2_24BIT_COLOR_COUNT, 6);

  ASSERT_EQ(loadFile("NCSAVE"), kLoadRead);
  for (int k = 0; k < 3; ++k) {
    const NamedColorEntry& e = m.colors.ENTRIES[k];
    EXPECT_EQ(std::string(trimmed(e.NAME)), kCases[k].name);
    EXPECT_EQ(rgbOf(e.BACKGROUND_RGB), kCases[k].background) << kCases[k].name;
    EXPECT_EQ(rgbOf(e.FOREGROUND_RGB), kCases[k].foreground) << kCases[k].name;
  }
  EXPECT_FALSE(holdsText(m.colors.ENTRIES[3].NAME)) << "both Windows colours name no colour";
  EXPECT_EQ(m.colors.ENTRIES[1].BACKGROUND_VALUE, white);
  EXPECT_EQ(m.colors.ENTRIES[1].FOREGROUND_VALUE, red);

  // A second save of the loaded model keeps every number and the table.
  m.file.PFB_SAVE_MODE = generator::kModeSave;
  const NamedColorTable before = m.colors;
  ASSERT_EQ(generator::saveModel(m), generator::kSaveDone);
  EXPECT_EQ(std::memcmp(&before, &m.colors, sizeof before), 0);
  EXPECT_EQ(m.header.P2_24BIT_COLOR_COUNT, 6);
}

TEST_F(NamedColourSave, ATableWithNoRoomLeftKeepsTheColourAsItWasAndSaysSo) {
  BoxWatcher boxes(GetCurrentProcessId());
  forge::PanelForge f(PanelType::kPopup, "NCFULL", "Full");
  f.edit(1, {8, 8, 60, 12}, "NF-NAME", 10);
  f.size(100, 40);
  for (int k = 0; k < 255; ++k) f.color(static_cast<std::uint8_t>(k), 1, 2);
  ASSERT_TRUE(f.finish()) << f.errors().front();
  f.settleSave();
  PanelModel& p = f.model();
  enter(p.colors.ENTRIES[0], {"KEPT", {0, 1, 2}, {1, 1, 2}}, false);    // both in the table
  enter(p.colors.ENTRIES[1], {"LOST", {9, 9, 9}, {8, 8, 8}}, false);    // number 256 would pass the byte
  copyTerminated(p.file.PFB_SOURCE_DIRECTORY, dir.path() + "\\");
  setText(p.file.PFB_EXTENSION, "COB");
  p.file.PFB_SAVE_MODE = generator::kModeSave;
  ASSERT_EQ(generator::saveModel(p), generator::kSaveDone);
  ASSERT_TRUE(boxes.waitFor(1));
  EXPECT_NE(boxes.seen()[0].text.find("no room for every named color"), std::string::npos) << boxes.seen()[0].text;
  ASSERT_EQ(loadFile("NCFULL"), kLoadRead);
  EXPECT_EQ(std::string(trimmed(m.colors.ENTRIES[0].NAME)), "KEPT");
  EXPECT_EQ(rgbOf(m.colors.ENTRIES[0].FOREGROUND_RGB), (Rgb{1, 1, 2}));
  EXPECT_FALSE(holdsText(m.colors.ENTRIES[1].NAME));
}

}  // namespace
}  // namespace qv::test
