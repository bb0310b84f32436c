// The COM result table and the system text of an HRESULT that it does not list.
#include "runtime/winapi/services/com_result.h"

#include <windows.h>

#include <array>
#include <string_view>

#include "common/fixed_text.h"

namespace qv::services {
namespace {

struct ComResult {
  std::uint32_t hresult;
  std::int32_t status;
  std::string_view message;
};

constexpr std::array<ComResult, 14> kComResults = {{
    {0x00000000, 1, "Operation completed ok"},
    {0x00000001, 2, "Success - BUT???"},
    {0x80004001, 0, "Not implemented"},
    {0x80004002, 0, "No Such Interface"},
    {0x80004003, 0, "Invalid Pointer arg"},
    {0x80004004, 0, "Task Aborted"},
    {0x80004005, 0, "Unspecified Error"},
    {0x8000FFFF, 0, "D-Sys-52 :-)"},
    {0x80040154, 0, "Class not registered"},
    {0x800401F3, 0, "Invalid Class String"},
    {0x80070005, 0, "Access Denied"},
    {0x80070006, 0, "Invalid E-HANDLE arg"},
    {0x8007000E, 0, "Out of Memory"},
    {0x80070057, 0, "Invalid Argument"},
}};

std::string_view formatted(DWORD code, char (&text)[512]) {
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                      code, 0, text, sizeof text, nullptr);
  return std::string_view(text, length);
}

// The kept-error form of the text: as the system words it, CR LF included. The system's
// messages for Windows errors also serve the HRESULTs made from them. This lookup has no wrapper
// entry; it is made here directly.
std::string_view systemText(std::int32_t hresult, char (&text)[512]) {
  const DWORD code = static_cast<DWORD>(hresult);
  std::string_view found = formatted(code, text);
  if (found.empty() && HRESULT_FACILITY(code) == FACILITY_WIN32) found = formatted(HRESULT_CODE(code), text);
  if (found.empty()) found = "FormatMessage: Unspecified Windows error.";
  return found;
}

}  // namespace

void applyComResult(WinapiRecord& record, std::int32_t hresult) {
  record.ERROR_CODE = hresult;
  for (const ComResult& r : kComResults) {
    if (r.hresult == static_cast<std::uint32_t>(hresult)) {
      record.STATUS = r.status;
      setText(record.MESSAGE, r.message);
      return;
    }
  }
  if (hresult >= 0) return;
  // A failure the table does not name must not read as the success a previous step left.
  char text[512];
  record.STATUS = 0;
  setText(record.MESSAGE, systemText(hresult, text));
}

}  // namespace qv::services
