// A test application with a list view over a simulated keyed file of N records: it answers the
// list view's GET-NEXT, GET-PRIOR and START-AT requests the way a COBOL program reads its file,
// while a second thread acts as the user on the list view and reads back what it shows.
#pragma once

#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/entries.h"
#include "runtime/panel/listview/listview_record.h"
#include "runtime/records/panel_areas.h"
#include "tests/support/bounded_wait.h"
#include "tools/panelforge/panel_builder.h"
#include "tests/support/user_actions.h"

namespace qv::test::lv {

// A row as the editor lays out a list view's row: its head, the key, then the columns one after
// another. The second column shows the key again, from a place of its own.
constexpr int kKey = 8, kName = 20, kAmount = 10;
constexpr int kNameAt = kKey + 1, kCodeAt = kNameAt + kName, kAmountAt = kCodeAt + kKey;  // from 1 at the key
constexpr int kRow = listview::kRowHead + kKey + kName + kKey + kAmount;
constexpr std::int16_t kGet = 700, kStart = 701, kEdited = 702, kSelect = 703, kClickName = 711,
                       kClickKey = 712;
constexpr std::int32_t kFull = listview::kFullPercent;
constexpr std::int16_t kPanelTimeout = 30;  // seconds: no case waits longer on its own

struct ListOptions {
  char behavior = 0;
  std::uint32_t style = LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL;
  std::uint32_t styleEx = LVS_EX_FULLROWSELECT;
  std::int16_t rows = 40;  // M, more than a page
  std::int16_t columns = 3;
  bool savedWidths = false;
  std::int32_t height = 250;  // dialog units
  std::int16_t nameWidth = 80, keyWidth = 40, amountWidth = 40;
  std::uint16_t editLength = 0;  // above 0: an edit (control 2, field 2) below the list view
  bool colours = false;          // the panel's colour table: 1 red, 2 blue, for rows of their own
};

// The areas of one panel, as an application's working storage holds them.
struct Areas {
  std::vector<char> panel1, panel3, panel4;
  std::vector<std::uint8_t> panel2;
  Panel1Fixed& p1() { return *reinterpret_cast<Panel1Fixed*>(panel1.data()); }
  HWND window() { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(p1().HWND)); }
  std::int16_t call(std::int16_t option) {
    p1().DISPLAY_OPTION = option;
    QV32(panel1.data(), panel2.data(), panel3.data(), panel4.data());
    return p1().EVENT_ID;
  }
  static Areas of(const builder::BuiltPanel& built) {
    Areas a{built.panel1, built.panel3(), built.panel4(), built.packed()};
    if (a.panel1.size() < 400) a.panel1.resize(400, '\0');
    return a;
  }
};

inline Areas mainWindow(const char* name) {
  builder::PanelBuilder b(PanelType::kMain, name);
  b.title({"Main"}).size(500, 400).style(WS_OVERLAPPEDWINDOW);
  Areas a = Areas::of(b.build());
  a.p1().WIDTH = 500;
  a.p1().HEIGHT = 400;
  std::memcpy(a.panel3.data(), "-}R+09", 6);
  return a;
}

// The list view's area in panel-3 (the popup's only list block, so at its start).
struct ListFields {
  char* base;
  std::int16_t rows;
  char& init() const { return base[0]; }
  char& view() const { return base[2]; }
  char& caching() const { return base[3]; }
  char* scrollKey() const { return base + 5; }
  std::int32_t selectionIndex() const { return get32(base + 5 + kKey); }
  std::int32_t startAtPercent() const { return get32(base + 9 + kKey); }
  std::string getFromKey() const { return {base + 13 + kKey, kKey}; }
  std::string topKey() const { return {base + 13 + 2 * kKey, kKey}; }
  std::string sel1() const { return {base + 13 + 3 * kKey, kKey}; }
  std::string sel2() const { return {base + 13 + 4 * kKey, kKey}; }
  std::string rec1() const { return {base + 13 + 5 * kKey, kName}; }
  std::int16_t max() const {
    std::int16_t v;
    std::memcpy(&v, base + 21 + 5 * kKey + kName, 2);
    return v;
  }
  static constexpr int itemsAt() { return 23 + 5 * kKey + kName; }
  char* row(int i) const { return base + itemsAt() + (i - 1) * kRow; }
  static std::int32_t get32(const char* p) {
    std::int32_t v;
    std::memcpy(&v, p, 4);
    return v;
  }
};

