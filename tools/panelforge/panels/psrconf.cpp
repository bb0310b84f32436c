// PSRCONF, the configuration tool's settings sheet: the Server page (description, network, run
// mode, security), the lists of registered applications, users and addresses with their Add
// buttons, and the farm page with its ten members. The lists lie at panel-4 +375, +384 and +403,
// the import's check box at +393, the farm from +412; three spare fields keep those places.
#include <string>

#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {
namespace {

using style::kDigitsOnly;

// The sheet's pages are made in the runtime's font, whose units are smaller than the page's
// own: the size leaves room for the 374 x 278 units the pages' controls take.
constexpr std::int32_t kWidth = 444, kHeight = 332;
// Fields are 12 units high, so a step of 14 leaves a gap of 2 between rows.
constexpr std::int32_t kRow = 14;  // one line of a label and its field

// A label at the left of a group's row and its field beside it.
struct GroupRows {
  // The top is that of the first row's field, not of the group box, and rows count from 0.
  std::int32_t left, top, labelWidth;
  // A width of 0 stands for the group's own labelWidth. The label starts 2 units below the row's
  // top, which centres its 8 units on the 12 of the field.
  Place label(int row, std::int32_t width = 0) const {
    return {left, top + row * kRow + 2, width ? width : labelWidth, 8};
  }
  // The field starts 4 units after the label column. With {14, 16, 80}, row 2 gives x = 14 + 80 +
  // 4 = 98 and y = 16 + 2 * 14 = 44.
  Place field(int row, std::int32_t width) const { return {left + labelWidth + 4, top + row * kRow, width, 12}; }
  // A check box carries its own caption, so it starts at the label's left edge; the extra unit
  // centres its 10 units in the row's 12.
  Place check(int row, std::int32_t width) const { return {left, top + row * kRow + 1, width, 10}; }
};

// Makes fields 1 to 22. The numbers run on through the whole sheet, not per page, so a field added
// here would shift the numbers the other pages use and the ones describePSRCONF places.
void serverPage(PanelForge& f) {
  f.onPage(f.page("Server"));
  f.groupBox({6, 4, 368, 58}, "Server description");
  const GroupRows d{14, 16, 80};
  f.staticText(d.label(0), "Title");
  f.edit(1, d.field(0, 208), "SRV-TITLE", 50);
  f.staticText(d.label(1), "Description");
  f.edit(2, d.field(1, 208), "SRV-DESCRIPTION", 50);
  f.staticText(d.label(2), "Contact information");
  f.edit(3, d.field(2, 268), "SRV-CONTACT", 120);

  f.groupBox({6, 66, 180, 100}, "Network settings");
  const GroupRows n{14, 78, 76};
  // Each row holds the label, the item name, the length in characters and the width in units. The
  // two numbers are text only because the table is one of strings; std::stoi turns them back and
  // throws if an entry does not start with a number.
  const char* network[][4] = {{"Listening IP", "SRV-LISTEN-IP", "75", "88"},
                              {"Administration IP", "SRV-ADMIN-IP", "15", "68"},
                              {"Listening port", "SRV-LISTEN-PORT", "4", "24"},
                              {"Administration port", "SRV-ADMIN-PORT", "4", "24"},
                              {"Client version", "SRV-CLIENT-VERSION", "5", "28"}};
  // Makes fields 4 to 8. From k = 2 on, the two ports and the client version take digits only; the
  // two addresses before them need their dots and get no extra style.
  for (int k = 0; k < 5; ++k) {
    f.staticText(n.label(k), network[k][0]);
    f.edit(4 + k, n.field(k, std::stoi(network[k][3])), network[k][1], std::stoi(network[k][2]), "SPACE",
           k >= 2 ? kDigitsOnly : 0);
  }
  f.fieldHelp(4, "0.0.0.0 = Listen on all subnets");
  f.fieldHelp(5, "Not used currently.");
  f.fieldHelp(6, "Requires Server shutdown/restart to take effect.");
  f.fieldHelp(7, "Not used currently");
  f.fieldHelp(8, "Minimum version of client.  Don't set LOWER than the default.");

  f.groupBox({6, 170, 368, 82}, "Run mode");
  const char* modes[][2] = {{"SRV-RUN-NORMALLY", "Run Normally"},
                            {"SRV-DENY-NEW", "Deny new clients"},
                            {"SRV-SHUTDOWN-LAST", "Shutdown after last client exits."},
                            {"SRV-TERMINATE-DENY", "Terminate Running Jobs and Deny new clients"},
                            {"SRV-TERMINATE-SHUTDOWN", "Terminate Running Jobs and Shutdown after last client exits."}};
  // Fields 9 to 13 are one radio group, so a single run mode is chosen. Their tops go from 182 to
  // 230, and the last ends at 240, inside the box that ends at 252.
  for (int k = 0; k < 5; ++k) f.radioButton(9 + k, {14, 182 + 12 * k, 240, 10}, modes[k][0], modes[k][1], 1);
  f.fieldHelp(10, "Allows jobs to continue, Prevents New Logins and New Jobs  Takes 1 minute to take effect.");
  f.fieldHelp(11, "Allows Running Jobs to continue, prevents new jobs, server terminates when last job exits.");
  f.fieldHelp(12, "Running jobs are ended at once; no new logins or jobs.");
  f.fieldHelp(13, "Running jobs are ended at once; the server then ends.");
  const int hints = f.pushButton({262, 176, 104, 46},
                                 "Click Here to show Hints for Command Line or BAT file control of the server "
                                 "using QVConfig.",
                                 9, "SWITCH-HINTS", false, false, style::kButtonLines);
  f.tooltip(hints, "QVConfig can be used to command your server.");
  f.multiLineEdit(14, {262, 224, 104, 24}, "SRV-PASSWORD-WARNING", 30, style::kReadOnly);
  f.fieldHelp(14, "Shown while no default password is set.");

  f.groupBox({192, 66, 182, 100}, "Security");
  const GroupRows s{200, 78, 110};
  f.checkBox(15, s.check(0, 166), "SRV-REGISTERED-USERS", "Require registered users");
  f.fieldHelp(15, "All users must be registered.  No public logins.");
  f.checkBox(16, s.check(1, 166), "SRV-ONE-PER-IP", "Allow only one connection per IP");
  f.fieldHelp(16, "Not useful if client is behind firewall.");
  f.staticText(s.label(2), "# Connections per client");
  // One digit is all that fits, so the highest limit that can be entered is 9; 0 means unlimited.
  f.edit(17, s.field(2, 14), "SRV-CONNECTIONS", 1, "SPACE", kDigitsOnly);
  f.fieldHelp(17, "0=Unlimited connections per client");
  f.checkBox(18, s.check(3, 166), "SRV-REGISTERED-IP", "Require registered IP");
  f.fieldHelp(18, "Only allow connections from IP addresses that are registered.");
  f.staticText(s.label(4, 70), "Default password");
  // Placed by hand, since the label of this row is cut to 70 units: 200 + 70 + 4 = 274, where
  // s.field would start at 314. The top is still that of row 4, 78 + 56 = 134, so a change to the
  // origin of s must be repeated here.
  f.edit(19, {274, 78 + 4 * kRow, 52, 12}, "SRV-DEFAULT-PASSWORD", 10, "SPACE", style::kPassword);
  f.fieldHelp(19, "Set this to keep unauthorized people out of your server.");
  f.staticText(s.label(5), "Idle time at menu (1=10min)");
  // The digit counts tens of minutes: 3 is 30 minutes, and 9, the most that fits, is 90.
  f.edit(20, s.field(5, 14), "SRV-IDLE-AT-MENU", 1, "SPACE", kDigitsOnly);
  f.fieldHelp(20, "Menu logins idle this many tens of minutes are closed.");

  f.staticText({6, 262, 200, 8}, "Press F1 for help, or use the ? at top of screen.");
  const int location = f.pushButton({230, 258, 144, 14}, "Location of configuration file...", 6, "LOCATION");
  f.tooltip(location, "Don't use this if managing a remote server.");
  // Two spare bytes keep the lists at their panel-4 places; the spares take no room on the page.
  f.hidden(f.edit(21, {0, 0, 0, 0}, "SRV-SPARE-1", 1));
  f.hidden(f.edit(22, {0, 0, 0, 0}, "SRV-SPARE-2", 1));
}

void applicationsPage(PanelForge& f) {
  f.onPage(f.page("Registered applications"));
  constexpr std::uint8_t kRight = 2;
  // A column gives its heading, characters and width, then optionally its type and alignment. The
  // event numbers are set by designated initializers, which C++ accepts only in the order the
  // members are declared; firstColumnEdited, which the user's own menu in PSUADDUP sets, is left
  // out here.
  f.listView(23, {6, 6, 368, 226}, "APP-LIST", 25, 4,
             {{"Item#", 4, 30, 'A', kRight},
              {"Application title", 40, 170},
              {"Run limit", 4, 40, 'A', kRight},
              {"Available", 3, 40}},
             {.getRows = 5001, .firstRows = 5007, .select = 5005});
  f.staticText({6, 238, 250, 8}, "Double-click an item # to update or delete the entry");
  const int add = f.pushButton({6, 250, 60, 14}, "Add...", 1, "ADD-APPLICATION");
  f.tooltip(add, "Click here to add a new application");
}

// Makes fields 24 to 26: the list, the overwrite switch of the import and a hidden spare. The
// import's explanation and its button share the page with the list, which is why this list is
// shorter than the one of applications.
void usersPage(PanelForge& f) {
  f.onPage(f.page("Registered users"));
  constexpr std::uint8_t kRight = 2;
  f.listView(24, {6, 6, 368, 146}, "USER-LIST", 50, 20,
             {{"Last name", 30, 90},
              {"First name", 15, 60},
              {"Last connected", 8, 60},
              {"Last IP", 15, 60},
              {"Menu", 4, 30},
              {"#Items", 2, 30, 'A', kRight}},
             {.getRows = 5014, .firstRows = 5020, .select = 5018});
  f.staticText({6, 156, 300, 8}, "Double-click a user above to change settings or delete the entry.");
  // The button events are numbered across the whole sheet: the Add buttons use 1, 2 and 5, the
  // location button 6, the import 8 and the hints 9. A new button on any page needs a number not
  // yet taken.
  const int add = f.pushButton({6, 168, 60, 14}, "Add ...", 2, "ADD-USER");
  f.tooltip(add, "Add a new user");
  const int multiple = f.pushButton({72, 168, 70, 14}, "Add Multiple...", 8, "ADD-MULTIPLE");
  f.tooltip(multiple, "Import records from a CSV file.");
  f.checkBox(25, {150, 170, 160, 10}, "USER-OVERWRITE", "Overwrite Duplicate User Records");
  f.staticText({6, 188, 368, 48},
               "Add Multiple will read records from a CSV file and add them to registered users.  You will "
               "first define a common menu used for all of the new users.   Each CSV file record must contain "
               "the following fields, separated by commas:");
  const char* lines[] = {"   User ID (20 bytes upper case)", "   Last name (30 bytes)", "   First name (15 bytes)",
                         "   Password (10 bytes)"};
  for (int k = 0; k < 4; ++k) f.staticText({6, 220 + 9 * k, 200, 8}, lines[k]);
  // A spare place keeps the address list at its panel-4 place.
  f.hidden(f.edit(26, {0, 0, 0, 0}, "USER-SPARE", 9));
}

void addressesPage(PanelForge& f) {
  f.onPage(f.page("Registered IPs"));
  // These event numbers do not keep the spacing of the other two lists: there firstRows is getRows
  // + 6, here it is getRows - 3. Look them up rather than working them out from another list.
  f.listView(27, {6, 6, 368, 170}, "ADDRESS-LIST", 50, 15, {{"IP/Subnet address", 15, 90}, {"Authorized user", 30, 150}},
             {.getRows = 5036, .firstRows = 5033, .select = 5035});
  f.staticText({6, 180, 300, 8}, "Double-click a subnet number to update or delete the entry");
  f.staticText({6, 194, 368, 34},
               "Subnets are encoded in the form 192.168.128.* to designate a so-called \"class c\" subnet of 255 "
               "hosts.  You must specify the complete IP if you wish to restrict access to a specific IP "
               "address.  Only complete IPs may be restricted to specific users.");
  const int add = f.pushButton({6, 234, 60, 14}, "Add ...", 5, "ADD-ADDRESS");
  f.tooltip(add, "Add a new Subnet number");
}

// Makes fields 28 to 31 for the farm as a whole, then 32 to 111 for the members, ten rows of
// eight.
void farmPage(PanelForge& f) {
  f.onPage(f.page("Server Farm"));
  f.hot(f.checkBox(28, {6, 6, 70, 10}, "FARM-SWITCH", "SERVER FARM:", style::kAutoThreeState));
  f.fieldHelp(28, "Off / On / Or Grey-Check = Shared Config files");
  f.staticText({80, 4, 294, 26},
               "Check this box if you have more than one server and you want the server to re-direct clients to "
               "other servers when the primary server is full.  Grey Checked = Farm servers all use ONE Config "
               "file.  Not Recommended for large farms.");
  f.checkBox(29, {6, 32, 300, 10}, "FARM-REMEMBER",
             "Allow Clients to remember all farm members for subsequent connections");
  f.fieldHelp(29, "Allows connect to farm if Lead Server goes offline");
  f.staticText({6, 50, 136, 8}, "Farm Work Load Allocation Strategy:");
  // The strategy is radio group 2, apart from group 1 of the run modes on the Server page.
  f.hot(f.radioButton(30, {146, 46, 110, 18}, "FARM-FILL-TO-RESERVE", "Fill To Reserve before referring to next server",
                      2, style::kButtonLines));
  f.fieldHelp(30, "Reserve this Percentage of seats for over flow from other servers");
  f.hot(f.radioButton(31, {262, 46, 110, 18}, "FARM-BALANCE", "Balance load between all farm servers", 2,
                      style::kButtonLines));
  f.fieldHelp(31, "Every member takes its share of the clients.");
  // The column captions over the ten rows.
  f.staticText({6, 62, 96, 16}, "Clients Access Servers via these IP/ports");
  f.staticText({106, 62, 100, 16}, "Servers talk to each other via these IP/Ports");
  struct Column {
    std::int32_t x, width;
    const char* caption;
  };
  // The captions and the rows below both take their places from this table, so a column is moved
  // by changing it here alone. The check boxes of the last column bring their own text, "Disable".
  const Column columns[] = {{6, 68, "Server Public IP"}, {78, 24, "Public  Port #"}, {106, 68, "Server LAN IP"},
                            {178, 24, "LAN Port #"},      {206, 28, "Listen on public port"},
                            {238, 28, "Server number"},   {270, 24, "Seats to Reserve"},
                            {298, 40, ""}};
  for (const Column& c : columns)
    if (*c.caption) f.staticText({c.x, 80, c.width + 2, 24}, c.caption);
  // The 10 and the 8 are the rows and the fields of each row; they must agree with the loop and
  // with the step of 8 in first.
  f.beginArray("FARM", 10, 1, 8);
  for (int k = 0; k < 10; ++k) {
    // Later rows are named by their place counted from 1, padded to two digits: k = 1 gives
    // "-02-01" and k = 9 gives "-10-01".
    const std::string suffix = k == 0 ? "" : "-" + std::string(k < 9 ? "0" : "") + std::to_string(k + 1) + "-01";
    const std::int32_t y = 106 + 14 * k;
    // Row 0 has fields 32 to 39, row 1 has 40 to 47 and row 9 has 104 to 111.
    const int first = 32 + 8 * k;
    f.edit(first, {columns[0].x, y, columns[0].width, 12}, "FARM-PUBLIC-IP" + suffix, 15);
    f.edit(first + 1, {columns[1].x, y, columns[1].width, 12}, "FARM-PUBLIC-PORT" + suffix, 4, "SPACE", kDigitsOnly);
    f.edit(first + 2, {columns[2].x, y, columns[2].width, 12}, "FARM-LAN-IP" + suffix, 15);
    f.edit(first + 3, {columns[3].x, y, columns[3].width, 12}, "FARM-LAN-PORT" + suffix, 4, "SPACE", kDigitsOnly);
    f.checkBox(first + 4, {columns[4].x + 2, y + 1, columns[4].width, 10}, "FARM-LISTEN-PUBLIC" + suffix, "Yes ");
    f.edit(first + 5, {columns[5].x, y, columns[5].width, 12}, "FARM-NUMBER" + suffix, 5, "SPACE", kDigitsOnly);
    f.edit(first + 6, {columns[6].x, y, columns[6].width, 12}, "FARM-SEATS" + suffix, 4, "SPACE", kDigitsOnly);
    f.checkBox(first + 7, {columns[7].x, y + 1, columns[7].width, 10}, "FARM-DISABLED" + suffix, "Disable");
    {
      const char* help[] = {"IP as seen from client. (Firewall external IP).",
                            "Port As seen from client.",
                            "IP as seen from Other Farm Members (Internal IP)",
                            "Port As seen from farm members",
                            "Recommended. Makes firewall configuration easier",
                            "The member's own server number: unique among the enabled members.",
                            "Reserve this Percentage of seats for over flow from other servers",
                            "Temporarily remove from Farm when checked."};
      // The texts are matched to the fields by position, so help must stay in the order in which
      // the row's eight fields are numbered.
      for (int c = 0; c < 8; ++c) f.fieldHelp(first + c, help[c]);
    }
  }
  f.endArray();
  f.staticText({6, 248, 368, 24},
               "NOTE All Servers must use  identical copies of the configuration files, or the same file via a "
               "network share. If using multiple configuration files, Configure the primary server and copy these "
               "files to each farm server.");
}

}  // namespace

// The pages are made in the order of these calls, and the field numbers follow it: 1 to 22, 23, 24
// to 26, 27, and 28 to 111.
PanelForge describePSRCONF() {
  PanelForge f(PanelType::kPropertySheet, "PSRCONF", "Server Configuration");
  serverPage(f);
  applicationsPage(f);
  usersPage(f);
  addressesPage(f);
  farmPage(f);
  // Pairs of a field number and its panel-4 offset. From the check box at 393 to the address list
  // at 403 there are ten places, nine of which match the length of the spare field 26; changing
  // that length would upset the spacing.
  const int places[][2] = {{23, 375}, {24, 384}, {25, 393}, {27, 403}, {28, 412}};
  for (const auto& [field, offset] : places) f.panel4At(field, offset);
  f.size(kWidth, kHeight);
  return f;
}

}  // namespace qv::forge
