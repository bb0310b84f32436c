// Each open panel's first nine blocks are its model's records; the design record and the design
// panel's areas are zeroed blocks of their sizes, as the session allocates them.
#include "tests/editor/tools/program_shells/opened_panels.h"

#include <cstring>

#include "common/fixed_text.h"
#include "editor/generator/save_request.h"
#include "editor/generator/save_status.h"
#include "editor/model/reader/copybook_load.h"

namespace qv::test {
namespace {

// The table's block addresses are passed as 32-bit values, so the whole address survives only
// where pointers are 32 bits wide.
std::int32_t address(const void* p) {
  return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(p));
}

}  // namespace

// Finishes the description, saves it under the panel name from its header, then hands over to
// load(). The described model is not kept: the tables point at what the reader made of the saved
// file.
bool OpenedPanels::open(forge::PanelForge& f, std::string& problem) {
  if (!f.finish()) {
    problem = f.errors().empty() ? "the description is refused" : f.errors().front();
    return false;
  }
  model::PanelModel& described = f.model();
  const std::string name(trimmed(described.header.PHR_PANEL_NAME));
  described.file.PFB_SOURCE_FORMAT = '1';
  described.file.PFB_HISTORIES = '0';
  const std::int16_t saved = generator::saveAs(described, folder_, name, "COB");
  if (saved != generator::kSaveDone) {
    problem = name + ": the generator did not save it (status " + std::to_string(saved) + ")";
    return false;
  }
  return load(name, problem);
}

// The entry is stored only after a successful read, so a failure leaves an earlier panel of that
// name in place. A success replaces it and frees its old blocks, after which a table built before
// must be built again.
bool OpenedPanels::load(const std::string& name, std::string& problem) {
  Opened o{model::newPanelModel(), {}};
  model::PanelModel& m = *o.model;
  copyTerminated(m.file.PFB_SOURCE_DIRECTORY, folder_);
  setText(m.file.PFB_EXTENSION, "COB");
  setText(m.header.PHR_PANEL_NAME, name);
  // The tools' load: no in-use mark stays behind.
  m.file.PFB_SAVE_MODE = model::kOperationLoadAndDropCompanion;
  const std::int16_t loaded = reader::loadModel(m);
  if (loaded != model::kLoadRead) {
    problem = name + ": the reader did not load it (status " + std::to_string(loaded) + ")";
    return false;
  }
  // The sizes come from the same array that table() enters as OPE_SIZE, so each allocation matches
  // the size the table states for it.
  for (int b = static_cast<int>(design::PanelBlock::Design); b < design::kPanelBlockCount; ++b)
    o.designBlocks.emplace_back(static_cast<std::size_t>(design::kPanelBlockSizes[b]), 0);
  panels_[name] = std::move(o);
  return true;
}

// Rebuilds the one table_ member, so the reference from an earlier call shows the new content. The
// addresses point into panels_, so this object must outlive their use. A name not loaded before
// makes at() throw.
design::OpenPanelTable& OpenedPanels::table(const std::vector<std::string_view>& names) {
  table_ = design::emptyOpenPanelTable();
  int k = 0;
  for (std::string_view name : names) {
    Opened& o = panels_.at(std::string(name));
    model::PanelModel& m = *o.model;
    design::OpenPanelEntry& e = table_.OPEN_PANEL_ENTRY[k++];
    // The position in this list is the block number and selects the size from kPanelBlockSizes, so
    // the order must follow that array.
    const void* blocks[] = {&m.file,        &m.header, &m.strings, &m.pool,  &m.controls,
                            &m.definitions, &m.heap,   &m.pages,   &m.menus};
    int b = 0;
    for (const void* p : blocks) {
      e.OPE_BLOCK[b].OPE_HANDLE = b + 1;
      e.OPE_BLOCK[b].OPE_SIZE = design::kPanelBlockSizes[b];
      e.OPE_BLOCK[b].OPE_ADDRESS = address(p);
      ++b;
    }
    // Here b is already 9, so the first design block gets handle 10 and the last of the five 14.
    for (const std::vector<std::uint8_t>& block : o.designBlocks) {
      e.OPE_BLOCK[b].OPE_HANDLE = b + 1;
      e.OPE_BLOCK[b].OPE_SIZE = design::kPanelBlockSizes[b];
      e.OPE_BLOCK[b].OPE_ADDRESS = address(block.data());
      ++b;
    }
    // k was raised when the entry was taken, so the working sets count from 1: the first panel
    // named gets 1, the second 2.
    e.OPE_WORKING_SET = static_cast<std::int16_t>(k);
  }
  table_.OPT_COUNT = static_cast<std::int16_t>(k);
  return table_;
}

}  // namespace qv::test