inline listview::ListviewColumn column(std::int16_t point, std::int16_t length, std::int16_t heading,
                                       std::int16_t width, std::uint8_t flags, std::int16_t event) {
  return {point, length, 'A', 0, heading, width, flags, event};
}

// The record's key, and its copy in the key column.
inline void putKey(char* row, const std::string& key) {
  std::memcpy(row + listview::kRowHead, key.data(), kKey);
  std::memcpy(row + listview::kRowHead + kCodeAt - 1, key.data(), kKey);
}

// A popup with one list view (control 1, field 1: the number of selection ranges) and a push
// button; its column headings are the extra strings 1 to 3.
inline builder::BuiltPanel listPanel(const ListOptions& o, const char* name = "PLIST") {
  builder::PanelBuilder b(PanelType::kPopup, name);
  b.title({"Records"}).size(320, o.height + 30).style(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
  b.timeout('1', kPanelTimeout);
  if (o.savedWidths) b.adjust([](PanelDefinitionHeader& h) { h.P2_PRIVATE_STYLES |= 0x20; });
  if (o.colours) {
    b.color(255, 0, 0);
    b.color(0, 0, 255);
  }
  const std::int16_t name1 = static_cast<std::int16_t>(b.extraString({"Name"}));
  const std::int16_t key1 = static_cast<std::int16_t>(b.extraString({"Key"}));
  const std::int16_t amount1 = static_cast<std::int16_t>(b.extraString({"Amount"}));
  listview::ListviewRuntimeRecord r{};
  r.LVEW_COLUMNS = o.columns;
  r.LVEW_EVNT_GET = kGet;
  r.LVEW_EVNT_STRT = kStart;
  r.LVEW_EVNT_COL1 = kEdited;
  r.LVEW_EVNT_SELL = kSelect;
  r.LVEW_KEY_LNGTH = kKey;
  r.LVEW_KEY_TYPE = 'A';
  r.LVEW_COLUMN[0] = column(kNameAt, kName, name1, o.nameWidth, 0, kClickName);
  r.LVEW_COLUMN[1] = column(kCodeAt, kKey, key1, o.keyWidth, 3, kClickKey);
  r.LVEW_COLUMN[2] = column(kAmountAt, kAmount, amount1, o.amountWidth, 2, 0);
  r.LVEW_STYLEEX = o.styleEx;
  r.LVEW_BEHAVIOR = o.behavior;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&r);
  b.control(ControlType::kListView)
      .at(5, 5, 300, o.height)
      .style(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | o.style)
      .field(9)
      .list(o.rows, kRow)
      .recordBytes(std::vector<std::uint8_t>(bytes + sizeof(ListHeader), bytes + sizeof r));
  if (o.editLength > 0) {
    b.control(ControlType::kEdit)
        .at(5, static_cast<std::uint32_t>(o.height + 10), 100, 12)
        .style(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL)
        .field(o.editLength);
  }
  // The editor lays out the list's block as ListFields reads it: its rows after the fixed fields.
  return b.build();
}

