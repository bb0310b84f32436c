// The panel-2 definition image of a prepared panel, unpacked, exactly 2-LENGTH bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/generator/prepared_panel.h"
#include "editor/generator/save_records.h"

namespace qv::generator {

// For a test display the panel flag 32 is left out of the image (the model keeps it).
std::vector<std::uint8_t> buildImage(const SaveRecords& r, const PreparedPanel& p, bool testBuild);

}  // namespace qv::generator
