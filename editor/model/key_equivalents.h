// QVE-KEQV: the key equivalents of a panel. Key numbers and names are converted both ways, a key
// is checked against the accelerators and mnemonics already on the current panel, and the
// "Select keyboard accelerator" dialog lets the user choose among the keys still free.
#pragma once

#include <cstdint>
#include <string>

#include "common/record_layout.h"
#include "editor/model/key_table.h"
#include "editor/model/panel_model.h"

namespace qv::model {

constexpr int kKeyNameWidth = 17;
constexpr int kAcceleratorLineCount = 180;
constexpr int kAcceleratorLineWidth = 23;
constexpr int kKeyMessageWidth = 150;

#pragma pack(push, 1)
// One line of the accelerator list: a key name and its note, 23 zero bytes when the key is taken.
struct AcceleratorLine {
  char SELECTED;  // 'S' selected
  char TEXT[kAcceleratorLineWidth];
};

// The data of the "Select keyboard accelerator" panel PQVEKEYS.
struct KeySelectionPanel {
  AcceleratorLine LINES[kAcceleratorLineCount];  // line 1 "NoKbd Equivalence", then the keys
  char SHOW_ALT_KEYS;                            // the "Show Alt-key Combos" check box: '1' set, '0' clear
  char MESSAGE[kKeyMessageWidth];
};
#pragma pack(pop)
QV_RECORD_SIZE(AcceleratorLine, 24);
QV_RECORD_SIZE(KeySelectionPanel, 4471);

// Events of the dialog.
constexpr std::int16_t kShowAltKeysChanged = 1003;
constexpr std::int16_t kKeyDialogOk = 7001;
constexpr std::int16_t kKeyDialogCancel = 7002;

void QVE_KEQV_POINT(PanelFileBlock& file, PanelHeaderRecord& header, StringPointerTable& cells,
                    StringTextPool& pool, ControlTable& controls, ControlDefinitionArea& definitions,
                    ControlHeap& heap, PropertySheetPageTable& pages, MenuTable& menus);

// The key's name, or "No KBD Equiv" when the number is not in the table.
void QVE_KEQV_NAME(std::int16_t number, char (&name)[kKeyNameWidth]);
// The number of the key named so, whatever the case; 0 when no key has that name.
void QVE_KEQV_ACCEL(const char (&name)[kKeyNameWidth], std::int16_t& number);
// kDone when the key is free for the menu element or control being edited (0 for none),
// kNotAvailable when it is taken on the panel, kOutOfRange when the number is not in the table.
std::int16_t QVE_KEQV_CHECK(std::int16_t number, std::int16_t menuElement, std::int16_t control,
                            const char (&name)[kKeyNameWidth]);
// The dialog: on "OK" number and name take the user's choice (0 and "No KBD Equiv" for no key);
// on "Cancel" or when the window is closed both stay.
void QVE_KEQV_FETCH(std::int16_t& number, std::int16_t menuElement, std::int16_t control,
                    char (&name)[kKeyNameWidth]);

// A key's line in the accelerator list: its name in 17 characters, then "-Avoid" for a key that
// takes some Windows function away, "NoGood" for a critical one, else six spaces.
std::string acceleratorLineText(const KeyEquivalent& key);

// The accelerator list of the current panel, with the Alt combinations or without, the key to
// preselect marked; lineKeys receives the table index of each line's key (-1 for none).
void buildAcceleratorList(KeySelectionPanel& panel, int (&lineKeys)[kAcceleratorLineCount], bool withAlt,
                          int preselect, int menuElement, int control);

}  // namespace qv::model
