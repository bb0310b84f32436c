// QVE-TRAN, the translation task of the panel being edited: "Language Translation" walks the
// primary language's strings slot by slot beside a target language's, adds languages (at most 10)
// and deletes them. Texts are stored by Apply, names by Done and by adding a language.
#pragma once

#include "editor/model/panel_model.h"

namespace qv::dialogs {
constexpr char kTranslationOpen = 'P';
constexpr char kTranslationEnded = 'O';
}  // namespace qv::dialogs

extern "C" {
// result: 'P' at entry, 'O' when the task ends by Done or after the language deletion dialog.
// The control records are the string store's, for the deletion of a language.
void QVE_TRAN(char* result, qv::model::PanelHeaderRecord* header, qv::model::StringPointerTable* strings,
              qv::model::StringTextPool* pool, qv::model::ControlTable* controls,
              qv::model::ControlDefinitionArea* definitions);
}
