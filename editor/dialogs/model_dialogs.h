// The editor's panel-level dialogs that work on the model of the panel being designed: the page
// sequence QVE-PSEQ, the field order QVE-ORDR and the tooltip dialog QVE-TIPS with the entries
// that hand it the model and take its text back. Each takes the records by reference, changes them
// only where its OK says so, and closes its dialog before it returns.
#pragma once

#include <cstdint>

#include "editor/model/current_panel.h"
#include "editor/model/panel_model.h"

namespace qv::dialogs {

// The same records by reference, for a program that holds them while its dialog runs.
struct DialogRecords {
  model::PanelFileBlock& file;
  model::PanelHeaderRecord& header;
  model::StringPointerTable& strings;
  model::StringTextPool& pool;
  model::ControlTable& controls;
  model::ControlDefinitionArea& definitions;
  model::ControlHeap& heap;
  model::PropertySheetPageTable& pages;
  model::MenuTable& menus;
};

constexpr int kTipTextLength = 300;  // the working text of QVE-TIPS-RETURN

}  // namespace qv::dialogs

extern "C" {
// "Property Sheet / Wizard Page Resequence": on OK the pages take the new order, their titles and
// every control following their page.
void QVE_PSEQ(qv::model::PanelFileBlock* file, qv::model::PanelHeaderRecord* header,
              qv::model::StringPointerTable* strings, qv::model::StringTextPool* pool,
              qv::model::ControlTable* controls, qv::model::ControlDefinitionArea* definitions,
              qv::model::ControlHeap* heap, qv::model::PropertySheetPageTable* pages, qv::model::MenuTable* menus);
// "Reorder Fields in Copybook": on OK the data fields take their new numbers, their field help
// following them in every language.
void QVE_ORDR(qv::model::PanelFileBlock* file, qv::model::PanelHeaderRecord* header,
              qv::model::StringPointerTable* strings, qv::model::StringTextPool* pool,
              qv::model::ControlTable* controls, qv::model::ControlDefinitionArea* definitions,
              qv::model::ControlHeap* heap, qv::model::PropertySheetPageTable* pages, qv::model::MenuTable* menus);
// Remembers the model the tooltip dialog works on until the next call.
void QVE_TIPS_POINT(qv::model::PanelFileBlock* file, qv::model::PanelHeaderRecord* header,
                    qv::model::StringPointerTable* strings, qv::model::StringTextPool* pool,
                    qv::model::ControlTable* controls, qv::model::ControlDefinitionArea* definitions,
                    qv::model::ControlHeap* heap, qv::model::PropertySheetPageTable* pages,
                    qv::model::MenuTable* menus);
// "ToolTip Help" for the field of that number (its absolute value); OK stores the tooltip.
void QVE_TIPS(std::int16_t* field);
// The same, then the tooltip as it stands (300 characters, low-values after it) into `text`.
void QVE_TIPS_RETURN(std::int16_t* field, char* text);
}