// The keyed file: record i (from 0) has the key "K0000123", a name and an amount, and lies at
// i / (N - 1) of the key path.
class KeyedFile {
 public:
  explicit KeyedFile(int n) : n_(n) {}
  int size() const { return n_; }
  static std::string key(int i) {
    char k[16];
    std::snprintf(k, sizeof k, "K%07d", i);
    return k;
  }
  static int indexOf(const std::string& key) {
    return key.size() == kKey && key[0] == 'K' ? std::atoi(key.c_str() + 1) : -1;
  }
  std::int32_t percent(int i) const {
    return n_ <= 1 ? 0 : static_cast<std::int32_t>(std::int64_t{i} * kFull / (n_ - 1));
  }
  void writeRow(char* row, int i, char select = ' ') const {
    std::memset(row, 0, kRow);
    row[0] = select;
    const std::int32_t p = percent(i);
    std::memcpy(row + 6, &p, 4);
    char text[64];
    std::snprintf(text, sizeof text, "%s%-20s%s%10d", key(i).c_str(), ("Name " + std::to_string(i)).c_str(),
                  key(i).c_str(), i * 3);
    std::memcpy(row + listview::kRowHead, text, kKey + kName + kKey + kAmount);
  }

 private:
  int n_;
};

// The application: shows the popup and answers the requests until another event ends a call.
class ListApp {
 public:
  ListApp(const ListOptions& o, int records, const char* name = "PLIST")
      : options(o), file(records), popup(Areas::of(listPanel(o, name))) {
    popup.p1().WORKING_SET = 1;
    popup.p1().X_POSITION = 10;
    popup.p1().Y_POSITION = 10;
    list = ListFields{popup.panel3.data(), o.rows};
    std::memset(list.base, 0, ListFields::itemsAt());
    std::memset(list.scrollKey(), 0xFF, kKey);
    std::memcpy(list.base + 21 + 5 * kKey + kName, &o.rows, 2);
  }

  // The first display: the first M records, shown with display-and-return.
  void showFirst(int count = -1) {
    fill(0, count < 0 ? options.rows : count);
    popup.call(DisplayOption::kDisplayAndReturn);
  }
  HWND listView() { return GetDlgItem(popup.window(), 101); }

  // One panel call after another while the events are list requests; returns the first other
  // event (0 when the call ended without one).
  std::int16_t run(int maxCalls = 100000) {
    for (int i = 0; i < maxCalls; ++i) {
      inCall = true;
      const std::int16_t event = popup.call(DisplayOption::kDisplay);
      inCall = false;
      ++calls;
      lastEvent = event;
      if (!answer(event)) return event;
      ++requests;
      lastAnswer = GetTickCount();
    }
    return 0;
  }

  // Answers a request: true when the event was one.
  bool answer(std::int16_t event) {
    if (event != kGet && event != -kGet && event != kStart) return false;
    log.push_back({event, event == kStart ? std::to_string(list.startAtPercent()) : list.getFromKey()});
    if (silent) return true;
    const int m = options.rows;
    if (event == kStart) {
      const int i = static_cast<int>(std::int64_t{list.startAtPercent()} * (file.size() - 1) / kFull);
      fill(std::clamp(i, 0, file.size() - 1), m);
    } else {
      const int at = KeyedFile::indexOf(list.getFromKey());
      if (at < 0) return true;
      if (event == kGet)
        fill(at, m);
      else
        fill(std::max(0, at - m + 1), std::min(m, at + 1));
    }
    return true;
  }
  void fill(int first, int count) {
    for (int r = 1; r <= options.rows; ++r) std::memset(list.row(r), 0, kRow);
    for (int r = 0; r < count && first + r < file.size(); ++r) file.writeRow(list.row(r + 1), first + r);
  }

  struct Request {
    std::int16_t event;
    std::string what;
  };
  ListOptions options;
  KeyedFile file;
  Areas popup;
  ListFields list{};
  std::vector<Request> log;
  std::vector<std::int16_t> others;  // the events other than requests, in order
  std::atomic<bool> silent{false};   // answers no request with rows (the user may set it)
  std::atomic<bool> inCall{false};
  std::atomic<DWORD> lastAnswer{0};
  std::atomic<int> requests{0};
  std::atomic<int> calls{0};  // panel calls that returned
  std::int16_t lastEvent = 0;
};

// ---- The user's side, on a second thread ----

inline LRESULT ask(HWND w, UINT message, WPARAM wparam = 0, LPARAM lparam = 0) {
  DWORD_PTR result = 0;
  SendMessageTimeoutA(w, message, wparam, lparam, SMTO_NORMAL, 3000, &result);
  return static_cast<LRESULT>(result);
}

