// The help texts a copybook carries: each ":H" line starts a record of the help-text file (the
// panel's, a menu element's or a field's), the ":h", ":u" and ":w" lines fill its texts, and after
// the load the records are given the labels and numbers of the loaded panel.
#include <algorithm>
#include <cstring>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/model/control_types.h"
#include "editor/model/key_equivalents.h"
#include "editor/model/reader/load_run.h"
#include "editor/model/string_store.h"

namespace qv::reader {
namespace {

using namespace qv::model;

// Pairs a type name, as the copybook's header writes it, with the digit a help record holds for
// it. The comparison is exact, so a changed spelling here would leave the digit of such panels
// blank.
struct PanelTypeName {
  std::string_view name;
  char digit;
};

constexpr PanelTypeName kPanelTypes[] = {
    {"Editor", '0'},         {"Full-Screen", '1'},    {"PopUp-Window", '2'}, {"MDI-Screen", '3'},
    {"Embeded-Window", '4'}, {"Property-Sheet", '5'}, {"Main", '6'},         {"Main-MDI", '7'},
};

// Spaces of a number field read from a line become zeros.
template <std::size_t N>
void setNumber(char (&field)[N], std::string_view text) {
  // A number right-aligned in its columns becomes zero-filled: "  12" in a field of four gives
  // "0012".
  setText(field, text);
  for (char& c : field)
    if (c == ' ') c = '0';
}

// The 12-character topic of a control line fills the record's two links.
void setTopic(HelpTextRecord& h, std::string_view topic) {
  // A blank topic leaves the links as clearRecord made them.
  if (isBlank(topic)) return;
  char both[sizeof h.PREPEND + sizeof h.APPEND];
  setText(both, topic);
  std::memcpy(h.PREPEND, both, sizeof h.PREPEND);
  std::memcpy(h.APPEND, both + sizeof h.PREPEND, sizeof h.APPEND);
}

void clearRecord(HelpTextRecord& h) {
  std::memset(&h, ' ', sizeof h);
  // The length is binary: two blanks left in it would read as 8224.
  h.TEXT_LENGTH = 0;
}

}  // namespace

// Each control line closes the record before it and opens the next. The text lines that follow go
// into the open record until another control line arrives, so a record reaches the file only after
// its last text line.
void LoadRun::helpControl(const copybook::CopybookLine& line) {
  helpSeen_ = true;
  if (helpKind_ != 0) writeHelpRecord();
  const int at = line.indicator + copybook::kMarkedTextOffset;
  const char kind = line.at(at);
  // With an unknown kind no record is open, as writeHelpRecord has reset helpKind_, and helpText
  // drops the lines up to the next known control line.
  if (kind != 'L' && kind != 'E' && kind != 'F' && kind != 'X') return;
  clearRecord(help_);
  setText(help_.KEY.PANEL_NAME, textOf(r.header.PHR_PANEL_NAME));
  // The three fill positions count from 1, so 1 means that nothing has been written yet.
  helpAt_ = firstExtraAt_ = secondExtraAt_ = 1;
  helpKind_ = kind == 'L' ? 'A' : kind;
  if (kind == 'L') {
    // The language is kept beyond this record: the element and field lines carry none of their own
    // and take it from the last 'L' line.
    setNumber(helpLanguage_, line.columns(at + 1, at + 2));
    std::memcpy(help_.KEY.LANGUAGE, helpLanguage_, sizeof helpLanguage_);
    setText(help_.KEY.KIND, "AT");
    setTopic(help_, line.columns(at + 13, at + 24));
    const std::string_view description = textOf(r.header.PHR_DESCRIPTION);
    setText(help_.FIRST_LABEL, description.substr(0, 30));
    setText(help_.SECOND_LABEL, description.substr(30, 30));
    // A type name that is not in the table leaves PANEL_TYPE blank.
    for (const PanelTypeName& t : kPanelTypes)
      if (panelTypeName_ == t.name) help_.PANEL_TYPE = t.digit;
    return;
  }
  std::memcpy(help_.KEY.LANGUAGE, helpLanguage_, sizeof helpLanguage_);
  // Both 'F' and 'X' give a record of kind "FT"; only helpKind_ still tells them apart.
  setText(help_.KEY.KIND, kind == 'E' ? "ET" : "FT");
  setNumber(help_.KEY.NUMBER, line.columns(at + 1, at + 4));
  setTopic(help_, line.columns(at + 5, at + 16));
}

void LoadRun::helpText(const copybook::CopybookLine& line) {
  if (helpKind_ == 0) return;
  const int from = line.indicator + copybook::kMarkedTextOffset;
  const std::string_view text = line.columns(from, std::min(line.last - 1, from + copybook::kHelpTextWidth - 1));
  // Adds the line at the 1-based position and moves the position on. What exceeds the field is
  // dropped: with a width of 10 and the position at 9 there is room for two characters, after
  // which the position is 11 and the room 0.
  const auto append = [&text](char* field, std::size_t width, int& at) {
    const std::size_t room = width - static_cast<std::size_t>(at - 1);
    const std::size_t n = std::min(room, text.size());
    std::memcpy(field + at - 1, text.data(), n);
    at += static_cast<int>(n);
  };
  if (line.kind == copybook::LineKind::HelpText)
    append(help_.TEXT, sizeof help_.TEXT, helpAt_);
  else if (line.kind == copybook::LineKind::HelpFirstExtra)
    append(help_.HELP_ADDRESS, sizeof help_.HELP_ADDRESS, firstExtraAt_);
  else
    append(help_.KEY_WORDS, sizeof help_.KEY_WORDS, secondExtraAt_);
}

// The text ends at its last character other than a blank: a help line is blank-filled to its
// width, and what follows the text on its last line is no part of it.
void LoadRun::writeHelpRecord() {
  std::string text(help_.TEXT, static_cast<std::size_t>(helpAt_ - 1));
  text.resize(trimmed(text).size());
  // Each replacement makes the text two characters shorter, so the result still fits the field it
  // came from.
  for (std::size_t at = text.find("<BR>"); at != std::string::npos; at = text.find("<BR>", at))
    text.replace(at, 4, "\r\n");
  // The field is blanked first because the new text can be shorter, and the end of the old one
  // would otherwise remain behind it.
  std::memset(help_.TEXT, ' ', sizeof help_.TEXT);
  std::memcpy(help_.TEXT, text.data(), text.size());
  help_.TEXT_LENGTH = static_cast<std::int16_t>(text.size());
  // Status "22" is a duplicate key: the file already has this record, and the copybook's text
  // replaces it.
  if (helpStatus(help_operation::kWrite, help_) == "22") helpStatus(help_operation::kRewrite, help_);
  clearRecord(help_);
  helpKind_ = 0;
}

// The view returned points into helpIo_, which the next call overwrites, so a status has to be
// compared before another operation is made.
std::string_view LoadRun::helpStatus(std::string_view operation, HelpTextRecord& h) {
  setText(helpIo_.OPERATION, operation);
  QVEHLPIO(helpIo_, h);
  return std::string_view(helpIo_.FILE_STATUS, sizeof helpIo_.FILE_STATUS);
}

void LoadRun::refreshHelp() {
  if (!helpSeen_) return;
  // The language has two digits in the key, hence the limit of 99.
  for (int language = 1; language <= std::min(stringGroups_, 99); ++language) {
    HelpTextRecord h;
    clearRecord(h);
    setText(h.KEY.PANEL_NAME, textOf(r.header.PHR_PANEL_NAME));
    setDigits(h.KEY.LANGUAGE, language);
    setText(h.KEY.KIND, "ET");
    // Starting at "ET" with number 0 passes over the panel's own "AT" record, which sorts lower,
    // and reaches the elements first and the fields after them.
    setDigits(h.KEY.NUMBER, 0);
    // Reading overwrites h together with its key, so the panel and language looked for are kept
    // apart.
    const HelpTextKey wanted = h.KEY;
    if (helpStatus(help_operation::kStart, h) != "00") continue;
    while (helpStatus(help_operation::kReadNext, h) == "00") {
      const bool same = std::memcmp(h.KEY.PANEL_NAME, wanted.PANEL_NAME, sizeof wanted.PANEL_NAME) == 0 &&
                        std::memcmp(h.KEY.LANGUAGE, wanted.LANGUAGE, sizeof wanted.LANGUAGE) == 0;
      const std::string_view kind(h.KEY.KIND, sizeof h.KEY.KIND);
      // Records come in key order, so the first one of another panel, language or kind ends this
      // language.
      if (!same || (kind != "ET" && kind != "FT")) break;
      refreshHelpRecord(h);
    }
  }
}

void LoadRun::refreshHelpRecord(HelpTextRecord& h) {
  const auto number = digitsValue(std::string_view(h.KEY.NUMBER, sizeof h.KEY.NUMBER));
  // Elements and controls count from 1; a number that is zero or unreadable belongs to none, and
  // the record stays as it is.
  if (!number || *number < 1) return;
  const int n = static_cast<int>(*number);
  const int language = static_cast<int>(digitsValue(std::string_view(h.KEY.LANGUAGE, 2)).value_or(1));
  const auto label = [&](char cls) { return stringText(r.header, r.strings, r.pool, cls, n, language); };
  if (std::string_view(h.KEY.KIND, 2) == "FT") {
    if (!isControl(r.header, n)) return;
    const ControlRecord& c = control(r.controls, n);
    setDigits(h.ELEMENT_TYPE, c.P2_C_CONTROL_TYPE % 10000);
    if (c.P2_C_CONTROL_TYPE == kTypePushButton) {
      // This label stands only when the panel has no label string for the button; the lookup below
      // replaces it otherwise.
      setText(h.FIRST_LABEL, "Unlabled Push Button");
      const int e = c.P2_C_MENU_ELEMENT;
      setText(h.SECOND_LABEL, e >= 1 && e <= std::min<int>(r.header.P2_MENU_ITEM_COUNT, kMenuElementLimit)
                                  ? trimmed(element(r.menus, e).ME_88_NAME)
                                  : std::string_view());
    } else {
      setText(h.FIRST_LABEL, textOf(c.CTL_PICTURE));
      setText(h.SECOND_LABEL, textOf(c.CTL_DATA_NAME));
    }
    const int type = c.P2_C_CONTROL_TYPE;
    if (type == kTypePushButton || type == 2 || type == 4)
      if (const std::string text = label(kClassLabel); !text.empty()) setText(h.FIRST_LABEL, text);
  } else {
    if (n > std::min<int>(r.header.P2_MENU_ITEM_COUNT, kMenuElementLimit)) return;
    MenuElement& e = element(r.menus, n);
    // Set only for elements that have a help record, since this is reached from a record that was
    // read.
    e.HELP_NUMBER = static_cast<std::int16_t>(n);
    setText(h.ELEMENT_TYPE, std::string("000") + e.P2_ME_TYPE);
    setText(h.SECOND_LABEL, textOf(e.ME_88_NAME));
    setText(h.FIRST_LABEL, "Menu Item");
    if (e.P2_ME_TYPE == kMenuBar || e.P2_ME_TYPE == kMenuPanelContext || e.P2_ME_TYPE == kMenuControlContext) {
      if (const std::string text = label(kClassMenuText); !text.empty()) setText(h.FIRST_LABEL, text);
    } else if (e.P2_ME_TYPE == kMenuBlind) {
      // A blind element has no text of its own to show, so the name of its accelerator key becomes
      // the label.
      char key[kKeyNameWidth];
      QVE_KEQV_NAME(e.P2_ME_ACCELERATOR, key);
      setText(h.FIRST_LABEL, trimmed(untilNul(key, sizeof key)));
    }
  }
  // The key has not been touched above, so the rewrite meets the same record that was read.
  helpStatus(help_operation::kRewrite, h);
}

}  // namespace qv::reader
