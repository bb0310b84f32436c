// The wizard's start, its main loop over the pages, the commands and the end. Every window is a
// panel compiled in from its copybook; all waiting happens inside the panel call.
#include "converter/wizard/wizard.h"

#include <array>
#include <cstring>
#include <span>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "converter/panels/qvexpanl.h"
#include "converter/prescan/prescan.h"
#include "converter/sources/source_conversion.h"
#include "converter/wizard/conversion_options.h"
#include "converter/wizard/conversion_profile.h"
#include "converter/wizard/page_records.h"
#include "converter/wizard/panels/QXMAIN2.h"
#include "converter/wizard/panels/QXVERT1.h"
#include "converter/wizard/panels/QXVERT2.h"
#include "converter/wizard/panels/QXVERT3.h"
#include "converter/wizard/panels/QXVERT4.h"
#include "converter/wizard/project_commands.h"
#include "converter/wizard/step_arguments.h"
#include "floor/compiled_panel.h"
#include "floor/program_trace.h"

namespace qv::wizard {
namespace {

namespace DO = DisplayOption;

// The pages' areas are the records the wizard works on.
static_assert(sizeof QXVERT2_P4 == sizeof(DirectoriesPage) && QXVERT2::SOURCE_PATTERN.offset == 1275);
static_assert(sizeof QXVERT3_P4 == sizeof(OptionsPage) && QXVERT3::OPT_SAMPLE_SECOND.offset == 53 &&
              QXVERT3::OPT_TOOLTIP.offset == 88 && QXVERT3::OPT_BRIGHT_ARIAL.offset == 93);
static_assert(sizeof QXVERT4_P4 == sizeof(ExecutionPage) && QXVERT4::SCAN_CODE.offset == 58 &&
              QXVERT4::RUN_SCAN.offset == 68 && QXVERT4::RUN_PROGRAMS.offset == 70);
static_assert(QXVERT3::QXVERT3_ATTRIBUTE_TABLE.length == OptionsField::kCount * sizeof(FieldAttribute));
static_assert(QXVERT2::QXVERT2_ATTRIBUTE_TABLE.length == 6 * sizeof(FieldAttribute));
static_assert(sizeof QXMAIN2_P4 == sizeof(MainPanelGlobals));

constexpr char kMarkedInError = 'E';

ProgramTrace& trace() {
  static ProgramTrace t = editorTrace("QXVERT");
  return registered(t);
}

template <class Record>
Record& record(unsigned char* area) {
  return *reinterpret_cast<Record*>(area);
}

// The return code as the page's field shows it: its low digits, without a sign.
template <std::size_t N>
void showCode(char (&field)[N], int code) {
  setText(field, zeroPadded((code < 0 ? -code : code), static_cast<int>(N)));
}

enum class Page : char { Directories = '2', Options = '3', Execution = '4', None = '0' };

class Wizard {
 public:
  explicit Wizard(const std::string& tail) : tail_(tail) {}

  int run() {
    if (!start()) {
      main_.show(DO::kClose);
      return 0;
    }
    const std::int16_t first = intro_.show(DO::kDisplay);
    if (first == QXVERT1::QXVERT1_MENU_EXIT || first == QXVERT1::QXVERT1_EVENT_CLOSE_WINDOW ||
        first == QXVERT1::QXVERT1_EVENT_CLOSE_AND_STOP) {
      intro_.show(DO::kClose);
      main_.show(DO::kClose);
      return 0;
    }
    while (!ending()) {
      // No step runs before the settings have a project file.
      *executionPage_.at(QXVERT4::QXVERT4_DIS_EXECUTE) = isBlank(textOf(dirs().PROJECT_FILE)) ? 'Y' : '\0';
      pageLoop();
      command();
    }
    end();
    return 0;
  }

 private:
  DirectoriesPage& dirs() { return record<DirectoriesPage>(QXVERT2_P4); }
  OptionsPage& options() { return record<OptionsPage>(QXVERT3_P4); }
  ExecutionPage& exec() { return record<ExecutionPage>(QXVERT4_P4); }
  std::span<FieldAttribute> attributes(CompiledPanel& page, const copybook::Item& table) {
    return {reinterpret_cast<FieldAttribute*>(page.at(table)), table.length / sizeof(FieldAttribute)};
  }

