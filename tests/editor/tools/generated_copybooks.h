// Panel copybooks for the tools' tests, saved by the copybook generator from panels made in the
// panel model, with the user and machine their header names and a generation date of the test's
// choosing.
//
//   PanelMaker p(PanelType::kPopup, "ORDERS");
//   saveCopybook(folder, p, {.user = "ALICE", .machine = "WS-ONE", .date = "05/APR/2024"});
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "common/fixed_text.h"
#include "runtime/records/panel_definition.h"
#include "editor/generator/save_request.h"
#include "editor/generator/save_settings.h"
#include "editor/generator/save_status.h"
#include "tests/editor/generator/panel_maker.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/whole_file.h"

namespace qv::test {

struct HeaderNames {
  std::string user = "TESTER";
  std::string machine = "TEST-PC";
  std::string date;  // DD/MON/YYYY; empty keeps today's
};

// Saves the panel as <folder><name>.COB (`folder` ends with "\"); returns the copybook's path.
inline std::string saveCopybook(const std::string& folder, PanelMaker& p, const HeaderNames& names = {},
                                const std::string& extension = "COB") {
  model::PanelFileBlock& f = p.m.file;
  copyTerminated(f.PFB_SOURCE_DIRECTORY, folder);
  setText(f.PFB_EXTENSION, extension);
  f.PFB_SOURCE_FORMAT = '1';
  f.PFB_SAVE_MODE = generator::kModeSave;
  _putenv_s("USERNAME", names.user.c_str());
  _putenv_s("COMPUTERNAME", names.machine.c_str());
  EXPECT_EQ(generator::saveModel(p.m), generator::kSaveDone);
  const std::string path = folder + std::string(trimmed(p.m.header.PHR_PANEL_NAME)) + "." + extension;
  if (!names.date.empty()) {
    std::string text = ScratchDirectory::read(path);
    const std::size_t at = text.find("Generated: ");
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) text.replace(at + 11, names.date.size(), names.date);
    EXPECT_TRUE(writeWhole(path, text));
  }
  return path;
}

// Four copybooks of the panel index's tests, each of its own type, date, user, machine and size:
// PNLA a popup of 05/APR/2024, PNLB a main panel of 10/MAR/2024, PNLC an MDI main panel of
// 01/MAY/2024 and PNLD a base panel of 31/DEC/2023.
inline void saveIndexPanels(const std::string& folder) {
  struct Spec {
    const char* name;
    std::int16_t type;
    const char* description;
    int fields;
    HeaderNames names;
  };
  const Spec specs[] = {
      {"PNLA", PanelType::kPopup, "Orders of the day", 3, {"ALICE", "WS-ONE", "05/APR/2024"}},
      {"PNLB", PanelType::kMain, "The main window", 0, {"BOB", "WS-TWO", "10/MAR/2024"}},
      {"PNLC", PanelType::kMdiMain, "An MDI frame", 1, {"CAROL", "WS-THREE", "01/MAY/2024"}},
      {"PNLD", PanelType::kBase, "Customers", 6, {"DAVE", "WS-FOUR", "31/DEC/2023"}},
  };
  for (const Spec& s : specs) {
    PanelMaker p(s.type, s.name);
    setText(p.m.header.PHR_DESCRIPTION, s.description);
    for (int f = 0; f < s.fields; ++f) p.edit({10, 10 + 14 * f, 80, 12}, "F" + std::to_string(f), 10 + f);
    saveCopybook(folder, p, s.names);
  }
}

}  // namespace qv::test
