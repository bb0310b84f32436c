// Loading a panel's definition for its window and keeping the window's copies of the
// application's areas; the blocks are global memory, counted in ALLOCATION-COUNT.
#include "runtime/display/definition_loading.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/fixed_text.h"
#include "runtime/display/runtime_boxes.h"
#include "runtime/entries.h"
#include "runtime/entries/win.h"
#include "runtime/records/format_upgrade.h"
#include "runtime/records/panel_definition.h"
#include "runtime/records/string_request.h"

namespace qv {
namespace {

// Where a runtime that reads newer definitions can be had.
constexpr std::string_view kDownloadAddress = "https://quorvel.example/download";
constexpr int kFirstCurrentFormat = 8;

[[noreturn]] void newerVersionNeeded(DisplayState& s) {
  const std::string where = "You can obtain the latest version from " + std::string(kDownloadAddress);
  fatalBox(s, "GUI Quorvel (QV32): You need a newer version!",
           {"This application requires a newer version of QV32.DLL.", where});
}

// Copies n bytes into a memory block, as far as the block goes; the rest of the block is blanked.
void copyIntoBlock(DisplayState& s, std::int32_t handle, const char* source, std::size_t n) {
  void* address = win::globalLock(s.block(), handle);
  if (address == nullptr) return;
  const std::int32_t size = win::globalSize(s.block(), handle);
  const std::size_t room = static_cast<std::size_t>(std::max<std::int32_t>(size, 0));
  const std::size_t copied = std::min(room, n);
  std::memcpy(address, source, copied);
  std::memset(static_cast<char*>(address) + copied, ' ', room - copied);
  win::globalUnlock(s.block(), handle);
}

// A block of the upgraded image's size holding the application's image unpacked (or, for an
// unpacked image of an older layout, copied) and upgraded.
std::uint8_t* loadIntoBlock(DisplayState& s) {
  const std::uint8_t* app = s.applicationImage;
  std::int32_t size = 0;
  if (QV_REFMT_SIZE(app, &size) != kUpgradeDone || size <= 0) {
    if (definitionFormat(headerFieldAt<std::int16_t>(app, 0)) > kNewestFormat) newerVersionNeeded(s);
    invalidDefinition(s);
  }
  const std::int32_t handle = win::item(win::globalAlloc(s.block(), GMEM_FIXED | GMEM_ZEROINIT, size));
  if (handle == 0) {
    const std::string panel =
        std::string(trimmed(s.p1->PANEL_NAME)) + "-2 data area is probably invalid or corrupt.";
    fatalBox(s, "GUI Quorvel (QV32) Internal Error!",
             {"GlobalAlloc for UnPack failed in QV32!", panel, "Cannot continue..."});
  }
  ++s.globals.ALLOCATION_COUNT;
  auto* block = addressIn<std::uint8_t>(static_cast<std::uint32_t>(handle));
  if (headerFieldAt<std::uint32_t>(app, offsetof(PanelDefinitionHeader, P2_PACKED_LENGTH)) != 0) {
    QK_UNPACK(app, block);  // the block is all zeros, which the unpacker relies on
  } else {
    const auto length = headerFieldAt<std::uint32_t>(app, offsetof(PanelDefinitionHeader, P2_LENGTH));
    std::memcpy(block, app, std::min<std::size_t>(length, static_cast<std::size_t>(size)));
  }
  QV_REFMT(block);
  return block;
}

}  // namespace

int formatLevel(const std::uint8_t* image) {
  return std::abs(static_cast<int>(headerFieldAt<std::int16_t>(image, 0)));
}

void loadDefinition(DisplayState& s, int cellNumber) {
  WindowCell& c = s.cell(cellNumber);
  const std::uint8_t* app = s.applicationImage;
  const bool packed = headerFieldAt<std::uint32_t>(app, offsetof(PanelDefinitionHeader, P2_PACKED_LENGTH)) != 0;
  const int format = definitionFormat(headerFieldAt<std::int16_t>(app, 0));
  std::uint8_t* image = nullptr;
  // An unpacked image of the current layout is used where the application keeps it; one of an
  // older layout needs the upgrade, so it gets a block of its own like a packed one.
  if (!packed && format >= kFirstCurrentFormat) {
    image = const_cast<std::uint8_t*>(app);
    c.WC_DEFINITION_ALLOCATED = 'U';
  } else {
    image = loadIntoBlock(s);
    c.WC_DEFINITION_ALLOCATED = 'A';
  }
  c.WC_PANEL_2 = static_cast<std::uint32_t>(addressItem(image));
  s.image = image;
  if (formatLevel(image) > kNewestFormat || s.header().P2_LENGTH == 0) newerVersionNeeded(s);
  c.WC_PANEL_1 = static_cast<std::uint32_t>(addressItem(s.panel1));
  c.WC_PANEL_3 = static_cast<std::uint32_t>(addressItem(s.panel3));
  c.WC_PANEL_4 = static_cast<std::uint32_t>(addressItem(s.panel4));
}

void refreshCopies(DisplayState& s, int cellNumber) {
  WindowCell& c = s.cell(cellNumber);
  if (c.WC_PANEL_4_COPY != 0 && c.WC_PANEL_4_LENGTH > 0) {
    copyIntoBlock(s, static_cast<std::int32_t>(c.WC_PANEL_4_COPY), s.panel4,
                  static_cast<std::size_t>(c.WC_PANEL_4_LENGTH));
  }
  const std::int32_t attributes = s.header().PANEL_1_OFFSETS.OFFSET_1_FIELD_ATTRIBUTES;
  if (c.WC_ATTRIBUTE_COPY != 0 && attributes > 0) {
    const std::size_t length =
        static_cast<std::size_t>(std::max<std::int16_t>(s.header().P2_FIELD_COUNT, 0)) *
        s.attributeEntryLength;
    copyIntoBlock(s, static_cast<std::int32_t>(c.WC_ATTRIBUTE_COPY), s.panel1 + attributes, length);
  }
}

void freeDefinitionBlock(DisplayState& s, WindowCell& c) {
  if (c.WC_DEFINITION_ALLOCATED != 'A') return;
  c.WC_DEFINITION_ALLOCATED = ' ';
  if (c.WC_PANEL_2 == 0) return;
  const auto handle = static_cast<std::int32_t>(c.WC_PANEL_2);
  std::int32_t result = -1;  // stays when the entry fails before it answers
  QX_GLOBALFREE(&s.block(), &handle, &result);
  if (result != 0) return;  // the block stays noted and counted
  --s.globals.ALLOCATION_COUNT;
  c.WC_PANEL_2 = 0;
}

void freeAllDefinitionBlocks(DisplayState& s) {
  for (int i = 1; i <= kWindowCells; ++i) {
    WindowCell& c = s.cell(i);
    if (c.WC_DEFINITION_ALLOCATED != 'A' || c.WC_PANEL_2 == 0) continue;
    s.trace.line("Release panel-2 buffer     (Panel)", TraceValue::text(textOf(c.WC_PANEL_NAME)));
    freeDefinitionBlock(s, c);
  }
}

std::string windowTitle(DisplayState& s) {
  static std::vector<char> buffer(kStringBufferLength + 1, '\0');
  const StringRequest request = stringRequest(s.globals.LANGUAGE_INDEX, StringKind::kTitle, 1);
  std::fill(buffer.begin(), buffer.end(), '\0');
  QV_GETSTRING(&request, buffer.data(), s.panel1, s.image);
  return std::string(untilNul(buffer.data(), kStringBufferLength));
}

}  // namespace qv
