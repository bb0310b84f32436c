// Copybooks are outside input: the reader is given mutated copybooks of the tests' own (current
// and old revisions, packed and plain, both formats), in an order fixed by the seed, for a few
// seconds (QV_FUZZ_SECONDS sets how many). Each of the ten records lies against a no-access page
// with a canary before it, so that a write outside any record shows; after each load the records
// keep their bounds, and no load runs long.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <iostream>
#include <map>

#include "editor/model/control_types.h"
#include "editor/model/reader/copybook_load.h"
#include "tests/editor/model/reader/copybook_composer.h"
#include "tests/editor/model/reader/legacy_image.h"
#include "tests/editor/model/reader/load_fixture.h"
#include "tests/editor/model/reader/round_trip_panels.h"
#include "tests/support/box_watcher.h"
#include "tests/support/fuzz_run.h"
#include "tests/support/guarded_area.h"

namespace qv::test {
namespace {

using namespace qv::model;

// Mutator alone draws from this seed, so iteration n has the same text in each run, and the number
// in a failure message is enough to find it again; only how many iterations fit in the time
// differs.
constexpr std::uint32_t kSeed = 20240634;

class Mutator : public SeededDraws {
 public:
  using SeededDraws::SeededDraws;

  // Makes one to six changes, each on a line drawn afresh from what the earlier ones left, and
  // stops early once no line remains.
  std::string mutate(const std::string& text) {
    std::vector<std::string> lines = copybookLines(text);
    for (int i = 0, n = 1 + below(6); i < n && !lines.empty(); ++i) {
      std::string& line = lines[static_cast<std::size_t>(below(static_cast<int>(lines.size())))];
      switch (below(9)) {
        case 0:  // a byte of a line changed
          if (!line.empty()) line[static_cast<std::size_t>(below(static_cast<int>(line.size())))] = byte();
          break;
        case 1:  // a word put into a line
          line.insert(static_cast<std::size_t>(below(static_cast<int>(line.size()) + 1)), word());
          break;
        case 2:  // a line dropped
          lines.erase(lines.begin() + below(static_cast<int>(lines.size())));
          break;
        case 3: {  // a line repeated elsewhere
          // The copy is needed because line refers into the vector, and the insertion may move its
          // elements.
          const std::string copy = line;
          lines.insert(lines.begin() + below(static_cast<int>(lines.size()) + 1), copy);
          break;
        }
        case 4:  // a number changed
          for (char& c : line)
            if (c >= '0' && c <= '9' && below(3) == 0) c = static_cast<char>('0' + below(10));
          break;
        case 5:  // a hexadecimal digit of the image changed
          // Only positions from 20 on are changed, and the test on the size keeps the range of the
          // draw above zero; the position drawn need not hold a digit.
          if (line.find("X'") != std::string::npos && line.size() > 20)
            line[static_cast<std::size_t>(20 + below(static_cast<int>(line.size()) - 20))] = "0123456789ABCDEF"[below(16)];
          break;
        case 6:  // the end of the copybook cut
          // Zero lines is a possible result, which gives the reader an empty copybook.
          lines.resize(static_cast<std::size_t>(below(static_cast<int>(lines.size()) + 1)));
          break;
        case 7:  // a revision of the header
          // Replaces whatever line was drawn, so the copybook may get a second packer revision,
          // from 0 to 39, that disagrees with its image.
          line = "      *:-            Packer Rev: " + std::to_string(below(40));
          break;
        default:  // the indicator column
          // Index 6 is column 7, the indicator column: an asterisk makes a comment, a hyphen a
          // continuation and a blank an ordinary line.
          if (line.size() > 6) line[6] = "*- "[below(3)];
          break;
      }
    }
    std::string out;
    for (const std::string& l : lines) out += l + (below(20) == 0 ? "\n" : "\r\n");
    return out;
  }

