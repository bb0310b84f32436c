// QVE-KEQV-FETCH: the "Select keyboard accelerator" dialog. The list offers the keys still free
// on the panel, with or without the Alt combinations; a flagged key's note shows when chosen.
#include <cstring>

#include "common/fixed_text.h"
#include "editor/model/dialog_call.h"
#include "editor/model/key_equivalents.h"
#include "editor/model/key_program.h"
#include "editor/model/key_table.h"

namespace qv::model {
namespace {

// Runs a modal loop around one panel record. The list is built for the key being edited; a check
// box change rebuilds it, an ending event leaves the loop, and other events look up the selected
// line and set its note. The caller's number and name change only after OK, while the check box
// state is kept for the next dialog either way. The list must be built before the panel is shown,
// because building also fills the line-to-key map that the lookup reads.
constexpr std::string_view kKeysPanel = "PQVEKEYS";
constexpr std::string_view kSomeLostNote =
    "Note: Some Windows interface functionality will be unavailable if you select this key.";
constexpr std::string_view kCriticalLostNote =
    "Warning: Critical Windows keyboard functions will be unavailable if you select this key.";

struct KeyDialog {
  KeySelectionPanel panel;
  int lineKeys[kAcceleratorLineCount];
  int current;  // the key the dialog was opened with
  int element;
  int control;

  void build() {
    buildAcceleratorList(panel, lineKeys, panel.SHOW_ALT_KEYS == '1', current, element, control);
  }
  bool noKeySelected() const { return panel.LINES[0].SELECTED == 'S'; }
  // The table index of the first selected key line that offers a key; -1 when there is none.
  int selectedKey() const {
    for (int line = 1; line < kAcceleratorLineCount; ++line)
      if (panel.LINES[line].SELECTED == 'S' && panel.LINES[line].TEXT[0] != '\0' && lineKeys[line] >= 0)
        return lineKeys[line];
    return -1;
  }
};

bool endsDialog(std::int16_t event) {
  return event == kKeyDialogOk || event == kKeyDialogCancel || event == kWindowClosed ||
         event == kCloseAndStop || event == 0;
}

}  // namespace

void QVE_KEQV_FETCH(std::int16_t& number, std::int16_t menuElement, std::int16_t control,
                    char (&name)[kKeyNameWidth]) {
  KeyDialog d;
  std::memset(&d.panel, 0, sizeof d.panel);
  d.current = number;
  d.element = menuElement;
  d.control = control;
  const int index = keyIndexOf(number);
  if (index >= 0) keyDialogState().showAltKeys = isAltKey(index) ? '1' : '0';
  d.panel.SHOW_ALT_KEYS = keyDialogState().showAltKeys;
  fillText(d.panel.MESSAGE, ' ');
  d.build();

  // Fallback for OK when no offered key is marked. With number 109 and the Alt combinations
  // switched off, ALT+A has no line, so OK still returns 109. A number outside the table starts as
  // 0.
  int pending = index >= 0 ? keyTable()[index].number : 0;
  std::int16_t event = 0;
  for (;;) {
    event = callDialog(kKeysPanel, &d.panel, kShowAndWait);
    fillText(d.panel.MESSAGE, ' ');
    if (event == kShowAltKeysChanged) {
      // This marks the opening key again, not a later choice.
      d.build();
      continue;
    }
    if (endsDialog(event)) break;
    const int chosen = d.selectedKey();
    pending = chosen >= 0 ? keyTable()[chosen].number : 0;
    const char flag = chosen >= 0 ? keyTable()[chosen].flag : ' ';
    if (flag == 'S') setText(d.panel.MESSAGE, kSomeLostNote);
    if (flag == 'R') setText(d.panel.MESSAGE, kCriticalLostNote);
  }
  keyDialogState().showAltKeys = d.panel.SHOW_ALT_KEYS;
  if (event == kKeyDialogOk) {
    const int chosen = d.selectedKey();
    number = static_cast<std::int16_t>(d.noKeySelected() ? 0
                                       : chosen >= 0     ? keyTable()[chosen].number
                                                         : pending);
    QVE_KEQV_NAME(number, name);
  }
  callDialog(kKeysPanel, &d.panel, kCloseWindow);
}

}  // namespace qv::model
