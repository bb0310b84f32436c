// The extra-string store's entries over the records of the panel last made current.
#include "editor/model/extra_strings.h"

#include <cstdlib>
#include <cstring>

#include "common/fixed_text.h"
#include "editor/model/current_panel.h"
#include "editor/model/store_results.h"
#include "editor/model/string_store.h"

namespace qv::model {
namespace {

// Reads, writes and deletes extra strings for callers that hold only a request. The point entry
// stores the addresses of the panel's records, not copies, so they must outlive the calls that
// follow; until it has run, the other entries return kOutOfRange. Each of them builds a key from
// the request and hands it to the string store.
PanelRecords& current() {
  static PanelRecords c;
  return c;
}

// Signs are dropped: number -3 in language -1 addresses string 3 in language 1.
StringKey extraKey(const ExtraStringRequest& r) {
  return stringKey(kClassExtra, std::abs(r.NUMBER), std::abs(r.LANGUAGE));
}

}  // namespace

void QVE_ESTG_POINT(PanelFileBlock& file, PanelHeaderRecord& header, StringPointerTable& cells,
                    StringTextPool& pool, ControlTable& controls, ControlDefinitionArea& definitions,
                    ControlHeap& heap, PropertySheetPageTable& pages, MenuTable& menus) {
  current() = panelRecords(file, header, cells, pool, controls, definitions, heap, pages, menus);
}

std::int16_t QVE_EXTRA_STRING_GET(ExtraStringRequest& request) {
  const PanelRecords& p = current();
  if (!p.pointed()) return kOutOfRange;
  std::memset(request.TEXT, 0, sizeof request.TEXT);
  StringKey key = extraKey(request);
  return QVE_STRING_GET(*p.header, *p.cells, *p.pool, key, request.TEXT);
}

std::int16_t QVE_EXTRA_STRING_PUT(ExtraStringRequest& request) {
  const PanelRecords& p = current();
  if (!p.pointed()) return kOutOfRange;
  StringKey key = extraKey(request);
  // Number 0 asks for a new string, numbered one past the count: with 4 strings it becomes 5.
  if (key.NUMBER == 0) key.NUMBER = static_cast<std::uint16_t>(p.header->P2_EXTRA_STRING_COUNT + 1);
  const std::int16_t rc =
      QVE_STRING_PUT(*p.header, *p.cells, *p.pool, key, untilNul(request.TEXT, sizeof request.TEXT - 1));
  // The caller learns the number only after a successful put; a refused one leaves the request's
  // number alone.
  if (rc == kDone) request.NUMBER = static_cast<std::int16_t>(key.NUMBER);
  return rc;
}

std::int16_t QVE_EXTRA_STRING_DEL(ExtraStringRequest& request) {
  const PanelRecords& p = current();
  if (!p.pointed()) return kOutOfRange;
  StringKey key = extraKey(request);
  return QVE_STRING_DEL(*p.header, *p.cells, *p.pool, *p.controls, *p.definitions, key);
}

}  // namespace qv::model
