// The folder of twelve generator copybooks the mass change's run from QVEDIT goes over, in three
// groups by their first letter (one run each): strings in two languages, menus with keys and
// 88-names, push buttons, every kind the field page selects, colours and fonts of their own; one
// the run would leave as it is, one read-only, one open in another session, one under a name that
// is no panel's, and copybooks whose font change clips.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/editor/tools/mass_change_panels.h"
#include "tests/support/scratch_directory.h"
#include "tools/panelforge/control_styles.h"

namespace qv::test {

// What the copybook holds, beyond its title "Acme <name>" in English and French.
enum class Content {
  kOrders,  // the mass change's common panel: menus with F2 and FILE-OPEN, edits 10 and 12 high
  kKinds,   // one control of every kind the field page selects, its regular edit high enough
  kFonts,   // a regular edit and a static text in fonts of their own
  kSame,    // a static text and a check box that already have the chosen background
};

// How the run leaves the copybook.
enum class Outcome { kSaved, kWhole };

struct FolderPanel {
  const char* name;
  Content content;
  Outcome outcome;
  bool clips;  // a font change clips it, so the run asks
};

// Yes-run "Y*", No-run "N*", Cancel-run "C*". YCUSTOMERS is a copy of YSAME under a name of ten
// characters; YLOCKED is read-only and YOPEN open in another session.
inline constexpr FolderPanel kFolder[] = {
    {"YMENU", Content::kOrders, Outcome::kSaved, true},   {"YKINDS", Content::kKinds, Outcome::kSaved, false},
    {"YFONTS", Content::kFonts, Outcome::kSaved, true},   {"YSAME", Content::kSame, Outcome::kWhole, false},
    {"YLOCKED", Content::kOrders, Outcome::kWhole, false}, {"YOPEN", Content::kOrders, Outcome::kWhole, false},
    {"YCLIP", Content::kFonts, Outcome::kSaved, true},    {"NCLIP", Content::kOrders, Outcome::kWhole, true},
    {"NKINDS", Content::kKinds, Outcome::kSaved, false},  {"CCLIP1", Content::kOrders, Outcome::kWhole, true},
    {"CCLIP2", Content::kOrders, Outcome::kWhole, true},
};
inline constexpr const char* kLongName = "YCUSTOMERS";

// The background the test chooses in the colour dialog.
inline constexpr masschange::Rgb kChosenBackground{200, 0, 0};

// Saves the copybook of the row into `folder` (ending with "\\").
inline void saveFolderPanel(const std::string& folder, const FolderPanel& p) {
  if (p.content == Content::kOrders) return saveMassPanel(folder, p.name);
  const bool same = p.content == Content::kSame;
  forge::PanelForge f(PanelType::kPopup, p.name, same ? "Same panel" : std::string("Acme ") + p.name);
  f.languages({"ENGLISH", "FRENCH"});
  f.text(model::kClassTitle, 1, same ? "Panneau pareil" : std::string("Produits ACME ") + p.name, 2);
  f.pushButton({8, 150, 50, 14}, same ? "Go" : "Go to acme", 1, "GO");
  switch (p.content) {
    case Content::kKinds:
      f.menu('1', 102, "&Close", "FILE-CLOSE");
      f.staticText({8, 4, 80, 8}, "Kinds of acme");
      f.edit(8, {8, 128, 60, 16}, "WS-CITY", 12);  // high enough for the font
      f.validatedEdit(1, {8, 16, 60, 14}, "WS-CODE", 3, 4);
      f.comboBox(2, {8, 34, 60, 40}, "WS-TOWN", 4, 10);
      f.radioButton(3, {80, 16, 60, 10}, "WS-FAST", "Fast", 1);
      f.checkBox(4, {80, 30, 60, 10}, "WS-GIFT", "Gift");
      f.listBox(5, {8, 80, 60, 40}, "WS-ITEMS", 4, 10);
      f.multiLineEdit(6, {80, 48, 80, 30}, "WS-NOTE", 60);
      f.staticImage(7, {80, 84, 20, 20}, "WS-LOGO", 8);
      f.groupBox({76, 4, 96, 40}, "acme choices");
      f.horizontalLine({8, 124, 160, 1});
      break;
    case Content::kFonts:
      f.font(f.staticText({8, 4, 100, 10}, "In its own acme font"), "Courier New", 13, 700);
      f.font(f.edit(1, {8, 18, 80, 12}, "WS-REMARK", 20), "Courier New", 13);
      break;
    case Content::kSame:
    case Content::kOrders:
      f.staticText({8, 4, 100, 10}, "Nothing to replace");
      f.checkBox(1, {8, 18, 60, 10}, "WS-DONE", "Done");
      break;
  }
  f.size(180, 170);
  ASSERT_TRUE(f.finish()) << (f.errors().empty() ? "" : f.errors().front());
  model::PanelModel& m = f.model();
  // Every control coloured; those of the same panel with the background the run imposes.
  const masschange::Rgb background = same ? kChosenBackground : masschange::Rgb{10, 120, 10};
  for (int n = 1; n <= m.header.P2_CONTROL_COUNT; ++n) {
    model::ControlRecord& c = model::control(m.controls, n);
    ASSERT_TRUE(masschange::setFirstColour(m.header, c, background));
    ASSERT_TRUE(masschange::setSecondColour(m.header, c, {0, 0, 128}));
  }
  saveForged(f, folder);
}

// The folder made: every copybook saved, YLOCKED read-only, YOPEN's companion marked in use, the
// ten-character copy.
inline void makeFolder(const std::string& folder) {
  for (const FolderPanel& p : kFolder) {
    saveFolderPanel(folder, p);
    if (testing::Test::HasFatalFailure()) return;
  }
  ASSERT_TRUE(CopyFileA((folder + "YSAME.COB").c_str(), (folder + kLongName + ".COB").c_str(), FALSE));
  ASSERT_TRUE(SetFileAttributesA((folder + "YLOCKED.COB").c_str(), FILE_ATTRIBUTE_READONLY));
  FILE* f = std::fopen((folder + "YOPEN.TXT").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("++++> Edit started on  27/12/2026 at 10:00 by WS-TWO\r\n", f);
  std::fclose(f);
}

}  // namespace qv::test
