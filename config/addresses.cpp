// The address dialog: the address, the bound user's ID (typed or picked) and that user's names as
// a copy; the tool stores what is typed and leaves the notation to the server.
#include "config/addresses.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "config/field_states.h"
#include "config/panels/PSNADDUP.h"
#include "config/record_fields.h"
#include "config/record_page.h"
#include "config/settings_sheet.h"
#include "config/users.h"
#include "floor/compiled_panel.h"
#include "runtime/records/panel_areas.h"

namespace qv::config {
namespace {

using files::SubnetRecord;

// Edits one address record in a panel: setUp copies the record into the panel, the loop in
// QVCNADUP shows it until an event ends the dialog, and store copies the fields back on OK. The
// edited record is left in the caller's area; of the file operations, this code itself asks just
// for the delete. The assertions stop the build when the panel's fields move away from the offsets
// expected here.
static_assert(PSNADDUP::ADDR_USER_ID.offset == 15 && PSNADDUP::ADDR_LAST_NAME.offset == 50 &&
              PSNADDUP::PSNADDUP_4.length == 80);

std::span<char> addressKey(SubnetRecord& s) { return s.SUB_ADDRESS; }

void setUp(CompiledPanel& d, const SubnetRecord& r) {
  d.put(PSNADDUP::ADDR_USER_ID, shown(r.SUB_USER_ID));
  // isBlank accepts spaces alone, so the test is made on the shown form of the address and not on
  // the record's raw bytes. An existing address is protected, because it is the record's key.
  const bool added = isBlank(shown(r.SUB_ADDRESS));
  d.setFlag(PSNADDUP::ADDR_IP_O, added ? kNormal : kProtected);
  d.setFlag(PSNADDUP::ADDR_IP_P, added ? kActiveField : kNormal);
  d.setFlag(PSNADDUP::PSNADDUP_DIS_DELETE, (added ? PSNADDUP::PSNADDUP_DELETE_DISABLED : PSNADDUP::PSNADDUP_DELETE_ENABLED)[0]);
  d.put(PSNADDUP::ADDR_IP, shown(r.SUB_ADDRESS));
  d.put(PSNADDUP::ADDR_LAST_NAME, shown(r.SUB_LAST_NAME));
  d.put(PSNADDUP::ADDR_FIRST_NAME, shown(r.SUB_FIRST_NAME));
}

void store(CompiledPanel& d, SubnetRecord& r) {
  // Set on each OK, whatever type the record came in with.
  r.SUB_TYPE = 'N';
  copyInto(r.SUB_USER_ID, d.bytes(PSNADDUP::ADDR_USER_ID));
  copyInto(r.SUB_ADDRESS, d.bytes(PSNADDUP::ADDR_IP));
  copyInto(r.SUB_LAST_NAME, d.bytes(PSNADDUP::ADDR_LAST_NAME));
  copyInto(r.SUB_FIRST_NAME, d.bytes(PSNADDUP::ADDR_FIRST_NAME));
}

void bindUser(CompiledPanel& d, ServerFiles& files) {
  files::UserRecord user;
  QVCUSBRO(files, user);
  // A user area still in low-values means that nobody was picked; the user ID and names already in
  // the panel then stay. A picked user changes the panel alone, and the record follows at OK.
  if (allLowValues(user)) return;
  d.put(PSNADDUP::ADDR_USER_ID, shown(user.USR_ID));
  d.put(PSNADDUP::ADDR_LAST_NAME, shown(user.USR_LAST_NAME));
  d.put(PSNADDUP::ADDR_FIRST_NAME, shown(user.USR_FIRST_NAME));
}

}  // namespace

void QVCNADUP(ServerFiles& files, SubnetRecord& address) {
  CompiledPanel d(PSNADDUP::kAreas);
  setUp(d, address);
  for (;;) {
    switch (d.show(DisplayOption::kDisplay)) {
      case PSNADDUP::PSNADDUP_OK:
        if (!isBlank(d.bytes(PSNADDUP::ADDR_IP))) {
          store(d, address);
          d.show(DisplayOption::kClose);
          return;
        }
        d.message("MISSING SUBNET NUMBER", kMessageBarBeep);
        d.fixed().EVENT_ID = 0;
        break;
      case PSNADDUP::PSNADDUP_DELETE:
        // The answer is not taken here: it arrives as an event of a later show, where OK or Yes
        // leads to the delete below. Another answer falls to the default case and the dialog goes
        // on.
        d.messageBox("Are you sure?", '2', '2');
        break;
      case EventId::kMessageBoxOk:
      case EventId::kMessageBoxYes:
        // The record is deleted as it came in, since store has not run; changes typed before the
        // delete play no part.
        if (files.addresses(Operation::kDelete, address) != FileStatus::kOk)
          reportFailure("Address " + std::string(trimmed(address.SUB_ADDRESS)) + " was not deleted.",
                        "File status " + files.statusCode() + ".");
        clearToLowValues(address);
        d.show(DisplayOption::kClose);
        return;
      case PSNADDUP::PSNADDUP_BROWSE_USERS:
        bindUser(d, files);
        break;
      case PSNADDUP::PSNADDUP_CANCEL:
      case EventId::kCloseWindow:
      case EventId::kCloseAndStop:
        d.show(DisplayOption::kClose);
        // Nothing has been stored at this point, so the caller's record is unchanged.
        return;
      default:
        break;
    }
  }
}

bool addressesPageEvent(SettingsSheet& s, std::int16_t event) {
  // Binds the shared page handling to this file: the list and its source, the file's access
  // method, the key and the dialog that edits one record.
  const RecordPage<SubnetRecord> page{s.addresses, s.addressSource, &ServerFiles::addresses, addressKey, QVCNADUP,
                                      "Address"};
  return recordPageEvent(page, s.run.files, event, PSRCONF::PSRCONF_ADD_ADDRESS, PSRCONF::ADDRESS_LIST_DBLCLICK);
}

}  // namespace qv::config