 private:
  char byte() {
    // An array of single characters, not a string, so the NUL inside counts and sizeof gives
    // exactly the number of choices.
    const char bytes[] = {'\'', '"', ' ', '.', '&', '-', '\t', '\0', '\xFF', 'X', '0', '9'};
    return bytes[below(static_cast<int>(sizeof bytes))];
  }
  std::string word() {
    const char* words[] = {" VALUE ",   " '",         "' ",          " X'",          " & ",
                           " 01  ",     " PRFUZZ-3.", " DAT--1-99 ", " PIC X(9999)", " OCCURS 9 ",
                           " 88  ",     " 05  ",      " STRINGS-",   " LOW-VALUE ",  " ZERO ",
                           " FILLER ",  "PRFUZZ-",    " PIC 9(4). ", " 20  ",        " NAMED-COLORS. "};
    return words[below(static_cast<int>(std::size(words)))];
  }
};

// Gives seven texts: three panels, each packed and plain, and the old list box.
std::vector<std::string> seeds() {
  std::vector<std::string> texts;
  for (const RoundTripPanel& panel : {roundTripPanels()[1], roundTripPanels()[5], roundTripPanels()[8]}) {
    for (bool packed : {true, false}) {
      PanelMaker p = panel.make();
      // Every seed bears the name of the file the test writes and of the panel that load asks for.
      setText(p.m.header.PHR_PANEL_NAME, "PRFUZZ");
      CopybookOptions o;
      o.packed = packed;
      o.format = packed ? copybook::SourceFormat::Sequenced : copybook::SourceFormat::Short;
      // composeCopybook writes no comment lines of these two kinds, so they are added here to give
      // the mutations some.
      texts.push_back(composeCopybook(p.m, o) + "      *:H L01ENGLISH\r\n      *:h text<BR>more\r\n");
    }
  }
  // An old list box, for the widening of old blocks.
  LegacyPanel old;
  LegacyControl box;
  box.entry.P2_C_CONTROL_TYPE = kTypeListBox;
  box.entry.P2_C_ATTRIB_NUMB = 1;
  box.block.assign(9, 4);
  old.controls = {box};
  CopybookOptions o;
  // The revision in the header has to agree with the 8 given to legacyImage, or the block would
  // not be read as an old one. The lines are set one by one because composeCopybook takes its
  // image from a test build of a current model.
  o.packer = 8;
  o.packed = false;
  CopybookComposer c(o);
  c.header("PRFUZZ", "PopUp-Window", 1);
  c.areaLevel("PRFUZZ-1");
  c.item(10, "PRFUZZ-STRINGS-DEFAULT.");
  c.literalItem(20, "FILLER-STRING", "Old panel");
  c.areaLevel("PRFUZZ-2");
  c.image(legacyImage(old, 8));
  c.areaLevel("PRFUZZ-3");
  c.item(5, "FILLER", "PIC X.");
  c.areaLevel("PRFUZZ-4");
  c.item(5, "OLD-FIELD", "PIC X(4).");
  texts.push_back(c.text());
  return texts;
}

// The ten records, each against a no-access page.
struct GuardedModel {
  template <class T>
  struct Record {
    // Two pages more than the whole pages in T leave room for a started page and at least one
    // over. area must stay before record, whose initializer calls it.
    GuardedArea area{sizeof(T) / GuardedArea::kPage + 2};
    T* record = reinterpret_cast<T*>(area.place(sizeof(T)));
  };
  Record<PanelFileBlock> file;
  Record<PanelHeaderRecord> header;
  Record<StringPointerTable> strings;
  Record<StringTextPool> pool;
  Record<ControlTable> controls;
  Record<ControlDefinitionArea> definitions;
  Record<ControlHeap> heap;
  Record<PropertySheetPageTable> pages;
  Record<MenuTable> menus;
  Record<NamedColorTable> colors;