  // The main window, the profile, the pages' first values and the project file of the tail. False
  // when another copy of the converter runs, which the main panel's call then reports.
  bool start() {
    auto& globals = record<MainPanelGlobals>(QXMAIN2_P4);
    globals.MULTIPLE_INSTANCE = 'N';
    setText(globals.COMPANY_NAME_KEY, "BREVLUND");
    setText(globals.APPLICATION_NAME_KEY, "QUORVEL-TO-QVEDIT-CONVERSION");
    if (main_.show(DO::kDisplayAndReturn) == QXMAIN2::QXMAIN2_EVENT_CLOSE_AND_STOP) return false;
    setOptionDefaults(options());
    // The pattern's field is upper case: its value is what it shows, which a save then writes.
    setText(dirs().SOURCE_PATTERN, upperCase(textOf(dirs().SOURCE_PATTERN)));
    if (!tail_.empty()) {
      setText(dirs().PROJECT_FILE, tail_);
      project_.read();
    }
    trace().line("Wizard started            (Project)", TraceValue::text(tail_));
    return true;
  }

  bool ending() const {
    return events_[2] == QXVERT4::QXVERT4_MENU_EXIT || events_[1] == QXVERT3::QXVERT3_MENU_EXIT ||
           events_[0] == QXVERT2::QXVERT2_MENU_EXIT || events_[0] == QXVERT2::QXVERT2_EVENT_CLOSE_AND_STOP ||
           events_[1] == QXVERT3::QXVERT3_EVENT_CLOSE_AND_STOP ||
           events_[2] == QXVERT4::QXVERT4_EVENT_CLOSE_AND_STOP;
  }

  static int index(Page p) { return static_cast<int>(p) - static_cast<int>(Page::Directories); }
  CompiledPanel& panelOf(Page p) {
    return p == Page::Directories ? directoriesPage_ : p == Page::Options ? optionsPage_ : executionPage_;
  }

  // The page the event leads to, or the page itself.
  static Page nextOf(Page p, std::int16_t event) {
    switch (p) {
      case Page::Directories:
        if (event == QXVERT2::QXVERT2_TO_OPTIONS) return Page::Options;
        if (event == QXVERT2::QXVERT2_TO_EXECUTION) return Page::Execution;
        break;
      case Page::Options:
        if (event == QXVERT3::QXVERT3_TO_EXECUTION) return Page::Execution;
        if (event == QXVERT3::QXVERT3_TO_DIRECTORIES) return Page::Directories;
        break;
      case Page::Execution:
        if (event == QXVERT4::QXVERT4_TO_DIRECTORIES) return Page::Directories;
        if (event == QXVERT4::QXVERT4_TO_OPTIONS) return Page::Options;
        break;
      case Page::None:
        break;
    }
    return p;
  }

  // Shows the next page, and the one its buttons lead to, until a page gives a command.
  void pageLoop() {
    Page current = Page::None;
    do {
      current = next_;
      if (current == Page::Options) applyOptionsRules(options(), attributes(optionsPage_, QXVERT3::QXVERT3_ATTRIBUTE_TABLE));
      const std::int16_t event = panelOf(current).show(displayOptions_[index(current)]);
      events_[index(current)] = event;
      last_ = current;
      next_ = nextOf(current, event);
    } while (next_ != current);
  }

  void command() {
    const std::int32_t owner = static_cast<std::int32_t>(main_.fixed().HWND);
    if (events_[2] == QXVERT4::QXVERT4_EXECUTE) {
      runSteps();
    } else if (events_[0] == QXVERT2::QXVERT2_MENU_SAVE || events_[1] == QXVERT3::QXVERT3_SAVE_SETTINGS) {
      if (!isBlank(textOf(dirs().PROJECT_FILE)) || project_.saveAsDialog(owner)) saveAndRead();
    } else if (events_[0] == QXVERT2::QXVERT2_MENU_SAVE_AS) {
      if (project_.saveAsDialog(owner)) saveAndRead();
    } else if (events_[0] == QXVERT2::QXVERT2_MENU_OPEN) {
      project_.openDialog(owner);
      project_.read();
    }
  }

  // A file that could not be written is not read back: the pages keep what the user set.
  void saveAndRead() {
    if (project_.write()) project_.read();
  }

  void mark(int field) {
    attributes(directoriesPage_, QXVERT2::QXVERT2_ATTRIBUTE_TABLE)[static_cast<std::size_t>(field) - 1].STATUS = kMarkedInError;
  }

  // Shows the Execution page updated and goes on at once.
  void showProgress() {
    displayOptions_[index(Page::Execution)] = DO::kDisplayAndReturn;
    const Page saved = next_;
    next_ = Page::Execution;
    pageLoop();
    next_ = saved;
  }

