// Loading into a slot and saving the current panel: the reader and the generator over the
// entry's blocks, the refusals said in the editor's boxes, the slot given back on every refusal.
#include "editor/design/panel_files.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

#include "common/fixed_text.h"
#include "editor/design/drawing_objects.h"
#include "editor/design/recent_list.h"
#include "editor/generator/save_request.h"
#include "editor/generator/save_settings.h"
#include "editor/model/panel_directory.h"
#include "editor/model/reader/copybook_load.h"
#include "editor/model/string_store.h"
#include "editor/model/string_undup.h"
#include "floor/message_boxes.h"
#include "runtime/entries.h"

namespace qv::design {
namespace {

constexpr std::int16_t kEditorRevisionWord = 16;
constexpr std::size_t kLongestName = 8;
constexpr std::size_t kFolderRoom = kPathWidth - 1;  // the folder fields keep their X'00'

// The loader's refusals and what the user is told of each.
struct Refusal {
  std::int16_t status;
  const char* text;
};
constexpr Refusal kRefusals[] = {
    {model::kLoadLaterEditor, "Panel requires a later version of the editor..."},
    {model::kLoadUnreadable, "Panel appears to be corrupted can not load.."},
    {model::kLoadNotAPanel, "That does not appear to be a panel..."},
};

void cannotComply(std::string_view context, std::string_view line1, std::string_view line2 = {}) {
  QVE_XMSG(messageLines(context, line1, line2));
}

std::string fullPathOf(ProgramTrace& trace, std::string_view path) {
  const std::string name(path);
  char full[1024] = {};
  char* filePart = nullptr;
  const std::int32_t size = sizeof full;
  std::int32_t length = 0;
  QX_GETFULLPATHNAME(&trace.block(), name.c_str(), &size, full, reinterpret_cast<char*>(&filePart), &length);
  if (length <= 0 || length >= size) return name;
  return std::string(full, static_cast<std::size_t>(length));
}

std::string upperCased(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A FNV-1a hash over the bytes a save would write.
std::uint32_t hashed(std::uint32_t h, const void* bytes, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(bytes);
  for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 16777619u;
  return h;
}

}  // namespace

std::unique_ptr<model::PanelModel> modelCopy(const BoundPanel& b) {
  auto m = model::newPanelModel();
  m->file = *b.model.file;
  m->header = *b.model.header;
  m->strings = *b.model.cells;
  m->pool = *b.model.pool;
  m->controls = *b.model.controls;
  m->definitions = *b.model.definitions;
  m->heap = *b.model.heap;
  m->pages = *b.model.pages;
  m->menus = *b.model.menus;
  m->colors = b.design->NAMED_COLOR_TABLE;
  return m;
}

namespace {

void callSave(const BoundPanel& b) {
  const model::PanelRecords& r = b.model;
  model::withRecords(r, generator::QVE_SAVE, b.design->NAMED_COLOR_TABLE);
}

}  // namespace

PanelPath splitPanelPath(std::string_view fullPath) {
  const std::size_t slash = fullPath.find_last_of("\\/");
  const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
  const std::string_view file = fullPath.substr(start);
  const std::size_t dot = file.find('.');
  PanelPath p;
  p.directory = std::string(fullPath.substr(0, start));
  p.name = std::string(file.substr(0, dot));
  if (dot != std::string_view::npos) p.extension = std::string(file.substr(dot + 1));
  return p;
}

std::string panelNameProblem(std::string_view name) {
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) || static_cast<unsigned char>(name.front()) <= ' ')
    return "Panel Name must beging with alpha character.";
  const bool allowed = name.size() <= kLongestName && std::isalpha(static_cast<unsigned char>(name.front())) &&
                       std::all_of(name.begin(), name.end(), [](char c) {
                         return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
                       });
  if (allowed) return {};
  return "Panel Name must be 1 to 8 letters, digits or hyphens: " + std::string(name.substr(0, 60));
}

Opened PanelFiles::openPath(std::string_view path) {
  Opened result;
  const PanelPath parts = splitPanelPath(fullPathOf(trace_, path));
  if (const std::string problem = panelNameProblem(parts.name); !problem.empty()) {
    cannotComply("QVE-EDIT-Load", problem);
    return result;
  }
  if (parts.directory.size() > kFolderRoom || parts.extension.size() > sizeof model::PanelFileBlock{}.PFB_EXTENSION) {
    cannotComply("QVE-EDIT-Load", "The panel's folder or extension is longer than the editor keeps:",
                 parts.directory.substr(0, 120));
    return result;
  }
  if (panels_.open() != OpenStatus::Opened) return result;
  if (!load(parts)) {
    panels_.closeCurrent();
    return result;
  }
  const model::PanelRecords& r = panels_.bound().model;
  result.open = true;
  result.mainPanel = isMainPanel(r.header->P2_TYPE);
  result.path = upperCased(parts.directory + std::string(trimmed(r.header->PHR_PANEL_NAME)) + "." +
                           std::string(trimmed(parts.extension)));
  const std::int16_t status = r.file->PFB_LOAD_STATUS;
  if (status == model::kLoadRead || status == 4) {
    takeRecent(profile_.RECENT_FILES, result.path);
    for (int k = 1; k <= panels_.count(); ++k)
      if (k != panels_.current()) panels_.entry(k).OPE_REFRESH = 'Y';
  }
  return result;
}

