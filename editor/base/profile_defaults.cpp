// QVE-PROF-INIT: the defaults of a new application profile, with the style defaults of the control
// types and panel types as tables, and the QVCOMPILER rule for the source style.
#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "common/fixed_text.h"
#include "editor/base/application_profile.h"

namespace {

struct ControlDefault {
  int type;
  std::uint32_t style;
  std::uint32_t extendedStyle;
  std::int32_t height;
  std::int32_t width;
};

// Windows style bits by value; the comments name the constants each is made of.
// clang-format off
constexpr std::array<ControlDefault, 16> kControlDefaults = {{
    {1, 0x00010084, 0x00000200, 12, 0},     // EDIT: WS_TABSTOP ES_AUTOHSCROLL ES_MULTILINE; WS_EX_CLIENTEDGE
    {2, 0x00010D03, 0, 10, 0},              // CHECKBOX: WS_TABSTOP BS_VCENTER BS_LEFT BS_AUTOCHECKBOX
    {3, 0x50011044, 0, 0, 0},               // MULTILINE-EDIT: WS_CHILD WS_VISIBLE WS_TABSTOP ES_WANTRETURN
                                            //   ES_AUTOVSCROLL ES_MULTILINE
    {4, 0x00010D09, 0, 10, 0},              // RADIOBUTTON: WS_TABSTOP BS_VCENTER BS_LEFT BS_AUTORADIOBUTTON
    {5, 0x50200001, 0x00020000, 10, 0},     // LISTBOX: WS_CHILD WS_VISIBLE WS_VSCROLL LBS_NOTIFY;
                                            //   WS_EX_STATICEDGE
    {6, 0x50000042, 0x00000200, 10, 0},     // COMBOBOX: WS_CHILD WS_VISIBLE CBS_AUTOHSCROLL CBS_DROPDOWN
    {7, 0x50000000, 0, 0, 0},               // STATIC-TEXT: WS_CHILD WS_VISIBLE SS_LEFT
    {8, 0x00010F00, 0, 10, 0},              // PUSHBUTTON: WS_TABSTOP BS_VCENTER BS_CENTER BS_PUSHBUTTON
    {9, 0x00C0030E, 0, 10, 0},              // STATIC-IMAGE: WS_CAPTION SS_CENTERIMAGE SS_NOTIFY SS_BITMAP
    {16, 0x00010209, 0x00000200, 0, 0},     // LISTVIEW-CONTROL: WS_TABSTOP LVS_EDITLABELS
                                            //   LVS_SHOWSELALWAYS LVS_REPORT
    {17, 0x00010007, 0x00000200, 0, 0},     // TREEVIEW: WS_TABSTOP TVS_LINESATROOT TVS_HASLINES
                                            //   TVS_HASBUTTONS
    {18, 0x50000000, 0, 2, 10},             // HORIZONTAL-LINE: WS_CHILD WS_VISIBLE
    {19, 0x50000000, 0, 10, 2},             // VERTICAL-LINE: WS_CHILD WS_VISIBLE
    {20, 0x00010084, 0x00000200, 12, 0},    // VALIDATED-EDIT: as EDIT
    {22, 0x00018F00, 0, 10, 0},             // SELECTOR: WS_TABSTOP BS_FLAT BS_VCENTER BS_CENTER BS_PUSHBUTTON
    {23, 0x00800000, 0x00020000, 10, 100},  // PROGRESS-CONTROL: WS_BORDER; WS_EX_STATICEDGE
}};
// clang-format on

struct PanelDefault {
  std::uint32_t style;
  std::uint32_t extendedStyle;
  std::uint32_t behaviour;
  std::int32_t width;
  std::int32_t height;
  char mode;
};

// In panel-type order 1 to 7.
// clang-format off
constexpr std::array<PanelDefault, qv::kPanelTypeCount> kPanelDefaults = {{
    {0x10800000, 0x00000208, 0x020, 0, 0, 'A'},       // FULL-SCREEN: WS_VISIBLE WS_BORDER;
                                                      //   WS_EX_CLIENTEDGE WS_EX_TOPMOST
    {0x10C00000, 0x00000109, 0x2A0, 0, 0, 'A'},       // POPUP-WINDOW: WS_VISIBLE WS_CAPTION; WS_EX_WINDOWEDGE
                                                      //   WS_EX_TOPMOST WS_EX_DLGMODALFRAME
    {0x10CF0000, 0x00020140, 0x020, 0, 0, '\0'},      // MDI-SCREEN: WS_VISIBLE WS_OVERLAPPEDWINDOW;
                                                      //   WS_EX_STATICEDGE WS_EX_WINDOWEDGE WS_EX_MDICHILD
    {0x10000000, 0x00000008, 0x200, 0, 0, '\0'},      // EMBEDED-WINDOW: WS_VISIBLE; WS_EX_TOPMOST
    {0x02000600, 0, 0x020, 0, 0, 'A'},                // PROPERTY-SHEET: WS_CLIPCHILDREN 0x400 0x200
    {0x10CF0801, 0, 0x020, 640, 480, '\0'},           // MAIN: WS_VISIBLE WS_OVERLAPPEDWINDOW 0x800 0x1
    {0x10CF0801, 0x00000400, 0x020, 640, 480, '\0'},  // MAIN-MDI: as MAIN; WS_EX_CONTEXTHELP
}};
// clang-format on

// A compiler whose name begins "ACUC" wants long literals continued in the old hyphen style.
bool compilerWantsOldContinuation() {
  const char* compiler = std::getenv("QVCOMPILER");
  return compiler != nullptr && std::string_view(compiler).starts_with("ACUC");
}

void setControlDefaults(qv::ApplicationProfile& p) {
  std::memset(p.CONTROL_TYPE_DEFAULTS, 0, sizeof p.CONTROL_TYPE_DEFAULTS);
  for (const ControlDefault& d : kControlDefaults) {
    qv::ControlTypeDefaults& entry = p.CONTROL_TYPE_DEFAULTS[d.type - 1];
    entry.STYLE = d.style;
    entry.EXTENDED_STYLE = d.extendedStyle;
    entry.HEIGHT = d.height;
    entry.WIDTH = d.width;
  }
}

void setPanelDefaults(qv::ApplicationProfile& p) {
  for (int i = 0; i < qv::kPanelTypeCount; ++i) {
    const PanelDefault& d = kPanelDefaults[i];
    qv::PanelTypeDefaults& entry = p.PANEL_TYPE_DEFAULTS[i];
    entry.WINDOW_STYLE = d.style;
    entry.EXTENDED_STYLE = d.extendedStyle;
    entry.BEHAVIOUR_FLAGS = d.behaviour;
    entry.WIDTH = d.width;
    entry.HEIGHT = d.height;
    entry.MODE_CHARACTER = d.mode;
    qv::fillText(entry.TEXT, ' ');
    std::memset(entry.STATUS_BAR, 0, sizeof entry.STATUS_BAR);
  }
}

}  // namespace

