// PSMADDUP, the configuration tool's dialog of one registered application: its item number, name,
// program, folder and command tail; when it is on offer and how it looks when it is not; its
// launch limit, idle time and what happens to its job on a network error. Delete has a switch.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

// Builds the panel box by box, then adds the field help, the buttons and the fixed panel-4 places.
// The first argument of each field call is the field's number, and the later fieldHelp and
// panel4At calls find the field by it, so a renumbered field must be changed there too. The
// numbers do not follow the order of creation: 9 and 11 are made before 7.
PanelForge describePSMADDUP() {
  using style::kDigitsOnly;
  PanelForge f(PanelType::kPopup, "PSMADDUP", "Registered Application Add/Update");
  f.groupBox({6, 4, 368, 86}, "Application");
  const char* labels[] = {"Item number", "Application name", "Executable", "Working directory", "Command tail"};
  // The label tops run 18, 32, 46, 60, 74, two units below the tops of the edits beside them (16
  // to 72, also in steps of 14), so labels and edits must be moved together.
  for (int k = 0; k < 5; ++k) f.staticText({14, 18 + 14 * k, 70, 8}, labels[k]);
  f.edit(1, {88, 16, 24, 12}, "APP-ITEM-NUMBER", 4, "SPACE", kDigitsOnly);
  f.edit(2, {88, 30, 168, 12}, "APP-TITLE", 40);
  f.edit(3, {88, 44, 220, 12}, "APP-PROGRAM", 160);
  // The result is kept because tooltip takes the control that pushButton returns; the button has
  // no field number to name it by.
  const int browse = f.pushButton({314, 43, 52, 14}, "Browse...", 4, "BROWSE");
  f.tooltip(browse, "DO NOT CLICK if configuring server remotely via client.");
  f.edit(4, {88, 58, 220, 12}, "APP-FOLDER", 160);
  f.edit(5, {88, 72, 168, 12}, "APP-TAIL", 40);
  f.staticText({262, 74, 100, 8}, "(May be set for each user)");

  f.groupBox({6, 94, 368, 62}, "Availability");
  // The last argument is the radio group: 6, 9 and 11 share group 1, while 8 and 10 form group 2,
  // so how the entry looks is chosen apart from when it is on offer.
  f.radioButton(6, {14, 106, 110, 10}, "APP-ON-DEFAULT-MENU", "Always on default menu", 1);
  f.radioButton(9, {14, 122, 110, 10}, "APP-REGISTERED-ONLY", "Registered users only", 1);
  f.radioButton(11, {14, 138, 150, 10}, "APP-TURNED-OFF", "Not currently available (turned off)", 1);
  f.staticText({128, 107, 70, 8}, "Launch Count Limit");
  f.edit(7, {200, 105, 20, 12}, "APP-LAUNCH-LIMIT", 3, "SPACE", kDigitsOnly);
  f.groupBox({236, 100, 130, 50}, "When not available");
  f.radioButton(8, {244, 114, 110, 10}, "APP-GREYED", "Grayed out", 2);
  f.radioButton(10, {244, 130, 110, 10}, "APP-HIDDEN", "Hide", 2);

  f.groupBox({6, 160, 368, 74}, "Execution Controls");
  f.staticText({14, 174, 120, 8}, "Maximum Idle time (0=no timeout)");
  f.edit(12, {138, 172, 24, 12}, "APP-IDLE-MINUTES", 4, "SPACE", kDigitsOnly);
  f.staticText({166, 174, 40, 8}, "Minutes");
  f.staticText({14, 188, 120, 8}, "Job Termination Options");
  const char* ends[][3] = {
      {"APP-NORMAL-END", "Normal Job Termination (Recommended)",
       "Your Job is sent a Mandatory Stop - you close files and exit gracefully."},
      {"APP-ENDS-ITSELF", "Job Terminates if network error",
       "QV32.DLL issues ExitProcess (stop run) with no file closing. May be messy."},
      {"APP-KILLED", "Job Killed by server if network error",
       "Server Kills your job instantly. Not graceful, not pretty, not recommended!"}};
  // Fields 13, 14 and 15 get the tops 198, 210 and 222; the last ends at 232, just inside the box,
  // whose bottom is 234. The third column of the table is used further down, as the help of the
  // same fields.
  for (int k = 0; k < 3; ++k) f.radioButton(13 + k, {22, 198 + 12 * k, 200, 10}, ends[k][0], ends[k][1], 3);
  // The field help goes in once every field is made: the help cells follow the count of fields.
  f.fieldHelp(1, "Each Menu Item has a unique number to Identify it.");
  f.fieldHelp(3,
              "If executable is not on THIS machine, \\\\machine\\directory\\... form or browse network "
              "neighborhood.  Do not use drive letter.");
  f.fieldHelp(4, "The Directory this program should be started in.");
  f.fieldHelp(5, "Command line arguments this program needs");
  f.fieldHelp(9, "Available to assign to specific users - NOT on the default menu");
  f.fieldHelp(11, "Make this application Temporarily Unavailable");
  f.fieldHelp(7, "999=Unlimited runs. Each REGISTERED user gets this many launch, then shuts off.");
  f.fieldHelp(8, "When NOT Currently Available - Still appears on menu Grayed Out.   (Recommended).");
  f.fieldHelp(10, "When Unavailable does not appear on menu at all.");
  f.fieldHelp(12, "Jobs will be asked (nicely) to terminate if idle for this many minutes");
  for (int k = 0; k < 3; ++k) f.fieldHelp(13 + k, ends[k][2]);
  f.pushButton({6, 242, 60, 14}, "OK", 2, "OK", true);
  f.pushButton({72, 242, 60, 14}, "Cancel", 1, "CANCEL");
  f.pushButton({314, 242, 60, 14}, "Delete", 3, "DELETE", false, true);
  // Pairs of a field number and its panel-4 offset: field 6 goes to 404, field 15 to 418.
  const int places[][2] = {{6, 404}, {7, 405}, {12, 412}, {13, 416}, {15, 418}};
  for (const auto& [field, offset] : places) f.panel4At(field, offset);
  f.size(380, 262);
  return f;
}

}  // namespace qv::forge