bool PanelFiles::load(const PanelPath& path) {
  const BoundPanel& b = panels_.bound();
  model::PanelFileBlock& f = *b.model.file;
  model::PanelHeaderRecord& h = *b.model.header;
  std::memset(f.PFB_SOURCE_DIRECTORY, 0, sizeof f.PFB_SOURCE_DIRECTORY);
  std::memcpy(f.PFB_SOURCE_DIRECTORY, path.directory.data(), path.directory.size());
  takeProfileFolders();
  setText(f.PFB_EXTENSION, path.extension);
  setText(h.PHR_PANEL_NAME, upperCased(path.name));
  trace_.line("QVE-LOAD Open        Panel/Ext", TraceValue::text(path.name), TraceValue::text(path.extension));
  trace_.line("QVE-LOAD Open             Path", TraceValue::text(path.directory));
  return reload();
}

bool PanelFiles::reload() {
  const BoundPanel& b = panels_.bound();
  const model::PanelRecords& r = b.model;
  model::PanelFileBlock& f = *r.file;
  f.PFB_SAVE_MODE = model::kOperationLoad;
  std::memset(f.PFB_IN_USE_WARNING, ' ', sizeof f.PFB_IN_USE_WARNING);
  // The reader starts the panel's colours afresh; the brush of the colour before is still ours.
  const std::int32_t brush = r.header->PHR_BACK_COLOR.OBJECT;
  reader::QVE_LOAD(f, *r.header, *r.cells, *r.pool, *r.controls, *r.definitions, *r.heap, *r.pages, *r.menus,
                   b.design->NAMED_COLOR_TABLE);
  r.header->PHR_BACK_COLOR.OBJECT = brush;
  const std::int16_t status = f.PFB_LOAD_STATUS;
  trace_.line(">>QVE-LOAD Open file status", TraceValue::number(status));
  for (const Refusal& refusal : kRefusals) {
    if (refusal.status != status) continue;
    cannotComply("QVE-EDIT-Load", refusal.text);
    return false;
  }
  bool main = false;
  if (!admitted(main)) {
    model::QVE_FKIL(f, *r.header);
    return false;
  }
  b.design->DR_SAVED_CHECKSUM = changeHash();
  settleDesignState();
  f.PFB_LANGUAGE = 1;
  model::QVE_STRING_UNDUP(*r.header, *r.cells, *r.pool, *r.controls, *r.definitions);
  remakeBackgroundBrush(*r.header, trace_.block());
  return true;
}

void PanelFiles::takeProfileFolders() {
  model::PanelFileBlock& f = *panels_.bound().model.file;
  std::memcpy(f.PFB_CODE_DIRECTORY, profile_.GENERATED_PROGRAMS_DIRECTORY, sizeof f.PFB_CODE_DIRECTORY);
  f.PFB_HISTORIES = profile_.HISTORIES;
  f.PFB_OLD_CONTINUE = profile_.OLD_CONTINUATION;
}

// A main panel is edited alone, and no other panel while one is open; the notice when refused.
bool PanelFiles::admitted(bool& main) {
  main = isMainPanel(panels_.bound().model.header->P2_TYPE);
  const int self = panels_.current();
  if ((panels_.mainPanelIndex > 0 && panels_.mainPanelIndex != self) || (main && panels_.count() > 1)) {
    mainPanelNotice();
    return false;
  }
  if (main) panels_.mainPanelIndex = self;
  return true;
}

void PanelFiles::startNew() {
  const BoundPanel& b = panels_.bound();
  const model::PanelRecords& r = b.model;
  takeProfileFolders();
  r.file->PFB_SAVE_MODE = model::kOperationNewPanel;
  std::memset(r.file->PFB_IN_USE_WARNING, ' ', sizeof r.file->PFB_IN_USE_WARNING);
  model::withRecords(r, reader::QVE_LOAD, b.design->NAMED_COLOR_TABLE);
  settleDesignState();
  r.file->PFB_LANGUAGE = 1;
}

bool PanelFiles::finishNew(const std::string& title) {
  const BoundPanel& b = panels_.bound();
  model::PanelHeaderRecord& h = *b.model.header;
  bool main = false;
  if (!admitted(main)) return false;
  model::StringKey key = model::stringKey(model::kClassTitle, 1);
  model::QVE_STRING_PUT(h, *b.model.cells, *b.model.pool, key, title);
  h.PHR_BACK_COLOR = {1, 1, 1, 0};
  h.P2_VERSION = 1;
  b.design->DR_SAVED_CHECKSUM = static_cast<std::int32_t>(static_cast<std::uint32_t>(changeHash()) + (main ? 1u : 0u));
  return true;
}

