// A panel copybook's image held against the areas laid out beside it: the lengths of panel-1,
// panel-3 and panel-4 that the image's header records, and the data place and length of every
// control, must be those the copybook's items give, or a PICTURE changed by hand would leave the
// program and the runtime reading different places.
//
//   if (!checkPanelImage(c)) for (const Diagnostic& d : c.errors) report(d.line, d.message);
#pragma once

#include "tools/qvcopyc/copybook_items.h"

namespace qv::copyc {

// True for a copybook without a panel image (no area 2 that begins with a current image header)
// and for one whose image agrees with its areas; false, with the errors, otherwise.
bool checkPanelImage(CompiledCopybook& c);

}  // namespace qv::copyc
