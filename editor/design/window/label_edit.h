// QV_11E, the procedure of the edit box in which a control's label, or a list view's column
// title, is typed on the design surface: Enter, Tab and a focus leaving the editor's windows store
// the text in the panel and show it, Escape stores nothing; the control is usable again after.
#pragma once

#include <windows.h>

namespace qv::design {

LRESULT CALLBACK QV_11E(HWND edit, UINT message, WPARAM wparam, LPARAM lparam);

// The in-place edit box's control identifier on the design window.
constexpr int kLabelEditId = 9998;

}  // namespace qv::design
