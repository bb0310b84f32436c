// The services call's clipboard functions 1001 to 1003. A fetch offers 32000 bytes first and,
// when the clipboard holds more, exactly the size it reports.
#include "editor/model/clipboard_transfer.h"

#include <cstring>

#include "common/fixed_text.h"
#include "common/record_layout.h"
#include "editor/shell/qv_stub.h"
#include "runtime/records/winapi_record.h"

namespace qv::model {
namespace {

#pragma pack(push, 1)
// Buffer A of the clipboard functions; buffer B is the data.
struct ClipboardRequest {
  std::int32_t OWNER;
  char FORMAT_NAME[8];
  std::int32_t BUFFER_SIZE;  // put: bytes to put; get: room offered
  std::int32_t DATA_SIZE;    // get: bytes the clipboard holds
};
#pragma pack(pop)
QV_RECORD_SIZE(ClipboardRequest, 20);

constexpr std::int16_t kFunctionPut = 1001;
constexpr std::int16_t kFunctionGet = 1002;
constexpr std::int16_t kFunctionTest = 1003;
constexpr std::int32_t kFirstRoom = 32000;

ClipboardRequest request(std::string_view format, std::int32_t owner, std::int32_t size) {
  ClipboardRequest r{};
  r.OWNER = owner;
  setText(r.FORMAT_NAME, format);
  r.BUFFER_SIZE = size;
  return r;
}

bool call(std::int16_t function, ClipboardRequest& r, void* data) {
  WinapiRecord record;
  std::memset(&record, 0, sizeof record);
  record.FUNCTION_CODE = function;
  QVWINAPI(&record, &r, data, &r, &r, &r, &r);
  return record.STATUS != 0;
}

}  // namespace

bool putClipboardBlock(std::string_view format, std::int32_t owner, std::span<const std::uint8_t> block) {
  ClipboardRequest r = request(format, owner, static_cast<std::int32_t>(block.size()));
  return call(kFunctionPut, r, const_cast<std::uint8_t*>(block.data()));
}

std::vector<std::uint8_t> getClipboardBlock(std::string_view format, std::int32_t owner) {
  std::vector<std::uint8_t> data(kFirstRoom, 0);
  ClipboardRequest r = request(format, owner, kFirstRoom);
  r.DATA_SIZE = 0;
  bool got = call(kFunctionGet, r, data.data());
  if (!got && r.DATA_SIZE > kFirstRoom) {
    data.assign(static_cast<std::size_t>(r.DATA_SIZE), 0);
    r = request(format, owner, r.DATA_SIZE);
    got = call(kFunctionGet, r, data.data());
  }
  // A get that found nothing succeeds too, with the size left at 0.
  if (!got || r.DATA_SIZE <= 0 || r.DATA_SIZE > static_cast<std::int32_t>(data.size())) return {};
  data.resize(static_cast<std::size_t>(r.DATA_SIZE));
  return data;
}

bool clipboardHoldsBlock(std::string_view format, std::int32_t owner) {
  ClipboardRequest r = request(format, owner, 0);
  std::uint8_t none = 0;
  return call(kFunctionTest, r, &none);
}

}  // namespace qv::model
