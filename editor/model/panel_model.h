// The panel model: the ten records of one open panel in the order whole-model programs receive
// them, the two small records defined with it, and the cleared state of a new panel.
#pragma once

#include <cstdint>
#include <memory>

#include "common/record_layout.h"
#include "editor/model/control_records.h"
#include "editor/model/menu_records.h"
#include "editor/model/panel_records.h"
#include "editor/model/string_records.h"

namespace qv::model {

#pragma pack(push, 1)

struct PropertySheetPageTable {
  std::int32_t PAGE_FLAGS[32];  // page p at PAGE_FLAGS[p - 1]
};
QV_RECORD_SIZE(PropertySheetPageTable, 128);

struct NamedColorEntry {
  char NAME[21];  // COBOL name; all spaces = free slot
  std::int16_t FOREGROUND_VALUE;
  std::int16_t BACKGROUND_VALUE;
  std::uint8_t FOREGROUND_RGB[3];
  std::uint8_t BACKGROUND_RGB[3];
};
QV_RECORD_SIZE(NamedColorEntry, 31);

constexpr int kNamedColorLimit = 50;

struct NamedColorTable {
  std::int16_t COUNT;  // entry slots: 50
  NamedColorEntry ENTRIES[kNamedColorLimit];
};
QV_RECORD_SIZE(NamedColorTable, 1552);

#pragma pack(pop)

// A named colour the copybook carries: a name and at least one colour value above 0.
bool definedColor(const NamedColorEntry& entry);

// The ten records, each at its fixed size. Zero-filled when made with newPanelModel().
struct PanelModel {
  PanelFileBlock file;
  PanelHeaderRecord header;
  StringPointerTable strings;
  StringTextPool pool;
  ControlTable controls;
  ControlDefinitionArea definitions;
  ControlHeap heap;
  PropertySheetPageTable pages;
  MenuTable menus;
  NamedColorTable colors;
};

std::unique_ptr<PanelModel> newPanelModel();

// The ten records as a whole-model program receives them, each a record of its own caller.
struct ModelRecords {
  PanelFileBlock& file;
  PanelHeaderRecord& header;
  StringPointerTable& strings;
  StringTextPool& pool;
  ControlTable& controls;
  ControlDefinitionArea& definitions;
  ControlHeap& heap;
  PropertySheetPageTable& pages;
  MenuTable& menus;
  NamedColorTable& colors;
};

// Clears every record and leaves a new panel: one language named "DEFAULT", the title "UnNamed",
// no controls, no menu elements, 50 named-colour slots.
void initialiseEmptyPanel(PanelModel& model);

}  // namespace qv::model
