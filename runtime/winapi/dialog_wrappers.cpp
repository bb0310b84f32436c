// Wrappers of dialogs: modeless and modal dialogs from a template in the caller's storage, check
// boxes and radio buttons, controls and their identifiers and texts, base units and directory lists.
#include <cstring>

#include "runtime/entries.h"
#include "runtime/winapi/ui_steps.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

using qv::winapi::addressParameter;
using qv::winapi::procedureIn;

namespace {

// Offsets in the extended dialog template (DLGTEMPLATEEX) that the lines show.
constexpr std::size_t kStyleAt = 12;
constexpr std::size_t kXAt = 18;
constexpr std::size_t kYAt = 20;
constexpr std::size_t kAfterMenuAt = 28;  // the window class when the menu is a single zero word

template <class Number>
Number numberAt(const unsigned char* record, std::size_t offset) {
  Number n;
  std::memcpy(&n, record + offset, sizeof n);
  return n;
}

// The line before a dialog is made: the parent, the template's style and position and, for the
// modal dialog, the template's bytes after the menu word up to their first zero.
void templateLine(Frame& f, std::string_view label, const void* dialogTemplate, const std::int32_t* parent,
                  bool withClass) {
  const auto* t = static_cast<const unsigned char*>(dialogTemplate);
  if (t && withClass) f.value(1, TraceValue::textItem(reinterpret_cast<const char*>(t + kAfterMenuAt)));
  f.value(2, TraceValue::hex(*parent));
  if (t) {
    f.value(3, TraceValue::hex(numberAt<std::int32_t>(t, kStyleAt)));
    f.value(4, TraceValue::number(numberAt<std::int16_t>(t, kXAt)));
    f.value(5, TraceValue::number(numberAt<std::int16_t>(t, kYAt)));
  }
  f.label(label);
  f.write();
}

// The dialog procedure receives the address of the caller's initialisation item as the lParam of
// WM_INITDIALOG. 0 and -1 both take the failure path.
template <class Create>
void dialogFromTemplate(Frame& f, Create create, std::string_view success, std::string_view failure,
                        std::int32_t* result) {
  *result = f.callOut(create);
  f.complete(*result != 0 && *result != -1, success, failure, [&] { f.value(1, TraceValue::hex(*result)); });
}

}  // namespace

extern "C" void QX_CREATEDIALOGINDIRECTPARAM(const DebugBlock* caller, const std::int32_t* instance,
                                             const void* dialogTemplate, const std::int32_t* parent,
                                             const std::int32_t* dialogProcedure, std::int32_t* initParam,
                                             std::int32_t* result) {
  Frame f(caller, Entry::QX_CREATEDIALOGINDIRECTPARAM);
  f.preCall("CreateDialogIndirectParam");
  if (f.tracing()) templateLine(f, "CreateDlgIndirectParam (hP/St/x/y)", dialogTemplate, parent, false);
  dialogFromTemplate(
      f,
      [&] {
        return resultItem(CreateDialogIndirectParamA(
            qv::winapi::handleOf<HINSTANCE>(*instance), static_cast<LPCDLGTEMPLATEA>(dialogTemplate),
            qv::winapi::handleOf<HWND>(*parent), procedureIn<DLGPROC>(dialogProcedure),
            addressParameter(initParam)));
      },
      "CreateDialogIndirectParam   (hWnd)", ">CreateDialogIndirectParam  (hWnd)", result);
}

// The result is the value the dialog was ended with; 0 and -1 are traced as failures.
extern "C" void QX_DIALOGBOXINDIRECTPARAM(const DebugBlock* caller, const std::int32_t* instance,
                                          const void* dialogTemplate, const std::int32_t* parent,
                                          const std::int32_t* dialogProcedure, std::int32_t* initParam,
                                          std::int32_t* result) {
  Frame f(caller, Entry::QX_DIALOGBOXINDIRECTPARAM);
  f.preCall("DialogBoxIndirectParam");
  if (f.tracing()) templateLine(f, "DialogBoxIndirectParam (hP/St/x/y)", dialogTemplate, parent, true);
  dialogFromTemplate(
      f,
      [&] {
        return static_cast<std::int32_t>(DialogBoxIndirectParamA(
            qv::winapi::handleOf<HINSTANCE>(*instance), static_cast<LPCDLGTEMPLATEA>(dialogTemplate),
            qv::winapi::handleOf<HWND>(*parent), procedureIn<DLGPROC>(dialogProcedure),
            addressParameter(initParam)));
      },
      "DialogBoxIndirectParam      (hDlg)", ">DialogBoxIndirectParam     (hDlg)", result);
}

// Windows fills the combo box and may write a changed path back into the caller's field. A
// successful call writes no line after the one before it.
extern "C" void QX_DLGDIRLISTCOMBOBOX(const DebugBlock* caller, const std::int32_t* dialog, char* path,
                                      const std::int32_t* comboBox, const std::int32_t* staticControl,
                                      const std::int32_t* attributes, std::int32_t* result) {
  Frame f(caller, Entry::QX_DLGDIRLISTCOMBOBOX);
  f.preCall("DlgDirListComboBox");
  if (f.tracing()) {
    qv::winapi::traceLine(
        f, "DlgDirListComboBox (Hwnd/P/CB/S/F)",
        {TraceValue::hex(*dialog), TraceValue::textItem(path, 15), TraceValue::number(*comboBox),
         TraceValue::number(*staticControl), TraceValue::hex(*attributes)});
  }
  *result = f.call<&DlgDirListComboBoxA>(dialog, path, comboBox, staticControl, attributes);
  if (*result == 0) f.complete(false, {}, ">DlgDirListComboBox");
}

// The record receives the 32-bit result as it comes: the horizontal unit in its first two bytes.
extern "C" void QX_GETDIALOGBASEUNITS(const DebugBlock* caller, void* units) {
  Frame f(caller, Entry::QX_GETDIALOGBASEUNITS);
  f.preCall("GetDialogBaseUnits");
  const std::int32_t both = f.call<&GetDialogBaseUnits>();
  if (units) std::memcpy(units, &both, sizeof both);
  f.complete(true, "GetDialogBaseUnits           (x/y)", {}, [&] {
    f.value(1, TraceValue::number(static_cast<std::int16_t>(both & 0xFFFF)));
    f.value(2, TraceValue::number(static_cast<std::int16_t>((both >> 16) & 0xFFFF)));
  });
}