  // The selected steps in their order, each only while the ones before it ended with 0.
  void runSteps() {
    const StepArguments a = stepArguments(dirs(), exec());
    std::int16_t code = 0;
    ExecutionPage& e = exec();
    if (e.RUN_SCAN == '1') {
      code = prescan::QVEXSCAN(a.OUTPUT_DIRECTORY, a.PANEL_LIBRARY, a.SCAN_SOURCES, profile_.profile());
      trace().line("Pre-scan returned          (Code) ", TraceValue::number(code));
      showCode(e.SCAN_CODE, code);
      if (code == prescan::ScanCode::kNoLibrary) mark(DirectoriesField::kPanelLibrary);
      if (code > prescan::ScanCode::kNoSources) mark(DirectoriesField::kSourceDirectory);
      if (code == prescan::ScanCode::kNotWritten) mark(DirectoriesField::kOutputDirectory);
      if (code <= 0) {
        e.RUN_SCAN = '0';
        showProgress();
      }
    }
    if (e.RUN_PANELS == '1' && code == 0) code = runPanels(a);
    if (e.RUN_PROGRAMS == '1' && code == 0) code = convertPrograms(a);
    displayOptions_[index(Page::Execution)] = DO::kDisplay;
  }

  // Step 2 with the options and the source format the pages give it now. A failure marks the
  // panel library, an output folder that cannot be written the output folder; Abort marks nothing.
  // Each leaves the toggle pressed.
  std::int16_t runPanels(const StepArguments& a) {
    ExecutionPage& e = exec();
    ConversionOptions o = conversionOptions(options());
    profile_.setSourceFormat(sourceFormatDigit(options(), profile_.sourceFormat()));
    const std::int16_t code = panels::QVEXPANL(a.OUTPUT_DIRECTORY, a.PANEL_LIBRARY, a.PANEL_PATTERN, o, profile_.profile());
    trace().line("Panel conversion returned  (Code) ", TraceValue::number(code));
    showCode(e.PANELS_CODE, code);
    if (code == panels::PanelCode::kNotWritten) mark(DirectoriesField::kOutputDirectory);
    else if (code > 0 && code != panels::PanelCode::kAborted) mark(DirectoriesField::kPanelLibrary);
    if (code <= 0) {
      e.RUN_PANELS = '0';
      showProgress();
    }
    return code;
  }

  // Step 3: a script that cannot be run marks the script's field, no matching source the sources'
  // folder, an output folder that cannot be written that folder; any other code marks nothing. A
  // positive code leaves the toggle pressed.
  std::int16_t convertPrograms(const StepArguments& a) {
    ExecutionPage& e = exec();
    const std::int16_t code = sources::QVEXCODE(a.PROGRAM_SOURCES, a.OUTPUT_DIRECTORY, a.SCRIPT_FILE, profile_.profile());
    trace().line("Source conversion returned (Code) ", TraceValue::number(code));
    showCode(e.PROGRAMS_CODE, code);
    if (code >= sources::ConvertCode::kCannotOpenScript && code <= sources::ConvertCode::kWrongRule)
      mark(DirectoriesField::kScriptFile);
    if (code == sources::ConvertCode::kNoSources) mark(DirectoriesField::kSourceDirectory);
    if (code == sources::ConvertCode::kNotWritten) mark(DirectoriesField::kOutputDirectory);
    if (code <= 0) e.RUN_PROGRAMS = '0';
    return code;
  }

  void end() {
    displayOptions_.fill(DO::kClose);
    next_ = last_;
    panelOf(last_).show(DO::kClose);
    main_.show(DO::kClose);
  }

  std::string tail_;
  ConversionProfile profile_;
  CompiledPanel main_{QXMAIN2::kAreas}, intro_{QXVERT1::kAreas};
  CompiledPanel directoriesPage_{QXVERT2::kAreas}, optionsPage_{QXVERT3::kAreas}, executionPage_{QXVERT4::kAreas};
  ProjectCommands project_{{dirs(), options(), exec()}, profile_};
  std::array<std::int16_t, 3> events_{};   // the event each page last returned
  std::array<std::int16_t, 3> displayOptions_{};  // the display option each page is shown with
  Page next_ = Page::Directories;
  Page last_ = Page::Directories;
};

}  // namespace

int runWizard(const std::string& tail) {
  Wizard w(tail);
  return w.run();
}

}  // namespace qv::wizard
