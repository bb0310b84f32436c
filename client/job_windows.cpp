// The panel exchange with the job and the areas of its windows.
#include "client/job_windows.h"

#include <algorithm>
#include <cstring>

#include "client/client_trace.h"
#include "common/byte_order.h"
#include "common/fixed_text.h"
#include "floor/compiled_panel.h"
#include "runtime/entries/win.h"
#include "runtime/records/panel_areas.h"

namespace qv::client {
namespace {

// The runtime may work anywhere in a panel-1 of this size, whatever the job announced.
constexpr std::uint32_t kPanel1Room = 32174;
constexpr std::int32_t kClosedReply = 512;

#pragma pack(push, 1)
// The second area of the hook call, filled by the runtime.
struct HookRecord {
  // The layout is packed to 12 bytes, and both addresses are 32-bit values that at() turns into
  // pointers.
  std::uint32_t CELLS_IN_USE_ADDRESS;
  char CAPACITY[4];
  std::uint32_t FIRST_CELL_ADDRESS;
};
#pragma pack(pop)

template <class T>
T* at(std::uint32_t address) {
  return reinterpret_cast<T*>(static_cast<std::uintptr_t>(address));
}

// The result is the key of areas_ and is compared with WC_PANEL_1 of the cells. It stays valid
// because panel-1 gets its full size once and is not resized while its Areas live.
std::uint32_t addressOf(const std::vector<char>& area) {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(area.data()));
}

bool open(const WindowCell& c) { return c.WC_WINDOW_KIND != WindowKind::kFree && c.WC_WINDOW_KIND != WindowKind::kClosed; }

std::string nameOf(const char* name) { return std::string(trimmed(std::string_view(name, 8))); }

unsigned char* bytesOf(std::vector<char>& area) { return reinterpret_cast<unsigned char*>(area.data()); }

void showPanel(std::vector<char>& p1, std::vector<char>& p2, std::vector<char>& p3, std::vector<char>& p4) {
  unsigned char* const areas[4] = {bytesOf(p1), bytesOf(p2), bytesOf(p3), bytesOf(p4)};
  CompiledPanel(areas).call();
}

}  // namespace

JobWindows::~JobWindows() = default;

// Panel-1 and the hook area live only for this call. What remains are the two addresses the
// runtime wrote into the area, so locate(), release() and closeOpenWindows() see no cells until
// this has run.
void JobWindows::hook(NioConnectionRecord& record) {
  std::vector<char> panel1(kPanel1Room, '\0');
  auto& p1 = *reinterpret_cast<Panel1Fixed*>(panel1.data());
  std::memset(p1.PANEL_NAME, ' ', sizeof p1.PANEL_NAME);
  // The record travels as panel-2 and panel-4: the room of a panel-4 keeps a call that starts the
  // runtime inside the area.
  std::vector<char> area(kPanel1Room, '\0');
  unsigned char* const areas[4] = {bytesOf(panel1), bytesOf(area), reinterpret_cast<unsigned char*>(&record),
                                   bytesOf(area)};
  CompiledPanel(areas).show(DisplayOption::kClientHook);
  const auto& hook = *reinterpret_cast<const HookRecord*>(area.data());
  // Kept as a pointer, not a number: cellsInUse() reads the runtime's current count each time it
  // is asked.
  cellsInUse_ = at<std::int16_t>(hook.CELLS_IN_USE_ADDRESS);
  cells_ = at<WindowCell>(hook.FIRST_CELL_ADDRESS);
}

bool JobWindows::receiveInto(std::vector<char>& area, std::uint32_t length) {
  if (!link_.receive()) return false;
  // The receive cleared what the job's transport trimmed: the area gets zeros there.
  std::memcpy(area.data(), link_.payload(), std::min<std::size_t>(length, area.size()));
  return true;
}

// Finds the areas of the open window that the job's panel-1 image means. Name, working set and
// window handle must all agree, since two windows may show the same panel. A zero handle means a
// new panel, reported as null with `fresh` set.
JobWindows::Areas* JobWindows::locate(const Panel1Fixed& image, bool& fresh) {
  clientTrace().line("Searching for Panel in memory----  ", TraceValue::text(nameOf(image.PANEL_NAME)),
                     TraceValue::text("#Panels"), TraceValue::number(cellsInUse()));
  fresh = false;
  if (image.HWND != 0 && cells_ != nullptr) {
    // Cells are counted from 1, and the first one is looked at even while the count is 0.
    for (int n = 1; n <= std::max(cellsInUse(), 1); ++n) {
      const WindowCell& c = *cell(n);
      if (std::memcmp(c.WC_PANEL_NAME, image.PANEL_NAME, 8) != 0 || c.WC_WORKING_SET != image.WORKING_SET ||
          !open(c) || c.WC_HWND != image.HWND)
        continue;
      const auto found = areas_.find(c.WC_PANEL_1);
      // A matching cell whose panel-1 is not in areas_ has nothing to reuse, so the call is
      // treated as a new panel.
      if (found == areas_.end()) break;
      clientTrace().line("Panel found in memory ---------    ", TraceValue::text(nameOf(image.PANEL_NAME)));
      return found->second.get();
    }
  }
  fresh = true;
  return nullptr;
}

