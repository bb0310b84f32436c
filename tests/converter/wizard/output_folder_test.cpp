// The three steps over an output folder that cannot be written, each run in the test's own process
// over the order-entry application: a step whose folder refuses a file writes nothing, ends with
// 98 and shows one box naming the folder (none for each program or panel, none naming a log that
// is not there); the steps whose folders take files run as ever.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "converter/panels/qvexpanl.h"
#include "converter/prescan/prescan.h"
#include "converter/sources/source_conversion.h"
#include "converter/wizard/conversion_options.h"
#include "converter/wizard/conversion_profile.h"
#include "converter/wizard/panels/QXMAIN2.h"
#include "floor/compiled_panel.h"
#include "tests/support/box_watcher.h"
#include "tests/support/legacy_application.h"
#include "tests/support/scratch_directory.h"

#ifndef QV_LEGACY_APPLICATION
#error "QV_LEGACY_APPLICATION names the folder of the order-entry application"
#endif
#ifndef QV_SHIPPED_SCRIPT
#error "QV_SHIPPED_SCRIPT names the shipped conversion script"
#endif

namespace qv::test {
namespace {

constexpr std::int16_t kNotWritten = 98;

std::string joined(const std::vector<SeenBox>& boxes) {
  std::string all;
  for (const SeenBox& b : boxes) all += b.title + ": " + b.text + "\n";
  return all;
}

// A step's code and the boxes it showed.
struct Step {
  std::int16_t code;
  std::vector<SeenBox> boxes;
};

class OutputFolderTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    reinterpret_cast<MainPanelGlobals*>(QXMAIN2_P4)->MULTIPLE_INSTANCE = 'Y';
    CompiledPanel(QXMAIN2::kAreas).show(DisplayOption::kDisplayAndReturn);
  }
  static void TearDownTestSuite() { CompiledPanel(QXMAIN2::kAreas).show(DisplayOption::kClose); }

  OutputFolderTest() : dir("qv-output-folder"), output(dir.file("OUT")) {
    CreateDirectoryA(dir.file("SOURCES").c_str(), nullptr);
    EXPECT_TRUE(copyFiles(QV_LEGACY_APPLICATION "\\sources\\", "*.cob", dir.file("SOURCES")));
    EXPECT_TRUE(orderEntryLibrary().write(dir.file("PANELS.SOR")));
    dir.write("EDITMASK.SEQ", orderEntryMasks());
    dir.write("KEYNAMES.NEW", orderEntryKeyNames());
  }

  template <class Run>
  static Step step(Run run) {
    BoxWatcher boxes;
    const std::int16_t code = run();
    return {code, boxes.seen()};
  }
  Step scan() {
    return step([&] {
      char out[255], lib[255], sel[255];
      setText(out, output);
      setText(lib, dir.file("PANELS.SOR"));
      setText(sel, dir.file("SOURCES") + "\\*.cob");
      wizard::ConversionProfile profile;
      return prescan::QVEXSCAN(out, lib, sel, profile.profile());
    });
  }
  Step panels() {
    return step([&] {
      char out[255], lib[255], pat[8];
      setText(out, output);
      setText(lib, dir.file("PANELS.SOR"));
      setText(pat, "");
      wizard::OptionsPage page{};
      wizard::setOptionDefaults(page);
      std::array<char, 21> options = wizard::conversionOptions(page);
      wizard::ConversionProfile profile;
      return panels::QVEXPANL(out, lib, pat, options, profile.profile());
    });
  }
  Step programs() {
    return step([&] {
      char src[255], out[255], script[255];
      setText(src, dir.file("SOURCES") + "\\*.cob");
      setText(out, output);
      setText(script, QV_SHIPPED_SCRIPT);
      wizard::ConversionProfile profile;
      return sources::QVEXCODE(src, out, script, profile.profile());
    });
  }

  ScratchDirectory dir;
  std::string output;
};

