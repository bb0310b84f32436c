// OPEN-PANEL-TABLE: the editing controller's table of the panels open at once, each with the
// fourteen global memory blocks of its model and design window, walked by the program generator.
#pragma once

#include <array>
#include <cstdint>

#include "common/record_layout.h"
#include "editor/model/current_panel.h"
#include "editor/model/panel_model.h"

namespace qv::design {

constexpr int kOpenPanelLimit = 50;
constexpr int kPanelBlockCount = 14;

#pragma pack(push, 1)

// One block of an open panel.
struct OpenPanelBlock {
  std::int32_t OPE_HANDLE;   // global memory handle, 0 = not allocated
  std::int32_t OPE_SIZE;     // bytes
  std::int32_t OPE_ADDRESS;  // address of the locked block
};
QV_RECORD_SIZE(OpenPanelBlock, 12);

struct OpenPanelEntry {
  std::int16_t OPE_WORKING_SET;  // the working set of the panel's design window
  char OPE_REFRESH;              // 'Y': reload the design window's recent-file menu before it shows
  OpenPanelBlock OPE_BLOCK[kPanelBlockCount];  // in PanelBlock order
};
QV_RECORD_SIZE(OpenPanelEntry, 171);
QV_FIELD_AT(OpenPanelEntry, OPE_REFRESH, 2);
QV_FIELD_AT(OpenPanelEntry, OPE_BLOCK, 3);

struct OpenPanelTable {
  std::int16_t OPT_MAXIMUM;  // 50
  std::int16_t OPT_COUNT;    // entries in use; entries 1 to OPT_COUNT are packed, no gaps
  std::int16_t OPT_BLOCKS;   // 14
  std::int16_t OPT_CURRENT;  // 1-based index of the current entry, 0 = none
  OpenPanelEntry OPEN_PANEL_ENTRY[kOpenPanelLimit];  // entry k at OPEN_PANEL_ENTRY[k - 1]
};
QV_RECORD_SIZE(OpenPanelTable, 8558);
QV_FIELD_AT(OpenPanelTable, OPT_COUNT, 2);
QV_FIELD_AT(OpenPanelTable, OPT_CURRENT, 6);
QV_FIELD_AT(OpenPanelTable, OPEN_PANEL_ENTRY, 8);

#pragma pack(pop)

// The blocks of an entry, in their fixed order: the switch binds them by position.
enum class PanelBlock : int {
  File,           // PANEL-FILE-BLOCK
  Header,         // PANEL-HEADER-RECORD
  Strings,        // STRING-POINTER-TABLE
  Pool,           // STRING-TEXT-POOL
  Controls,       // CONTROL-TABLE
  Definitions,    // CONTROL-DEFINITION-AREA
  Heap,           // CONTROL-HEAP
  Pages,          // PROPERTY-SHEET-PAGE-TABLE
  Menus,          // MENU-TABLE
  Design,         // DESIGN-RECORD
  DesignPanel1,   // the four areas of the design panel PQVEEDIT
  DesignPanel2,   // its unpacked definition image
  DesignPanel3,
  DesignPanel4,
};

// The size of each block, in block order; the first nine are the panel model's records.
constexpr std::array<std::int32_t, kPanelBlockCount> kPanelBlockSizes{
    1206, 2890, 30000, 32767, 806000, 32767, 131068, 128, 48000, 8885, 5101, 4545, 1, 1};
static_assert(kPanelBlockSizes[0] == sizeof(model::PanelFileBlock));
static_assert(kPanelBlockSizes[1] == sizeof(model::PanelHeaderRecord));
static_assert(kPanelBlockSizes[2] == sizeof(model::StringPointerTable));
static_assert(kPanelBlockSizes[3] == sizeof(model::StringTextPool));
static_assert(kPanelBlockSizes[4] == sizeof(model::ControlTable));
static_assert(kPanelBlockSizes[5] == sizeof(model::ControlDefinitionArea));
static_assert(kPanelBlockSizes[6] == sizeof(model::ControlHeap));
static_assert(kPanelBlockSizes[7] == sizeof(model::PropertySheetPageTable));
static_assert(kPanelBlockSizes[8] == sizeof(model::MenuTable));

// Global memory flags of every block: movable and zero-initialised.
constexpr std::int32_t kPanelBlockFlags = 0x42;

// An empty table: no entry in use, none current.
inline OpenPanelTable emptyOpenPanelTable() {
  OpenPanelTable t{};
  t.OPT_MAXIMUM = kOpenPanelLimit;
  t.OPT_BLOCKS = kPanelBlockCount;
  return t;
}

// The address a block holds, as a pointer of this process.
template <class Record>
Record* blockAddress(const OpenPanelEntry& entry, PanelBlock block) {
  const std::int32_t a = entry.OPE_BLOCK[static_cast<int>(block)].OPE_ADDRESS;
  return reinterpret_cast<Record*>(static_cast<std::intptr_t>(a));
}

// The nine model records of an entry, as its block addresses give them.
inline model::PanelRecords entryRecords(const OpenPanelEntry& e) {
  using B = PanelBlock;
  return model::PanelRecords{blockAddress<model::PanelFileBlock>(e, B::File),
                             blockAddress<model::PanelHeaderRecord>(e, B::Header),
                             blockAddress<model::StringPointerTable>(e, B::Strings),
                             blockAddress<model::StringTextPool>(e, B::Pool),
                             blockAddress<model::ControlTable>(e, B::Controls),
                             blockAddress<model::ControlDefinitionArea>(e, B::Definitions),
                             blockAddress<model::ControlHeap>(e, B::Heap),
                             blockAddress<model::PropertySheetPageTable>(e, B::Pages),
                             blockAddress<model::MenuTable>(e, B::Menus)};
}

}  // namespace qv::design
