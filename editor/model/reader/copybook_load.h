// QVE-LOAD, the copybook reader: puts the panel model into the state of an empty panel and, for
// the operations 100 and 110, reads the panel's copybook into it, current or written by an older
// editor, mending what it can and listing each repair in the panel's companion file.
//
//   model.file.PFB_SAVE_MODE = kOperationLoad;   // the folder and extension set, the name in
//   QVE_LOAD(model.file, model.header, ...);     // the header record; or loadModel(model)
//   switch (model.file.PFB_LOAD_STATUS) { case kLoadRead: case kLoadRepaired: ... }
//
// A copybook is outside input: every write into the model is bounded, a name taken from the file
// reaches a path only when it is one to eight of A-Z, 0-9 and "-", and nothing it holds can make
// the load crash or run on without end.
#pragma once

#include <cstdint>

#include "editor/model/panel_model.h"

namespace qv::reader {

void QVE_LOAD(model::PanelFileBlock& file, model::PanelHeaderRecord& header, model::StringPointerTable& strings,
              model::StringTextPool& pool, model::ControlTable& controls,
              model::ControlDefinitionArea& definitions, model::ControlHeap& heap,
              model::PropertySheetPageTable& pages, model::MenuTable& menus, model::NamedColorTable& colors);

// QVE_LOAD over the ten records of a model; returns PFB-LOAD-STATUS.
std::int16_t loadModel(model::PanelModel& m);

}  // namespace qv::reader
