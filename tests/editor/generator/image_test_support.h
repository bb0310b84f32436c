// Preparing a made panel and building its image and initial areas as a save does, and reading
// the result back through the runtime's own readers and its string lookup.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/generator/image_build.h"
#include "editor/generator/initial_areas.h"
#include "editor/generator/panel_preparation.h"
#include "runtime/records/definition_view.h"
#include "runtime/records/string_request.h"
#include "runtime/entries.h"
#include "tests/editor/generator/panel_maker.h"

namespace qv::test {

struct Built {
  generator::PreparedPanel panel;
  std::vector<std::uint8_t> image;
  generator::InitialAreas areas;

  DefinitionView view() const { return DefinitionView(image); }
  const PanelDefinitionHeader& header() const { return view().header(); }
  // A display text as the runtime finds it in the image and panel-1.
  std::string text(StringKind kind, std::int16_t index, std::int16_t language = 0) const {
    StringRequest request = stringRequest(language, kind, index);
    std::vector<char> buffer(kStringBufferLength + 1, '\0');
    QV_GETSTRING(&request, buffer.data(), areas.panel1.data(), image.data());
    return buffer.data();
  }
};

inline Built build(PanelModel& m, bool testBuild = false) {
  generator::SaveRecords r = generator::SaveRecords::of(m);
  Built b;
  b.panel = generator::preparePanel(r);
  EXPECT_EQ(b.panel.status, 0) << b.panel.problem;
  b.image = generator::buildImage(r, b.panel, testBuild);
  b.areas = generator::buildInitialAreas(r, b.panel, trimmed(m.header.PHR_PANEL_NAME));
  return b;
}

}  // namespace qv::test
