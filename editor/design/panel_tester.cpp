// The panel tester: the panel's four areas built in memory by the generator's test build, the panel
// shown as a modal popup beside PQVCLOSE, and the loop over both windows' events until the test
// ends by the tester's Close, the panel's own close or a hot field that loops.
#include "editor/design/panel_tester.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/design/panels/PQVCLOSE.h"
#include "editor/design/tester_events.h"
#include "editor/generator/save_request.h"
#include "floor/compiled_panel.h"
#include "floor/message_boxes.h"
#include "runtime/entries/win.h"
#include "runtime/records/panel_definition.h"

namespace qv::design {
namespace {

namespace T = PQVCLOSE;
constexpr int kListLines = 15;
static_assert(T::CLOSE_EVENTS_ITM.count == kListLines && T::CLOSE_EVENTS_ITM.length == kEventNameWidth);
static_assert(T::CLOSE_COUNT.length == 3);

// Room for the lists the runtime fills in beyond the panel's own panel-3 (GMEM_FIXED | GMEM_ZEROINIT).
constexpr std::int32_t kPanel3Room = 32767;
constexpr std::int32_t kZeroedFixed = 0x40;
// A full-screen or embedded panel is shown as a popup with a caption and a system menu.
constexpr std::int32_t kPopupWider = 8, kPopupHigher = 20;
constexpr std::uint32_t kCaptionBits = 0x00C00000, kSystemMenuBit = 0x00080000;
constexpr char kModal = 'A';
constexpr std::size_t kLanguageNameShown = 15;
constexpr const char* kCaller = "QVE-EDIT-Menu-Execute";
// Pixels between the panel under test and the tester's window.
constexpr int kTesterGap = 24;

bool endsTest(std::int16_t event) {
  return event == EventId::kCloseWindow || event == EventId::kCloseAndStop || event == EventId::kPropertySheetOk ||
         event == EventId::kPropertySheetCancel;
}

// The test panel's four areas, each as large as the runtime takes; panel-3 in global memory.
class TestAreas {
 public:
  explicit TestAreas(ProgramTrace& trace) : trace_(trace) {}
  ~TestAreas() {
    if (panel3_ != 0) win::globalFree(trace_.block(), panel3_);
  }
  TestAreas(const TestAreas&) = delete;
  TestAreas& operator=(const TestAreas&) = delete;

  // The areas filled from the build; false when the memory is not there.
  bool take(const generator::TestBuild& built) {
    try {
      panel1_.assign(kLargestPanel1, 0);
      image_.assign(kLargestImage, 0);
      panel4_.assign(kLargestPanel4, 0);
    } catch (const std::bad_alloc&) {
      return false;
    }
    if (built.areas.panel1.size() > panel1_.size() || built.image.size() > image_.size() ||
        built.areas.panel4.size() > panel4_.size())
      return false;
    const std::int32_t size = kPanel3Room + static_cast<std::int32_t>(built.areas.panel3.size());
    const HGLOBAL handle = win::globalAlloc(trace_.block(), kZeroedFixed, size);
    panel3_ = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(handle));
    if (handle == nullptr) return false;
    areas_[2] = static_cast<unsigned char*>(win::globalLock(trace_.block(), panel3_));
    if (areas_[2] == nullptr) return false;
    std::memcpy(panel1_.data(), built.areas.panel1.data(), built.areas.panel1.size());
    std::memcpy(image_.data(), built.image.data(), built.image.size());
    std::memcpy(areas_[2], built.areas.panel3.data(), built.areas.panel3.size());
    std::memcpy(panel4_.data(), built.areas.panel4.data(), built.areas.panel4.size());
    areas_[0] = panel1_.data();
    areas_[1] = image_.data();
    areas_[3] = panel4_.data();
    return true;
  }

  Panel1Fixed& fixed() { return *reinterpret_cast<Panel1Fixed*>(areas_[0]); }
  PanelDefinitionHeader& image() { return *reinterpret_cast<PanelDefinitionHeader*>(areas_[1]); }
  unsigned char* panel4() { return areas_[3]; }
  std::size_t panel4Length() const { return panel4_.size(); }
  std::int16_t show(std::int16_t option) { return CompiledPanel(areas_).show(option); }