  // Covers writes before a record, which only change the canary; a write past the end hits the
  // no-access page and faults at once.
  bool intact() const {
    return file.area.canaryIntact() && header.area.canaryIntact() && strings.area.canaryIntact() &&
           pool.area.canaryIntact() && controls.area.canaryIntact() && definitions.area.canaryIntact() &&
           heap.area.canaryIntact() && pages.area.canaryIntact() && menus.area.canaryIntact() &&
           colors.area.canaryIntact();
  }
  std::int16_t load(const std::string& folder) {
    // Only the file block is cleared. The other records still hold what the previous load left, so
    // each load also has to cope with old contents.
    std::memset(static_cast<void*>(file.record), 0, sizeof *file.record);
    copyTerminated(file.record->PFB_SOURCE_DIRECTORY, folder);
    setText(file.record->PFB_EXTENSION, "COB");
    file.record->PFB_SAVE_MODE = kOperationLoad;
    setText(header.record->PHR_PANEL_NAME, "PRFUZZ");
    reader::QVE_LOAD(*file.record, *header.record, *strings.record, *pool.record, *controls.record,
                     *definitions.record, *heap.record, *pages.record, *menus.record, *colors.record);
    return file.record->PFB_LOAD_STATUS;
  }
};

// The assertions return from this function only, so the caller has to wrap it in
// ASSERT_NO_FATAL_FAILURE to end the test.
void expectSound(const GuardedModel& g, const std::string& what) {
  const PanelHeaderRecord& h = *g.header.record;
  const std::int16_t status = g.file.record->PFB_LOAD_STATUS;
  ASSERT_TRUE(status == kLoadRead || status == kLoadRepaired || status == kLoadLaterEditor ||
              status == kLoadUnreadable || status == kLoadNotAPanel)
      << what << ": status " << status;
  ASSERT_TRUE(h.P2_CONTROL_COUNT >= 0 && h.P2_CONTROL_COUNT <= kControlLimit) << what;
  ASSERT_TRUE(h.P2_MENU_ITEM_COUNT >= 0 && h.P2_MENU_ITEM_COUNT <= kMenuElementLimit) << what;
  ASSERT_TRUE(h.P2_STRING_COUNT >= 0 && h.P2_STRING_COUNT <= kStringCellLimit) << what;
  ASSERT_TRUE(h.HEAP_USED >= 0 && h.HEAP_USED <= kControlHeapSize) << what;
  ASSERT_TRUE(h.DEFINITION_AREA_USED >= 0 && h.DEFINITION_AREA_USED <= kDefinitionAreaSize) << what;
  ASSERT_TRUE(h.STRING_POOL_USED >= 0 && h.STRING_POOL_USED <= kStringPoolSize) << what;
  // From here on the checks apply only to copybooks that were read; a refused one needs just the
  // bounds above.
  if (status != kLoadRead && status != kLoadRepaired && status != kLoadLaterEditor) return;
  ASSERT_TRUE(h.P2_LANGUAGE_COUNT >= 1 && h.P2_LANGUAGE_COUNT <= kLanguageLimit) << what;
  ASSERT_TRUE(h.P2_STATUSBAR_CELLS >= 0 && h.P2_STATUSBAR_CELLS <= 20) << what;
  ASSERT_TRUE(h.ARRAY_COUNT >= 0 && h.ARRAY_COUNT <= 9) << what;
  for (int n = 1; n <= h.P2_CONTROL_COUNT; ++n) {
    const ControlRecord& c = control(*g.controls.record, n);
    const int length = capabilitiesOf(c.P2_C_CONTROL_TYPE).EDITOR_BLOCK_LENGTH;
    if (length > 0) {
      // The block must end within the used part of the definition area, so that whoever reads the
      // control's block stays inside it.
      ASSERT_LE(c.P2_C_CTRL_OFFSET + length, static_cast<std::uint32_t>(h.DEFINITION_AREA_USED)) << what;
    }
    ASSERT_EQ(c.FONT_ENTRY.FNT_HFONT, 0) << what;
  }
}

using CopybookFuzz = LoadTest;

TEST_F(CopybookFuzz, MutatedCopybooksNeverReachOutsideTheModelOrRunLong) {
  const std::vector<std::string> bases = seeds();
  GuardedModel g;
  // Each seed must load unmutated first; otherwise the run might exercise little more than the
  // refusal of bad input.
  for (const std::string& base : bases) {
    dir.write("PRFUZZ.COB", base);
    const std::int16_t status = g.load(dir.path());
    ASSERT_TRUE(status == kLoadRead || status == kLoadRepaired) << "the seeds themselves load: " << status;
  }
  BoxWatcher boxes(0, IDNO);  // a mutated name asks which name the panel keeps
  Mutator mutator(kSeed);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(fuzzSeconds());
  std::map<int, int> statuses;
  int iterations = 0;
  double longest = 0;
  for (; std::chrono::steady_clock::now() < deadline; ++iterations) {
    // Seeds take turns, and each mutation starts from the untouched seed, so damage does not build
    // up.
    const std::string text = mutator.mutate(bases[static_cast<std::size_t>(iterations) % bases.size()]);
    dir.write("PRFUZZ.COB", text);
    const auto start = std::chrono::steady_clock::now();
    ++statuses[g.load(dir.path())];
    longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    const std::string what = "iteration " + std::to_string(iterations);
    ASSERT_TRUE(g.intact()) << what << ": a write before a record";
    ASSERT_NO_FATAL_FAILURE(expectSound(g, what));
    // The name may have changed with a dialog: the next load starts from the file's name again.
    std::remove(dir.file("PRFUZZ.TXT").c_str());
  }
  std::cout << iterations << " mutated copybooks loaded, longest " << longest << " s, " << boxes.seen().size()
            << " name boxes; statuses:";
  for (const auto& [status, count] : statuses) std::cout << " " << status << " x" << count;
  std::cout << "\n";
  // Guards against a run that passes because hardly any copybook was tried.
  EXPECT_GT(iterations, 50);
  EXPECT_LT(longest, 2.0) << "a load ran long";
}

}  // namespace
}  // namespace qv::test
