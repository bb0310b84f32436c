// Notes and add-ins through the model's detached start: the application name is the program's
// full path, so that a program of the same name in the current or the panel's folder never runs.
#include "editor/design/program_starts.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>

#include "common/fixed_text.h"
#include "editor/model/message_boxes.h"
#include "editor/model/notepad.h"

namespace qv::design {
namespace {

bool absolutePath(std::string_view p) {
  const bool drive = p.size() > 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':' && p[2] == '\\';
  const bool share = p.size() > 2 && p[0] == '\\' && p[1] == '\\';
  return drive || share;
}

}  // namespace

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
  if (!path.empty() && path.back() != '\\') path += '\\';
  path += std::string(firstWord(std::string_view(header.PHR_PANEL_NAME, sizeof header.PHR_PANEL_NAME))) + ".TXT";
  std::memset(design.DR_NOTES_COMMAND, 0, sizeof design.DR_NOTES_COMMAND);
  const std::string command = "NOTEPAD.EXE " + path;
  std::memcpy(design.DR_NOTES_COMMAND, command.data(), std::min(command.size(), sizeof design.DR_NOTES_COMMAND - 1));
  const model::NotepadStart started =
      command.size() < sizeof design.DR_NOTES_COMMAND ? model::openInNotepad(trace.block(), path) : model::NotepadStart::Refused;
  design.DR_NOTES_RESULT = started == model::NotepadStart::Started ? 1 : 0;
  trace.line("Notes (Result)", TraceValue::number(design.DR_NOTES_RESULT), TraceValue::text(path));
  if (started == model::NotepadStart::Refused)
    model::QVE_XMSG(model::messageLines("QVE-EDIT-Notes", "The notes file's path is too long to open:", path.substr(0, 120)));
}

bool startAddIn(ProgramTrace& trace, std::string_view path) {
  const std::string program(trimmed(untilNul(path.data(), path.size())));
  if (program.empty()) return false;
  if (!absolutePath(program) || program.find('"') != std::string::npos || !std::ifstream(program, std::ios::binary)) {
    model::QVE_XMSG(model::messageLines("QVE-EDIT-Add-in", "An add-in needs the full path of an existing program:",
                                        program.substr(0, 120)));
    return false;
  }
  const bool started = model::startDetached(trace.block(), program, "\"" + program + "\"");
  trace.line("Add-in started (Result)", TraceValue::number(started ? 1 : 0), TraceValue::text(program));
  return started;
}

}  // namespace qv::design
