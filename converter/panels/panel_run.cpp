// The panel conversion's run: the options normalised, the masks, key names and library read and
// checked before anything is written, the panels selected by the pattern and converted in name
// order under the progress panel, each saved by the copybook generator with its notes.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "converter/legacy/file_names.h"
#include "converter/legacy/legacy_library.h"
#include "converter/panels/conversion_notes.h"
#include "converter/panels/panel_converter.h"
#include "converter/panels/panels/QVEXPNL1.h"
#include "converter/panels/qvexpanl.h"
#include "editor/dialogs/help_editor.h"
#include "editor/dialogs/model_dialogs.h"
#include "editor/dialogs/model_panels.h"
#include "editor/generator/save_request.h"
#include "editor/generator/save_settings.h"
#include "editor/generator/save_status.h"
#include "editor/model/extra_strings.h"
#include "editor/model/font_handles.h"
#include "editor/model/key_equivalents.h"
#include "editor/model/reader/copybook_load.h"
#include "editor/model/text_extents.h"
#include "floor/compiled_panel.h"
#include "floor/file_replace.h"
#include "floor/folder_files.h"
#include "floor/message_boxes.h"
#include "floor/program_trace.h"

namespace qv::panels {
namespace {

namespace DO = DisplayOption;
using legacy::LegacyHeader;
using legacy::LegacyLibrary;

// These checks tie the build to the layout ProgressPanel writes: twenty characters for the panel's
// name, then directly three digits, enough for the largest percentage, 100. A regenerated QVEXPNL1
// that moves or resizes either field stops the compilation.
static_assert(QVEXPNL1::PANEL_IN_HAND.area == 4 && QVEXPNL1::PANEL_IN_HAND.offset == 0 &&
              QVEXPNL1::PANEL_IN_HAND.length == 20);
static_assert(QVEXPNL1::PANEL_PERCENT.offset == 20 && QVEXPNL1::PANEL_PERCENT.length == 3);
// ProgressPanel::show compares the panel's reply with this value to recognise Abort.
static_assert(QVEXPNL1::QVEXPNL1_ABORT == 1);

// The longest message line passed to a box. Paths can have up to 255 characters, so a long one is
// cut in the message and not in the work itself.
constexpr std::size_t kBoxLine = 200;
constexpr int kProgressOffset = 40;
constexpr std::size_t kReferenceRecord = 400;

// The trace is built on the first call and the same object serves every later one; each call
// passes it through registered before it is used.
ProgramTrace& trace() {
  static ProgramTrace t = editorTrace("QVEXPANL");
  return registered(t);
}

void box(std::string_view heading, std::string_view first, std::string_view second = {}) {
  QVE_XMSG(messageLines(heading, first.substr(0, kBoxLine), second.substr(0, kBoxLine)));
}

// The caller's fields are fixed in length and need no terminating zero, so the length given here
// is what bounds the read.
std::string argument(const char* field, std::size_t length) {
  return std::string(trimmed(std::string_view(field, length)));
}

// Makes a folder ready to have a name appended: "C:\OUT" becomes "C:\OUT\". An empty folder stays
// empty and "C:" stays as it is, so both keep meaning the current directory; a backslash added to
// them would turn them into the root.
std::string withBackslash(std::string folder) {
  if (!folder.empty() && folder.back() != '\\' && folder.back() != ':') folder += '\\';
  return folder;
}

// The reference to the whole array makes sizeof give 255 and refuses fields of another size.
// Clearing first leaves nothing of a longer earlier path behind the new one.
void setDirectory(char (&field)[255], const std::string& path) {
  std::memset(field, 0, sizeof field);
  copyTerminated(field, path);
}

// The lines of a text file, each without its line end; nothing when it cannot be opened.
std::optional<std::vector<std::string>> fileLines(const std::string& path) {
  // Binary mode hands over the bytes as stored, so the carriage return of a CR LF line end is
  // still there and is taken off below. An empty file gives an empty list, which callers can tell
  // from a file that did not open.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// "KEYNAMES.NEW": a key name exactly as the table names it, a label and a flag; later lines win.
void loadKeyNames(const std::string& path, RunSettings& run) {
  const std::optional<std::vector<std::string>> lines = fileLines(path);
  // The file is optional: without it the labels and flags already in the run settings stand, and
  // no message is shown.
  if (!lines) return;
  const auto keys = legacy::legacyKeys();
  for (const std::string& line : *lines) {
    // A key's name must begin in the first column; lines starting with a star or a blank are
    // passed over like empty ones.
    if (line.empty() || line[0] == '*' || line[0] == ' ') continue;
    std::vector<std::string> words;
    std::size_t at = 0;
    // Takes at most three words. The size test comes first, so the search stops as soon as the
    // flag is read and the rest of the line is ignored.
    while (words.size() < 3 && (at = line.find_first_not_of(' ', at)) != std::string::npos) {
      // The last word has no blank after it; the minimum then turns "not found" into the line's
      // end.
      const std::size_t end = std::min(line.find(' ', at), line.size());
      // A word is cut to 40 characters, but the scan goes on from its real end, so the tail of a
      // long word is not taken for the next one.
      words.push_back(line.substr(at, std::min<std::size_t>(end - at, 40)));
      at = end;
    }
    // The row found in the legacy key table is also the index into run.keyNames, so both must keep
    // the same order and keyNames at least as many rows.
    for (std::size_t row = 0; row < keys.size(); ++row)
      if (!words.empty() && words[0] == keys[row].name) {
        // A line with the key name alone is meaningful: it empties the label and sets the flag to
        // a blank.
        run.keyNames[row].label = words.size() > 1 ? words[1] : std::string();
        run.keyNames[row].flag = words.size() > 2 ? words[2][0] : ' ';
      }
  }
}

// QVEXPNL1 before each panel: the panel in hand, the share done and Abort. The window is placed
// once, at its designed place and the offset, and closed when the run ends.
class ProgressPanel {
 public:
  ProgressPanel() {
    // The designed place is static, read at the first construction only. A second run in the same
    // program therefore starts again from the design plus 40, and the offsets do not add up from
    // run to run.
    static const std::int32_t designedX = panel_.fixed().X_POSITION, designedY = panel_.fixed().Y_POSITION;
    panel_.fixed().X_POSITION = designedX + kProgressOffset;
    panel_.fixed().Y_POSITION = designedY + kProgressOffset;
  }
  ~ProgressPanel() {
    // Every return from the run after the panel was made comes through here; a panel never shown
    // is not closed.
    if (shown_) panel_.show(DO::kClose);
  }
  // False when the user pressed Abort.
  bool show(std::string_view panel, int percent) {
    panel_.put(QVEXPNL1::PANEL_IN_HAND, panel);
    // The clamp keeps the value within the three digits of the field.
    setDigits(panel_.field(QVEXPNL1::PANEL_PERCENT), std::clamp(percent, 0, 100));
    // Set before the display, so the window is closed also when this very display brings back
    // Abort.
    shown_ = true;
    return panel_.show(DO::kDisplayAndReturn) != QVEXPNL1::QVEXPNL1_ABORT;
  }

 private:
  CompiledPanel panel_{QVEXPNL1::kAreas};
  bool shown_ = false;
};

// One object carries one run. The library, the model and the settings are shared by all its
// panels, while options and profile are the caller's own, held by reference. counted_ is never
// reset, so run is meant to be called once per object.
class PanelRun {
 public:
  PanelRun(std::string output, std::string library, std::string pattern, Options& options,
           ApplicationProfile& profile)
      : output_(withBackslash(std::move(output))),
        libraryPath_(std::move(library)),
        pattern_(upperCase(pattern)),
        options_(options),
        profile_(profile) {}

  // Gives the font back on every way out of the run, the early returns included; a handle of zero
  // means none was obtained.
  ~PanelRun() {
    if (run_.boldArial.FNT_HFONT != 0) model::QVE_DEL_FONT_HANDLE(run_.boldArial);
  }

  std::int16_t run() {
    trace().line("Panel conversion of the library   ", TraceValue::text(libraryPath_));
    // Must come before the options are copied into run_ below and before convertPanel reads the
    // source format, since both rely on the corrected values.
    normaliseOptions();
    model::TextExtents sample{};
    model::QVE_STRING_EXTENTS(0, 0, "ABCDEFGHIJKL", sample);
    // The remainder keeps the last four decimal digits, 12345 giving 2345, so the value fits the
    // 16-bit header field that convertPanel fills.
    charWidth_ = sample.AVERAGE_CHAR_WIDTH % 10000;
    charHeight_ = sample.CHAR_HEIGHT % 10000;
    model_ = model::newPanelModel();
    model::PanelModel& m = *model_;
    // These programs are pointed at the parts of the one model. It has to exist before they are
    // called, and it is not replaced while the run lasts; convertPanel loads it anew for each
    // panel.
    model::QVE_ESTG_POINT(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.pages, m.menus);
    model::QVE_KEQV_POINT(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.pages, m.menus);
    model::QVE_GTFN_POINT(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.pages, m.menus);
    // The editor's tooltip and help text programs work on this model should the run call them;
    // the model's own questions (a duplicate event id, a key to choose) show their panels.
    QVE_TIPS_POINT(&m.file, &m.header, &m.strings, &m.pool, &m.controls, &m.definitions, &m.heap, &m.pages, &m.menus);
    QVE_HELP_POINT(&m.file, &m.header, &m.strings, &m.pool, &m.controls, &m.definitions, &m.heap, &m.pages, &m.menus);
    dialogs::installModelPanels();
    boldArial();
    const char* ddmmyy = std::getenv("DDMMYY");
    // An unset variable, an empty one and one starting with a blank all leave the flag false. The
    // unsigned comparison lets characters above 127 count as set.
    run_.dayMonthYear = ddmmyy != nullptr && static_cast<unsigned char>(ddmmyy[0]) > ' ';
    // normaliseOptions leaves this byte alone: anything but '1' chooses the larger factors.
    run_.factors = options_[12] == '1' ? kSmallerFactors : kLargerFactors;
    run_.options = options_;
    run_.profile = &profile_;
    run_.libraryPath = libraryPath_;

    // Nothing is written before every input is read and checked.
    const std::size_t slash = libraryPath_.find_last_of('\\');
    // The masks and key names are looked for beside the library: "C:\LIB\MASTER.DAT" gives
    // "C:\LIB\". A library named without a folder, or with its only backslash in front, gives an
    // empty folder and ends the run with kNoMasks.
    const std::string folder = slash == std::string::npos || slash == 0 ? "" : libraryPath_.substr(0, slash + 1);
    const std::string masks = folder + "EDITMASK.SEQ";
    if (folder.empty()) {
      box("PANEL CONVERSION - EDITMASK FILE", "Can not open editmask.seq Code:35", masks);
      return PanelCode::kNoMasks;
    }
    // The fault has two forms: a positive line number for a line that is too long, otherwise the
    // status of a file that could not be read. Both end the run with the same code.
    if (const std::optional<MaskFileFault> fault = run_.masks.load(masks)) {
      if (fault->longLine > 0)
        box("PANEL CONVERSION - EDITMASK FILE", "Line " + std::to_string(fault->longLine) + " of " + masks +
                                                    " is longer than 80 characters.");
      else
        box("PANEL CONVERSION - EDITMASK FILE", "Can not open editmask.seq Code:" + fault->status, masks);
      return PanelCode::kNoMasks;
    }
    loadKeyNames(folder + "KEYNAMES.NEW", run_);
    if (!openLibrary()) return PanelCode::kNoLibrary;

    // The headers are copied out before the first conversion because PanelConverter repositions
    // the same library to read a panel's rows and fields; a loop reading headers directly would
    // lose its place.
    const std::vector<LegacyHeader> panels = selection();
    if (panels.empty()) {
      box("PANEL CONVERSION - Not found    ", "Panel not found in MASTER FILE Code:" + std::string(library_.status()));
      return PanelCode::kNotFound;
    }
    // The order matters: PANELS has to exist before BAK can be made inside it.
    for (const char* folder : {"PANDAT\\", "PANELS\\", "PANELS\\BAK\\"}) {
      if (!makeWritableFolder(output_ + folder)) return notWritten(output_ + folder);
    }
    ProgressPanel progress;
    std::size_t processed = 0;
    bool unwritten = false;  // a copybook could not be written
    for (const LegacyHeader& h : panels) {
      const std::string name(trimmed(h.PANEL_NAME));
      ++processed;
      // The share is taken of counted_, which includes headers the pattern did not accept, so the
      // last panel need not show 100. The pattern "AB" in a library with AB, ABC, ABD and ABE
      // counts four headers and converts one, shown as 1 * 100 / 4 = 25.
      if (!progress.show(name, static_cast<int>(processed * 100 / std::max<std::size_t>(counted_, 1)))) {
        trace().line("Panel conversion aborted          ", TraceValue::text(name));
        return PanelCode::kAborted;
      }
      // A copybook refused says so in the generator's box. Once the folder takes no file, every
      // later one would give a box too: the run ends there.
      if (!convertPanel(h, name)) {
        // One refused copybook does not stop the others while the folder can still be written, but
        // the run then ends with kNotWritten even if later panels were saved.
        unwritten = true;
        if (!makeWritableFolder(output_ + "PANELS\\")) {
          trace().line("Panel conversion stopped (Folder) ", TraceValue::text(output_ + "PANELS\\"));
          return PanelCode::kNotWritten;
        }
      }
    }
    trace().line("Panel conversion ends    (Panels) ", TraceValue::number(static_cast<std::int64_t>(processed)));
    return unwritten ? PanelCode::kNotWritten : PanelCode::kDone;
  }

 private:
  // For use before the first panel only, since its text states that nothing was converted; the
  // same failure inside the loop returns the code without this box.
  std::int16_t notWritten(const std::string& folder) {
    box("PANEL CONVERSION - OUTPUT FOLDER", "The folder " + folder + " cannot be written.",
        "No panel was converted: choose an output folder that can be written.");
    return PanelCode::kNotWritten;
  }

  // Replaces unknown values by defaults, writing through the references, so the caller's option
  // bytes and profile are changed too and keep the corrected values after the run.
  void normaliseOptions() {
    if (options_[0] != '0' && options_[0] != '1') options_[0] = '0';
    if (options_[1] != '1' && options_[1] != '0') options_[1] = '1';
    if (options_[2] != '1' && options_[2] != '2') options_[2] = '1';
    if (profile_.SOURCE_FORMAT != '1' && profile_.SOURCE_FORMAT != '2') profile_.SOURCE_FORMAT = '1';
  }

  void boldArial() {
    run_.boldArial = boldArialFont();
    model::QVE_GET_FONT_HANDLE(run_.boldArial);
  }

  // Shows its own box for a missing or a refused library, so run only has to turn false into the
  // return code.
  bool openLibrary() {
    const legacy::LibraryOpen opened = library_.open(libraryPath_);
    if (opened == legacy::LibraryOpen::Missing) {
      box("PANEL CONVERSION - PANEL MASTER ", "Can not open PANEL MASTER FILE Code:" + std::string(library_.status()),
          libraryPath_);
    } else if (opened == legacy::LibraryOpen::Refused) {
      box("PANEL CONVERSION - PANEL MASTER ", "PANEL MASTER FILE refused: " + libraryPath_,
          legacy::faultLine(library_.fault()));
    }
    return opened == legacy::LibraryOpen::Opened;
  }

  // The headers the pattern selects, in name order; counted_ is every header from the pattern's
  // prefix to its upper bound, the whole of the progress bar.
  std::vector<LegacyHeader> selection() {
    const bool starred = pattern_.find('*') != std::string::npos;
    // The prefix ends at the first star or blank: "AB*" and "AB" both give "AB", and an empty
    // pattern gives an empty prefix, which starts at the library's beginning. For "A*C" it is "A",
    // and whatever follows the star has no effect on the names accepted.
    const std::string prefix = pattern_.substr(0, std::min(pattern_.find_first_of("* "), pattern_.size()));
    std::string name = pattern_;
    std::replace(name.begin(), name.end(), '*', ' ');
    const std::string wanted(trimmed(name));
    std::vector<LegacyHeader> found;
    if (!library_.start(prefix)) return found;
    LegacyLibrary::Record r;
    while (library_.readNext(r)) {
      const std::string_view panel(r.data(), legacy::kNameLength);
      // Records come in name order, so the first name whose beginning is greater than the prefix
      // ends the search. An empty prefix never ends it, and the library is read to its end.
      if (panel.substr(0, prefix.size()) > prefix) break;
      // The kind stands directly after the eight characters of the name; rows, fields and other
      // records are skipped before counting.
      if (r[8] != legacy::RecordKind::kHeader) continue;
      ++counted_;
      const std::string trimmedName(trimmed(panel));
      // An empty pattern takes every name, a plain one the equal name only, and a starred one the
      // names beginning with the prefix.
      const bool accepted = pattern_.empty() || trimmedName == wanted ||
                            (starred && trimmedName.compare(0, prefix.size(), prefix) == 0);
      if (!accepted) continue;
      // The name becomes part of output paths such as PANDAT\name.DAT and PANELS\name.TXT, so it
      // is checked before it is joined to a folder. A refused name stays in counted_.
      if (!legacy::isPanelFileName(trimmedName) || legacy::isDeviceName(trimmedName)) {
        box("PANEL CONVERSION - Panel name", "The panel " + trimmedName + " of " + libraryPath_,
            "names no file (1 to 8 of A-Z, 0-9 and -, beginning with a letter, no device): it is passed over.");
        continue;
      }
      LegacyHeader h;
      // Copied because the next read reuses the record buffer.
      std::memcpy(&h, r.data(), sizeof h);
      found.push_back(h);
    }
    return found;
  }

  // The reference file's hot keys and key lines; the two records of this run added to it whole.
  void readReference(const std::string& name, PanelConverter& c, const LegacyHeader& h) {
    const std::string path = output_ + "PANDAT\\" + name + ".DAT";
    const std::optional<std::vector<std::string>> lines = fileLines(path);
    // Codes the file does not supply stay "0000", so the converter receives 100 entries whatever
    // the file holds.
    std::vector<std::string> keys(100, "0000");
    std::array<std::string, 4> keyLines{};
    if (lines) {
      if (lines->size() >= 2) {
        const std::string& codes = (*lines)[1];
        // Only whole groups of four are taken from the second line: ten characters fill keys 0 and
        // 1 and the last two are ignored.
        for (std::size_t i = 0; i < 100 && i * 4 + 4 <= codes.size(); ++i) keys[i] = codes.substr(i * 4, 4);
      }
      // The key lines are the file's third to sixth lines, each cut to 80 characters; missing ones
      // stay empty.
      for (std::size_t k = 0; k < 4 && k + 2 < lines->size(); ++k) keyLines[k] = (*lines)[k + 2].substr(0, 80);
    }
    c.setReference(keys, keyLines);
    // A reference file is extended but not created here; the converter has already received its
    // defaults.
    if (!lines) return;
    std::string text;
    for (const std::string& l : *lines) text += l + "\r\n";
    // Trailing blanks and zeros are stripped next, so a blank code character leaves an empty
    // record. The stripping stops at the line feed of the record before, and the test for empty
    // text covers a file without lines.
    text += std::string(1, h.CODE_CHARACTER == ' ' ? '\0' : h.CODE_CHARACTER);
    while (!text.empty() && (text.back() == '\0' || text.back() == ' ')) text.pop_back();
    text += "\r\n";
    text += ((h.FLAGS & legacy::kSpecialPanel) != 0 ? name : std::string("PANEL")) + "\r\n";
    replaceFile(path, text);
  }

  // False when the copybook could not be written.
  bool convertPanel(const LegacyHeader& h, const std::string& name) {
    model::PanelModel& m = *model_;
    const std::string panels = output_ + "PANELS\\";
    // Applied before and again after loadModel, which works on the same model in between, so the
    // directories are certain to be this run's when the panel is saved.
    const auto directories = [&] {
      setDirectory(m.file.PFB_SOURCE_DIRECTORY, panels);
      setDirectory(m.file.PFB_TARGET_DIRECTORY, panels);
      setDirectory(m.file.PFB_BACKUP_DIRECTORY, panels + "BAK\\");
    };
    directories();
    m.file.PFB_SAVE_MODE = model::kOperationNewPanel;
    reader::loadModel(m);
    model::QVE_GTFN_POINT(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.pages, m.menus);
    directories();

    ConversionNotes notes(panels + name + ".TXT");
    // The callback refers to notes, which must outlive the converter; declaring notes first
    // ensures that.
    PanelConverter c(run_, library_, m, h, [&notes](std::string_view text) { notes.write(text); });
    // Has to precede c.convert, which works through the hot keys and key lines handed over here.
    readReference(name, c, h);
    notes.write("Converted from QUORVEL V2.x By QveXvert V1.2");
    notes.write("From source lib: " + libraryPath_);
    notes.write(" - - - - - ");
    const std::string title = holdsText(h.TITLE) ? std::string(textOf(h.TITLE)) : std::string("Untitled panel");
    notes.write(title);
    c.setTitle(title);
    if (holdsText(h.ENTRY_ROUTINE)) notes.write("PRE exit name was found: " + std::string(firstWord(textOf(h.ENTRY_ROUTINE))));
    if (holdsText(h.EXIT_ROUTINE)) notes.write("POST exit name was found: " + std::string(firstWord(textOf(h.EXIT_ROUTINE))));
    c.convert();
    // Closed before saveModel, so the notes file is complete by the time the generator runs.
    notes.close();

    const char* extension = profile_.SOURCE_FORMAT == '1' ? "COB" : "CBL";
    setText(m.file.PFB_EXTENSION, extension);
    setText(m.file.PFB_OUTPUT_EXTENSION, extension);
    std::memset(m.file.PFB_PANEL_NAME, 0, sizeof m.file.PFB_PANEL_NAME);
    m.file.PFB_SOURCE_FORMAT = profile_.SOURCE_FORMAT;
    std::memset(m.file.PFB_WORK_ADDRESSES, 0, sizeof m.file.PFB_WORK_ADDRESSES);
    m.file.PFB_LOAD_STATUS = model::kLoadRead;
    // The same field held the new-panel operation for the load and must be switched before saving.
    m.file.PFB_SAVE_MODE = generator::kModeSave;
    m.header.P2_EDIT_PIXLS_WIDTH = static_cast<std::int16_t>(charWidth_);
    m.header.P2_EDIT_PIXLS_HEIGHT = static_cast<std::int16_t>(charHeight_);
    const std::int16_t status = generator::saveModel(m);
    trace().line("Panel saved              (Status) ", TraceValue::text(name), TraceValue::number(status));
    // Just these two statuses count as a copybook not written; any other one lets the run go on as
    // if the panel were done.
    return status != generator::kSaveNotWritten && status != generator::kSavePathTooLong;
  }

  std::string output_, libraryPath_, pattern_;
  Options& options_;
  ApplicationProfile& profile_;
  RunSettings run_;
  LegacyLibrary library_;
  std::unique_ptr<model::PanelModel> model_;
  std::size_t counted_ = 0;
  int charWidth_ = 0, charHeight_ = 0;
};

}  // namespace

model::FontEntry boldArialFont() {
  model::FontEntry f{};
  f.FNT_HEIGHT = -11;
  f.FNT_WEIGHT = 700;
  f.FNT_OUTPRECISION = 3;
  f.FNT_CLIPPRECISION = 2;
  f.FNT_QUALITY = 1;
  f.FNT_PITCHANDFAMILY = 34;
  // Six bytes take the terminating zero along with the five letters.
  std::memcpy(f.FNT_FACENAME, "Arial", 6);
  return f;
}

// The array references fix the argument lengths at compile time. Each call builds a fresh
// PanelRun, so no count or model passes from one run to the next, and the result is one of the
// PanelCode values.
std::int16_t QVEXPANL(const char (&output)[kArgumentLength], const char (&library)[kArgumentLength],
                      const char (&pattern)[8], std::array<char, 21>& options, ApplicationProfile& profile) {
  PanelRun run(argument(output, sizeof output), argument(library, sizeof library), argument(pattern, sizeof pattern),
               options, profile);
  return run.run();
}

}  // namespace qv::panels
