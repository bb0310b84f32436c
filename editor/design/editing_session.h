// QVE-EDIT, the editing controller: one call is one editing session, from the operation the main
// program asks for (new, open, open the tail's file, panel index) until the last open panel is
// closed, each open panel in a design window of PQVEEDIT (a main panel in PQVEMDI1), every event
// of those windows carried out by the command table.
#pragma once

#include <cstdint>

#include "editor/base/application_profile.h"
#include "editor/base/editor_session_block.h"
#include "editor/design/open_panel_table.h"
#include "editor/design/window/property_dialogs.h"
#include "editor/model/help_request.h"
#include "editor/model/panel_model.h"

namespace qv::design {

// The programs of the editor's other rooms that the session calls, as the shell gives them; a null
// program's command does nothing (no panel is made without its properties).
struct SessionPrograms {
  // The panel properties sheet over the current panel's model, opened for a new ('N') or an open
  // ('E') panel: 'O' in the result when the user confirmed it, the edited title in `title`.
  void (*panelProperties)(ApplicationProfile* profile, model::PanelFileBlock* file, model::PanelHeaderRecord* header,
                          char* openMode, model::ControlTable* controls, model::ControlDefinitionArea* definitions,
                          model::StringPointerTable* strings, model::StringTextPool* pool, model::ControlHeap* heap,
                          model::PropertySheetPageTable* pages, model::MenuTable* menus, char* result,
                          char* title) = nullptr;
  // The panel index over a folder (ended by X'00') and a 3-character extension: the picked file's
  // path and X'00' in the result, or all X'00' when nothing was picked.
  void (*panelIndex)(char (&folder)[255], char (&extension)[3], char (&result)[255]) = nullptr;
  // The panel dialogs over the current panel's nine model records: the page order, the field order
  // and the model the tooltip dialog works on; the tooltip of one field; the translations.
  using ModelDialog = void (*)(model::PanelFileBlock*, model::PanelHeaderRecord*, model::StringPointerTable*,
                               model::StringTextPool*, model::ControlTable*, model::ControlDefinitionArea*,
                               model::ControlHeap*, model::PropertySheetPageTable*, model::MenuTable*);
  ModelDialog pageSequence = nullptr;
  ModelDialog fieldOrder = nullptr;
  ModelDialog fieldTipsPoint = nullptr;
  void (*fieldTips)(std::int16_t* field) = nullptr;
  void (*translations)(char* result, model::PanelHeaderRecord* header, model::StringPointerTable* strings,
                       model::StringTextPool* pool, model::ControlTable* controls,
                       model::ControlDefinitionArea* definitions) = nullptr;
  // The menu editor over the model: the menu bar ('0'), the blind menu ('9') or the panel's context
  // menu ('1'); 'O' in the result after OK.
  void (*menus)(model::PanelFileBlock*, model::PanelHeaderRecord*, model::StringPointerTable*,
                model::StringTextPool*, model::ControlTable*, model::ControlDefinitionArea*, model::ControlHeap*,
                model::PropertySheetPageTable*, model::MenuTable*, char* result, const char* kind,
                const std::int16_t* first, const std::int16_t* owner) = nullptr;
  // The help text editor over the model its point entry names: the panel's, a control's or a menu
  // element's help.
  ModelDialog helpPoint = nullptr;
  void (*help)(model::HelpEditRequest* request) = nullptr;
  void (*massChange)() = nullptr;
  // The align tool over the model, the design window, the message it posts for a changed control
  // and the design record's text work area.
  void (*align)(model::PanelFileBlock*, model::PanelHeaderRecord*, model::StringPointerTable*, model::StringTextPool*,
                model::ControlTable*, model::ControlDefinitionArea*, model::ControlHeap*,
                model::PropertySheetPageTable*, model::MenuTable*, const std::int32_t* window,
                const std::int32_t* message, char* workText) = nullptr;
  // The array definition of the selected fields: its return code 0, 16 (nothing to make an array
  // of) or 24 (the nine arrays there).
  std::int16_t (*arrayDefinition)(model::PanelFileBlock*, model::PanelHeaderRecord*, model::StringPointerTable*,
                                  model::StringTextPool*, model::ControlTable*, model::ControlDefinitionArea*,
                                  model::ControlHeap*, model::PropertySheetPageTable*, model::MenuTable*,
                                  std::uint8_t* groupCounter, const std::int32_t* window, std::uint8_t* designState,
                                  std::int32_t* workArea) = nullptr;
  // The panel's named colours, with the folder the palette files' dialogs start in.
  void (*namedColors)(model::NamedColorTable* colors, const char* folder) = nullptr;
  // The font effects of one control's font entry.
  void (*fontEffects)(model::FontEntry* font) = nullptr;
  // The program generator over every open panel; it leaves the table's current entry at the panel
  // it selected last.
  void (*programGenerator)(OpenPanelTable& table, EditorSessionBlock& session) = nullptr;
  // The profile selector and the profile dialog of the main program.
  void (*selectProfile)(EditorSessionBlock* session, ApplicationProfile* profile) = nullptr;
  void (*editProfile)(char* path, ApplicationProfile* profile) = nullptr;
  // The property dialogs of the control types, opened by the design-event step.
  ControlDialogPrograms controlDialogs;
};

void editingSession(EditorSessionBlock* session, ApplicationProfile* profile, std::int32_t* sizePosition,
                    const SessionPrograms& programs);

}  // namespace qv::design