 private:
  ProgramTrace& trace_;
  std::vector<unsigned char> panel1_, image_, panel4_;
  std::int32_t panel3_ = 0;
  unsigned char* areas_[4] = {};
};

// A full-screen or embedded panel cannot stand beside the editor's windows: it becomes a popup
// with a caption, a little larger for its frame; and every test panel holds the focus as a modal one.
void asPopup(TestAreas& a) {
  PanelDefinitionHeader& image = a.image();
  if (image.P2_TYPE == PanelType::kBase || image.P2_TYPE == PanelType::kEmbedded) {
    image.P2_TYPE = PanelType::kPopup;
    image.P2_MAX_WIDTH += kPopupWider;
    image.P2_MAX_HEIGHT += kPopupHigher;
    a.fixed().WIDTH += kPopupWider;
    a.fixed().HEIGHT += kPopupHigher;
    image.P2_STYLE |= kCaptionBits | kSystemMenuBit;
  }
  image.P2_MODAL_SWITCH = kModal;
}

class Tester {
 public:
  Tester(ProgramTrace& trace, TestAreas& tested, const model::PanelModel& m) : trace_(trace), tested_(tested), m_(m) {}

  void run() {
    tested_.fixed().WORKING_SET = kTestedPanelSet;
    asPopup(tested_);
    tested_.show(DisplayOption::kDisplayAndReturn);
    startTester();
    besideTester();
    const std::int16_t editorLanguage = tester_.fixed().LANGUAGE_SELECTED;
    std::int16_t option = DisplayOption::kDisplay;
    for (bool going = true; going;) {
      const std::int16_t event = tested_.show(option);
      option = DisplayOption::kDisplay;
      if (endsTest(event) || repeats_.looping()) break;
      if (event == EventId::kInactivated && activated(tested_.fixed()) == "PQVCLOSE") {
        going = testerTurn(option);
        continue;
      }
      if (event != 0 && (event < EventId::kActivated || event == EventId::kTimeout)) note(event);
    }
    // The language is the runtime's for all its windows: the editor's own comes back.
    if (language_ != 1 && editorLanguage > 0) {
      tested_.fixed().LANGUAGE_SELECTED = editorLanguage;
      tested_.show(DisplayOption::kChangeLanguage);
    }
    tester_.show(DisplayOption::kClose);
    tested_.show(DisplayOption::kClose);
    if (repeats_.looping())
      QVE_WMSG(messageLines(kCaller, "Hot field Loop detected",
                                          "Execute test terminated. May cause runtime problem too."));
  }

 private:
  static std::string activated(const Panel1Fixed& f) { return std::string(f.ACTIVATED_PANEL_NAME, 8); }

  // The panel under test beside the tester's window, which stands over the middle of the editor:
  // left of it, or right of it where the screen has no room on the left.
  void besideTester() {
    const DebugBlock& b = trace_.block();
    const std::int32_t panel = tested_.fixed().HWND, tester = tester_.fixed().HWND;
    RECT p{}, t{};
    if (panel == 0 || tester == 0 || !win::getWindowRect(b, panel, &p) || !win::getWindowRect(b, tester, &t)) return;
    const int width = p.right - p.left;
    // The panel's next show puts it where its panel-1 says.
    tested_.fixed().X_POSITION = t.left - kTesterGap - width >= 0 ? t.left - kTesterGap - width : t.right + kTesterGap;
    tested_.fixed().Y_POSITION = t.top;
  }

  void startTester() {
    tester_.fixed().WORKING_SET = kTesterSet;
    lines_.clear();
    showList();
    tester_.setFlag(T::PQVCLOSE_DIS_NEXT_LANG, m_.header.P2_LANGUAGE_COUNT <= 1 ? 'Y' : ' ');
    tester_.show(DisplayOption::kDisplayAndReturn);
  }

