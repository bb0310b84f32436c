// What the list-view files share: the list view of one control as the panel window sees it (its
// record, its panel-3 area, its window and its cache), and the steps each file provides.
#pragma once

#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/panel/controls/control_lookup.h"
#include "runtime/panel/listview/listview_record.h"
#include "runtime/panel/panel_hooks.h"

namespace qv::listview {

struct ListView {
  ProgramTrace& trace;
  WindowContext& context;
  const controls::PanelParts& parts;
  const controls::Control& control;
  ListviewRuntimeRecord* record = nullptr;
  ListArea area;
  HWND window = nullptr;

  // Set up, with a readable record and an area inside panel-3.
  bool usable() const { return record != nullptr && area.valid(); }
  ListviewRuntimeRecord& r() const { return *record; }
  int keyLength() const { return area.keyLength(); }
  int rows() const { return area.rows(); }
  int rowLength() const { return area.rowLength(); }
  int cellsInUse() const { return record->NEXT_CELL - 1; }
  // Cache cell n (1-based); nullptr outside the cells the cache holds.
  std::uint8_t* cell(int n) const;
  // The cell of list item `item` (from 0); nullptr when it is not cached.
  std::uint8_t* cellOfItem(int item) const;
  // The gap a request reads through rather than jumping over it.
  int gap() const { return rows() > 100 ? 2 * rows() : 100; }
  bool accumulates() const { return record->CACHE_MODE == 'A' || record->CACHE_MODE == 'P'; }
  bool wholeFileCached() const {
    return (record->LOW_PERCENT == 0 || record->LOW_PERCENT >= kFullPercent) &&
           record->HIGH_PERCENT >= kFullPercent;
  }
  std::int32_t send(std::int32_t message, std::int32_t wparam = 0, std::int32_t lparam = 0) const;
  std::int32_t sendAddress(std::int32_t message, std::int32_t wparam, void* lparam) const;
  std::int32_t style() const;
  // The part of the client area the rows paint: below the column header where one shows. The
  // header is a child of a window without WS_CLIPCHILDREN, so invalidating the whole window would
  // paint it again too, which in Wine's list view costs as much as the rows. Found once.
  const RECT* rowsArea() const;

  mutable std::optional<RECT> rows_;
};

// The list view of control c; record nullptr when c is no usable list view.
ListView openListView(ProgramTrace& trace, WindowContext& context, const controls::PanelParts& parts,
                      const controls::Control& c);

// Keys of `length` bytes, compared as text.
bool sameKey(const std::uint8_t* a, const std::uint8_t* b, int length);
bool highValues(const std::uint8_t* key, int length);

// ---- listview_window.cpp: the control, its columns, view and colours ----
void createColumns(const ListView& lv);
void resetColumnHeadings(const ListView& lv);
void applyViewAndColours(const ListView& lv);
MessageAnswer customDraw(const ListView& lv, NMLVCUSTOMDRAW& draw);

// ---- listview_cache.cpp: the cache and the update of every panel call ----
void setUpCache(const ListView& lv);
void updateListView(const ListView& lv);
void decideCachingMethod(const ListView& lv);

// ---- listview_requests.cpp: requests and the loop traps ----
void resetLoopTrap(RuntimeGlobalData* globals);
void postGetNext(const ListView& lv, const std::uint8_t* key);
void postGetPrior(const ListView& lv);
void postStartAt(const ListView& lv);
void requestItems(const ListView& lv, std::int32_t from, std::int32_t to);
void requestStartAtItem(const ListView& lv, std::int32_t item);
bool waitingEvent(const ListView& lv, std::int16_t id);
void dropWaitingEvent(const ListView& lv, std::int16_t id);

// ---- listview_selection.cpp: selection, double click, label edit ----
void storeRange(const ListView& lv, const std::uint8_t* first, const std::uint8_t* last);
void returnSelection(const ListView& lv);
void returnSelectionAndPost(const ListView& lv);
// Puts the control's selected state of a row being drawn right: selected exactly when the range
// holds its key (a row not cached, cell null, is not).
void fillSelectedState(const ListView& lv, NMLVDISPINFOA& info, const std::uint8_t* cell);
MessageAnswer selectionNotify(const ListView& lv, NMHDR& header);
MessageAnswer labelEditNotify(const ListView& lv, NMHDR& header);

// ---- listview_notify.cpp ----
void refreshTopKey(const ListView& lv);

}  // namespace qv::listview

namespace qv {

// The list views' part of the controls' set-up, field update, control command and notifications.
void setUpListView(ProgramTrace& trace, WindowContext& context, const controls::PanelParts& parts,
                   const controls::Control& c);
// True when the update asked the application for more rows (posted a request event).
bool updateListViewControl(ProgramTrace& trace, WindowContext& context, const controls::PanelParts& parts,
                           const controls::Control& c);
MessageAnswer listViewCommand(ProgramTrace& trace, WindowContext& context, const controls::PanelParts& parts,
                              const controls::Control& c);
MessageAnswer listViewNotify(ProgramTrace& trace, WindowContext& context, const controls::PanelParts& parts,
                             const controls::Control& c, NMHDR& header);

}  // namespace qv
