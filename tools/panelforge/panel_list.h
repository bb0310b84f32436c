// The programs' own panels that have a description here: each panel's name, the folder of the
// program that shows it (its copybook is <folder>/panels/NAME.cob) and the function that describes it.
#pragma once

#include <span>

#include "tools/panelforge/panel_forge.h"

namespace qv::forge {

struct PanelSource {
  const char* name;
  const char* folder;
  PanelForge (*describe)();
};

std::span<const PanelSource> panelSources();

PanelForge describeQVEMAIN();
PanelForge describeASPLASH();
PanelForge describePCLMAIN();
PanelForge describePCLCONN();
PanelForge describeQVCCMAIN();
PanelForge describePSCCDIR();
PanelForge describeORDMAIN();
PanelForge describeORDLIST();
PanelForge describeORDFORM();

}  // namespace qv::forge
