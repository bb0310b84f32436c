// QV2306, the help writer: one HTML page per call for a panel in a language, made of the panel's
// records in the current help-text file; in HTML Help mode (output kind '3') also the entries of
// the language run's project, contents and index files, which its finish call completes.
//
//   request.HGR_OUTPUT_KIND = kOutputHtmlHelp;
//   for (panel : panels) { setText(request.HGR_PANEL_NAME, panel); QV2306(request); }
//   markFinishCall(request); QV2306(request);
#pragma once

#include <cstdint>

#include "editor/tools/help_writer/help_request.h"

namespace qv::help {

// 0, or kPageNotWritten when the page could not be created or written whole. Failures of the
// project files come back in HGR_STATUS.
std::int16_t QV2306(HelpGenerationRequest& request);

}  // namespace qv::help
