// The preparation of the model before an image is built: the model's checks and repairs (menu
// references, radio-button groups, menu elements, data positions) and the whole layout of the
// image and the four areas.
#pragma once

#include "editor/generator/prepared_panel.h"
#include "editor/generator/save_records.h"

namespace qv::generator {

// Prepares the panel; the model is repaired in place, and its panel offsets (+134) are set. A
// panel that cannot be built says why in the result's status and problem.
PreparedPanel preparePanel(SaveRecords& r);

// The layout half of preparePanel, after the gathering: the string places, the panel-1 parts,
// the area lengths and the image's offsets, with the runtime's limits checked.
void layOutPanel(SaveRecords& r, PreparedPanel& p);

}  // namespace qv::generator
