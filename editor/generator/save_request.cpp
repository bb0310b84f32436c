// The save's steps in order: settle the request, prepare the model and build the image, then
// either hand the test areas over or compose the copybook in memory, back the old one up and put
// the new one in its place. The model's version words change only with a written copybook.
#include "editor/generator/save_request.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>

#include "common/file_bytes.h"
#include "common/fixed_text.h"
#include "editor/base/date_routines.h"
#include "editor/generator/cobol_words.h"
#include "editor/generator/colour_numbers.h"
#include "editor/generator/companion_file.h"
#include "editor/generator/condition_names.h"
#include "editor/generator/copybook_parts.h"
#include "editor/generator/editor_names.h"
#include "editor/generator/generator_trace.h"
#include "editor/generator/image_build.h"
#include "editor/generator/image_packing.h"
#include "editor/generator/literal_text.h"
#include "editor/generator/panel_preparation.h"
#include "editor/generator/save_names.h"
#include "editor/generator/save_status.h"
#include "editor/generator/string_compaction.h"
#include "floor/file_replace.h"
#include "floor/message_boxes.h"

namespace qv::generator {
namespace {

using namespace qv::model;

void warn(std::string_view context, std::string_view line1, std::string_view line2) {
  QVE_WMSG(messageLines("QVE-SAVE-" + std::string(context), line1, line2));
}

// A written copybook with remarks is an information; a refused save is a cannot-comply box that
// says nothing was written, with the detail the save found or else the advice.
void report(std::int16_t status, std::string_view detail) {
  const StatusText* t = statusText(status);
  if (t == nullptr) return;
  generatorTrace().line("Save refused (Status)", TraceValue::number(status), TraceValue::text(detail));
  const std::string context = "Status " + std::to_string(status);
  const std::string_view third = detail.empty() ? t->advice : detail;
  if (t->written) return warn(context, t->line1, third);
  QVE_XMSG(messageLines("QVE-SAVE-" + context, std::string(t->line1) + std::string(kNothingWritten), third));
}

std::string nameText(const char (&field)[8]) {
  return std::string(trimmed(field));
}

// Continuation style 'A' belongs to the fixed format only; the compiler named in QVCOMPILER
// chooses it only when the request leaves the style open.
void settleStyle(PanelFileBlock& f, SaveSettings& s) {
  const char asked = f.PFB_OLD_CONTINUE;
  const char* compiler = std::getenv("QVCOMPILER");
  const bool open = asked != '1' && asked != '0';
  const bool hyphen = asked == '1' || (open && compiler != nullptr && std::strncmp(compiler, "ACUC", 4) == 0);
  if (s.runningOffsets || hyphen || f.PFB_SOURCE_FORMAT != static_cast<char>(SourceFormat::Short))
    f.PFB_SOURCE_FORMAT = static_cast<char>(SourceFormat::Sequenced);
  s.format = static_cast<SourceFormat>(f.PFB_SOURCE_FORMAT);
  s.style = hyphen ? Continuation::Hyphen : Continuation::Concatenation;
}

void takeClock(SaveSettings& s) {
  char date[8];
  KDR_DATE(date);
  s.date.assign(date, sizeof date);
  const std::time_t now = std::time(nullptr);
  const std::tm* t = std::localtime(&now);
  char time[16] = "00:00:00";
  if (t != nullptr) std::strftime(time, sizeof time, "%H:%M:%S", t);
  s.time = time;
  const char* machine = std::getenv("COMPUTERNAME");
  s.machine = machine != nullptr ? machine : "";
  const EditorNames names = editorNames();
  s.user = names.user;
  s.company = names.company;
}

SaveSettings settle(SaveRecords& r) {
  PanelFileBlock& f = r.file;
  SaveSettings s;
  s.mode = f.PFB_SAVE_MODE;
  s.namedItems = s.mode == kModeSaveNamed || s.mode == kModeSaveNamedWithOffsets;
  s.runningOffsets = s.mode == kModeSaveWithOffsets || s.mode == kModeSaveNamedWithOffsets;
  settleStyle(f, s);
  s.noPack = f.PFB_NO_PACK == 'Y';
  s.detailedStrings = f.PFB_DETAILED_STRINGS == 'Y';
  s.noAttributeLabels = f.PFB_NO_ATTRIB_LABELS == 'Y';
  s.histories = f.PFB_HISTORIES == '1';
  s.global = f.PFB_GLOBAL == 'G';
  s.external = f.PFB_EXTERNAL == 'E';
  s.loaderRevision = r.header.LOADER_REVISION;
  s.editorRevision = r.header.EDITOR_REVISION;
  s.packerRevision = r.header.PACKER_REVISION;
  takeClock(s);
  CRUPCASE(r.header.PHR_PANEL_NAME);
  CRUPCASE(f.PFB_PANEL_NAME);
  s.loadedName = nameText(r.header.PHR_PANEL_NAME);
  s.loaded = f.PFB_LOAD_STATUS != model::kLoadNewPanel;
  return s;
}

// The model's words a save changes before it knows whether the copybook will be written.
struct VersionWords {
  std::int16_t version, packerRevision;
  static VersionWords of(const PanelHeaderRecord& h) { return {h.P2_VERSION, h.PACKER_REVISION}; }
  void restore(PanelHeaderRecord& h) const {
    h.P2_VERSION = version;
    h.PACKER_REVISION = packerRevision;
  }
};

void upperCaseNames(SaveRecords& r) {
  for (int n = 1; n <= r.controlCount(); ++n) CRUPCASE(control(r.controls, n).CTL_DATA_NAME);
  for (int e = 1; e <= r.menuCount(); ++e) CRUPCASE(element(r.menus, e).ME_88_NAME);
}

// A backup that fails only warns, since the old copybook itself stays until the new one has been
// written whole.
void backupFailed() {
  warn("Backup", "Backup Could Not be Saved...", "Backup Directory name may be invalid.");
}

// The old copybook's bytes go to the backup name: the backup holds the copybook as it was before
// a save that replaced it.
void backUp(const SaveFiles& names, const std::string& old) {
  if (replaceFile(names.backup, old) != ReplaceResult::Done) backupFailed();
}

// Two paths of the editor name one file when they are the same but for case.
bool samePath(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

template <class T>
void copyToArea(std::int32_t address, const std::vector<T>& bytes) {
  if (address != 0 && !bytes.empty())
    std::memcpy(reinterpret_cast<void*>(static_cast<std::intptr_t>(address)), bytes.data(), bytes.size());
}

class SaveRun {
 public:
  explicit SaveRun(SaveRecords& r) : r_(r), s_(settle(r)), words_(VersionWords::of(r.header)) {}

  std::int16_t run() {
    const bool save = isSaveMode(s_.mode);
    if (save || s_.mode != kModeTestBuild) {
      const std::int16_t named = settleFileNames(r_.file, s_.loadedName, s_.namedItems, files_);
      if (named != kSaveDone) return named;
    } else if (!holdsText(r_.file.PFB_PANEL_NAME)) {
      setText(r_.file.PFB_PANEL_NAME, s_.loadedName);
    }
    s_.panelName = nameText(r_.file.PFB_PANEL_NAME);
    s_.prefix = panelPrefix(s_.panelName);
    if (save) {
      // The name begins every data name and names the files.
      if (!validPanelName(s_.panelName)) return kSaveBadName;
      r_.header.PACKER_REVISION = kEditorRevision;
      r_.header.P2_VERSION = r_.header.P2_VERSION > 0 && s_.panelName == s_.loadedName
                                 ? static_cast<std::int16_t>(r_.header.P2_VERSION + 1)
                                 : std::int16_t{1};
    }
    const std::int16_t built = build(save);
    if (built != kSaveDone) return built;
    if (!save) return handOver();
    return writeCopybook();
  }

  // The copybook's contents without its file: named as loaded, prepared and built as a save.
  std::int16_t runInMemory(CopybookBuild& out) {
    s_.panelName = s_.loadedName;
    s_.prefix = std::string(firstWord(s_.panelName)) + "-";
    if (!validPanelName(s_.panelName)) return kSaveBadName;
    r_.header.PACKER_REVISION = kEditorRevision;
    if (r_.header.P2_VERSION <= 0) r_.header.P2_VERSION = 1;  // as a first save numbers it
    const std::int16_t built = build(true);
    if (built != kSaveDone) return built;
    if (!s_.noPack) {
      auto p = packImage(image_, problem_);
      if (!p) return kSaveNotPacked;
      out.packed = std::move(*p);
    }
    out.image = std::move(image_);
    out.areas = std::move(areas_);
    return kSaveDone;
  }

  // The copybook's text as the save would write it, at the version the model holds.
  std::int16_t runText(std::string& text) {
    const std::int16_t named = settleFileNames(r_.file, s_.loadedName, s_.namedItems, files_);
    if (named != kSaveDone) return named;
    s_.panelName = nameText(r_.file.PFB_PANEL_NAME);
    s_.prefix = panelPrefix(s_.panelName);
    if (!validPanelName(s_.panelName)) return kSaveBadName;
    r_.header.PACKER_REVISION = kEditorRevision;
    const std::int16_t built = build(true);
    if (built != kSaveDone) return built;
    LineWriter out(s_.format, s_.runningOffsets);
    const std::int16_t composed = compose(out, false);
    if (composed == kSaveDone) text = out.text();
    return composed;
  }

  void restore() { words_.restore(r_.header); }

  // The preparation, the image and the initial areas; a copybook's (`save`) or a test display's.
  std::int16_t build(bool save) {
    if (!numberNamedColours(r_) && save)
      warn("Colors", "The panel's color table has no room for every named color:",
           "a named color without a number of its own keeps the colors it had.");
    panel_ = preparePanel(r_);
    if (panel_.status != kSaveDone) return panel_.status;
    if (save) {
      upperCaseNames(r_);
      if (!s_.detailedStrings) compactStringPool(r_, panel_);
    }
    image_ = buildImage(r_, panel_, !save);
    areas_ = buildInitialAreas(r_, panel_, s_.panelName);
    return kSaveDone;
  }
  const std::string& problem() const { return panel_.problem.empty() ? problem_ : panel_.problem; }
  TestBuild takeTestBuild() { return {kSaveDone, std::move(image_), std::move(areas_)}; }

 private:
  std::int16_t handOver() {
    const std::int32_t* a = r_.file.PFB_WORK_ADDRESSES;
    if (s_.mode == kModeTestBuild) {
      copyToArea(a[0], areas_.panel1);
      copyToArea(a[1], image_);
      copyToArea(a[2], areas_.panel3);
      copyToArea(a[3], areas_.panel4);
    } else if (!holdsText(r_.file.PFB_IN_USE_WARNING)) {
      deleteCompanion(files_.companion);
    }
    return kSaveDone;
  }

  // The copybook's lines into `out`: the image packed unless the settings keep it plain, the
  // companion file's history, every part; refused for a name that is no COBOL word. A save that
  // writes says once the image is packed that an external area is left out.
  std::int16_t compose(LineWriter& out, bool writing) {
    std::vector<std::uint8_t> packed;
    if (!s_.namedItems && !s_.noPack) {
      auto p = packImage(image_, problem_);
      if (!p) return kSaveNotPacked;
      packed = std::move(*p);
    }
    if (writing && s_.external)
      warn("External", "IS EXTERNAL is left out of the panel-2 area:",
           "an external area would lose the panel definition it holds.");
    const std::vector<std::string> history =
        s_.loadedName.empty() ? std::vector<std::string>{} : companionHistory(files_.companion);
    SaveCounters counters;
    CopybookContext ctx{r_,      panel_, s_,
                        areas_,  image_, packed.empty() ? std::span<const std::uint8_t>(image_) : packed,
                        history, out,    counters};
    composeCopybook(ctx);
    if (!ctx.wordProblem.empty()) {
      problem_ = ctx.wordProblem;
      return kSaveBadWord;
    }
    return kSaveDone;
  }

  std::int16_t writeCopybook() {
    LineWriter out(s_.format, s_.runningOffsets);
    const std::int16_t composed = compose(out, true);
    if (composed != kSaveDone) return composed;
    // The old copybook is taken first and backed up only once the new one stands: a save refused
    // (a read-only copybook) leaves nothing behind. A copybook the save replaces keeps its bytes
    // under the backup's name through a second link; one that stays (or cannot be linked) is
    // copied, since a link would follow a later change made to it in place.
    LinkedBackup linked;
    const bool replacing = !s_.loadedName.empty() && samePath(files_.existing, files_.output);
    const bool byLink = replacing && linked.make(files_.existing, files_.backup);
    std::string old;
    const bool hadOld = !byLink && !s_.loadedName.empty() && readFileBytes(files_.existing, old);
    if (replaceFile(files_.output, out.text()) != ReplaceResult::Done) {
      problem_ = files_.output;
      return kSaveNotWritten;
    }
    if (byLink && !linked.settle()) backupFailed();
    if (hadOld) backUp(files_, old);
    // The panel now stands in a copybook of its own, as a reload would read it: a later save
    // under another name is a clone of it.
    if (r_.file.PFB_LOAD_STATUS == model::kLoadNewPanel) {
      r_.file.PFB_LOAD_STATUS = model::kLoadRead;
      r_.header.LOADER_REVISION = kEditorRevision;
    }
    if (!holdsText(r_.file.PFB_IN_USE_WARNING) && !s_.loadedName.empty()) deleteCompanion(files_.companion);
    if (!out.faults().empty()) {
      problem_ = out.faults().front();
      return kSaveWithRemarks;
    }
    return kSaveDone;
  }

  SaveRecords& r_;
  SaveSettings s_;
  VersionWords words_;
  SaveFiles files_;
  PreparedPanel panel_;
  std::vector<std::uint8_t> image_;
  InitialAreas areas_;
  std::string problem_;
};

std::int16_t saveRecords(SaveRecords& r, TestBuild* test = nullptr, CopybookBuild* inMemory = nullptr,
                         std::string* text = nullptr) {
  r.colors.COUNT = kNamedColorLimit;
  try {
    SaveRun run(r);
    const std::int16_t status = text != nullptr       ? run.runText(*text)
                                : inMemory != nullptr ? run.runInMemory(*inMemory)
                                                      : run.run();
    if (text != nullptr) run.restore();
    if (status != kSaveDone && status != kSaveWithRemarks) run.restore();
    if (status != kSaveDone) report(status, run.problem());
    if (test != nullptr && status == kSaveDone) *test = run.takeTestBuild();
    return status;
  } catch (const std::bad_alloc&) {
    report(kSaveNoWorkArea, {});
    return kSaveNoWorkArea;
  }
}

}  // namespace

void QVE_SAVE(PanelFileBlock& file, PanelHeaderRecord& header, StringPointerTable& strings,
              StringTextPool& pool, ControlTable& controls, ControlDefinitionArea& definitions,
              ControlHeap& heap, PropertySheetPageTable& pages, MenuTable& menus, NamedColorTable& colors) {
  SaveRecords r{file, header, strings, pool, controls, definitions, heap, pages, menus, colors};
  file.PFB_SAVE_STATUS = saveRecords(r);
}

std::int16_t saveModel(PanelModel& m) {
  SaveRecords r = SaveRecords::of(m);
  m.file.PFB_SAVE_STATUS = saveRecords(r);
  return m.file.PFB_SAVE_STATUS;
}

TestBuild buildTest(PanelModel& m) {
  SaveRecords r = SaveRecords::of(m);
  const std::int16_t mode = m.file.PFB_SAVE_MODE;
  m.file.PFB_SAVE_MODE = kModeTestBuild;
  TestBuild t;
  t.status = saveRecords(r, &t);
  m.file.PFB_SAVE_MODE = mode;
  return t;
}

CopybookBuild buildCopybook(PanelModel& m) {
  SaveRecords r = SaveRecords::of(m);
  const std::int16_t mode = m.file.PFB_SAVE_MODE;
  const VersionWords words = VersionWords::of(m.header);
  m.file.PFB_SAVE_MODE = kModeSave;
  CopybookBuild b;
  b.status = saveRecords(r, nullptr, &b);
  words.restore(m.header);
  m.file.PFB_SAVE_MODE = mode;
  return b;
}

std::string sizeRefusal(const ModelRecords& m) {
  try {
    const std::unique_ptr<PanelModel> copy = newPanelModel();
    copy->file = m.file;
    copy->header = m.header;
    copy->strings = m.strings;
    copy->pool = m.pool;
    copy->controls = m.controls;
    copy->definitions = m.definitions;
    copy->heap = m.heap;
    copy->pages = m.pages;
    copy->menus = m.menus;
    copy->colors = m.colors;
    SaveRecords r = SaveRecords::of(*copy);
    r.colors.COUNT = kNamedColorLimit;
    numberNamedColours(r);
    const PreparedPanel p = preparePanel(r);
    return p.status == kSaveTooLarge ? p.problem : std::string();
  } catch (const std::bad_alloc&) {
    return {};
  }
}

std::string copybookText(PanelModel& m) {
  SaveRecords r = SaveRecords::of(m);
  std::string text;
  if (saveRecords(r, nullptr, nullptr, &text) != kSaveDone) text.clear();
  return text;
}

std::int16_t saveAs(PanelModel& m, std::string_view directory, std::string_view name,
                    std::string_view extension) {
  PanelFileBlock& f = m.file;
  const PanelFileBlock before = f;
  std::memset(f.PFB_TARGET_DIRECTORY, 0, sizeof f.PFB_TARGET_DIRECTORY);
  copyTerminated(f.PFB_TARGET_DIRECTORY, directory);
  setText(f.PFB_PANEL_NAME, name);
  setText(f.PFB_OUTPUT_EXTENSION, extension);
  f.PFB_SAVE_MODE = kModeSave;
  const std::int16_t status = saveModel(m);
  if (status != kSaveDone && status != kSaveWithRemarks) {
    std::memcpy(f.PFB_TARGET_DIRECTORY, before.PFB_TARGET_DIRECTORY, sizeof f.PFB_TARGET_DIRECTORY);
    std::memcpy(f.PFB_PANEL_NAME, before.PFB_PANEL_NAME, sizeof f.PFB_PANEL_NAME);
    std::memcpy(f.PFB_OUTPUT_EXTENSION, before.PFB_OUTPUT_EXTENSION, sizeof f.PFB_OUTPUT_EXTENSION);
    f.PFB_SAVE_STATUS = status;
    return status;
  }
  std::memcpy(m.header.PHR_PANEL_NAME, f.PFB_PANEL_NAME, sizeof m.header.PHR_PANEL_NAME);
  std::memcpy(f.PFB_SOURCE_DIRECTORY, f.PFB_TARGET_DIRECTORY, sizeof f.PFB_SOURCE_DIRECTORY);
  std::memcpy(f.PFB_EXTENSION, f.PFB_OUTPUT_EXTENSION, sizeof f.PFB_EXTENSION);
  return status;
}

}  // namespace qv::generator