void JobWindows::exchange(bool keepAlive, std::string& refused) {
  const auto& lengths = *reinterpret_cast<const PanelCallLengths*>(link_.payload());
  // The lengths are copied out now because the next receive replaces the buffer they lie in.
  const std::uint32_t n1 = big32(lengths.P1_LENGTH), n2 = big32(lengths.P2_LENGTH), n3 = big32(lengths.P3_LENGTH),
                      n4 = big32(lengths.P4_LENGTH);
  clientTrace().line("Got P0 with Lengths: (p2/p1/p3/p4) ", TraceValue::number(n2), TraceValue::number(n1),
                     TraceValue::number(n3), TraceValue::number(n4));
  const auto limit = static_cast<std::uint32_t>(kLargestPayload);
  // These bounds carry the copies below: panel-1 must cover its fixed part, which is read in
  // place, and must fit its room, so 32174 passes and 32175 is refused. A definition up to the
  // limit fits receipt_, which has that size.
  if (n1 < sizeof(Panel1Fixed) || n1 > kPanel1Room || n2 > limit || n3 > limit || n4 > limit) {
    refused = "The job's panel call announced areas larger than a panel can have; the session was ended.";
    link_.state = SessionState::kStopping;
    return;
  }
  if (!link_.receive()) return;
  // The definition's record is received even when its length is 0. The last definition then stays
  // in receipt_, and a new window without one of its own is built from it.
  if (n2 > 0) {
    std::memcpy(receipt_.data(), link_.payload(), n2);
    receiptLength_ = n2;
  }
  if (!link_.receive()) return;
  bool fresh = false;
  Areas* a = locate(*reinterpret_cast<const Panel1Fixed*>(link_.payload()), fresh);
  // Owns new areas until they enter the map, so a receive that fails in between frees them on
  // return.
  std::unique_ptr<Areas> made;
  if (fresh) {
    if (receiptLength_ == 0) {
      refused = "The job showed a panel without its definition; the session was ended.";
      link_.state = SessionState::kStopping;
      return;
    }
    const std::string name = nameOf(link_.payload());
    clientTrace().line("Allocate panel-1 buffer    (Panel) ", TraceValue::text(name), TraceValue::number(n1));
    clientTrace().line("Allocate panel-3 buffer    (Panel) ", TraceValue::text(name), TraceValue::number(n3));
    clientTrace().line("Allocate panel-4 buffer    (Panel) ", TraceValue::text(name), TraceValue::number(n4));
    made = std::make_unique<Areas>();
    // The full room is given whatever n1 says, and the bytes beyond n1 stay zero. Panel-3 and
    // panel-4 get at least one byte, so that a length of 0 still gives the runtime an address.
    made->p1.assign(kPanel1Room, '\0');
    made->p2.assign(receipt_.begin(), receipt_.begin() + receiptLength_);
    made->p3.assign(std::max<std::uint32_t>(n3, 1), '\0');
    made->p4.assign(std::max<std::uint32_t>(n4, 1), '\0');
    // The sizes from the window's first call are the bound: a panel-3 opened with 200 bytes takes
    // a later 150 but refuses 201.
    a = made.get();
  } else if (n3 > a->p3.size() || n4 > a->p4.size()) {
    // The runtime holds the window's areas where they are: they cannot grow under it.
    refused = "The job's panel grew beyond the areas of its open window; the session was ended.";
    link_.state = SessionState::kStopping;
    return;
  } else if (n2 > 0 && n2 <= a->p2.size()) {
    std::memcpy(a->p2.data(), receipt_.data(), n2);
  }
  // Panel-1 is still in the link's buffer, so it must be copied before the next receive overwrites
  // it.
  std::memcpy(a->p1.data(), link_.payload(), n1);
  if (!receiveInto(a->p3, n3) || !receiveInto(a->p4, n4)) return;
  // The key is computed while `made` still holds the areas, because std::move alone moves nothing.
  // `a` stays valid, as the map takes over the pointer and not the object.
  if (made) areas_.emplace(addressOf(made->p1), std::move(made));

  auto& p1 = *reinterpret_cast<Panel1Fixed*>(a->p1.data());
  // The job is told before the window is closed. The panel call below still runs and does the
  // closing, and the stopped state then keeps the reply from being sent.
  if (panelTypeOf(a->p2.data()) == PanelType::kMain && p1.DISPLAY_OPTION == DisplayOption::kClose) {
    link_.send(kind::kMainPanelClosed, kClosedReply);
    link_.state = SessionState::kStopping;
  }
  clientTrace().line("Client Displays Panel:", TraceValue::text(nameOf(p1.PANEL_NAME)));
  if ((p1.DISPLAY_OPTION == DisplayOption::kDisplay || p1.DISPLAY_OPTION == DisplayOption::kClientDisplay) && keepAlive)
    p1.DISPLAY_OPTION = DisplayOption::kClientDisplay;
  showPanel(a->p1, a->p2, a->p3, a->p4);
  if (link_.stopped()) return;
  // Nothing is due from the job before it has its reply, so data or an end of the link at this
  // point means the job is gone.
  if (link_.readableNow()) {
    const std::string text = "Job Terminated, OR Idle Time Limit reached.\rYou must restart the Client.";
    clientTrace().line(text.substr(0, 35));
    errorBox(text);
    link_.state = SessionState::kLost;
    return;
  }
  // The three records of the reply go in one send.
  link_.sendTogether([&] {
    clientTrace().line("Sending P1", TraceValue::number(n1));
    if (!link_.send(kind::kPanel1, a->p1.data(), static_cast<std::int32_t>(n1))) return false;
    clientTrace().line("Sending P3", TraceValue::number(n3));
    if (!link_.send(kind::kPanel3, a->p3.data(), static_cast<std::int32_t>(n3))) return false;
    clientTrace().line("Sending P4", TraceValue::number(n4));
    return link_.send(kind::kPanel4, a->p4.data(), static_cast<std::int32_t>(n4));
  });
  // A call that made no window leaves its areas to no cell: they go now.
  dropUnheld(nullptr);
}

