// A panel control being destroyed: its tool tip, an image's bitmap, a list view's saved column
// widths and its cache and selection memory.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries/internal/win.h"
#include "runtime/panel/subclass/control_subclass.h"

namespace qv::subclass {
namespace {

// The saved registry value has a fixed size of 53 bytes: the column count in bytes 0 and 1, zeros
// up to byte 22, then two bytes for each width, which leaves room for 15 widths.
constexpr std::int32_t kWidthsValueLength = 53;
constexpr std::size_t kFirstWidthByte = 23;

const DebugBlock& block() {
  return subclassTrace().block();
}

// The tool tip window finds the tool by the pair of panel window and control handle, so both must
// be filled in. A panel without a tool tip window has nothing to remove.
void removeToolTip(ControlContext& c) {
  const std::int32_t tips = c.panel.globals->TOOLTIP_HWND;
  if (tips == 0) return;
  subclassTrace().line("Delete tooltip              (hWnd)", TraceValue::hex(c.item()));
  TOOLINFOA info{};
  info.cbSize = 44;
  info.hwnd = reinterpret_cast<HWND>(static_cast<std::intptr_t>(c.panelItem()));
  // Widened through an unsigned type, so that a handle value with its top bit set is not
  // sign-extended.
  info.uId = static_cast<UINT_PTR>(static_cast<std::uintptr_t>(static_cast<std::uint32_t>(c.item())));
  win::sendMessage(block(), tips, TTM_DELTOOLA, 0, &info);
}

// Copied bytewise because the record's fields need not be aligned. There is no range check here:
// the caller must have tested the record's size.
std::int16_t word(std::span<std::uint8_t> record, std::size_t at) {
  std::int16_t v = 0;
  std::memcpy(&v, record.data() + at, sizeof v);
  return v;
}

void saveColumnWidths(ControlContext& c, std::span<std::uint8_t> record) {
  const RuntimeGlobalData& g = *c.panel.globals;
  const std::int16_t columns = word(record, ListviewField::kColumns);
  // Without a registry base path (no company and application keys) there is nowhere to save.
  if (g.DIALOG_BASE_X <= 0 || columns < 0 || g.REGISTRY_BASE_PATH[0] == '\0') return;
  subclassTrace().line("Save listview column widths  (COT)", TraceValue::number(columns));
  unsigned char value[kWidthsValueLength] = {};
  std::memcpy(value, &columns, sizeof columns);
  // Only (53 - 23) / 2 = 15 widths fit; the count at the front of the value stays that of the
  // record.
  const int kept = std::min<int>(columns, (kWidthsValueLength - static_cast<int>(kFirstWidthByte)) / 2);
  for (int col = 0; col < kept; ++col) {
    const std::int32_t width = sendSelf(c, LVM_GETCOLUMNWIDTH, col, 0);
    // Pixels become quarters of DIALOG_BASE_X, rounded to the nearest: a width of 101 with a base
    // of 8 gives (808 + 8) / 16 = 51.
    const auto units = static_cast<std::int16_t>((width * 4 * 2 + g.DIALOG_BASE_X) / (2 * g.DIALOG_BASE_X));
    std::memcpy(value + kFirstWidthByte + 2 * static_cast<std::size_t>(col), &units, sizeof units);
  }
  const std::string key =
      std::string(untilNul(g.REGISTRY_BASE_PATH, sizeof g.REGISTRY_BASE_PATH)) + "\\GUI Quorvel\\Saved State";
  char digits[4];
  // The remainder keeps the number within four digits, so -12345 becomes 2345. The buffer has no
  // terminator, hence the explicit length below.
  setDigits(digits, std::abs(word(record, ListviewField::kSelectionEvent)) % 10000);
  const std::string name =
      std::string(trimmed(c.panel.cell->WC_PANEL_NAME)) + std::string(digits, sizeof digits);
  std::int32_t opened = 0, disposition = 0;
  const std::int32_t created = win::regCreateKeyEx(block(), HKEY_CURRENT_USER, key.c_str(), 0, "", 0, KEY_ALL_ACCESS,
                                                   nullptr, &opened, &disposition);
  if (created != ERROR_SUCCESS || opened == 0) return;
  win::regSetValueEx(block(), opened, name.c_str(), 0, REG_BINARY, value, kWidthsValueLength);
  win::regCloseKey(block(), opened);
}

// Frees a list view's memory block and clears its handle, so that it is never freed twice.
void freeBlock(ControlContext& c, std::span<std::uint8_t> record, std::size_t at, std::string_view label) {
  std::int32_t handle = 0;
  std::memcpy(&handle, record.data() + at, sizeof handle);
  if (handle == 0) return;
  subclassTrace().line(label, TraceValue::hex(handle));
  win::globalUnlock(block(), handle);
  // GlobalFree returns null on success. After a failure the handle stays in the record and the
  // allocation count is left alone, so the two keep agreeing.
  if (win::globalFree(block(), handle) != nullptr) return;
  --c.panel.globals->ALLOCATION_COUNT;
  std::memset(record.data() + at, 0, sizeof handle);
}

}  // namespace

// The entry is dereferenced at once, so the context must be live. The previous procedure gets the
// message last, after the column widths have been asked of the control.
LRESULT onDestroy(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  removeToolTip(c);
  const auto record = c.image().typeRecordBytes(*c.entry);
  if (c.type == ControlType::kStaticImage && record.size() >= 4) {
    std::int32_t bitmap = 0;
    std::memcpy(&bitmap, record.data(), sizeof bitmap);
    if (bitmap != 0) {
      // The handle is cleared only once the bitmap is really deleted.
      if (win::deleteObject(block(), bitmap)) std::memset(record.data(), 0, sizeof bitmap);
    }
  }
  if (c.type == ControlType::kListView && record.size() >= kListviewRecordSize) {
    if ((c.header().P2_PRIVATE_STYLES & PrivateStyle::kSavesState) != 0 && (windowStyle(c) & LVS_REPORT) != 0)
      saveColumnWidths(c, record);
    freeBlock(c, record, ListviewField::kCacheHandle, "Free listview cache:         (COT)");
    freeBlock(c, record, ListviewField::kSelectionHandle, "Free listview selections:    (COT)");
  }
  return forward(c, message, wparam, lparam);
}

}  // namespace qv::subclass
