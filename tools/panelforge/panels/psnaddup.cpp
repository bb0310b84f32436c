// PSNADDUP, the configuration tool's dialog of one registered address or subnet: the address, the
// user it is bound to (picked with Browse users...) and that user's names, only shown; Delete has a
// switch.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePSNADDUP() {
  using style::kReadOnly;
  PanelForge f(PanelType::kPopup, "PSNADDUP", "Registered IP Address/Subnet Add/Update");
  f.groupBox({6, 4, 328, 62}, "IP/Subnet");
  f.staticText({14, 18, 70, 8}, "IP/Subnet");
  f.edit(1, {88, 16, 68, 12}, "ADDR-IP", 15);
  f.staticText({14, 32, 70, 8}, "Registered user");
  f.edit(2, {88, 30, 88, 12}, "ADDR-USER-ID", 20);
  f.pushButton({182, 29, 64, 14}, "Browse users...", 6, "BROWSE-USERS");
  f.edit(3, {88, 46, 68, 12}, "ADDR-FIRST-NAME", 15, "SPACE", kReadOnly);
  f.edit(4, {160, 46, 128, 12}, "ADDR-LAST-NAME", 30, "SPACE", kReadOnly);
  f.staticText({6, 72, 328, 66},
               "IPs or Subnets registered here can be used to restrict which computers or networks can connect to "
               "this server.  A single machine is given in dotted-quad notation (192.168.1.20); a subnet as a "
               "partial quad, with or without trailing asterisks, such as \"192.168\" or \"10.10.0.*\".  "
               "Individual machines can be further restricted to a specific user.  You must select BOTH "
               "\"Require registered IP\" and \"Require registered users\" on the Server page.");
  f.pushButton({6, 144, 60, 14}, "OK", 2, "OK", true);
  f.pushButton({72, 144, 60, 14}, "Cancel", 1, "CANCEL");
  f.pushButton({274, 144, 60, 14}, "Delete", 3, "DELETE", false, true);
  f.size(340, 164);
  return f;
}

}  // namespace qv::forge