  // The list, newest first, its first line selected, and the count.
  void showList() {
    std::memset(tester_.at(T::CLOSE_EVENTS_LISTBOX), 0, T::CLOSE_EVENTS_LISTBOX.length);
    tester_.setNumber(T::CLOSE_EVENTS_MAX, kListLines);
    for (int k = 0; k < kListLines; ++k)
      tester_.put(T::CLOSE_EVENTS_ITM, k < static_cast<int>(lines_.size()) ? lines_[k] : std::string(), k + 1);
    tester_.setFlag(T::CLOSE_EVENTS_SEL, 'S', 1);
    char digits[4];
    std::snprintf(digits, sizeof digits, "%03d", count_ % 1000);
    tester_.put(T::CLOSE_COUNT, digits);
  }

  void note(std::int16_t event) {
    repeats_.see(event);
    lines_.push_front(testerEventName(event, m_.header, m_.controls, m_.menus));
    if (lines_.size() > kListLines) lines_.pop_back();
    ++count_;
    showList();
    tester_.fixed().WORKING_SET = kTesterSet;
    tester_.show(DisplayOption::kDisplayAndReturn);
  }

  // The tester's own window until the user goes back to the panel; false when the test ends.
  bool testerTurn(std::int16_t& option) {
    for (;;) {
      tester_.fixed().WORKING_SET = kTesterSet;
      const std::int16_t event = tester_.show(DisplayOption::kDisplay);
      if (event == EventId::kInactivated) {
        if (activated(tester_.fixed()) == "PQVCLOSE") continue;
        return true;
      }
      if (event == T::PQVCLOSE_CLOSE_TEST || event == EventId::kCloseAndStop) return false;
      if (event == T::PQVCLOSE_SHOW_DATA) {
        fillSampleData(m_.header, m_.controls, tested_.panel4(), tested_.panel4Length());
        return true;
      }
      if (event == T::PQVCLOSE_NEXT_LANG) {
        nextLanguage(option);
        return true;
      }
    }
  }

  void nextLanguage(std::int16_t& option) {
    const int languages = m_.header.P2_LANGUAGE_COUNT;
    if (languages <= 1) return;
    language_ = language_ >= languages ? 1 : language_ + 1;
    tested_.fixed().LANGUAGE_SELECTED = static_cast<std::int16_t>(language_);
    option = DisplayOption::kChangeLanguage;
    const std::string name(trimmed(m_.header.LANGUAGE_NAMES[language_ - 1]));
    const std::string line = "Language " + std::to_string(language_) + " " + name.substr(0, kLanguageNameShown);
    if (lines_.empty()) lines_.push_front(line);
    else lines_.front() = line;
    showList();
    tester_.show(DisplayOption::kDisplayAndReturn);
  }

  ProgramTrace& trace_;
  TestAreas& tested_;
  const model::PanelModel& m_;
  const CompiledPanel tester_{T::kAreas};
  std::deque<std::string> lines_;
  RepeatCount repeats_;
  int count_ = 0;
  int language_ = 1;
};

}  // namespace

void testPanel(ProgramTrace& trace, const BoundPanel& panel, BaseUnits units) {
  std::unique_ptr<model::PanelModel> m;
  try {
    m = modelCopy(panel);
  } catch (const std::bad_alloc&) {
    QVE_WMSG(messageLines(kCaller, "Could not execute panel Memory allocate failed "));
    return;
  }
  m->header.P2_EDIT_PIXLS_WIDTH = units.width;
  m->header.P2_EDIT_PIXLS_HEIGHT = units.height;
  std::memset(m->file.PFB_WORK_ADDRESSES, 0, sizeof m->file.PFB_WORK_ADDRESSES);
  const generator::TestBuild built = generator::buildTest(*m);
  if (built.status != 0) {
    QVE_WMSG(messageLines(kCaller, "Could not execute panel in test mode. Save and reload."));
    return;
  }
  TestAreas areas(trace);
  if (!areas.take(built)) {
    QVE_WMSG(messageLines(kCaller, "Could not execute panel Memory allocate failed "));
    return;
  }
  trace.line("Execute (Panel/Type)", TraceValue::text(std::string(trimmed(m->header.PHR_PANEL_NAME))),
             TraceValue::number(areas.image().P2_TYPE));
  Tester(trace, areas, *m).run();
}

}  // namespace qv::design
