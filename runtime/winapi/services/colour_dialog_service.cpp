// Service 129, FUNC-CHOOSE-COLOR: the colour dialog; the chosen colour comes back in the record and
// the sixteen custom colours in B are updated in place.
#include <windows.h>
// The headers below need the types of windows.h.
#include <commdlg.h>

#include "runtime/entries.h"
#include "runtime/winapi/items.h"
#include "runtime/winapi/services/dialog_services.h"

namespace qv::services {

static_assert(sizeof(CHOOSECOLORA) == 36);

// The status item is the dialog's result: non-zero when the user confirmed a choice.
Outcome chooseColourService(ServiceCall& call) {
  auto& r = call.buffer<ColourDialogRecord>(0);
  const DialogOwner owner = dialogOwner(call, r.OWNER, r.INSTANCE);
  CHOOSECOLORA cc{};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = winapi::handleOf<HWND>(owner.window);
  cc.hInstance = winapi::handleOf<HWND>(owner.instance);
  cc.rgbResult = static_cast<COLORREF>(r.COLOUR);
  cc.lpCustColors = &call.buffer<COLORREF>(1);
  cc.Flags = static_cast<DWORD>(r.FLAGS);
  QX_CHOOSECOLOR(&call.trace.block(), &cc, &call.record.STATUS);
  r.COLOUR = static_cast<std::int32_t>(cc.rgbResult);
  return Outcome::Done;
}

}  // namespace qv::services
