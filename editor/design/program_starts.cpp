// Notes and add-ins through the model's detached start: the application name is the program's
// full path, so that a program of the same name in the current or the panel's folder never runs.
#include "editor/design/program_starts.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>

#include "common/fixed_text.h"
#include "editor/model/notepad.h"
#include "floor/message_boxes.h"
#include "runtime/records/services/message_box_record.h"
#include "runtime/records/services/service_calls.h"

namespace qv::design {
namespace {

// A drive path needs the backslash after its colon: "C:\T.EXE" passes, while "C:T.EXE" depends on
// the drive's current folder and is refused, as is "\T.EXE", which names no drive. The size test
// comes first because p[2] is read.
bool absolutePath(std::string_view p) {
  const bool drive = p.size() > 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':' && p[2] == '\\';
  const bool share = p.size() > 2 && p[0] == '\\' && p[1] == '\\';
  return drive || share;
}

// The agreed pairs of profile and program, under the editor's registry key: one value each, named
// after a hash of the pair and holding the pair itself, so that a name two pairs share never
// agrees to the other.
constexpr std::string_view kAgreedStarts = "AddInStarts";
constexpr std::size_t kShownPath = 190;  // a path the question cannot show whole is never started

// Windows file names ignore case, so both halves of a pair are upper-cased before they are hashed,
// kept or compared. The cast is needed because toupper is undefined for negative char values.
std::string upperCased(std::string_view text) {
  std::string s(text);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Folds the pair into 64 bits and writes them as 16 digits, highest four bits first and leading
// zeros kept, so each name has 22 characters.
std::string agreedName(const std::string& pair) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : pair) h = (h ^ c) * 1099511628211ull;
  static const char kDigits[] = "0123456789ABCDEF";
  std::string name = "START-";
  for (int shift = 60; shift >= 0; shift -= 4) name += kDigits[(h >> shift) & 0xF];
  return name;
}

// Looks for a kept Yes first, then refuses paths too long to show, and only then asks. Nothing is
// started here; the caller acts on the result.
bool agreed(ProgramTrace& trace, std::string_view profilePath, const std::string& program, std::int32_t owner) {
  const std::string pair = upperCased(profilePath) + "|" + upperCased(program);
  const std::string name = agreedName(pair);
  const wapi::RegistryRead kept = wapi::registryGet(wapi::RegistryRoot::Application, kAgreedStarts, name);
  // The whole pair is compared, not just the value's name: if two pairs hash alike, the later Yes
  // replaces the earlier one and the other pair is asked again.
  if (kept && std::string(trimmed(kept.value.data)) == pair) return true;
  if (profilePath.size() > kShownPath || program.size() > kShownPath) {
    trace.line("Add-in not started: path too long to ask", TraceValue::text(program.substr(0, 60)));
    return false;
  }
  const wapi::MessageBoxAnswer answer =
      wapi::messageBox({.caption = "QVE-EDIT-Add-in",
                        .lines = {"The profile", profilePath,
                                  "asks to start this program with the editor:", program},
                        .buttons = services::kButtonsYesNo,
                        .icon = services::kIconQuestion,
                        .owner = owner});
  // Only a Yes is kept. After another answer nothing is written, so the same question returns the
  // next time this function is called for the pair.
  if (answer.button != services::kAnswerYes) return false;
  wapi::registryPut(wapi::RegistryRoot::Application, kAgreedStarts, name, {'\0', pair});
  return true;
}

}  // namespace

// For example "C:\TOOLS\SPELL.V2.EXE" gives "SPELL" followed by 23 spaces. The cut at the first
// "." comes after the folders are removed, so a "." in a folder name does no harm.
std::string addInText(std::string_view path) {
  const std::string_view p = trimmed(untilNul(path.data(), path.size()));
  const std::size_t slash = p.rfind('\\');
  std::string_view name = slash == std::string_view::npos ? p : p.substr(slash + 1);
  name = name.substr(0, std::min(name.find('.'), name.size()));
  std::string text(name.substr(0, kAddInTextWidth));
  text.resize(kAddInTextWidth, ' ');
  return text;
}

void openNotes(ProgramTrace& trace, const model::PanelFileBlock& file, const model::PanelHeaderRecord& header,
               DesignRecord& design) {
  std::string path(untilNul(file.PFB_SOURCE_DIRECTORY, sizeof file.PFB_SOURCE_DIRECTORY));
  // "C:\APPS" and "C:\APPS\" lead to the same file; an empty directory gets no backslash, which
  // would otherwise point at the root of the drive.
  if (!path.empty() && path.back() != '\\') path += '\\';
  path += std::string(firstWord(std::string_view(header.PHR_PANEL_NAME, sizeof header.PHR_PANEL_NAME))) + ".TXT";
  std::memset(design.DR_NOTES_COMMAND, 0, sizeof design.DR_NOTES_COMMAND);
  const std::string command = "NOTEPAD.EXE " + path;
  // At most one byte less than the field is copied over the zeros, so the command in the record
  // always ends with X'00', even when cut.
  std::memcpy(design.DR_NOTES_COMMAND, command.data(), std::min(command.size(), sizeof design.DR_NOTES_COMMAND - 1));
  // The command must leave room for its X'00'; one that fills the field or exceeds it is refused
  // without calling Notepad, since the record would hold only part of it.
  const model::NotepadStart started =
      command.size() < sizeof design.DR_NOTES_COMMAND ? model::openInNotepad(trace.block(), path) : model::NotepadStart::Refused;
  design.DR_NOTES_RESULT = started == model::NotepadStart::Started ? 1 : 0;
  trace.line("Notes (Result)", TraceValue::number(design.DR_NOTES_RESULT), TraceValue::text(path));
  if (started == model::NotepadStart::Refused)
    QVE_XMSG(messageLines("QVE-EDIT-Notes", "The notes file's path is too long to open:", path.substr(0, 120)));
}

bool startAddIn(ProgramTrace& trace, std::string_view path) {
  const std::string program(trimmed(untilNul(path.data(), path.size())));
  if (program.empty()) return false;
  // A quote inside the path would end the quoted argument below too early. Opening the file for
  // reading stands for the existence test, and the temporary stream is closed again before the
  // start.
  if (!absolutePath(program) || program.find('"') != std::string::npos || !std::ifstream(program, std::ios::binary)) {
    QVE_XMSG(messageLines("QVE-EDIT-Add-in", "An add-in needs the full path of an existing program:",
                                        program.substr(0, 120)));
    return false;
  }
  // The path goes in twice: bare as the application name, and quoted as the command line, so that
  // a path with spaces stays one argument.
  const bool started = model::startDetached(trace.block(), program, "\"" + program + "\"");
  trace.line("Add-in started (Result)", TraceValue::number(started ? 1 : 0), TraceValue::text(program));
  return started;
}

void autoStartAddIns(ProgramTrace& trace, const ApplicationProfile& profile, std::string_view profilePath,
                     std::int32_t owner) {
  for (int k = 0; k < kAddIns; ++k) {
    if (profile.ADDIN_AUTO_LAUNCH[k] != '1') continue;
    const std::string program(trimmed(untilNul(profile.ADDIN_PROGRAMS[k], kPathWidth)));
    // The blank test stands before the question, so an empty slot never asks. A refused or failed
    // add-in does not keep the later ones from their turn.
    if (program.empty() || !agreed(trace, profilePath, program, owner)) continue;
    startAddIn(trace, program);
  }
}

}  // namespace qv::design
