// The image of each panel of the table, written as the generator writes it (packed and plain, in
// both source formats and both continuation styles) with the items of the other areas, read
// back: the model that comes out builds the same image again, holds what the copybook carried,
// and the reader repairs nothing.
#include <gtest/gtest.h>

#include "editor/generator/save_request.h"
#include "tests/editor/model/reader/copybook_composer.h"
#include "tests/editor/model/reader/load_fixture.h"
#include "tests/editor/model/reader/model_compare.h"
#include "tests/editor/model/reader/round_trip_panels.h"
#include "tests/support/image_dump.h"

namespace qv::test {
namespace {

using copybook::Continuation;
using copybook::SourceFormat;

struct Form {
  const char* name;
  CopybookOptions options;
};

Form form(const char* name, bool packed, SourceFormat format, Continuation style) {
  Form f{name, {}};
  f.options.packed = packed;
  f.options.format = format;
  f.options.style = style;
  return f;
}

const Form kForms[] = {
    form("packed", true, SourceFormat::Sequenced, Continuation::Concatenation),
    form("plain", false, SourceFormat::Sequenced, Continuation::Concatenation),
    form("terminal format", true, SourceFormat::Short, Continuation::Concatenation),
    form("hyphen continuation", false, SourceFormat::Sequenced, Continuation::Hyphen),
};

using ImageRoundTrip = LoadTest;

TEST_F(ImageRoundTrip, EveryPanelOfTheTableComesBackInEveryForm) {
  for (const RoundTripPanel& panel : roundTripPanels()) {
    for (const Form& form : kForms) {
      const std::string what = std::string(panel.name) + ", " + form.name;
      PanelMaker p = panel.make();
      std::vector<std::uint8_t> image;
      const std::string text = composeCopybook(p.m, form.options, &image);
      ASSERT_EQ(load(panel.name, text), model::kLoadRead) << what << "\n" << companion(panel.name).back();
      EXPECT_TRUE(repairs(panel.name).empty()) << what << ": " << repairs(panel.name).front();
      EXPECT_EQ(m.file.PFB_SOURCE_FORMAT, static_cast<char>(form.options.format)) << what;
      const generator::TestBuild again = generator::buildTest(m);
      ASSERT_EQ(again.status, 0) << what;
      EXPECT_EQ(builder::imageDifferences(image, again.image), "") << what;
      EXPECT_EQ(modelDifferences(p.m, m), "") << what;
    }
  }
}

}  // namespace
}  // namespace qv::test
