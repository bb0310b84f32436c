// The one list of described panels, in the order the forge makes them.
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

std::span<const PanelSource> panelSources() {
  static const PanelSource kSources[] = {
      {"QVEMAIN", "editor/shell", describeQVEMAIN},  {"ASPLASH", "editor/shell", describeASPLASH},
      {"PCLMAIN", "client", describePCLMAIN},        {"PCLCONN", "client", describePCLCONN},
      {"QVCCMAIN", "config", describeQVCCMAIN},      {"PSCCDIR", "config", describePSCCDIR},
      {"ORDMAIN", "samples/cobol", describeORDMAIN}, {"ORDLIST", "samples/cobol", describeORDLIST},
      {"ORDFORM", "samples/cobol", describeORDFORM},
  };
  return kSources;
}

}  // namespace qv::forge
