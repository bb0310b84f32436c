// The settings that codes 130 and 1014 return for the printer they opened: the driver's defaults
// with the caller's changes applied, field by field, and marked in the fields mask.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "runtime/entries.h"
#include "runtime/winapi/services/global_block.h"
#include "runtime/winapi/services/printer_steps.h"

namespace qv::services {
namespace {

enum class Rule {
  WhenSet,        // the caller's value is not zero and differs from the driver's
  WhenDifferent,  // zero included
  FormName,       // neither all X'00' nor all "0", and different
};

struct MergedField {
  std::size_t at;
  std::size_t width;
  std::uint32_t bit;
  Rule rule;
};

// The settings a caller may change, at their places in the structure. The display fields behind
// the form name do not concern a printer and are left to the driver.
constexpr MergedField kMergedFields[] = {
    {44, 2, DM_ORIENTATION, Rule::WhenSet},   {46, 2, DM_PAPERSIZE, Rule::WhenSet},
    {48, 2, DM_PAPERLENGTH, Rule::WhenSet},   {50, 2, DM_PAPERWIDTH, Rule::WhenSet},
    {52, 2, DM_SCALE, Rule::WhenSet},         {54, 2, DM_COPIES, Rule::WhenSet},
    {56, 2, DM_DEFAULTSOURCE, Rule::WhenSet}, {58, 2, DM_PRINTQUALITY, Rule::WhenSet},
    {60, 2, DM_COLOR, Rule::WhenSet},         {62, 2, DM_DUPLEX, Rule::WhenSet},
    {64, 2, DM_YRESOLUTION, Rule::WhenSet},   {66, 2, DM_TTOPTION, Rule::WhenSet},
    {68, 2, DM_COLLATE, Rule::WhenDifferent}, {70, 32, DM_FORMNAME, Rule::FormName},
};
static_assert(offsetof(DEVMODEA, dmOrientation) == 44 && offsetof(DEVMODEA, dmCollate) == 68 &&
              offsetof(DEVMODEA, dmFormName) == 70 && offsetof(DEVMODEA, dmFields) == kDevmodeFieldsAt &&
              offsetof(DEVMODEA, dmSize) == kDevmodeSizeAt);

constexpr std::size_t kMergedEnd = 102;  // the end of the form name

bool all(const unsigned char* bytes, std::size_t n, unsigned char value) {
  return std::all_of(bytes, bytes + n, [value](unsigned char b) { return b == value; });
}

bool applies(const MergedField& f, const unsigned char* wanted, const unsigned char* current) {
  if (std::memcmp(wanted, current, f.width) == 0) return false;
  switch (f.rule) {
    case Rule::WhenSet:
      return !all(wanted, f.width, 0);
    case Rule::WhenDifferent:
      return true;
    case Rule::FormName:
      return !all(wanted, f.width, 0) && !all(wanted, f.width, '0');
  }
  return false;
}

void merge(const DevmodeRecord& wanted, unsigned char* block) {
  std::uint32_t mask = 0;
  for (const MergedField& f : kMergedFields) {
    if (!applies(f, wanted.BYTES + f.at, block + f.at)) continue;
    std::memcpy(block + f.at, wanted.BYTES + f.at, f.width);
    mask |= f.bit;
  }
  std::memcpy(block + kDevmodeFieldsAt, &mask, sizeof mask);
}

void traceSize(ServiceCall& call, std::int32_t size, const std::string& name) {
  std::string shown = name.substr(0, 30);
  shown.resize(30, ' ');
  call.trace.line("DevmodeData DATA Size-needed:", TraceValue::number(size),
                  TraceValue::bytes(shown.data(), 15), TraceValue::bytes(shown.data() + 15, 15));
}

}  // namespace

void returnPrinterSettings(ServiceCall& call, std::int32_t owner, std::int32_t printer,
                           const std::string& name, DevmodeRecord& settings) {
  const DebugBlock* block = &call.trace.block();
  std::string device = name;  // the entry's item may be written by the driver
  device.resize(std::max<std::size_t>(device.size() + 1, 101), '\0');
  const std::int32_t sizeQuery = 0, outBuffer = DM_OUT_BUFFER;
  std::int32_t size = 0;
  QX_DOCUMENTPROPERTIES(block, &owner, &printer, device.data(), nullptr, nullptr, &sizeQuery, &size);
  traceSize(call, size, name);
  if (size <= 0) return;

  // Room for every field the merge touches, whatever size the driver names.
  GlobalBlock defaults(block, GMEM_FIXED | GMEM_ZEROINIT,
                       std::max<std::int32_t>(size, static_cast<std::int32_t>(sizeof settings.BYTES)));
  LockedGlobal bytes(block, *defaults.handle());
  if (!bytes.as()) return;
  std::int32_t filled = 0;
  QX_DOCUMENTPROPERTIES(block, &owner, &printer, device.data(), bytes.as(), nullptr, &outBuffer, &filled);
  static_assert(kMergedEnd <= sizeof(DevmodeRecord));
  merge(settings, bytes.as());
  copySettings(bytes.as(), settings);
}

DevmodeRecord boundedSettings(const DevmodeRecord& settings) {
  DevmodeRecord bounded = settings;
  std::uint16_t size = 0, extra = 0;
  std::memcpy(&size, bounded.BYTES + kDevmodeSizeAt, sizeof size);
  std::memcpy(&extra, bounded.BYTES + kDevmodeExtraAt, sizeof extra);
  size = std::min<std::uint16_t>(size, sizeof bounded.BYTES);
  extra = std::min<std::uint16_t>(extra, static_cast<std::uint16_t>(sizeof bounded.BYTES - size));
  std::memcpy(bounded.BYTES + kDevmodeSizeAt, &size, sizeof size);
  std::memcpy(bounded.BYTES + kDevmodeExtraAt, &extra, sizeof extra);
  return bounded;
}

}  // namespace qv::services