// Whether the one box of a refusing step names its folder and no log.
void refused(const char* stepName, const Step& s, const std::string& folder) {
  EXPECT_EQ(s.code, kNotWritten) << stepName;
  ASSERT_EQ(s.boxes.size(), 1u) << stepName << ": " << joined(s.boxes);
  EXPECT_NE(s.boxes[0].text.find("The folder " + folder + " cannot be written."), std::string::npos)
      << stepName << ": " << s.boxes[0].text;
  EXPECT_EQ(s.boxes[0].text.find("QVEXCODE.LOG"), std::string::npos) << stepName;
}

void ran(const char* stepName, const Step& s) {
  EXPECT_EQ(s.code, 0) << stepName;
  EXPECT_TRUE(s.boxes.empty()) << stepName << ": " << joined(s.boxes);
}

TEST_F(OutputFolderTest, AFileInTheOutputFoldersPlaceStopsEveryStepWithOneBox) {
  dir.write("OUT", "a file where the output folder should be");
  refused("pre-scan", scan(), output + "\\PANDAT\\");
  refused("panels", panels(), output + "\\PANDAT\\");
  refused("programs", programs(), output + "\\COBOLOUT\\");
  EXPECT_EQ(ScratchDirectory::read(output), "a file where the output folder should be");
}

TEST_F(OutputFolderTest, EachStepChecksItsOwnFoldersBeforeItWrites) {
  CreateDirectoryA(output.c_str(), nullptr);
  CreateDirectoryA((output + "\\PANELS").c_str(), nullptr);
  dir.write("OUT\\PANELS\\BAK", "");
  dir.write("OUT\\COBOLOUT", "");
  ran("pre-scan", scan());
  refused("panels", panels(), output + "\\PANELS\\BAK\\");
  EXPECT_EQ(ScratchDirectory::namesIn(output + "\\PANELS"), std::vector<std::string>{"BAK"}) << "no copybook";
  refused("programs", programs(), output + "\\COBOLOUT\\");

  DeleteFileA((output + "\\PANELS\\BAK").c_str());
  DeleteFileA((output + "\\COBOLOUT").c_str());
  ran("panels", panels());
  ran("programs", programs());
  EXPECT_TRUE(ScratchDirectory::exists(output + "\\COBOLOUT\\QVEXCODE.LOG"));
}

// Another program holds a file open: its step goes on with the others and ends with 98, after
// one box about that file, which stays as it was.
TEST_F(OutputFolderTest, AFileHeldElsewhereEndsItsStepWith98AfterTheOthers) {
  ran("pre-scan", scan());
  ran("panels", panels());
  struct Case {
    const char* step;
    std::string held;
    std::string boxSays;
    std::string writtenAgain;  // a file of a later program or panel, which the run still wrote
  } cases[] = {
      {"pre-scan", output + "\\PANDAT\\CUSTMAIN.DAT", "The file " + output + "\\PANDAT\\CUSTMAIN.DAT could not be written.",
       output + "\\PANDAT\\ORDMENU.DNM"},
      {"panels", output + "\\PANELS\\CUSTLOOK.COB", "CUSTLOOK.COB", output + "\\PANELS\\ORDMENU.COB"},
  };
  for (const Case& c : cases) {
    const std::string before = ScratchDirectory::read(c.held);
    DeleteFileA(c.writtenAgain.c_str());
    const HANDLE held = CreateFileA(c.held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE) << c.held;
    const Step s = std::string(c.step) == "panels" ? panels() : scan();
    CloseHandle(held);
    EXPECT_EQ(s.code, kNotWritten) << c.step;
    ASSERT_EQ(s.boxes.size(), 1u) << c.step << ": " << joined(s.boxes);
    EXPECT_NE(s.boxes[0].text.find(c.boxSays), std::string::npos) << c.step << ": " << s.boxes[0].text;
    EXPECT_EQ(ScratchDirectory::read(c.held), before) << c.held;
    EXPECT_TRUE(ScratchDirectory::exists(c.writtenAgain)) << c.step << " went on after the file held";
  }
}

}  // namespace
}  // namespace qv::test
