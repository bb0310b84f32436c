// The pastes given mutated blocks, in an order fixed by the seed, for a few seconds (QV_FUZZ_SECONDS
// sets how many): the panel lies against a no-access page with a canary before it, and so does the
// block, so that no paste may read past the block or write outside the panel's records; after each
// paste the records stay within their bounds and the panel can be copied again into the room its
// size entry asks for.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>

#include "editor/model/cobol_words.h"
#include "editor/model/store_results.h"
#include "tests/editor/model/clip_fixture.h"
#include "tests/support/box_watcher.h"
#include "tests/support/fuzz_run.h"
#include "tests/support/guarded_area.h"

namespace qv::test {
namespace {

constexpr std::uint32_t kSeed = 20240537;

std::size_t pagesFor(std::size_t bytes) {
  return bytes / GuardedArea::kPage + 2;
}

class Mutator : public SeededDraws {
 public:
  using SeededDraws::SeededDraws;

  std::vector<std::uint8_t> mutate(std::vector<std::uint8_t> b) {
    for (int i = 0, n = 1 + below(4); i < n && !b.empty(); ++i) {
      switch (below(6)) {
        case 0:
          b[below(static_cast<int>(b.size()))] ^= static_cast<std::uint8_t>(1 + below(255));
          break;
        case 1:
          putValue(b, below(static_cast<int>(b.size())), interesting(b));
          break;
        case 2:
          itemField(b);
          break;
        case 3:
          b.resize(below(static_cast<int>(b.size()) + 1));
          break;
        case 4:
          splice(b);
          break;
        default:
          putValue(b, below(24), interesting(b));
          break;  // the header
      }
    }
    return b;
  }

 private:
  std::int32_t interesting(const std::vector<std::uint8_t>& b) {
    const std::int32_t values[] = {
        0,        -1,     1,      2,      15,         16,        24,
        403,      0x7FFF, 0x8000, 0xFFFF, 0x7FFFFFFF, INT32_MIN, static_cast<std::int32_t>(b.size()),
        99999999, 'Y'};
    return values[below(static_cast<int>(std::size(values)))];
  }
  void putValue(std::vector<std::uint8_t>& b, int at, std::int32_t v) {
    const int width = below(2) == 0 ? 2 : 4;
    for (int i = 0; i < width && at + i < static_cast<int>(b.size()); ++i)
      b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  }
  // The tag or length of one of the block's items, found by walking them.
  void itemField(std::vector<std::uint8_t>& b) {
    std::vector<int> starts;
    std::size_t at = sizeof(ClipboardBlockHeader);
    while (at + sizeof(ClipboardItemHeader) <= b.size()) {
      starts.push_back(static_cast<int>(at));
      ClipboardItemHeader h;
      std::memcpy(&h, b.data() + at, sizeof h);
      if (h.LENGTH < 0) break;
      at += sizeof h + static_cast<std::size_t>(h.LENGTH);
    }
    if (starts.empty()) return;
    const int item = starts[below(static_cast<int>(starts.size()))];
    if (below(2) == 0) {
      const std::int16_t tags[] = {0, 10, 20, 30, 'Y', 'R', 'W', 'S', 'T', 'V', 99};
      putValue(b, item, tags[below(static_cast<int>(std::size(tags)))]);
    } else {
      const std::int32_t v = interesting(b);
      std::memcpy(b.data() + item + 2, &v, sizeof v);
    }
  }
  // A stretch of the block repeated or moved elsewhere.
  void splice(std::vector<std::uint8_t>& b) {
    const int from = below(static_cast<int>(b.size()));
    const int length = below(std::min<int>(600, static_cast<int>(b.size()) - from) + 1);
    const std::vector<std::uint8_t> part(b.begin() + from, b.begin() + from + length);
    b.insert(b.begin() + below(static_cast<int>(b.size()) + 1), part.begin(), part.end());
  }
};

// A panel of every kind of control with lists, strings in two languages and menus of each kind.
class ClipFuzzTest : public ClipTest {
 protected:
  ClipFuzzTest() {
    put(kClassTitle, 1, "Zwei", 2);
    ListViewDefinition v{};
    v.HEAD.LIST_MAX_ITEMS = 20;
    v.LVEW_KEY_LNGTH = 4;
    v.LVEW_COLUMNS = 3;
    for (int k = 0; k < 3; ++k) v.LVEW_COLUMN[k].LVEW_COL_LNGTH = static_cast<std::int16_t>(5 + k);
    selected(kTypeListView, 10, 10, bytesOf(&v, sizeof v));
    TreeViewDefinition t{};
    t.HEAD.LIST_MAX_ITEMS = 6;
    t.TREE_DATA_LNGH = 8;
    selected(kTypeTreeView, 200, 10, bytesOf(&t, sizeof t));
    ListBoxDefinition l{};
    l.HEAD.LIST_MAX_ITEMS = 5;
    l.HEAD.LIST_ITEM_SIZE = 12;
    selected(kTypeListBox, 10, 200, bytesOf(&l, sizeof l));
    const int button = selected(kTypePushButton, 300, 300);
    put(kClassLabel, button, "&Save");
    put(kClassLabel, button, "&Sichern", 2);
    addElement(m, kMenuPushButton, '1', 3, button, "Save", "Saves it");
    const int edit = selected(kTypeEdit, 300, 10);
    put(kClassFieldHelp, control(m.controls, edit).P2_C_ATTRIB_NUMB, "Type a name");
    addElement(m, kMenuControlContext, '1', 0, edit, "Case");
    addElement(m, kMenuControlContext, '2', 7002, 0, "Upper");
    addElement(m, kMenuControlContext, '2', 7003, 0, "Lower");
    const int text = selected(kTypeStaticText, 0, 0);
    put(kClassLabel, text, "Name:");
    selected(kTypeComboBox, 400, 10);
    selected(kTypeValidatedEdit, 400, 100);
    addElement(m, kMenuBar, '1', 0, 0, "&File");
    addElement(m, kMenuBar, '2', 11, 0, "&New", "A new one");
    addElement(m, kMenuBar, '2', 0, 0, "&Recent");
    addElement(m, kMenuBar, '3', 12, 0, "One");
    menuRoot_ = m.header.P2_MENU_ITEM_COUNT - 3;
    // The panel pasted into holds a few controls and menus of its own.
    makeCurrent(target, targetCounters_);
    EXPECT_EQ(pasteControls(target, copyControls(m)), kDone);
  }

