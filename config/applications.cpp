// The application dialog's set-up from the record, its display loop and the store of its fields;
// an application always on the default menu has no launch limit and is hidden when unavailable.
#include "config/applications.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "config/field_states.h"
#include "config/list_sources.h"
#include "config/panels/PBRAPPS.h"
#include "config/panels/PSMADDUP.h"
#include "config/record_fields.h"
#include "config/record_page.h"
#include "config/settings_sheet.h"
#include "floor/compiled_panel.h"
#include "runtime/records/panel_areas.h"
#include "runtime/records/services/service_calls.h"

namespace qv::config {
namespace {

using files::ApplicationArea;
using files::ApplicationRecord;

// The dialog's fields are the record's, at the offsets the copybook gives them.
static_assert(PSMADDUP::APP_LAUNCH_LIMIT.offset == 405 && PSMADDUP::APP_IDLE_MINUTES.offset == 412 &&
              PSMADDUP::PSMADDUP_4.length == 419);

// The span points into the caller's record, so whatever is written through it changes the item
// number there.
std::span<char> itemKey(ApplicationArea& a) { return a.APP_RECORD.APP_ITEM; }

// Four NULs mark a new application. An item of blanks or of "0000" digits does not count as new.
bool lowValues(const char (&item)[4]) {
  return std::all_of(item, item + 4, [](char c) { return c == '\0'; });
}

// The three ways of ending start out as the normal end, and a record with 'E' or 'T' moves the
// mark further down. Any other value, such as the blanks store writes, keeps the normal end.
void setUp(CompiledPanel& d, ServerFiles& files, const ApplicationRecord& r) {
  d.setFlag(PSMADDUP::APP_NORMAL_END, '1');
  d.setFlag(PSMADDUP::APP_ENDS_ITSELF, '0');
  d.setFlag(PSMADDUP::APP_KILLED, '0');
  d.put(PSMADDUP::APP_ITEM_NUMBER, shown(r.APP_ITEM));
  const bool added = lowValues(r.APP_ITEM);
  d.setFlag(PSMADDUP::PSMADDUP_DIS_DELETE, (added ? PSMADDUP::PSMADDUP_DELETE_DISABLED : PSMADDUP::PSMADDUP_DELETE_ENABLED)[0]);
  d.setFlag(PSMADDUP::APP_ITEM_NUMBER_O, added ? kNormal : kProtected);
  // A new application gets a proposed number that can be typed over, while the number of an
  // existing one is its key and stays protected.
  if (added) {
    d.put(PSMADDUP::APP_ITEM_NUMBER, proposedItemNumber(files));
    d.put(PSMADDUP::APP_LAUNCH_LIMIT, "999");
  } else {
    d.put(PSMADDUP::APP_LAUNCH_LIMIT, shown(r.APP_LAUNCH_LIMIT));
  }
  d.put(PSMADDUP::APP_TITLE, shown(r.APP_NAME));
  d.put(PSMADDUP::APP_PROGRAM, shown(r.APP_EXECUTABLE));
  d.put(PSMADDUP::APP_FOLDER, shown(r.APP_DIRECTORY));
  d.put(PSMADDUP::APP_TAIL, shown(r.APP_COMMAND_TAIL));
  const std::string idle = shown(r.APP_IDLE_MINUTES);
  // Four blanks become "0000", so that an idle time never entered goes back into the record as
  // digits.
  d.put(PSMADDUP::APP_IDLE_MINUTES, idle == "    " ? "0000" : idle);
  d.setFlag(PSMADDUP::APP_ON_DEFAULT_MENU, r.APP_AVAILABILITY == 'D' ? '1' : '0');
  d.setFlag(PSMADDUP::APP_REGISTERED_ONLY, r.APP_AVAILABILITY == 'A' ? '1' : '0');
  d.setFlag(PSMADDUP::APP_TURNED_OFF, r.APP_AVAILABILITY == 'N' ? '1' : '0');
  if (r.APP_TERMINATION[0] == 'E' || r.APP_TERMINATION[0] == 'T') {
    d.setFlag(PSMADDUP::APP_NORMAL_END, '0');
    d.setFlag(r.APP_TERMINATION[0] == 'E' ? PSMADDUP::APP_ENDS_ITSELF : PSMADDUP::APP_KILLED, '1');
  }
  // Just 'H' means hidden; any other value, the low-values of a new record included, is shown as
  // greyed.
  const bool hide = r.APP_WHEN_UNAVAILABLE == 'H';
  d.setFlag(PSMADDUP::APP_HIDDEN, hide ? '1' : '0');
  d.setFlag(PSMADDUP::APP_GREYED, hide ? '0' : '1');
}

// Before each display: an application always on the default menu runs unlimited and is hidden
// when not available, and those fields cannot be changed.
void settleAvailability(CompiledPanel& d) {
  // The panel's flag is read, not the record's, so a choice made in the dialog takes effect at the
  // next pass of the loop. Leaving the default menu unlocks the fields again, but the earlier
  // launch limit does not come back: 999 stays until it is typed over.
  const bool always = d.isSet(PSMADDUP::APP_ON_DEFAULT_MENU);
  if (always) {
    d.put(PSMADDUP::APP_LAUNCH_LIMIT, "999");
    d.setFlag(PSMADDUP::APP_GREYED, '0');
    d.setFlag(PSMADDUP::APP_HIDDEN, '1');
  }
  for (const copybook::Item& option : {PSMADDUP::APP_LAUNCH_LIMIT_O, PSMADDUP::APP_GREYED_O, PSMADDUP::APP_HIDDEN_O})
    d.setFlag(option, always ? kProtected : kNormal);
}

// The item must be all digits and not "0000"; a shorter number padded with blanks fails on the
// blanks. Title and program must hold something. The other fields are not checked here.
bool complete(CompiledPanel& d) {
  const std::string item = d.bytes(PSMADDUP::APP_ITEM_NUMBER);
  const bool number = std::all_of(item.begin(), item.end(), [](char c) { return c >= '0' && c <= '9'; }) && item != "0000";
  return number && !isBlank(d.bytes(PSMADDUP::APP_TITLE)) && !isBlank(d.bytes(PSMADDUP::APP_PROGRAM));
}

void store(CompiledPanel& d, ApplicationRecord& r) {
  copyInto(r.APP_ITEM, d.bytes(PSMADDUP::APP_ITEM_NUMBER));
  copyInto(r.APP_NAME, d.bytes(PSMADDUP::APP_TITLE));
  copyInto(r.APP_EXECUTABLE, d.bytes(PSMADDUP::APP_PROGRAM));
  copyInto(r.APP_DIRECTORY, d.bytes(PSMADDUP::APP_FOLDER));
  copyInto(r.APP_COMMAND_TAIL, d.bytes(PSMADDUP::APP_TAIL));
  copyInto(r.APP_LAUNCH_LIMIT, d.bytes(PSMADDUP::APP_LAUNCH_LIMIT));
  copyInto(r.APP_IDLE_MINUTES, d.bytes(PSMADDUP::APP_IDLE_MINUTES));
  // The flags are tested one after the other, so the default menu would win if more than one were
  // set. With none set the record keeps the availability it had.
  if (d.isSet(PSMADDUP::APP_REGISTERED_ONLY)) r.APP_AVAILABILITY = 'A';
  if (d.isSet(PSMADDUP::APP_TURNED_OFF)) r.APP_AVAILABILITY = 'N';
  if (d.isSet(PSMADDUP::APP_ON_DEFAULT_MENU)) r.APP_AVAILABILITY = 'D';
  r.APP_WHEN_UNAVAILABLE = d.flag(PSMADDUP::APP_HIDDEN) == '0' ? 'G' : 'H';
  // Blanks stand for the normal end, so the field is cleared first and a letter from an earlier
  // edit cannot remain. setUp reads back just the first byte.
  std::memset(r.APP_TERMINATION, ' ', sizeof r.APP_TERMINATION);
  if (d.isSet(PSMADDUP::APP_ENDS_ITSELF)) r.APP_TERMINATION[0] = 'E';
  if (d.isSet(PSMADDUP::APP_KILLED)) r.APP_TERMINATION[0] = 'T';
}

// The open-file dialog for the program: its path, and its folder as the working folder.
void browse(CompiledPanel& d) {
  const wapi::ChosenFile chosen = wapi::openFileDialog({.title = "Select A GUI Quorvel Application...",
                                                        .defaultExtension = "EXE",
                                                        .owner = d.window(),
                                                        .initialFolder = "C:\\Program Files\\",
                                                        .filter = {"Applications (*.EXE)", "*.exe", "All Files (*.*)", "*.*"},
                                                        .fileName = ""});
  // A cancelled choice leaves the program and folder in the panel as they were.
  if (!chosen.done || chosen.path.empty()) return;
  d.put(PSMADDUP::APP_PROGRAM, chosen.path.substr(0, PSMADDUP::APP_PROGRAM.length));
  // The folder keeps its closing backslash: in "C:\Tools\run.exe" the last one is at 8, so the
  // first 9 characters, "C:\Tools\", are taken. A path without a backslash gives an empty folder,
  // as npos + 1 is 0.
  d.put(PSMADDUP::APP_FOLDER, chosen.path.substr(0, chosen.path.rfind('\\') + 1));
}

}  // namespace

// Proposes the number after the highest one on file: with "0041" as the last item it returns
// "0042". Gaps lower down are not filled. An empty file, a failed read or a last item that is not
// all digits gives "0001".
std::string proposedItemNumber(ServerFiles& files) {
  ApplicationArea highest;
  // Bytes of X'FF' sort behind any item number made of digits, so reading backwards from there
  // meets the last record first.
  std::memset(&highest, 0xFF, sizeof highest);
  files.applications(Operation::kStartAnywhere, highest);
  if (files.applications(Operation::kReadPrevious, highest) == FileStatus::kOk) {
    const std::string item(highest.APP_RECORD.APP_ITEM, 4);
    if (std::all_of(item.begin(), item.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      // The remainder keeps the number at four digits, which with the NUL fill the buffer exactly.
      // After 9999 the proposal is "0000", which complete refuses, so another number has to be
      // typed.
      const int next = (std::stoi(item) + 1) % 10000;
      char digits[5];
      std::snprintf(digits, sizeof digits, "%04d", next);
      return digits;
    }
  }
  return "0001";
}

void QVCMADUP(ServerFiles& files, ApplicationArea& application) {
  CompiledPanel d(PSMADDUP::kAreas);
  // Kept so that closing the window can hand back the record exactly as it came in.
  const ApplicationArea given = application;
  setUp(d, files, application.APP_RECORD);
  for (;;) {
    // Must come before each show, since the event just handled may have changed the availability
    // and with it the fields that are locked.
    settleAvailability(d);
    const std::int16_t event = d.show(DisplayOption::kDisplay);
    switch (event) {
      case PSMADDUP::PSMADDUP_OK:
        if (complete(d)) {
          store(d, application.APP_RECORD);
          d.show(DisplayOption::kClose);
          return;
        }
        d.message("Missing or invalid Id, Description, or Program", kMessageBarBeep);
        d.fixed().EVENT_ID = 0;
        break;
      case PSMADDUP::PSMADDUP_DELETE:
        // The reply comes in as a later event of the loop, so the delete has cases of its own
        // below.
        d.messageBox("Are you sure?", '2', '2');
        break;
      case EventId::kMessageBoxOk:
      case EventId::kMessageBoxYes:
        // The delete works on the record as given, not on the panel's fields, because store runs
        // on OK alone.
        if (files.applications(Operation::kDelete, application) != FileStatus::kOk)
          reportFailure("Application " + std::string(application.APP_RECORD.APP_ITEM, 4) + " was not deleted.",
                        "File status " + files.statusCode() + ".");
        clearToLowValues(application);
        d.show(DisplayOption::kClose);
        return;
      case PSMADDUP::PSMADDUP_BROWSE:
        browse(d);
        break;
      case PSMADDUP::PSMADDUP_CANCEL:
        // Cancel returns low-values, just as a delete does, whereas closing the window returns the
        // record as given. A caller cannot tell Cancel from a delete by the record.
        clearToLowValues(application);
        d.show(DisplayOption::kClose);
        return;
      case EventId::kCloseWindow:
      case EventId::kCloseAndStop:
        application = given;
        d.show(DisplayOption::kClose);
        return;
      default:
        break;
    }
  }
}

void QVCAPBRO(ServerFiles& files, ApplicationArea& application) {
  // Static, so the source is built at the first call and shared by later ones, while the panel and
  // the list are made anew for each pick.
  static ApplicationSource titles = applicationTitles();
  CompiledPanel pick(PBRAPPS::kAreas);
  RecordList list(ListBlock(PBRAPPS_P3, PBRAPPS::PICK_APPLICATIONS_LISTVIEW, PBRAPPS::PICK_APPLICATIONS__KEY,
                            PBRAPPS::PICK_APPLICATIONS_ROW),
                  titles, {PBRAPPS::PICK_APPLICATIONS_GET_NEXT, PBRAPPS::PICK_APPLICATIONS_START_AT});
  pickRecord<ApplicationArea>({pick, list, &ServerFiles::applications, itemKey, PBRAPPS::PICK_APPLICATIONS,
                               PBRAPPS::PBRAPPS_SELECT, PBRAPPS::PICK_APPLICATIONS_DBLCLICK, PBRAPPS::PBRAPPS_CANCEL},
                              files, application);
}

// Supplies what differs for applications, with QVCMADUP as the dialog for one record, and leaves
// the event to the shared page handling, whose result is passed on.
bool applicationsPageEvent(SettingsSheet& s, std::int16_t event) {
  const RecordPage<ApplicationArea> page{s.applications, s.applicationSource, &ServerFiles::applications, itemKey,
                                         QVCMADUP, "Application"};
  return recordPageEvent(page, s.run.files, event, PSRCONF::PSRCONF_ADD_APPLICATION, PSRCONF::APP_LIST_DBLCLICK);
}

}  // namespace qv::config
