// QV2200, the editor's mass change: the selection panel QXCHG1 with its pattern, the items sheet
// and the run over the copybooks the pattern matches, reporting on the panel's message line.
#pragma once

extern "C" {
// Returns when the user leaves the selection panel.
void QV2200();
// Declares the sheet's panel-2 area and its colour table; never called.
void QVE2200_D(void* sheetImage, void* colourTable);
}
