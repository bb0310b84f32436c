// The profile selector's decision and its dialog QVEPROFS: the known profiles in the combo box,
// the mode by its radio buttons, a search for a profile elsewhere, OK and Cancel.
#include "editor/dialogs/profile_selector.h"

#include <cstring>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/dialogs/known_profiles.h"
#include "editor/dialogs/panels/QVEPROFS.h"
#include "floor/compiled_panel.h"
#include "floor/message_boxes.h"
#include "floor/program_trace.h"
#include "runtime/entries/win.h"
#include "runtime/records/services/service_calls.h"

namespace qv::dialogs {
namespace {

static_assert(QVEPROFS::PROFS_PROFILE.area == 4 && QVEPROFS::PROFS_PROFILE.offset == 3 &&
              QVEPROFS::PROFS_PROFILE.length == 255);
static_assert(QVEPROFS::PROFS_PROFILE_ITM.count == 21 && QVEPROFS::PROFS_PROFILE_ITM.length == 255);
static_assert(QVEPROFS::QVEPROFS_SEARCH == 1 && QVEPROFS::QVEPROFS_OK == 2 && QVEPROFS::QVEPROFS_CANCEL == 3);

constexpr std::uint32_t kShownProfiles = QVEPROFS::PROFS_PROFILE_ITM.count;
// OFN_HIDEREADONLY, OFN_PATHMUSTEXIST, OFN_FILEMUSTEXIST, OFN_EXPLORER.
constexpr std::int32_t kSearchFlags = 0x4 | 0x800 | 0x1000 | 0x80000;

ProgramTrace& selectorTrace() {
  static ProgramTrace trace = editorTrace("QVE-PROS");
  return registered(trace);
}

// Whether the first call of the run, the one at start-up, has been made.
bool calledBefore = false;

struct Radio {
  const copybook::Item& item;
  char mode;
};
const Radio kModes[] = {{QVEPROFS::PROFS_SHOW_LIST, kShowList},
                        {QVEPROFS::PROFS_SHOW_PREVIOUS, kTakePrevious},
                        {QVEPROFS::PROFS_SHOW_NONE, kUseNone}};

class Selector {
 public:
  Selector(EditorSessionBlock& session) : session_(session), dialog_(QVEPROFS::kAreas) {}

  void run();

 private:
  void choose(const std::string& path);
  void chooseAndStore(const std::string& path) {
    choose(path);
    storeKnownProfiles(known_, path, modeShown());
  }
  void takeGivenProfile();
  void fillList();
  char modeShown() const;
  bool noProfileShown() const { return dialog_.flag(QVEPROFS::PROFS_SHOW_NONE) == '1'; }
  void search();
  void dialogLoop();

