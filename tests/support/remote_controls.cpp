// The list-view reads of another process: the item record and its text buffer are put into that
// process's memory, the list view fills them there, and the text is read back.
#include "tests/support/remote_controls.h"

// After windows.h, which it needs.
#include <commctrl.h>

#include <cstddef>
#include <cstring>

namespace qv::test {

// The common controls' messages that take a pointer are not marshalled between processes, so each
// such read opens the control's process, commits a block there, writes the request into it, sends
// the message with the block's address and copies the answer back before freeing the block.
// remoteCall holds that sequence for column titles, status bars and tooltips, while cell texts,
// rectangles and tree texts carry it out themselves. Messages that carry only plain values or item
// handles, such as counts and steps through a tree, are sent directly. The pointer messages wait
// at most 5 seconds, the direct ones until the control answers.
std::string cellText(HWND list, int item, int column) {
  DWORD pid = 0;
  GetWindowThreadProcessId(list, &pid);
  const HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
  if (process == nullptr) return "(no process)";
  constexpr SIZE_T kText = 260;
  auto* remote = static_cast<char*>(
      VirtualAllocEx(process, nullptr, sizeof(LVITEMA) + kText, MEM_COMMIT, PAGE_READWRITE));
  LVITEMA lv{};
  lv.iSubItem = column;
  // The text buffer follows the record in the same block, so this address has a meaning only in
  // the list view's process.
  lv.pszText = remote + sizeof lv;
  lv.cchTextMax = kText;
  // Zeroed, and filled with at most 259 bytes below, so the text ends in a zero even when all 260
  // bytes over there are in use.
  char text[kText] = {};
  WriteProcessMemory(process, remote, &lv, sizeof lv, nullptr);
  DWORD_PTR length = 0;
  if (SendMessageTimeoutA(list, LVM_GETITEMTEXTA, item, reinterpret_cast<LPARAM>(remote), SMTO_NORMAL, 5000,
                          &length))
    ReadProcessMemory(process, remote + sizeof lv, text, kText - 1, nullptr);
  VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
  std::string s(text);
  // A text of blanks only gives npos here, and erase(0, npos) empties it. Trailing blanks stay: "
  // 12 " becomes "12 ".
  s.erase(0, s.find_first_not_of(' '));
  return s;
}

RECT itemRect(HWND list, int item) {
  RECT r{};
  DWORD pid = 0;
  GetWindowThreadProcessId(list, &pid);
  const HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
  if (process == nullptr) return r;
  auto* remote = static_cast<RECT*>(VirtualAllocEx(process, nullptr, sizeof r, MEM_COMMIT, PAGE_READWRITE));
  // The control reads from `left` which rectangle is wanted, then overwrites the whole record with
  // the answer.
  RECT asked{LVIR_BOUNDS, 0, 0, 0};
  WriteProcessMemory(process, remote, &asked, sizeof asked, nullptr);
  DWORD_PTR ok = 0;
  // The call's return value says that an answer came in time, `ok` is the control's own result; if
  // either is zero, r stays all zeros.
  if (SendMessageTimeoutA(list, LVM_GETITEMRECT, item, reinterpret_cast<LPARAM>(remote), SMTO_NORMAL, 5000, &ok) && ok)
    ReadProcessMemory(process, remote, &r, sizeof r, nullptr);
  VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
  return r;
}

namespace {

// A message whose lParam addresses `size` bytes in the control's process: they start as `in`, and
// what the control leaves there comes back; empty when the process cannot be reached.
std::string remoteCall(HWND w, UINT message, WPARAM wparam, const std::string& in, SIZE_T size,
                       std::ptrdiff_t pointerAt = -1) {
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  const HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
  if (process == nullptr) return {};
  auto* remote = static_cast<char*>(VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE));
  std::string bytes = in;
  // Pads a shorter request with zeros up to the block's size; a caller that passes {} sends an
  // all-zero area.
  bytes.resize(size, '\0');
  // A record that points at its own text buffer, which follows it in the block.
  if (pointerAt >= 0) {
    // The block's address is known only now, so the caller names the pointer field by its offset
    // and the address is set in the local copy before that is written across.
    char* const buffer = remote + in.size();
    std::memcpy(bytes.data() + pointerAt, &buffer, sizeof buffer);
  }
  WriteProcessMemory(process, remote, bytes.data(), size, nullptr);
  DWORD_PTR result = 0;
  std::string out;
  if (SendMessageTimeoutA(w, message, wparam, reinterpret_cast<LPARAM>(remote), SMTO_NORMAL, 5000, &result)) {
    // Sized only after an answer in time, so an empty result tells the caller that there was none.
    out.resize(size);
    ReadProcessMemory(process, remote, out.data(), size, nullptr);
  }
  VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
  return out;
}

}  // namespace

std::string columnTitle(HWND list, int column) {
  LVCOLUMNA c{};
  c.mask = LVCF_TEXT;
  c.cchTextMax = 256;
  const std::string in(reinterpret_cast<const char*>(&c), sizeof c);
  // The extra 256 bytes are the room promised in cchTextMax; remoteCall points pszText at them.
  const std::string out = remoteCall(list, LVM_GETCOLUMNA, column, in, sizeof c + 256, offsetof(LVCOLUMNA, pszText));
  // The title starts right after the record and ends at its first zero. The size test keeps the
  // offset from being applied to an empty result.
  return out.size() > sizeof c ? std::string(out.c_str() + sizeof c) : std::string();
}

