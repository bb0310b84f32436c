// The frame every control property dialog (QVECTL01, QVECTL02 ...) is built on: the call items
// and the state byte, the loop on the dialog's own panel, the style tests by mask and the style
// words rebuilt from a base, the 16 option flags, the "&?" button and the name check on OK.
//
//   class CheckBoxDialog : public ControlDialog { ... load(), rules(), handle(event) ... };
//   CheckBoxDialog(trace, places, items).run();   // state 'I' or '0' in, 'O', 'o' or 'C' out
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/copybook_item.h"
#include "editor/model/control_records.h"
#include "floor/compiled_panel.h"
#include "runtime/records/trace_line.h"

namespace qv::dialogs {

// DIALOG-STATE: the caller's request, the dialog's run and its result.
namespace dialog_state {
constexpr char kEditExisting = 'I';
constexpr char kEditNew = '0';
constexpr char kRunning = 'P';
constexpr char kConfirmed = 'O';
constexpr char kConfirmedRebuild = 'o';  // also a confirmation; the caller rebuilds the design window
constexpr char kCancelled = 'C';
}  // namespace dialog_state

// Whether the caller keeps the record: "O" or "o".
constexpr bool confirmedState(char state) {
  return state == dialog_state::kConfirmed || state == dialog_state::kConfirmedRebuild;
}

// LIST-DATA-STATE: no values, values loaded by the caller, values changed by a dialog.
namespace list_state {
constexpr char kNone = 'N';
constexpr char kLoaded = 'Y';
constexpr char kChanged = 'D';
}  // namespace list_state

constexpr int kControlTextLength = 1024;     // the text area of most dialogs
constexpr int kListControlTextLength = 2024;  // list box, combo box and tree view dialogs
constexpr int kListViewTextLength = 2500;     // the list view dialog; also what the edit dialog is cleared to

// The items a dialog is called with. The list items are those of the edit field, list box and combo
// box dialogs (null for the others): the values' block by address and its usable size.
struct ControlCall {
  model::ControlRecord* record;
  char* textArea;
  char* dialogState;
  char* listState = nullptr;
  unsigned char* listData = nullptr;
  std::int32_t* listSize = nullptr;
};

// The 16 option flags of -2-C-FLD-PROC-OP, flag 0 in the most significant bit of its first byte,
// through QX_BITUNPACK and QX_BITPACK.
class OptionFlags {
 public:
  static constexpr int kCount = 16;
  static OptionFlags unpacked(const DebugBlock& b, const char* packed);
  bool operator[](int k) const { return k >= 0 && k < kCount && flags_[static_cast<std::size_t>(k)] != 0; }
  void set(int k, bool on);
  void pack(const DebugBlock& b, char* packed) const;
  // The two bytes, for the trace.
  std::int64_t traced(const DebugBlock& b) const;

 private:
  std::array<char, kCount> flags_{};
};

// A style word's option: on when (word AND mask) equals the mask, through QX_AND of a copy.
bool styleHas(const DebugBlock& b, std::int32_t word, std::int32_t mask);

// A style word rebuilt from a base: QX_OR of the constant of every option that is on; bits of the
// old word no option stands for are dropped, save those `carried` keeps as they came in.
class StyleWord {
 public:
  StyleWord(const DebugBlock& b, std::int32_t base) : b_(b), word_(base) {}
  StyleWord& with(bool on, std::int32_t constant);
  StyleWord& carried(std::int32_t old, std::int32_t mask);
  std::int32_t word() const { return word_; }

 private:
  const DebugBlock& b_;
  std::int32_t word_;
};

// WS_GROUP: the grouping commands own it and the runtime ends a radio group at it, so every
// rebuild carries it over as it came in.
constexpr std::int32_t kGroupStyle = 0x20000;

// Where the frame finds its switches in the dialog's panel: the attribute table, the page flags
// (null for a dialog that is no sheet), the menu switch of the "&?" button (null when it has none),
// the name field with its field number (null when the dialog edits no data field).
struct DialogPlaces {
  unsigned char* const (&areas)[4];
  const copybook::Item& attributeTable;
  int fieldCount;
  const copybook::Item* pageFlags = nullptr;
  int pageCount = 0;
  const copybook::Item* tipsSwitch = nullptr;
  const copybook::Item* nameItem = nullptr;
  int nameField = 0;
  std::string_view traceName = {};  // "pqvectl1" in "Back from pqvectl1 with"
};

class ControlDialog {
 public:
  ControlDialog(ProgramTrace& trace, const DialogPlaces& places, const ControlCall& call);
  virtual ~ControlDialog() = default;
  ControlDialog(const ControlDialog&) = delete;
  ControlDialog& operator=(const ControlDialog&) = delete;

  // The program run: registration, start(), the load step when the state asks for it, settle(),
  // the loop while the state is 'P', and the closing call.
  void run();

  // Why the name cannot stand in a copybook; empty when it can (blank is the caller's rule).
  static std::string nameProblem(std::string_view name);

 protected:
  // Every call, before the load step.
  virtual void start() {}
  // The load step: the record into the fields (the state is 'P' already).
  virtual void load() = 0;
  // After the load step (or in its place), before the loop.
  virtual void settle() {}
  // Before each display: the switches that depend on the fields.
  virtual void beforeDisplay() {}
  // One event; the loop goes on while the state stays 'P'.
  virtual void handle(std::int16_t event) = 0;

  model::ControlRecord& record() const { return *call_.record; }
  const ControlCall& call() const { return call_; }
  const CompiledPanel& panel() const { return d_; }
  ProgramTrace& trace() const { return trace_; }
  const DebugBlock& block() const { return trace_.block(); }
  char state() const { return *call_.dialogState; }
  void setState(char s) const { *call_.dialogState = s; }
  void cancel();

  // Field switches of the attribute table.
  unsigned char* attributes(int field) const;
  void setOption(int field, char option) const;
  void enable(int field, bool on) const { setOption(field, on ? '\0' : 'P'); }
  void show(int field, bool on) const { setOption(field, on ? '\0' : 'I'); }
  void markError(int field) const;
  void focus(int field) const;
  void clearAttributes() const;
  // Sheet pages (from 1): locked or not, the active one.
  void lockPage(int page, bool locked) const;
  void activatePage(int page) const;
  // A menu switch: the push button enabled or disabled.
  void enableButton(const copybook::Item& dis, bool on) const;

  // The "&?" button: enabled while the record's field number is above 0; its event shows the
  // field's tooltip dialog.
  void tipsRule() const;
  void showTips() const;

  // The confirmation check of a dialog that edits a data field: a name that is blank, FILLER when
  // `refuseFiller`, or no COBOL word the copybook can carry is marked in error (with a message box
  // for a name that is there but unusable) and the dialog stays open. True when the name passes.
  bool nameAccepted(bool refuseFiller = false);
  // The trace of the event each display returned.
  void traceEvent(std::int16_t event) const;

 private:
  ProgramTrace& trace_;
  DialogPlaces places_;
  ControlCall call_;
  CompiledPanel d_;
};

}  // namespace qv::dialogs