void JobWindows::freeAreasOf(WindowCell& c) {
  const std::string name = nameOf(c.WC_PANEL_NAME);
  clientTrace().line("Release panel-1 buffer     (Panel) ", TraceValue::text(name));
  clientTrace().line("Release panel-3 buffer     (Panel) ", TraceValue::text(name));
  clientTrace().line("Release panel-4 buffer     (Panel) ", TraceValue::text(name));
  if (c.WC_PANEL_1 != 0) areas_.erase(c.WC_PANEL_1);
  // The addresses are cleared so that release() does not free the cell twice, and so that a later
  // area at the same address does not seem to belong to this old cell.
  c.WC_PANEL_1 = 0;
  c.WC_PANEL_3 = 0;
  c.WC_PANEL_4 = 0;
}

// Erases the areas whose panel-1 address no cell in use names, apart from `keep`. A closed
// window's cell still counts as a holder until freeAreasOf() has cleared it. Without a cell table,
// nothing but `keep` is held.
void JobWindows::dropUnheld(const Areas* keep) {
  for (auto it = areas_.begin(); it != areas_.end();) {
    bool held = it->second.get() == keep;
    for (int n = 1; !held && cells_ != nullptr && n <= cellsInUse(); ++n) held = cell(n)->WC_PANEL_1 == it->first;
    it = held ? std::next(it) : areas_.erase(it);
  }
}

// With three cells, one open, one closed with areas and one without an address, the second loses
// its areas and the result is 1.
int JobWindows::release() {
  clientTrace().line("Release panel buffers (Cells used) ", TraceValue::number(cellsInUse()));
  int stillOpen = 0;
  for (int n = 1; cells_ != nullptr && n <= cellsInUse(); ++n) {
    WindowCell& c = *cell(n);
    // An area goes only once its window is gone: the runtime reads it as long as the window lives.
    if (open(c)) {
      ++stillOpen;
    } else if (c.WC_PANEL_1 != 0) {
      freeAreasOf(c);
    }
  }
  dropUnheld(nullptr);
  return stillOpen;
}

void JobWindows::closeOpenWindows() {
  if (cells_ == nullptr) return;
  // The main window last: its close ends the runtime's run.
  for (int pass = 0; pass < 2; ++pass) {
    for (int n = cellsInUse(); n >= 1; --n) {
      WindowCell& c = *cell(n);
      const auto found = areas_.find(c.WC_PANEL_1);
      // A window the system already destroyed with its owner is no call's to close.
      if (!open(c) || found == areas_.end() || !win::isWindow(clientBlock(), static_cast<std::int32_t>(c.WC_HWND)))
        continue;
      Areas& a = *found->second;
      // A main panel is skipped in pass 0 and any other panel in pass 1.
      if ((panelTypeOf(a.p2.data()) == PanelType::kMain) != (pass == 1)) continue;
      auto& p1 = *reinterpret_cast<Panel1Fixed*>(a.p1.data());
      // The areas are as the last call left them; the handle comes from the cell, and only the
      // option is changed to a close.
      p1.HWND = c.WC_HWND;
      p1.DISPLAY_OPTION = DisplayOption::kClose;
      showPanel(a.p1, a.p2, a.p3, a.p4);
    }
  }
}

}  // namespace qv::client
