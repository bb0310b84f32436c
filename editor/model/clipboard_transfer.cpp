// The editor's clipboard blocks over the services call's clipboard functions. A fetch offers 32000
// bytes first and, when the clipboard holds more, exactly the size it reports.
#include "editor/model/clipboard_transfer.h"

#include "editor/model/clipboard_block.h"

#include "runtime/records/services/service_calls.h"

namespace qv::model {
namespace {

constexpr std::int32_t kFirstRoom = 32000;

}  // namespace

bool putClipboardBlock(std::string_view format, std::int32_t owner, std::span<const std::uint8_t> block) {
  return static_cast<bool>(wapi::clipboardPut(format, owner, block));
}

std::vector<std::uint8_t> getClipboardBlock(std::string_view format, std::int32_t owner) {
  std::vector<std::uint8_t> data(kFirstRoom, 0);
  wapi::ClipboardAnswer got = wapi::clipboardGet(format, owner, data);
  if (!got && got.dataSize > kFirstRoom && got.dataSize <= kLargestBlock) {
    data.assign(static_cast<std::size_t>(got.dataSize), 0);
    got = wapi::clipboardGet(format, owner, data);
  }
  // A get that found nothing succeeds too, with the size left at 0.
  if (!got || got.dataSize < kBlockHeaderLength || got.dataSize > static_cast<std::int32_t>(data.size())) return {};
  data.resize(static_cast<std::size_t>(got.dataSize));
  return data;
}

bool clipboardHoldsBlock(std::string_view format, std::int32_t owner) {
  return static_cast<bool>(wapi::clipboardTest(format, owner));
}

}  // namespace qv::model
