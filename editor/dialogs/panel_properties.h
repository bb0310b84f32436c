// QVE-PANL, the "Panel Properties" sheet: what a panel is (its type, look, size, position,
// copybook options, keys, time-outs, message box, status-bar cells, pages, registry keys and
// help), read from the model when the sheet opens and written back only by its OK.
#pragma once

#include "editor/base/application_profile.h"
#include "editor/model/panel_model.h"

namespace qv::dialogs {

constexpr int kPanelTitleLength = 4000;  // the title text the caller passes
// 'n': a new panel while other panels are open, which cannot be a main panel.
constexpr char kOpenNew = 'N', kOpenNewBesideOthers = 'n', kOpenExisting = 'E';
constexpr char kResultRunning = 'P', kResultOk = 'O', kResultCancelled = 'C';

}  // namespace qv::dialogs

extern "C" {
// The open mode is 'N' for a new panel (its defaults come from the profile), 'n' for one while other
// panels are open (a main window type is refused as it is chosen) or 'E'; the result is
// 'P' while the sheet runs, then 'O' or 'C'. The title: in, up to its first X'00'; out after OK,
// the edited title, one X'00' and spaces.
void QVE_PANL(qv::ApplicationProfile* profile, qv::model::PanelFileBlock* file, qv::model::PanelHeaderRecord* header,
              char* openMode, qv::model::ControlTable* controls, qv::model::ControlDefinitionArea* definitions,
              qv::model::StringPointerTable* strings, qv::model::StringTextPool* pool, qv::model::ControlHeap* heap,
              qv::model::PropertySheetPageTable* pages, qv::model::MenuTable* menus, char* result, char* title);
// An entry of the same program that only declares its records; never called.
void QVE_PANL_D(qv::ApplicationProfile* profile, qv::model::PanelFileBlock* file,
                qv::model::PanelHeaderRecord* header, char* openMode, qv::model::ControlTable* controls,
                qv::model::ControlDefinitionArea* definitions, qv::model::StringPointerTable* strings,
                qv::model::StringTextPool* pool, qv::model::ControlHeap* heap,
                qv::model::PropertySheetPageTable* pages, qv::model::MenuTable* menus, char* result, char* title);
}