  EditorSessionBlock& session_;
  CompiledPanel dialog_;
  std::vector<std::string> known_;
  char mode_ = kShowList;
};

// The path, followed by a X'00', and its length plus one; a path too long for the items is
// refused with a message, never cut.
void Selector::choose(const std::string& path) {
  std::memset(session_.SESSION_PROFILE_PATH, 0, sizeof session_.SESSION_PROFILE_PATH);
  std::memcpy(session_.SESSION_PROFILE_PATH, path.data(), path.size());
  session_.SESSION_PROFILE_LENGTH = static_cast<std::int32_t>(path.size()) + 1;
  selectorTrace().line("Profile chosen         (Length)    ", TraceValue::number(session_.SESSION_PROFILE_LENGTH));
}

bool fits(const std::string& path) {
  if (path.size() <= kLongestProfilePath) return true;
  QVE_XMSG(messageLines("The profile's path is longer than the " +
                                          std::to_string(kLongestProfilePath) + " characters the editor keeps:",
                                      path.substr(0, 120)));
  return false;
}

void Selector::takeGivenProfile() {
  std::string path(trimmed(untilNul(session_.SESSION_PROFILE_PATH, sizeof session_.SESSION_PROFILE_PATH)));
  if (!path.empty()) win::charUpperBuff(selectorTrace().block(), path.data(), static_cast<std::int32_t>(path.size()));
  if (!fits(path)) {
    std::memset(session_.SESSION_PROFILE_PATH, 0, sizeof session_.SESSION_PROFILE_PATH);
    session_.SESSION_PROFILE_LENGTH = 0;
    return;
  }
  chooseAndStore(path);
}

char Selector::modeShown() const {
  for (const Radio& r : kModes)
    if (dialog_.flag(r.item) == '1') return r.mode;
  return mode_;
}

// The first known profiles in the list, the first of them selected and in the combo box.
void Selector::fillList() {
  dialog_.setNumber(QVEPROFS::PROFS_PROFILE_MAX, static_cast<std::int32_t>(kShownProfiles));
  dialog_.fill(QVEPROFS::PROFS_PROFILE_SELS, '\0');
  dialog_.fill(QVEPROFS::PROFS_PROFILE_TBL, '\0');
  for (std::uint32_t k = 1; k <= kShownProfiles && k <= known_.size(); ++k)
    dialog_.put(QVEPROFS::PROFS_PROFILE_ITM, known_[k - 1], k);
  if (!known_.empty()) dialog_.setFlag(QVEPROFS::PROFS_PROFILE_SEL, 'S', 1);
  dialog_.put(QVEPROFS::PROFS_PROFILE, known_.empty() ? std::string() : known_.front());
}

// A profile found elsewhere is chosen and stored at once: it stays chosen whatever the user does
// with the dialog afterwards.
void Selector::search() {
  const std::string program(untilNul(session_.SESSION_PROGRAM_NAME, sizeof session_.SESSION_PROGRAM_NAME));
  const std::size_t slash = program.rfind('\\');
  const wapi::ChosenFile file = wapi::openFileDialog(
      {.title = "Select GUI Quorvel Application Profile",
       .defaultExtension = "INI",
       .flags = kSearchFlags,
       .owner = session_.SESSION_WINDOW,
       .filterIndex = 1,
       .initialFolder = slash == std::string::npos ? std::string_view() : std::string_view(program).substr(0, slash + 1),
       .filter = {"Application Profiles (*.INI)", "*.ini", "All Files (*.*)", "*.*"}});
  if (!file || !holdsText(file.path)) return;
  std::memset(session_.SESSION_PROFILE_PATH, 0, sizeof session_.SESSION_PROFILE_PATH);
  session_.SESSION_PROFILE_LENGTH = 0;
  if (!holdsText(file.title) || !fits(file.path)) return;
  chooseAndStore(file.path);
  fillList();
}

void Selector::dialogLoop() {
  for (;;) {
    if (noProfileShown()) {
      dialog_.attributes(QVEPROFS::QVEPROFS_ATTRIBUTE_TABLE, 4)[attribute::kOption] = 'P';
      dialog_.put(QVEPROFS::PROFS_PROFILE, "");
      dialog_.fill(QVEPROFS::PROFS_PROFILE_SELS, '\0');
    } else {
      dialog_.attributes(QVEPROFS::QVEPROFS_ATTRIBUTE_TABLE, 4)[attribute::kOption] = '\0';
    }
    const std::int16_t event = dialog_.show(DisplayOption::kDisplay);
    selectorTrace().line("Profile Selector event   (Event)  ", TraceValue::number(event));
    if (event == QVEPROFS::QVEPROFS_SEARCH) {
      search();
    } else if (event == QVEPROFS::QVEPROFS_OK) {
      const std::string value = dialog_.text(QVEPROFS::PROFS_PROFILE);
      if (holdsText(value) && !fits(value)) continue;
      if (holdsText(value)) chooseAndStore(value);
      if (noProfileShown()) {
        std::memset(session_.SESSION_PROFILE_PATH, ' ', sizeof session_.SESSION_PROFILE_PATH);
        session_.SESSION_PROFILE_LENGTH = 0;
      }
      break;
    } else if (event == QVEPROFS::QVEPROFS_CANCEL || event == EventId::kCloseWindow ||
               event == EventId::kCloseAndStop) {
      break;
    }
  }
  dialog_.show(DisplayOption::kClose);
}

void Selector::run() {
  const bool first = !calledBefore;
  calledBefore = true;
  known_ = loadKnownProfiles(selectorTrace().block());
  mode_ = storedMode();
  if (session_.SESSION_INI_COUNT > 0 && holdsText(session_.SESSION_PROFILE_PATH)) {
    if (!first) session_.SESSION_INI_COUNT = 0;
    takeGivenProfile();
    return;
  }
  for (const Radio& r : kModes) dialog_.setFlag(r.item, r.mode == mode_ ? '1' : '0');
  fillList();
  if (first && mode_ == kTakePrevious && holdsText(dialog_.text(QVEPROFS::PROFS_PROFILE))) {
    chooseAndStore(dialog_.text(QVEPROFS::PROFS_PROFILE));
    return;
  }
  dialogLoop();
}

}  // namespace
}  // namespace qv::dialogs

extern "C" void QVE_PROS(qv::EditorSessionBlock* session, qv::ApplicationProfile*) try {
  qv::dialogs::Selector(*session).run();
} catch (...) {
  // Nothing thrown leaves the entry: the block keeps what it held.
}
