// The records a paste can change, copied before it and put back after a refusal.
#include "editor/model/whole_paste.h"

#include <cstring>
#include <vector>

#include "editor/model/clipboard_entries.h"
#include "editor/model/store_results.h"
#include "floor/program_trace.h"

namespace qv::model {
namespace {

ProgramTrace& program() {
  static ProgramTrace p = editorTrace("QVE-CLIP");
  return registered(p);
}

// Holds a byte copy of each record with the address it came from. The records must stay at those
// addresses until putBack, and since they are restored by memcpy they have to be plain data
// without owning members.
class KeptRecords {
 public:
  template <class Record>
  void keep(Record* record) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(record);
    kept_.push_back({record, std::vector<std::uint8_t>(bytes, bytes + sizeof(Record))});
  }
  void putBack() const {
    for (const Kept& k : kept_) std::memcpy(k.at, k.bytes.data(), k.bytes.size());
  }

 private:
  struct Kept {
    void* at;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Kept> kept_;
};

}  // namespace

std::int16_t pasteControlsWhole(const PanelRecords& p, std::span<const std::uint8_t> block,
                                const PastePoint& point) {
  KeptRecords kept;
  kept.keep(p.header);
  kept.keep(p.cells);
  kept.keep(p.pool);
  kept.keep(p.controls);
  kept.keep(p.definitions);
  kept.keep(p.heap);
  kept.keep(p.pages);
  kept.keep(p.menus);
  // The paste writes straight into the live records, so all eight copies have to be complete
  // before this call. A new record that a paste can change needs its own keep above, or a refusal
  // would leave it half changed.
  const std::int16_t rc = withRecords(p, QVE_PASTE_FROM_CLIP, block, point);
  if (rc == kDone) return rc;
  kept.putBack();
  program().line("Paste refused, panel kept (Rc/Size)", TraceValue::number(rc),
                 TraceValue::number(static_cast<std::int64_t>(block.size())));
  return rc;
}

}  // namespace qv::model
