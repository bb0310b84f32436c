// Saving a made panel for the host's COBOL compiler and asking it to prove the copybook: that it
// compiles, that its four areas hold the image and the initial contents a test build makes, and
// that every part of panel-1, every field of panel-4, every menu switch and every named string
// lies where the image says it does.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/editor/generator/panel_maker.h"
#include "tests/support/copybook_proof.h"

namespace qv::test {

// How a copybook is saved.
struct SaveOptions {
  char format = '1';
  bool hyphen = false;      // continuation by "-" (fixed format)
  std::int16_t mode = 200;  // 200, 210, 220 or 230
  bool noPack = false;
  bool detailedStrings = false;
  bool noAttributeLabels = false;
  bool global = false;
};

// Saves the panel into the proof's folder; returns the save's status and the copybook's file name.
std::int16_t saveCopybook(const CopybookProof& proof, PanelModel& m, const SaveOptions& o, std::string& file);

// Registers every check of the saved copybook with the compiler's harness.
void proveAreas(const CopybookProof& proof, PanelModel& m, const SaveOptions& o, const std::string& file);

}  // namespace qv::test
