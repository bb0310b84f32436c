// The copybook's parts and what every part writer gets: the records, the prepared layout, the
// save's running values, the initial area contents, the image, the companion file's history
// lines and the line writer with its counters. composeCopybook() calls the writers in copybook
// order; each writer is one function, so a part's text can be replaced without touching the rest.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "editor/generator/initial_areas.h"
#include "editor/generator/line_writer.h"
#include "editor/generator/prepared_panel.h"
#include "editor/generator/running_offsets.h"
#include "editor/generator/save_records.h"
#include "editor/generator/save_settings.h"

namespace qv::generator {

struct CopybookContext {
  SaveRecords& records;
  const PreparedPanel& panel;
  const SaveSettings& settings;
  const InitialAreas& initial;
  std::span<const std::uint8_t> image;        // the unpacked image
  std::span<const std::uint8_t> panel2Bytes;  // what the image form writes: packed, or plain with NoPack
  const std::vector<std::string>& history;    // the companion file's lines after its in-use mark
  LineWriter& out;
  SaveCounters& counters;
};

// Writes every part in copybook order into ctx.out.
void composeCopybook(CopybookContext& ctx);

// The parts, in the order composeCopybook() calls them.
void writeHeaderLines(CopybookContext& ctx);      // warning box, header labels, description
void writeHistoryLines(CopybookContext& ctx);     // "*:+" lines
void writeHelpInformation(CopybookContext& ctx);  // "*:H" and its text lines
void writePanel1Area(CopybookContext& ctx);
void writePanel2Image(CopybookContext& ctx);  // save modes 200 and 210
void writePanel2Named(CopybookContext& ctx);  // save modes 220 and 230
void writePanel3Area(CopybookContext& ctx);
void writePanel4Area(CopybookContext& ctx);
void writeConsistencyLines(CopybookContext& ctx);

// Helpers the part writers share.
// The 01 line of area 1 to 4: "01", P and the digit, IS GLOBAL and IS EXTERNAL as the request asks;
// the panel-2 area never takes IS EXTERNAL, which would lose its VALUEs.
void writeAreaLevel(CopybookContext& ctx, char area);
// Bytes as FILLER items of 80-byte groups with hexadecimal values, in the continuation style of
// the save; with `offsets` each item carries its running offset.
void writeHexItems(CopybookContext& ctx, std::span<const std::uint8_t> bytes, RunningOffset* offsets);
inline void writeHexItems(CopybookContext& ctx, std::span<const char> bytes, RunningOffset* offsets) {
  writeHexItems(ctx, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), offsets);
}

}  // namespace qv::generator