inline std::string itemText(HWND w, int item, int subItem) {
  char text[64] = {};
  LVITEMA i{};
  i.iSubItem = subItem;
  i.pszText = text;
  i.cchTextMax = sizeof text;
  ask(w, LVM_GETITEMTEXTA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&i));
  return text;
}

// The records the list view shows on its page, by the key column; -1 for an empty line.
inline std::vector<int> visibleRecords(HWND w) {
  const int top = static_cast<int>(ask(w, LVM_GETTOPINDEX));
  const int page = static_cast<int>(ask(w, LVM_GETCOUNTPERPAGE));
  const int count = static_cast<int>(ask(w, LVM_GETITEMCOUNT));
  std::vector<int> shown;
  for (int i = top; i < std::min(top + page, count); ++i)
    shown.push_back(KeyedFile::indexOf(itemText(w, i, 1)));
  return shown;
}

// Waits until the application has answered everything and the page shows records only
// (at most limitMs); the page as then shown.
inline std::vector<int> settledPage(ListApp& app, HWND w, int limitMs = 8000) {
  std::vector<int> page;
  for (int waited = 0; waited < limitMs; waited += 25) {
    Sleep(25);
    if (!app.inCall || GetTickCount() - app.lastAnswer < 60) continue;
    page = visibleRecords(w);
    if (!page.empty() && std::find(page.begin(), page.end(), -1) == page.end()) {
      Sleep(30);
      if (GetTickCount() - app.lastAnswer >= 60 && visibleRecords(w) == page) return page;
    }
  }
  return visibleRecords(w);
}

// The scroll bar's page buttons.
inline void pageDown(HWND w) {
  PostMessageA(w, WM_VSCROLL, SB_PAGEDOWN, 0);
}
inline void pageUp(HWND w) {
  PostMessageA(w, WM_VSCROLL, SB_PAGEUP, 0);
}
// A click on the list view's first line gives it the focus (the keys go to it then).
inline void clickFirstLine(HWND w) {
  RECT item{LVIR_BOUNDS, 0, 0, 0};
  ask(w, LVM_GETITEMRECT, static_cast<WPARAM>(ask(w, LVM_GETTOPINDEX)), reinterpret_cast<LPARAM>(&item));
  const LPARAM at = MAKELPARAM(item.left + 20, (item.top + item.bottom) / 2);
  const WPARAM top = static_cast<WPARAM>(ask(w, LVM_GETTOPINDEX));
  PostMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageA(w, WM_LBUTTONUP, 0, at);
  waitUntil([&] { return (ask(w, LVM_GETITEMSTATE, top, LVIS_FOCUSED) & LVIS_FOCUSED) != 0; }, 3000);
}
inline void key(HWND w, WPARAM vk) {
  PostMessageA(w, WM_KEYDOWN, vk, 1);
  PostMessageA(w, WM_KEYUP, vk, 0xC0000001);
}

// Runs the user's part while the application answers on this thread; `user` gets the list view
// and ends the last call itself (it closes the popup).
template <class User>
std::int16_t withUser(ListApp& app, User user, DWORD limitMs = 90000) {
  const HWND w = app.listView(), popup = app.popup.window();
  // The user's part, then the close of the popup once it has ended.
  UserActions acting({{0,
                       [&, w, popup] {
                         SetForegroundWindow(popup);
                         user(w);
                       }},
                      {0, [popup] { PostMessageA(popup, WM_SYSCOMMAND, SC_CLOSE, 0); }}},
                     limitMs);
  std::int16_t event = 0;
  const DWORD start = GetTickCount();
  do {
    event = app.run();
    if (event != 0 && event != 8003 && event != 8902) app.others.push_back(event);
  } while (!(acting.stepsRun() >= 1 && event == 8003) && GetTickCount() - start < limitMs);
  acting.finish();
  return event;
}

}  // namespace qv::test::lv
