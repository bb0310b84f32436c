// The pieces of the panel window procedure QV_20P: its trace, the message a handler works on,
// default processing by window kind, and the handlers that live in files of their own.
#pragma once

#include <windows.h>

#include <cstdint>

#include "runtime/panel/panel_hooks.h"
#include "runtime/records/panel_definition.h"

namespace qv {

ProgramTrace& panelTrace();

// One message as a handler of QV_20P sees it.
struct PanelMessage {
  WindowContext& c;
  UINT message;
  WPARAM wparam;
  LPARAM lparam;

  ProgramTrace& trace() const { return panelTrace(); }
  const DebugBlock& block() const { return panelTrace().block(); }
  WindowCell& cell() const { return *c.cell; }
  RuntimeGlobalData& globals() const { return *c.globals; }
  const PanelDefinitionHeader& header() const {
    return *reinterpret_cast<const PanelDefinitionHeader*>(c.image);
  }
  std::int32_t window() const { return c.item(); }
};

// Dialogs and sheet pages answer through the dialog manager.
inline bool isDialogKind(char kind) {
  return kind == WindowKind::kModelessDialog || kind == WindowKind::kSheetPage;
}

// The answer "handled" in the form of the window's kind: 0 for windows, TRUE for dialogs.
MessageAnswer handledByKind(const WindowContext& c);
inline MessageAnswer toDefault(LRESULT result = 0) {
  return {result, true};
}

// Default processing of the window's kind: DefDlgProc for a panel window, DefMDIChildProc for an
// MDI child, nothing for a dialog (the dialog manager gets the handler's result).
LRESULT defaultProcessing(const PanelMessage& m, LRESULT handlerResult);

// SendMessage through the panel window's own DEBUG-BLOCK.
std::int32_t sendTo(std::int32_t window, std::int32_t message, std::int32_t wparam, std::int32_t lparam);

// Puts the window's menu on the window itself (a popup's own menu) or on the main window.
void attachMenu(const PanelMessage& m);

// Handlers, by file.
MessageAnswer onNcCreate(const PanelMessage& m);
MessageAnswer onCreate(const PanelMessage& m);
MessageAnswer onInitDialog(const PanelMessage& m);

MessageAnswer onActivateApp(const PanelMessage& m);
MessageAnswer onNcActivate(const PanelMessage& m);
MessageAnswer onActivate(const PanelMessage& m);
MessageAnswer onMdiActivate(const PanelMessage& m);
MessageAnswer onChildActivate(const PanelMessage& m);
MessageAnswer onForcePost(const PanelMessage& m);

MessageAnswer onCommand(const PanelMessage& m);
MessageAnswer onNotify(const PanelMessage& m);
MessageAnswer onSysCommand(const PanelMessage& m);
MessageAnswer onKeyDown(const PanelMessage& m);
MessageAnswer onSysKeyDown(const PanelMessage& m);

MessageAnswer onGetMinMaxInfo(const PanelMessage& m);
MessageAnswer onMove(const PanelMessage& m);
MessageAnswer onPanelUpdate(const PanelMessage& m);
MessageAnswer onMenuUpdate(const PanelMessage& m);

MessageAnswer onDestroy(const PanelMessage& m);
MessageAnswer onNcDestroy(const PanelMessage& m);

}  // namespace qv