  // The records are within their bounds and every control is of a type, with COBOL texts.
  void expectSound(PanelModel& p, const std::string& what) {
    const PanelHeaderRecord& h = p.header;
    ASSERT_TRUE(h.P2_LANGUAGE_COUNT >= 1 && h.P2_LANGUAGE_COUNT <= kLanguageLimit) << what;
    ASSERT_TRUE(h.P2_CONTROL_COUNT >= 0 && h.P2_CONTROL_COUNT <= kControlLimit) << what;
    ASSERT_TRUE(h.P2_MENU_ITEM_COUNT >= 0 && h.P2_MENU_ITEM_COUNT <= kMenuElementLimit) << what;
    ASSERT_TRUE(h.HEAP_USED >= 0 && h.HEAP_USED <= kControlHeapSize) << what;
    ASSERT_TRUE(h.DEFINITION_AREA_USED >= 0 && h.DEFINITION_AREA_USED <= kDefinitionAreaSize) << what;
    ASSERT_TRUE(h.STRING_POOL_USED >= 0 && h.STRING_POOL_USED <= kStringPoolSize) << what;
    ASSERT_TRUE(h.P2_STRING_COUNT >= 0 && h.P2_STRING_COUNT <= kStringCellLimit) << what;
    // Nothing is written behind the used part of the heap, the definition area or the text pool.
    const auto zeroFrom = [](const auto& bytes, int used) {
      return std::all_of(std::begin(bytes) + used, std::end(bytes), [](auto b) { return b == 0; });
    };
    ASSERT_TRUE(zeroFrom(p.heap.BYTES, h.HEAP_USED)) << what;
    ASSERT_TRUE(zeroFrom(p.definitions.BYTES, h.DEFINITION_AREA_USED)) << what;
    ASSERT_TRUE(zeroFrom(p.pool.TEXT, h.STRING_POOL_USED)) << what;
    for (int n = 1; n <= h.P2_CONTROL_COUNT; ++n) {
      const ControlRecord& c = control(p.controls, n);
      ASSERT_TRUE(c.P2_C_CONTROL_TYPE >= 1 && c.P2_C_CONTROL_TYPE <= kTypeLimit) << what << " control " << n;
      ASSERT_TRUE(isCobolName(textOf(c.CTL_DATA_NAME))) << what << " control " << n;
      ASSERT_TRUE(isPictureString(textOf(c.CTL_PICTURE))) << what << " control " << n;
      const int length = capabilitiesOf(c.P2_C_CONTROL_TYPE).EDITOR_BLOCK_LENGTH;
      if (length > 0) {
        ASSERT_LE(c.P2_C_CTRL_OFFSET + length, static_cast<std::uint32_t>(h.DEFINITION_AREA_USED)) << what;
      }
    }
    for (int e = 1; e <= h.P2_MENU_ITEM_COUNT; ++e)
      ASSERT_TRUE(element(p.menus, e).P2_ME_LEVEL >= '1' && element(p.menus, e).P2_ME_LEVEL <= '9')
          << what << " element " << e;
  }

