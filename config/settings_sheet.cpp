// The sheet's loop: the farm's protection set before each display, the sheet shown, its event
// handed to the page it belongs to. OK and Apply save when the farm is off or valid; a save
// rewrites the three records, then releases the edit lock, and Apply takes the lock again.
#include "config/settings_sheet.h"

#include <algorithm>
#include <string>

#include "common/fixed_text.h"
#include "config/addresses.h"
#include "config/applications.h"
#include "config/farm_page.h"
#include "config/panels/PSRCONF2.h"
#include "config/run_end.h"
#include "config/server_page.h"
#include "config/tool_boxes.h"
#include "config/tool_trace.h"
#include "config/users.h"
#include "runtime/records/panel_areas.h"

namespace qv::config {
namespace {

// The places the pages' lists and the farm lie at, as the server's files and the runtime know them.
static_assert(PSRCONF::APP_LIST.area == 4 && PSRCONF::APP_LIST.offset == 375);
static_assert(PSRCONF::USER_LIST.offset == 384 && PSRCONF::USER_OVERWRITE.offset == 393);
static_assert(PSRCONF::ADDRESS_LIST.offset == 403 && PSRCONF::FARM_SWITCH.offset == 412);
static_assert(PSRCONF::APP_LIST_ROW.offset - PSRCONF::APP_LIST_LISTVIEW.offset == 47 && PSRCONF::APP_LIST_ROW.length == 65);
static_assert(PSRCONF::USER_LIST_ROW.offset - PSRCONF::USER_LIST_LISTVIEW.offset == 153 &&
              PSRCONF::USER_LIST_ROW.length == 104);
static_assert(PSRCONF::ADDRESS_LIST_ROW.offset - PSRCONF::ADDRESS_LIST_LISTVIEW.offset == 113 &&
              PSRCONF::ADDRESS_LIST_ROW.length == 70);

void showSwitchHelp() {
  CompiledPanel help(PSRCONF2::kAreas);
  help.show(DisplayOption::kDisplay);
  help.show(DisplayOption::kClose);
}

bool leavesLoop(std::int16_t event) {
  return event == EventId::kCloseWindow || event == EventId::kCloseAndStop || event == EventId::kPropertySheetOk ||
         event == EventId::kPropertySheetCancel;
}

// The record numbers and areas a save rewrites, in their order.
bool rewrite(ServerFiles& files, int record) {
  FileStatus status = files.settings(Operation::kRewrite, record);
  // A file made without the farm's records 2 and 3 (the server needs only record 1) gets them at
  // its first save.
  if (status == FileStatus::kNotFound && record > 1) status = files.settings(Operation::kWrite, record);
  if (status == FileStatus::kOk) return true;
  reportFailure("The settings were not saved: record " + std::to_string(record) + " could not be written.",
                "File status " + files.statusCode() + ".");
  return false;
}

// The server listens where its settings say when it starts; a running one keeps its listeners.
// A field never saved holds X'00' bytes, which the sheet shows as blanks.
template <std::size_t N>
std::string shownValue(const char (&field)[N]) {
  std::string text(field, N);
  std::replace(text.begin(), text.end(), '\0', ' ');
  return std::string(trimmed(text));
}

void tellAboutRestart(const files::ServerConfigRecord& before, const files::ServerConfigRecord& after) {
  const std::string ip = shownValue(after.CFG_LISTEN_IP), port = shownValue(after.CFG_LISTEN_PORT);
  const bool ipChanged = shownValue(before.CFG_LISTEN_IP) != ip;
  const bool portChanged = shownValue(before.CFG_LISTEN_PORT) != port;
  if (ipChanged && portChanged)
    tellRestartNeeded("The listening IP and port were changed to " + ip + " and " + port + ".");
  else if (ipChanged)
    tellRestartNeeded("The listening IP was changed to " + ip + ".");
  else if (portChanged)
    tellRestartNeeded("The listening port was changed to " + port + ".");
}

}  // namespace

SettingsSheet::SettingsSheet(ToolRun& r)
    : run(r),
      applications(ListBlock(PSRCONF_P3, PSRCONF::APP_LIST_LISTVIEW, PSRCONF::APP_LIST__KEY, PSRCONF::APP_LIST_ROW),
                   applicationSource, {PSRCONF::APP_LIST_GET_NEXT, PSRCONF::APP_LIST_START_AT}),
      users(ListBlock(PSRCONF_P3, PSRCONF::USER_LIST_LISTVIEW, PSRCONF::USER_LIST__KEY, PSRCONF::USER_LIST_ROW),
            userSource, {PSRCONF::USER_LIST_GET_NEXT, PSRCONF::USER_LIST_START_AT}),
      addresses(ListBlock(PSRCONF_P3, PSRCONF::ADDRESS_LIST_LISTVIEW, PSRCONF::ADDRESS_LIST__KEY,
                          PSRCONF::ADDRESS_LIST_ROW),
                addressSource, {PSRCONF::ADDRESS_LIST_GET_NEXT, PSRCONF::ADDRESS_LIST_START_AT}) {}

void SettingsSheet::load() {
  ServerFiles& f = run.files;
  loadServerPage(sheet, f.record1);
  loadFarmPage(sheet, f.record1, f.record2, f.record3);
  // The spare fields that keep the lists' places are never shown.
  for (const copybook::Item& spare : {PSRCONF::SRV_SPARE_1_O, PSRCONF::SRV_SPARE_2_O, PSRCONF::USER_SPARE_O})
    sheet.setFlag(spare, kInvisible);
  applications.reset(f);
  users.reset(f);
  addresses.reset(f);
}

bool SettingsSheet::save() {
  ServerFiles& f = run.files;
  const files::ServerConfigRecord before = f.record1;
  storeServerPage(sheet, f.record1);
  storeFarmPage(sheet, f.record1, f.record2, f.record3);
  bool saved = true;
  for (int record = 1; record <= 3; ++record) saved = rewrite(f, record) && saved;
  f.settings(Operation::kRelease);
  f.editLock = false;
  if (saved) tellAboutRestart(before, f.record1);
  toolTrace().line("Settings saved         (Mode/Done) ", TraceValue::text(std::string(1, f.record1.CFG_RUN_MODE)),
                   TraceValue::number(saved ? 1 : 0));
  return saved;
}

void SettingsSheet::setRunMode(char runMode) {
  setRunModeButtons(sheet, runMode);
}

// After Apply the sheet stays open: the lock is taken again, so that no other copy saves over it.
bool SettingsSheet::saveAndLockAgain() {
  const bool saved = save();
  ServerFiles& f = run.files;
  for (;;) {
    const FileStatus status = f.settings(Operation::kReadLocked, 1);
    if (status == FileStatus::kOk) {
      f.editLock = true;
      return saved;
    }
    if (status != FileStatus::kLocked) {
      reportFailure("The settings could not be locked again after Apply.", "File status " + f.statusCode() + ".");
      return saved;
    }
    if (!askRetryLocked()) throw RunEnds{};
  }
}

Next SettingsSheet::loop() {
  std::int16_t event = 0;
  for (;;) {
    if (leavesLoop(event)) break;
    protectFarmPage(sheet);
    event = sheet.show(DisplayOption::kDisplay);
    switch (event) {
      case PSRCONF::PSRCONF_SWITCH_HINTS:
        showSwitchHelp();
        continue;
      case PSRCONF::FARM_FILL_TO_RESERVE_H:
      case PSRCONF::FARM_BALANCE_H:
        protectByStrategy(sheet);
        continue;
      case PSRCONF::PSRCONF_LOCATION:
        run.files.closeAll();
        chooseDirectory(run.directory);
        sheet.show(DisplayOption::kClose);
        return Next::kRestart;
      case EventId::kPropertySheetOk:
      case EventId::kPropertySheetApply:
        if (farmOn(sheet) && !validateFarm(sheet)) {
          sheet.messageBox("Server Farm has errors", '1', '0');
          event = 0;
          continue;
        }
        if (event == EventId::kPropertySheetApply)
          saveAndLockAgain();
        else
          save();
        continue;
      default:
        if (!applicationsPageEvent(*this, event) && !usersPageEvent(*this, event)) addressesPageEvent(*this, event);
        continue;
    }
  }
  sheet.show(DisplayOption::kClose);
  return Next::kGoOn;
}

}  // namespace qv::config