extern "C" void QVE_PROF_INIT(qv::ApplicationProfile* profile) {
  qv::ApplicationProfile& p = *profile;
  std::memset(p.PANEL_SOURCE_DIRECTORY, 0, sizeof p.PANEL_SOURCE_DIRECTORY);
  std::memset(p.PANEL_BACKUP_DIRECTORY, 0, sizeof p.PANEL_BACKUP_DIRECTORY);
  std::memset(p.GENERATED_PROGRAMS_DIRECTORY, 0, sizeof p.GENERATED_PROGRAMS_DIRECTORY);
  std::memset(p.CONVERTER_DIRECTORY, 0, sizeof p.CONVERTER_DIRECTORY);
  qv::setText(p.COPYBOOK_EXTENSION, "COB");
  p.SOURCE_FORMAT = '1';
  p.HISTORIES = '1';
  p.OLD_CONTINUATION = compilerWantsOldContinuation() ? '1' : '0';

  setControlDefaults(p);

  p.DEFAULT_CLIENT_WIDTH = 300;
  p.DEFAULT_CLIENT_HEIGHT = 240;
  std::memset(p.DEFAULT_STATUS_BAR, 0, sizeof p.DEFAULT_STATUS_BAR);
  p.DEFAULT_STATUS_BAR[0] = {100, 8};  // errors or program messages

  setPanelDefaults(p);

  qv::fillText(std::span<char>(&p.LANGUAGE_NAMES[0][0], sizeof p.LANGUAGE_NAMES), ' ');
  qv::setText(p.LANGUAGE_NAMES[0], "DEFAULT");

  p.DEFAULT_PANEL_TYPE = 1;
  std::memset(p.RECENT_FILES, 0, sizeof p.RECENT_FILES);
  p.SUPPRESS_SPLASH = '0';
  p.SPARE_EDITOR_OPTION = '0';
  qv::fillText(p.ADDIN_AUTO_LAUNCH, '0');
  std::memset(p.ADDIN_PROGRAMS, 0, sizeof p.ADDIN_PROGRAMS);
  std::memset(p.DEFAULT_MENU_ITEMS, 0, sizeof p.DEFAULT_MENU_ITEMS);
}