  int menuRoot_ = 0;
  EventIdCounters targetCounters_{};
};

TEST_F(ClipFuzzTest, MutatedBlocksNeverReachOutsideThePanelOrLeaveItUnsound) {
  const std::vector<std::uint8_t> controls = copyControls(m);
  const std::vector<std::uint8_t> branch = copyBranch(m, menuRoot_);
  ASSERT_GT(headerOf(branch).ITEM_COUNT, 3);
  GuardedArea panelArea(pagesFor(sizeof(PanelModel)));
  auto* panel = reinterpret_cast<PanelModel*>(panelArea.place(sizeof(PanelModel)));
  BoxWatcher watcher;  // the control store explains its refusals
  Mutator mutator(kSeed);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(fuzzSeconds());
  int iterations = 0;
  std::map<int, int> results;
  for (; std::chrono::steady_clock::now() < deadline; ++iterations) {
    const bool menu = iterations % 3 == 2;
    const std::vector<std::uint8_t> block = mutator.mutate(menu ? branch : controls);
    GuardedArea blockArea(pagesFor(block.size()));
    std::uint8_t* placed = blockArea.place(block.size());
    std::memcpy(placed, block.data(), block.size());
    std::memcpy(static_cast<void*>(panel), &target, sizeof target);
    EventIdCounters counters{};
    makeCurrent(*panel, counters);
    const std::string what = "iteration " + std::to_string(iterations);
    if (menu) {
      const char types[] = {kMenuBar, kMenuPanelContext, kMenuControlContext, kMenuPushButton, kMenuBlind};
      ++results[pasteBranch(*panel, std::span(placed, block.size()),
                            mutator.below(panel->header.P2_MENU_ITEM_COUNT + 2) - 1,
                            mutator.below(2) == 0 ? 'S' : 'B', types[mutator.below(5)], mutator.below(3))];
    } else {
      ++results[pasteControls(*panel, std::span(placed, block.size()),
                              {mutator.below(2) == 0 ? 0 : INT32_MAX, mutator.below(500)})];
    }
    ASSERT_TRUE(panelArea.canaryIntact()) << what;
    ASSERT_TRUE(blockArea.canaryIntact()) << what << ": the block was written";
    ASSERT_TRUE(std::equal(block.begin(), block.end(), placed)) << what << ": the block was written";
    ASSERT_NO_FATAL_FAILURE(expectSound(*panel, what));
    // Whatever the paste left can be copied again into the room the size entry asks for.
    GuardedArea roomArea(pagesFor(static_cast<std::size_t>(clipSize(*panel))));
    const std::size_t size = static_cast<std::size_t>(clipSize(*panel));
    ASSERT_EQ(QVE_COPY_TO_CLIP(panel->file, panel->header, panel->strings, panel->pool, panel->controls,
                               panel->definitions, panel->heap, panel->pages, panel->menus,
                               std::span(roomArea.place(size), size)),
              kDone)
        << what;
  }
  std::cout << iterations << " mutated blocks pasted, " << watcher.seen().size()
            << " refusals shown; results:";
  for (const auto& [code, count] : results) std::cout << " " << code << " x" << count;
  std::cout << "\n";
  EXPECT_GT(iterations, 50);
}

}  // namespace
}  // namespace qv::test