std::vector<int> statusParts(HWND bar) {
  // With no array, SB_GETPARTS only returns the number of parts; the second call passes that
  // number and collects the edges.
  const int count = static_cast<int>(SendMessageA(bar, SB_GETPARTS, 0, 0));
  if (count <= 0) return {};
  const std::string out = remoteCall(bar, SB_GETPARTS, count, {}, count * sizeof(int));
  std::vector<int> parts(count);
  // Without an answer the edges stay 0, but there is still one for each part. An edge of -1 means
  // that the part reaches the bar's right border.
  if (out.size() >= parts.size() * sizeof(int)) std::memcpy(parts.data(), out.data(), parts.size() * sizeof(int));
  return parts;
}

std::string statusPartText(HWND bar, int part) {
  // Here the block is the text buffer itself, with no record before it, so no pointer has to be
  // set. The message carries no buffer size: the text and its closing zero must fit into 512
  // bytes.
  const std::string out = remoteCall(bar, SB_GETTEXTA, part, {}, 512);
  return std::string(out.c_str());
}

std::string toolTipText(HWND tooltip, HWND tool, UINT_PTR id) {
  constexpr SIZE_T kText = 512;
  TOOLINFOA t{};
  t.cbSize = sizeof t;
  t.hwnd = tool;
  t.uId = id;
  const std::string in(reinterpret_cast<const char*>(&t), sizeof t);
  // The size of the text buffer travels in wParam, as the record has no field for it.
  const std::string out = remoteCall(tooltip, TTM_GETTEXTA, kText, in, sizeof t + kText, offsetof(TOOLINFOA, lpszText));
  return out.size() > sizeof t ? std::string(out.c_str() + sizeof t) : std::string();
}

std::vector<HTREEITEM> treeItems(HWND tree) {
  std::vector<HTREEITEM> items;
  const auto next = [&](UINT code, HTREEITEM from) {
    // An item handle is a plain value to the caller, so it can cross processes without a block in
    // the tree's memory.
    return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(from)));
  };
  // Depth first: the child, else the next sibling, else the next sibling of the nearest parent.
  for (HTREEITEM i = next(TVGN_ROOT, nullptr); i != nullptr && items.size() < 2000;) {
    // The loop's bound ends the walk at 2000 items; a larger tree gives its first 2000.
    items.push_back(i);
    HTREEITEM step = next(TVGN_CHILD, i);
    // With root A, its only child B and A's sibling C: B has neither child nor sibling, so `up`
    // climbs to A and finds C. After C the climb reaches a null parent, step stays null and the
    // walk ends.
    for (HTREEITEM up = i; step == nullptr && up != nullptr; up = next(TVGN_PARENT, up)) step = next(TVGN_NEXT, up);
    i = step;
  }
  return items;
}

RECT treeItemRect(HWND tree, HTREEITEM item) {
  RECT r{};
  DWORD pid = 0;
  GetWindowThreadProcessId(tree, &pid);
  const HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
  if (process == nullptr) return r;
  auto* remote = static_cast<RECT*>(VirtualAllocEx(process, nullptr, sizeof r, MEM_COMMIT, PAGE_READWRITE));
  // The item's handle goes in where the rectangle comes back.
  RECT asked{};
  std::memcpy(&asked, &item, sizeof item);
  WriteProcessMemory(process, remote, &asked, sizeof asked, nullptr);
  DWORD_PTR ok = 0;
  // TRUE asks for the bounds of the text alone, not of the whole row. For an item under a
  // collapsed parent the control answers FALSE, and r stays all zeros.
  if (SendMessageTimeoutA(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(remote), SMTO_NORMAL, 5000, &ok) && ok)
    ReadProcessMemory(process, remote, &r, sizeof r, nullptr);
  VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
  return r;
}

std::vector<std::string> treeTexts(HWND tree) {
  std::vector<std::string> texts;
  DWORD pid = 0;
  GetWindowThreadProcessId(tree, &pid);
  const HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
  if (process == nullptr) return texts;
  constexpr SIZE_T kText = 260;
  auto* remote = static_cast<char*>(
      VirtualAllocEx(process, nullptr, sizeof(TVITEMA) + kText, MEM_COMMIT, PAGE_READWRITE));
  for (HTREEITEM item : treeItems(tree)) {
    TVITEMA tv{};
    tv.mask = TVIF_TEXT | TVIF_HANDLE;
    tv.hItem = item;
    tv.pszText = remote + sizeof tv;
    tv.cchTextMax = kText;
    char text[kText] = {};
    // One block serves all items, so the record is written anew for each: the handle differs, and
    // the control answers into the same record.
    WriteProcessMemory(process, remote, &tv, sizeof tv, nullptr);
    DWORD_PTR ok = 0;
    if (SendMessageTimeoutA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(remote), SMTO_NORMAL, 5000, &ok) && ok)
      ReadProcessMemory(process, remote + sizeof tv, text, kText - 1, nullptr);
    // Added also when the read failed, as an empty text, so that the texts keep the same positions
    // as the items of the walk.
    texts.emplace_back(text);
  }
  VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
  return texts;
}

int itemCount(HWND list) {
  return static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
}

}  // namespace qv::test
