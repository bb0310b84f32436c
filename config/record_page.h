// What the three list pages of the settings sheet do alike: Add gives a cleared record to the
// page's dialog and writes what comes back; a double click reads the row's record with its lock,
// gives it to the dialog, then rewrites it and releases the lock. A dialog that returns all
// low-values has nothing to write (it was cancelled, or deleted the record itself).
#pragma once

#include <span>
#include <string>

#include "config/field_states.h"
#include "config/record_lists.h"
#include "config/server_files.h"
#include "config/tool_boxes.h"
#include "floor/compiled_panel.h"
#include "runtime/records/panel_areas.h"

namespace qv::config {

template <class Record>
struct RecordPage {
  RecordList& list;
  FileListSource<Record>& source;
  FileStatus (ServerFiles::*io)(Operation, Record&);
  std::span<char> (*keyOf)(Record&);
  void (*dialog)(ServerFiles& files, Record& record);
  const char* what;  // "Application", "User", "Address" as the messages name the entry

  std::string named(Record& r) const {
    const std::span<char> key = keyOf(r);
    std::string k(key.data(), key.size());
    k.erase(k.find_last_not_of(' ') + 1);
    return std::string(what) + " " + k;
  }
};

template <class Record>
void addRecord(const RecordPage<Record>& page, ServerFiles& files) {
  Record record;
  clearToLowValues(record);
  page.dialog(files, record);
  if (allLowValues(record)) return;
  const FileStatus status = (files.*page.io)(Operation::kWrite, record);
  if (status == FileStatus::kOk) {
    page.list.reset(files);
  } else if (status == FileStatus::kDuplicateKey) {
    reportFailure(page.named(record) + " exists already: it was not added.");
  } else {
    reportFailure(page.named(record) + " could not be added.", "File status " + files.statusCode() + ".");
  }
}

template <class Record>
void editRecord(const RecordPage<Record>& page, ServerFiles& files) {
  Record record;
  clearToLowValues(record);
  const std::string key = page.list.block().selectedKey();
  const std::span<char> field = page.keyOf(record);
  for (std::size_t i = 0; i < field.size(); ++i) field[i] = i < key.size() ? key[i] : ' ';
  const FileStatus read = (files.*page.io)(Operation::kReadLocked, record);
  if (read != FileStatus::kOk) {
    reportFailure(page.named(record) + (read == FileStatus::kLocked ? " is being changed at another station."
                                                                    : " cannot be read."),
                  "File status " + files.statusCode() + ".");
    return;
  }
  const std::int32_t position = files.position();
  page.dialog(files, record);
  if (allLowValues(record)) {
    (files.*page.io)(Operation::kRelease, record);
    page.list.reset(files);
    return;
  }
  page.source.record = record;
  page.list.refreshRow(position);
  if ((files.*page.io)(Operation::kRewrite, record) != FileStatus::kOk)
    reportFailure(page.named(record) + " was not saved.", "File status " + files.statusCode() + ".");
  (files.*page.io)(Operation::kRelease, record);
}

// The page's own events: its Add button, a double click on a row of its list, the list's
// requests; false for any other event.
template <class Record>
bool recordPageEvent(const RecordPage<Record>& page, ServerFiles& files, std::int16_t event, std::int16_t addEvent,
                     std::int16_t editEvent) {
  if (event == addEvent) {
    addRecord(page, files);
  } else if (event == editEvent) {
    editRecord(page, files);
  } else if (page.list.handles(event)) {
    page.list.answer(files, event);
  } else {
    return false;
  }
  return true;
}

}  // namespace qv::config

namespace qv::config {

// A pick list of a keyed file: its panel, its list and the field that counts the rows selected.
template <class Record>
struct PickList {
  CompiledPanel& panel;
  RecordList& list;
  FileStatus (ServerFiles::*io)(Operation, Record&);
  std::span<char> (*keyOf)(Record&);
  copybook::Item selection;
  std::int16_t select;  // the Select button; the list's double click reports its negated selection
  std::int16_t doubleClick;
  std::int16_t cancel;
};

// Shows the list from its first record until a record is chosen (Select or a double click on a
// row) and returns it in `chosen`; all low-values when none was chosen or it could not be read.
template <class Record>
void pickRecord(const PickList<Record>& pick, ServerFiles& files, Record& chosen) {
  clearToLowValues(chosen);
  pick.list.reset(files);
  for (;;) {
    const std::int16_t event = pick.panel.show(DisplayOption::kDisplay);
    if (pick.list.handles(event)) {
      pick.list.answer(files, event);
      continue;
    }
    if (event == pick.select || event == pick.doubleClick) {
      const std::string count = pick.panel.bytes(pick.selection);
      if (count.find_first_not_of('0') != std::string::npos) {
        const std::string key = pick.list.block().selectedKey();
        const std::span<char> field = pick.keyOf(chosen);
        for (std::size_t i = 0; i < field.size(); ++i) field[i] = i < key.size() ? key[i] : ' ';
        if ((files.*pick.io)(Operation::kRead, chosen) != FileStatus::kOk) clearToLowValues(chosen);
      }
      break;
    }
    if (event == pick.cancel || event == EventId::kCloseWindow || event == EventId::kCloseAndStop) break;
  }
  pick.panel.show(DisplayOption::kClose);
}

}  // namespace qv::config