// The surface starts anew with the controller's snap grid and show-values setting.
void PanelFiles::settleDesignState() {
  DesignRecord& d = *panels_.bound().design;
  std::memset(&d.DR_DESIGN_STATE, 0, kClearedDesignState);
  d.DR_DESIGN_STATE.DS_SNAP_X = panels_.snapX;
  d.DR_DESIGN_STATE.DS_SNAP_Y = panels_.snapY;
  d.DR_DESIGN_STATE.DS_SHOW_VALUES = showValues == 'Y' ? '1' : '\0';
}

std::int16_t PanelFiles::save(BaseUnits units) {
  const BoundPanel& b = panels_.bound();
  model::PanelFileBlock& f = *b.model.file;
  model::PanelHeaderRecord& h = *b.model.header;
  trace_.line("Style/Extended Style SAVE", TraceValue::number(h.P2_STYLE), TraceValue::number(h.P2_STYLE_EX));
  f.PFB_SOURCE_FORMAT = '1';
  f.PFB_SAVE_MODE = generator::kModeSave;
  h.EDITOR_REVISION = kEditorRevisionWord;
  h.P2_EDIT_PIXLS_WIDTH = units.width;
  h.P2_EDIT_PIXLS_HEIGHT = units.height;
  callSave(b);
  trace_.line(">>QVE-LOAD Save file status", TraceValue::number(f.PFB_SAVE_STATUS));
  return f.PFB_SAVE_STATUS;
}

std::int16_t PanelFiles::saveAs(BaseUnits units, const PanelPath& target) {
  const BoundPanel& b = panels_.bound();
  model::PanelFileBlock& f = *b.model.file;
  model::PanelHeaderRecord& h = *b.model.header;
  const model::PanelFileBlock before = f;
  std::memset(f.PFB_TARGET_DIRECTORY, 0, sizeof f.PFB_TARGET_DIRECTORY);
  std::memcpy(f.PFB_TARGET_DIRECTORY, target.directory.data(), std::min(target.directory.size(), kFolderRoom));
  setText(f.PFB_PANEL_NAME, upperCased(target.name));
  setText(f.PFB_OUTPUT_EXTENSION, target.extension);
  trace_.line("QVE-SAVE Save As     Panel/Ext", TraceValue::text(target.name), TraceValue::text(target.extension));
  trace_.line("QVE-SAVE Save As          Path", TraceValue::text(target.directory));
  const std::int16_t status = save(units);
  trace_.line(">>QVE-SAVE Save As file status", TraceValue::number(status));
  if (status != 0) {
    // A copybook not written leaves the open panel naming the file it came from.
    std::memcpy(f.PFB_TARGET_DIRECTORY, before.PFB_TARGET_DIRECTORY, sizeof f.PFB_TARGET_DIRECTORY);
    std::memcpy(f.PFB_PANEL_NAME, before.PFB_PANEL_NAME, sizeof f.PFB_PANEL_NAME);
    std::memcpy(f.PFB_OUTPUT_EXTENSION, before.PFB_OUTPUT_EXTENSION, sizeof f.PFB_OUTPUT_EXTENSION);
    return status;
  }
  setText(h.PHR_PANEL_NAME, upperCased(target.name));
  setText(f.PFB_EXTENSION, target.extension);
  std::memset(f.PFB_SOURCE_DIRECTORY, 0, sizeof f.PFB_SOURCE_DIRECTORY);
  std::memcpy(f.PFB_SOURCE_DIRECTORY, target.directory.data(), std::min(target.directory.size(), kFolderRoom));
  return status;
}

std::int32_t PanelFiles::changeHash() const {
  const BoundPanel& b = panels_.bound();
  auto m = modelCopy(b);
  m->file.PFB_NO_PACK = 'Y';
  const generator::CopybookBuild built = generator::buildCopybook(*m);
  std::uint32_t h = 2166136261u;
  if (built.status == 0) {
    h = hashed(h, built.image.data(), built.image.size());
    h = hashed(h, built.areas.panel1.data(), built.areas.panel1.size());
    h = hashed(h, built.areas.panel3.data(), built.areas.panel3.size());
    h = hashed(h, built.areas.panel4.data(), built.areas.panel4.size());
  } else {
    // A panel the generator cannot build yet counts by its records as they stand.
    h = hashed(h, b.model.header, sizeof *b.model.header);
    h = hashed(h, b.model.controls, sizeof *b.model.controls);
    h = hashed(h, b.model.cells, sizeof *b.model.cells);
    h = hashed(h, b.model.pool, sizeof *b.model.pool);
  }
  return static_cast<std::int32_t>(h);
}

}  // namespace qv::design
