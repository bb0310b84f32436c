// The ten rows of the farm page are the occurrences of the FARM-ROW table of panel-4 and of its
// attribute entries in panel-1; member k of record 2 lies at +30k, its LAN entry in record 3 at
// +38k, of which 19 bytes hold data.
#include "config/farm_page.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "config/panels/PSRCONF.h"
#include "config/record_fields.h"

namespace qv::config {
namespace {

using files::kFarmMembers;

constexpr copybook::Item row(const copybook::Item& item, int k) {
  return rowItem(item, PSRCONF::FARM_ROW, static_cast<std::uint32_t>(k + 1));  // member k, row k + 1
}
// Attribute items, whose names end in _O or _P, belong to this table and the data items to the one
// above. Both number their rows from 1, so k runs from 0 to 9 for rows 1 to 10.
constexpr copybook::Item attribute(const copybook::Item& item, int k) {
  return rowItem(item, PSRCONF::FARM_ROW_A, static_cast<std::uint32_t>(k + 1));
}

// The option bytes of a row's eight fields.
constexpr copybook::Item kRowOptions[] = {PSRCONF::FARM_PUBLIC_IP_O, PSRCONF::FARM_PUBLIC_PORT_O,
                                          PSRCONF::FARM_LAN_IP_O,    PSRCONF::FARM_LAN_PORT_O,
                                          PSRCONF::FARM_LISTEN_PUBLIC_O, PSRCONF::FARM_NUMBER_O,
                                          PSRCONF::FARM_SEATS_O,     PSRCONF::FARM_DISABLED_O};
// Those that the farm's switch opens; the LAN columns and the seats follow the strategy.
constexpr copybook::Item kSwitchedOptions[] = {PSRCONF::FARM_PUBLIC_IP_O, PSRCONF::FARM_PUBLIC_PORT_O,
                                               PSRCONF::FARM_LISTEN_PUBLIC_O, PSRCONF::FARM_NUMBER_O,
                                               PSRCONF::FARM_SEATS_O, PSRCONF::FARM_DISABLED_O};

// Record fields have no X'00' at their end, so the length comes from the array and padding is part
// of the text.
template <std::size_t N>
std::string_view text(const char (&f)[N]) {
  return {f, N};
}

// Callers test with this before std::stoi or std::stol, which throw on text that does not begin
// with a number. An empty text would pass.
bool digits(const std::string& t) {
  return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool balancing(CompiledPanel& sheet) { return sheet.isSet(PSRCONF::FARM_BALANCE); }

// The LAN address and port are left as they are. Setting the disabled box is what makes
// validateFarm pass over the row afterwards.
void resetRow(CompiledPanel& sheet, int k) {
  sheet.put(row(PSRCONF::FARM_PUBLIC_IP, k), "");
  sheet.put(row(PSRCONF::FARM_PUBLIC_PORT, k), "0000");
  sheet.put(row(PSRCONF::FARM_NUMBER, k), "00000");
  sheet.setFlag(row(PSRCONF::FARM_LISTEN_PUBLIC, k), '0');
  sheet.put(row(PSRCONF::FARM_SEATS, k), "0000");
  sheet.setFlag(row(PSRCONF::FARM_DISABLED, k), '1');
}

bool unusable(CompiledPanel& sheet, int k) {
  const std::string ip = sheet.bytes(row(PSRCONF::FARM_PUBLIC_IP, k));
  const std::string port = sheet.bytes(row(PSRCONF::FARM_PUBLIC_PORT, k));
  const std::string number = sheet.bytes(row(PSRCONF::FARM_NUMBER, k));
  if (std::all_of(ip.begin(), ip.end(), [](char c) { return c == ' '; })) return true;
  // Ports up to 1024 are refused: "1024" makes the row unusable and "1025" does not. The digit
  // test must stand first, since it guards the conversion.
  if (!digits(port) || std::stoi(port) <= 1024) return true;
  return !digits(number) || std::stol(number) == 0;
}

bool disabled(CompiledPanel& sheet, int k) { return sheet.isSet(row(PSRCONF::FARM_DISABLED, k)); }

// The same public address and port, or the same server number compared as a number.
bool sameMember(CompiledPanel& sheet, int k, int m) {
  const auto field = [&](const copybook::Item& item, int n) { return sheet.bytes(row(item, n)); };
  // Address and port must both agree. Two rows with one address and the ports 2000 and 2001 are
  // different members as long as their server numbers differ.
  if (field(PSRCONF::FARM_PUBLIC_IP, k) == field(PSRCONF::FARM_PUBLIC_IP, m) &&
      field(PSRCONF::FARM_PUBLIC_PORT, k) == field(PSRCONF::FARM_PUBLIC_PORT, m))
    return true;
  const std::string a = field(PSRCONF::FARM_NUMBER, k), b = field(PSRCONF::FARM_NUMBER, m);
  return digits(a) && digits(b) && std::stol(a) == std::stol(b);
}

}  // namespace

// Besides filling the sheet this can change records 1 and 2, when the strategy has to be taken
// over from the older layout. The caller's copies then differ from what was read.
void loadFarmPage(CompiledPanel& sheet, files::ServerConfigRecord& r1, files::ServerConfigFarmRecord& r2,
                  const files::ServerConfigLanRecord& r3) {
  for (int k = 0; k < kFarmMembers; ++k) {
    const files::FarmMember& m = r2.FARM_MEMBER[k];
    const files::FarmLanEntry& lan = r3.FARM_LAN[k];
    sheet.put(row(PSRCONF::FARM_PUBLIC_IP, k), text(m.FARM_PUBLIC_IP));
    sheet.put(row(PSRCONF::FARM_PUBLIC_PORT, k), text(m.FARM_PUBLIC_PORT));
    sheet.put(row(PSRCONF::FARM_NUMBER, k), text(m.FARM_IDENTITY));
    sheet.put(row(PSRCONF::FARM_SEATS, k), text(m.FARM_RESERVE));
    sheet.setFlag(row(PSRCONF::FARM_DISABLED, k), m.FARM_DISABLED);
    sheet.setFlag(row(PSRCONF::FARM_LISTEN_PUBLIC, k), m.FARM_LISTEN_PUBLIC);
    sheet.put(row(PSRCONF::FARM_LAN_IP, k), text(lan.FARM_LAN_IP));
    sheet.put(row(PSRCONF::FARM_LAN_PORT, k), text(lan.FARM_LAN_PORT));
    sheet.setFlag(attribute(PSRCONF::FARM_SEATS_O, k), kNormal);
  }
  // Any other value in the record is shown as '0', farm off.
  sheet.setFlag(PSRCONF::FARM_SWITCH, r1.CFG_FARM_MODE == '1' || r1.CFG_FARM_MODE == '2' ? r1.CFG_FARM_MODE : '0');
  // An older layout kept the strategy in record 2.
  if (r1.CFG_FARM_STRATEGY != 'R' && r1.CFG_FARM_STRATEGY != 'B' &&
      (r2.FARM_OLD_STRATEGY == 'R' || r2.FARM_OLD_STRATEGY == 'B')) {
    // Record 2 is asked only when record 1 holds neither 'R' nor 'B', so a strategy already in
    // record 1 wins.
    r1.CFG_FARM_STRATEGY = r2.FARM_OLD_STRATEGY;
    // Clears everything from the old field to the end of record 2, not just the one byte. A field
    // added behind it would be wiped here as well.
    std::memset(&r2.FARM_OLD_STRATEGY, 0, sizeof r2 - offsetof(files::ServerConfigFarmRecord, FARM_OLD_STRATEGY));
  }
  // Only 'B' means balancing. 'R' and any unknown value select filling to the reserve, so exactly
  // one of the two buttons is set.
  const bool balance = r1.CFG_FARM_STRATEGY == 'B';
  sheet.setFlag(PSRCONF::FARM_BALANCE, balance ? '1' : '0');
  sheet.setFlag(PSRCONF::FARM_FILL_TO_RESERVE, balance ? '0' : '1');
  // Must follow the setting of FARM_BALANCE, which it reads back from the sheet, and the loading
  // of the rows, because balancing overwrites the seats just loaded with zeros.
  protectByStrategy(sheet);
  sheet.setFlag(PSRCONF::FARM_REMEMBER, r1.CFG_FARM_REMEMBER);
}

bool farmOn(CompiledPanel& sheet) {
  const char on = sheet.flag(PSRCONF::FARM_SWITCH);
  return on == '1' || on == '2';
}

void protectFarmPage(CompiledPanel& sheet) {
  const copybook::Item strategyFields[] = {PSRCONF::FARM_REMEMBER_O, PSRCONF::FARM_FILL_TO_RESERVE_O,
                                           PSRCONF::FARM_BALANCE_O};
  // The order matters: the loop opens the seats of each row, and protectByStrategy then closes
  // them again when balancing and decides on the LAN columns. The other way round, the seats would
  // stay open while balancing.
  if (farmOn(sheet)) {
    for (const copybook::Item& f : strategyFields) sheet.setFlag(f, kNormal);
    for (int k = 0; k < kFarmMembers; ++k)
      for (const copybook::Item& f : kSwitchedOptions) sheet.setFlag(attribute(f, k), kNormal);
    protectByStrategy(sheet);
    return;
  }
  // With the farm off, all eight fields of each row are closed, but their values stay on the sheet
  // and are still stored by a save.
  for (const copybook::Item& f : strategyFields) sheet.setFlag(f, kProtected);
  for (int k = 0; k < kFarmMembers; ++k)
    for (const copybook::Item& f : kRowOptions) sheet.setFlag(attribute(f, k), kProtected);
}

void protectByStrategy(CompiledPanel& sheet) {
  const bool balance = balancing(sheet);
  for (int k = 0; k < kFarmMembers; ++k) {
    // The seats are lost, not hidden: switching to balancing and back leaves "0000" in every row,
    // and the user has to enter them again.
    if (balance) sheet.put(row(PSRCONF::FARM_SEATS, k), "0000");
    sheet.setFlag(attribute(PSRCONF::FARM_SEATS_O, k), balance ? kProtected : kNormal);
    sheet.setFlag(attribute(PSRCONF::FARM_LAN_IP_O, k), balance ? kNormal : kProtected);
    sheet.setFlag(attribute(PSRCONF::FARM_LAN_PORT_O, k), balance ? kNormal : kProtected);
  }
}

// The result tells of duplicates only; a row that was merely reset does not make it false. As each
// duplicate is disabled here, a second call on the unchanged sheet returns true.
bool validateFarm(CompiledPanel& sheet) {
  bool valid = true;
  for (int k = 0; k < kFarmMembers; ++k) {
    // A later row takes part in this comparison before its own check below, as the rows are
    // checked in their order.
    if (unusable(sheet, k)) resetRow(sheet, k);
    if (disabled(sheet, k)) continue;
    // Only later rows are compared, so the first of several equal rows stays enabled. If rows 2, 5
    // and 7 share a server number, the pass for row 2 disables 5 and 7, and their own passes are
    // then skipped.
    for (int m = k + 1; m < kFarmMembers; ++m) {
      if (disabled(sheet, m) || !sameMember(sheet, k, m)) continue;
      valid = false;
      sheet.setFlag(row(PSRCONF::FARM_DISABLED, m), '1');
      // The mark goes on the public address even when it was the server number that matched.
      sheet.setFlag(attribute(PSRCONF::FARM_PUBLIC_IP_P, m), kInError);
    }
  }
  return valid;
}

void storeFarmPage(CompiledPanel& sheet, files::ServerConfigRecord& r1, files::ServerConfigFarmRecord& r2,
                   files::ServerConfigLanRecord& r3) {
  for (int k = 0; k < kFarmMembers; ++k) {
    files::FarmMember& m = r2.FARM_MEMBER[k];
    files::FarmLanEntry& lan = r3.FARM_LAN[k];
    copyInto(m.FARM_PUBLIC_IP, sheet.bytes(row(PSRCONF::FARM_PUBLIC_IP, k)));
    copyInto(m.FARM_PUBLIC_PORT, sheet.bytes(row(PSRCONF::FARM_PUBLIC_PORT, k)));
    copyInto(m.FARM_IDENTITY, sheet.bytes(row(PSRCONF::FARM_NUMBER, k)));
    copyInto(m.FARM_RESERVE, sheet.bytes(row(PSRCONF::FARM_SEATS, k)));
    m.FARM_DISABLED = sheet.flag(row(PSRCONF::FARM_DISABLED, k));
    m.FARM_LISTEN_PUBLIC = sheet.flag(row(PSRCONF::FARM_LISTEN_PUBLIC, k));
    copyInto(lan.FARM_LAN_IP, sheet.bytes(row(PSRCONF::FARM_LAN_IP, k)));
    copyInto(lan.FARM_LAN_PORT, sheet.bytes(row(PSRCONF::FARM_LAN_PORT, k)));
  }
  // Puts a plain '0' into the box when it holds anything but '1' or '2', so that the sheet and
  // record 1 agree after the save.
  if (!farmOn(sheet)) sheet.setFlag(PSRCONF::FARM_SWITCH, '0');
  r1.CFG_FARM_MODE = sheet.flag(PSRCONF::FARM_SWITCH);
  r1.CFG_FARM_REMEMBER = sheet.flag(PSRCONF::FARM_REMEMBER);
  // Writes 'B' or 'R' and nothing else, so after a save loadFarmPage no longer turns to the old
  // strategy in record 2.
  r1.CFG_FARM_STRATEGY = balancing(sheet) ? 'B' : 'R';
}

}  // namespace qv::config
