// The control dialogs' frame: the program run over the state byte, the switches of the dialog's
// panel, the option flags and style words through the wrapper entries, the tooltip button and the
// name check of OK.
#include "editor/dialogs/control_dialog.h"

#include <cstring>

#include "common/fixed_text.h"
#include "editor/dialogs/model_dialogs.h"
#include "editor/generator/cobol_words.h"
#include "floor/message_boxes.h"
#include "runtime/entries/call_items.h"
#include "runtime/entries/frame.h"

namespace qv::dialogs {

// QX_BITUNPACK spreads the packed bits into kCount separate flag bytes, the form set() changes;
// pack() is the way back.
OptionFlags OptionFlags::unpacked(const DebugBlock& b, const char* packed) {
  OptionFlags f;
  win::perform<&QX_BITUNPACK>(b, static_cast<std::int16_t>(kCount), f.flags_.data(), packed);
  return f;
}

// An index outside 0 to kCount - 1 is ignored. A set flag is 'X' and a cleared one a zero byte,
// not a blank.
void OptionFlags::set(int k, bool on) {
  if (k >= 0 && k < kCount) flags_[static_cast<std::size_t>(k)] = on ? 'X' : '\0';
}

void OptionFlags::pack(const DebugBlock& b, char* packed) const {
  win::perform<&QX_BITPACK>(b, static_cast<std::int16_t>(kCount), flags_.data(), packed);
}

// The first packed byte becomes the high one: 0x01 and 0x02 give 0x0102, or 258. The flags must
// fit in these two bytes.
std::int64_t OptionFlags::traced(const DebugBlock& b) const {
  unsigned char two[2] = {};
  pack(b, reinterpret_cast<char*>(two));
  return (std::int64_t{two[0]} << 8) | two[1];
}

// QX_AND leaves its result in the copy, so the caller's word stays as it was. Every bit of the
// mask must be present: word 2 with mask 3 leaves 2 and fails, while word 3 passes masks 1, 2 and
// 3.
bool styleHas(const DebugBlock& b, std::int32_t word, std::int32_t mask) {
  std::int32_t copy = word;
  win::perform<&QX_AND>(b, mask, &copy);
  return copy == mask;
}

// Bits are only added; a false switch does not clear one already in the word.
StyleWord& StyleWord::with(bool on, std::int32_t constant) {
  if (on) win::perform<&QX_OR>(b_, constant, &word_);
  return *this;
}

// Takes over from the old style just the bits in the mask: old 0x30000 with mask 0x20000 adds
// 0x20000.
StyleWord& StyleWord::carried(std::int32_t old, std::int32_t mask) {
  std::int32_t kept = old;
  win::perform<&QX_AND>(b_, mask, &kept);
  win::perform<&QX_OR>(b_, kept, &word_);
  return *this;
}

ControlDialog::ControlDialog(ProgramTrace& trace, const DialogPlaces& places, const ControlCall& call)
    : trace_(trace), places_(places), call_(call), d_(places.areas) {}

// load() runs only for the two edit states, which then become kRunning. The loop ends once
// handle() leaves another state, and the panel is closed on every normal way out.
void ControlDialog::run() {
  registered(trace_);
  start();
  if (state() == dialog_state::kEditExisting || state() == dialog_state::kEditNew) {
    setState(dialog_state::kRunning);
    load();
  }
  settle();
  while (state() == dialog_state::kRunning) {
    beforeDisplay();
    const std::int16_t event = d_.show(DisplayOption::kDisplay);
    traceEvent(event);
    handle(event);
  }
  d_.show(DisplayOption::kClose);
}

void ControlDialog::cancel() {
  trace_.line("CANCEL was pressed");
  setState(dialog_state::kCancelled);
}

unsigned char* ControlDialog::attributes(int field) const {
  return d_.attributes(places_.attributeTable, field);
}

void ControlDialog::setOption(int field, char option) const {
  if (field >= 1 && field <= places_.fieldCount) attributes(field)[attribute::kOption] = static_cast<unsigned char>(option);
}

// Shares the status byte with focus(), so the later call for a field wins.
void ControlDialog::markError(int field) const {
  if (field >= 1 && field <= places_.fieldCount) attributes(field)[attribute::kStatus] = 'E';
}

void ControlDialog::focus(int field) const {
  if (field >= 1 && field <= places_.fieldCount) attributes(field)[attribute::kStatus] = 'C';
}

// Each field has five attribute bytes, cleared in one run from field 1; seven fields make 35
// bytes.
void ControlDialog::clearAttributes() const {
  std::memset(attributes(1), 0, static_cast<std::size_t>(places_.fieldCount) * 5);
  d_.fixed().ACTIVE_FIELD_ID = 0;
  d_.fixed().INSERT_POINT = 0;
}

// Unlocking clears only an 'L', so an active page keeps its 'A'; locking overwrites either.
void ControlDialog::lockPage(int page, bool locked) const {
  if (places_.pageFlags == nullptr || page < 1 || page > places_.pageCount) return;
  const std::uint32_t k = static_cast<std::uint32_t>(page);
  if (locked)
    d_.setFlag(*places_.pageFlags, 'L', k);
  else if (d_.flag(*places_.pageFlags, k) == 'L')
    d_.setFlag(*places_.pageFlags, '\0', k);
}

// The old 'A' goes first so that one page at most is active. Locks on other pages stay, but the
// chosen page loses its own.
void ControlDialog::activatePage(int page) const {
  if (places_.pageFlags == nullptr || page < 1 || page > places_.pageCount) return;
  for (int k = 1; k <= places_.pageCount; ++k)
    if (d_.flag(*places_.pageFlags, static_cast<std::uint32_t>(k)) == 'A')
      d_.setFlag(*places_.pageFlags, '\0', static_cast<std::uint32_t>(k));
  d_.setFlag(*places_.pageFlags, 'A', static_cast<std::uint32_t>(page));
}

// The item is a disabling switch, hence 'Y' for off.
void ControlDialog::enableButton(const copybook::Item& dis, bool on) const {
  d_.setFlag(dis, on ? ' ' : 'Y');
}

void ControlDialog::tipsRule() const {
  if (places_.tipsSwitch != nullptr)
    enableButton(*places_.tipsSwitch, static_cast<std::int16_t>(record().P2_C_ATTRIB_NUMB) > 0);
}

// Tests the number itself, as tipsRule() does, and passes a local copy, so the record's number
// cannot change here.
void ControlDialog::showTips() const {
  std::int16_t field = static_cast<std::int16_t>(record().P2_C_ATTRIB_NUMB);
  if (field > 0) QVE_TIPS(&field);
}

std::string ControlDialog::nameProblem(std::string_view name) {
  const std::string word = upperCase(std::string(trimmed(name)));
  return std::string(generator::cobolWordProblem(word));
}

// Without a name item there is nothing to check. FILLER passes unless refused.
bool ControlDialog::nameAccepted(bool refuseFiller) {
  if (places_.nameItem == nullptr) return true;
  const std::string name = upperCase(std::string(trimmed(d_.bytes(*places_.nameItem))));
  std::string problem;
  if (name.empty()) {
    problem = "";  // marked only, as a blank name always was
  } else if (refuseFiller && name == "FILLER") {
    problem = "FILLER names no field the program can read";
  } else if (name != "FILLER") {
    problem = nameProblem(name);
    if (problem.empty()) return true;
  } else {
    return true;
  }
  markError(places_.nameField);
  trace_.line("FIELD NAME error");
  // Keeps the loop in run() going, so the dialog is shown again with the field marked.
  setState(dialog_state::kRunning);
  if (!problem.empty())
    QVE_XMSG(messageLines("\"" + name + "\" cannot be the COBOL field name:", problem + ".",
                                        "Type another name."));
  return false;
}

void ControlDialog::traceEvent(std::int16_t event) const {
  trace_.line("Back from " + std::string(places_.traceName) + " with", TraceValue::number(event));
}

}  // namespace qv::dialogs
