// Services 1004 to 1007 and 1104 to 1107: one registry value written, read or deleted, or a key
// deleted with its whole tree, below the application's key or below a root key the caller names.
#include "runtime/winapi/services/service_rows.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/runtime_globals.h"
#include "runtime/winapi/services/text_closing.h"

namespace qv::services {
namespace {

enum class Operation { Put, Get, DeleteValue, DeleteKey };
enum class KeyBase { Application, Chosen };  // 1004-1007 and 1104-1107

constexpr std::size_t kLongestKeyPath = 254;
constexpr std::size_t kDataWidth = sizeof(RegistryRecord::REGISTRY_DATA);
constexpr std::int32_t kQueryRoom = 1024;
// Every service needs the runtime record: without it the application's key is unknown.
constexpr std::string_view kNotInitialised = "Runtime not initialised.";

std::int32_t rootItem(HKEY root) {
  return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(root));
}

// REGISTRY-DATA-FORMAT against the registry type: a put writes the type of its code, a get returns
// the code of the first row that names the type and may be returned.
struct FormatRow {
  char code;
  std::int32_t type;
  bool returned;
};
constexpr FormatRow kFormats[] = {
    {'\0', REG_SZ, true},  {'1', REG_SZ, false},       {'2', REG_EXPAND_SZ, true}, {'B', REG_BINARY, true},
    {'3', REG_BINARY, false}, {'4', REG_DWORD, true}, {'7', REG_MULTI_SZ, true},  {'8', REG_QWORD, true},
};

const FormatRow* formatOfCode(char code) {
  for (const FormatRow& row : kFormats) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

const FormatRow* formatOfType(std::int32_t type) {
  for (const FormatRow& row : kFormats) {
    if (row.returned && row.type == type) return &row;
  }
  return nullptr;
}

// The major key of buffer B's first byte; X'00' stands for the application's key.
struct MajorKey {
  char code;
  HKEY root;
};
const MajorKey kMajorKeys[] = {
    {'1', HKEY_CURRENT_USER}, {'2', HKEY_CLASSES_ROOT},   {'3', HKEY_LOCAL_MACHINE},
    {'4', HKEY_USERS},        {'5', HKEY_CURRENT_CONFIG},
};

// Where a service acts: a root key and the closed key path below it.
struct Target {
  std::int32_t root = 0;
  std::string path;
};

struct Request {
  ServiceCall& call;
  RegistryRecord& r;
  Operation operation;
  KeyBase base;
  Target target;

  const DebugBlock* block() const { return &call.trace.block(); }
};

Target applicationTarget(const RuntimeGlobalData& g, const RegistryRecord& r) {
  std::string path(untilNul(g.REGISTRY_BASE_PATH, sizeof g.REGISTRY_BASE_PATH));
  path += '\\';
  path.append(r.REGISTRY_SUBKEY, sizeof r.REGISTRY_SUBKEY);
  return {rootItem(HKEY_CURRENT_USER), closedText(path.data(), path.size())};
}

// Decodes the major key into the target; false for a byte that names no root.
bool chosenTarget(const RuntimeGlobalData& g, Request& q) {
  const char major = q.call.buffer<const char>(1);
  if (major == '\0') {
    q.target = applicationTarget(g, q.r);
    return true;
  }
  for (const MajorKey& key : kMajorKeys) {
    if (key.code == major) {
      q.target = {rootItem(key.root), closedText(q.r.REGISTRY_SUBKEY, sizeof q.r.REGISTRY_SUBKEY)};
      return true;
    }
  }
  return false;
}

// Only the services of the application's key limit the length of the path; for the others
// Windows judges it.
std::string_view checkPathLength(const Request& q) {
  if (q.base == KeyBase::Application && q.target.path.size() > kLongestKeyPath) {
    return "Registry key length exceeds 255 bytes.";
  }
  return {};
}

// The checks that every service makes first, in their order: the failure text of the first that
// fails, or an empty text. A put checks the path's length only after it has laid out its data.
std::string_view checkRequest(Request& q) {
  const auto* g = reinterpret_cast<const RuntimeGlobalData*>(q.call.runtimeGlobals);
  if (!g) return kNotInitialised;
  if (g->SAVE_STATE_SWITCH != 'K' && g->SAVE_STATE_SWITCH != 'Y') return "Registry keys not supplied in Main panel.";
  if (q.operation == Operation::Get && q.base == KeyBase::Application) {
    // From here on a failed read leaves a blank value.
    fillText(q.r.REGISTRY_DATA, ' ');
    q.r.REGISTRY_DATA_BYTES = 0;
  }
  if (q.r.REGISTRY_SUBKEY[0] == ' ' || q.r.REGISTRY_SUBKEY[0] == '\0') return "REGISTRY-SUBKEY is missing or invalid.";
  if (q.base == KeyBase::Application) {
    q.target = applicationTarget(*g, q.r);
  } else if (!chosenTarget(*g, q)) {
    return "EX-REGISTRY-MAJOR-KEY missing or invalid.";
  }
  if (q.operation != Operation::DeleteKey && q.r.REGISTRY_VALUENAME[0] == ' ') {
    return "REGISTRY-VALUENAME is missing or invalid.";
  }
  return q.operation == Operation::Put ? std::string_view() : checkPathLength(q);
}

// A key that a service created or opened; it is closed when the service ends, on every path.
enum class KeyUse { Write, Read, DeleteValue };

class ServiceKey {
 public:
  ServiceKey(const DebugBlock* block, const Target& target, KeyUse use) : block_(block) {
    const std::int32_t zero = 0;
    std::int32_t rc = 0;
    if (use == KeyUse::Write) {
      const std::int32_t access = KEY_QUERY_VALUE | KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_ENUMERATE_SUB_KEYS |
                                  KEY_NOTIFY | KEY_CREATE_LINK;
      std::int32_t disposition = 0;
      QX_REGCREATEKEYEX(block, &target.root, target.path.c_str(), &zero, "", &zero, &access, nullptr, &handle_,
                        &disposition, &rc);
    } else {
      const std::int32_t access = use == KeyUse::Read ? KEY_QUERY_VALUE : KEY_SET_VALUE | KEY_CREATE_SUB_KEY;
      QX_REGOPENKEYEX(block, &target.root, target.path.c_str(), &zero, &access, &handle_, &rc);
    }
  }
  ~ServiceKey() {
    if (handle_ == 0) return;
    std::int32_t rc = 0;
    QX_REGCLOSEKEY(block_, &handle_, &rc);
  }
  ServiceKey(const ServiceKey&) = delete;
  ServiceKey& operator=(const ServiceKey&) = delete;

  // A create or open that left no handle failed, whatever it returned.
  bool held() const { return handle_ != 0; }
  const std::int32_t* handle() const { return &handle_; }

 private:
  const DebugBlock* block_;
  std::int32_t handle_ = 0;
};

// The registry type and the bytes that a put writes; a failure text when the record cannot be.
struct PutData {
  std::int32_t type = 0;
  std::string bytes;
  std::string_view failure;
};

PutData refused(std::string_view failure) {
  PutData data;
  data.failure = failure;
  return data;
}

PutData laidOut(std::int32_t type, std::string bytes) {
  PutData data;
  data.type = type;
  data.bytes = std::move(bytes);
  return data;
}

PutData putData(const RegistryRecord& r) {
  const FormatRow* row = formatOfCode(r.REGISTRY_DATA_FORMAT);
  if (!row) return refused("REGISTRY-DATA-FORMAT is not supported.");
  switch (row->type) {
    case REG_BINARY:
      if (r.REGISTRY_DATA_BYTES < 0 || r.REGISTRY_DATA_BYTES > static_cast<std::int32_t>(kDataWidth)) {
        return refused("REGISTRY-DATA-BYTES is < 0 or > 1023.");
      }
      return laidOut(row->type, std::string(r.REGISTRY_DATA, static_cast<std::size_t>(r.REGISTRY_DATA_BYTES)));
    case REG_DWORD: return laidOut(row->type, std::string(r.REGISTRY_DATA, 4));  // binary, as it stands
    case REG_QWORD: return laidOut(row->type, std::string(r.REGISTRY_DATA, 8));
    default: {
      // Texts, and lists of texts the caller separated by X'00': closed, with one X'00' behind.
      std::string text = closedText(r.REGISTRY_DATA, kDataWidth);
      text += '\0';
      return laidOut(row->type, std::move(text));
    }
  }
}

std::string valueName(const RegistryRecord& r) {
  return closedText(r.REGISTRY_VALUENAME, sizeof r.REGISTRY_VALUENAME);
}

Outcome put(Request& q) {
  const PutData data = putData(q.r);
  if (!data.failure.empty()) return fail(q.call, data.failure);
  if (const std::string_view failure = checkPathLength(q); !failure.empty()) return fail(q.call, failure);
  const ServiceKey key(q.block(), q.target, KeyUse::Write);
  if (!key.held()) return fail(q.call, "Subkey could not be created (RegCreateKeyEx failed).");
  const std::string name = valueName(q.r);
  const std::int32_t reserved = 0, count = static_cast<std::int32_t>(data.bytes.size());
  std::int32_t rc = 0;
  QX_REGSETVALUEEX(q.block(), key.handle(), name.c_str(), &reserved, &data.type, data.bytes.data(), &count, &rc);
  if (rc != 0) return fail(q.call, "Value could not be written (RegSetValueEx failed).");
  return Outcome::Done;
}

// Brings a value read into the record by its registry type.
Outcome takeValue(Request& q, std::int32_t type, const char* work, std::int32_t length) {
  RegistryRecord& r = q.r;
  const std::size_t count = std::min(static_cast<std::size_t>(std::max(length, 0)), kDataWidth);
  r.REGISTRY_DATA_BYTES = static_cast<std::int32_t>(count);
  fillText(r.REGISTRY_DATA, '\0');
  const FormatRow* row = formatOfType(type);
  if (!row) return fail(q.call, "Data format is not Supported.");
  r.REGISTRY_DATA_FORMAT = row->code;
  switch (type) {
    case REG_BINARY: std::memcpy(r.REGISTRY_DATA, work, count); break;
    case REG_SZ:
    case REG_EXPAND_SZ: {
      // A stored text may lack its X'00': the scan stops at the bytes returned.
      const std::string_view text = untilNul(work, count);
      setText(r.REGISTRY_DATA, text);
      r.REGISTRY_DATA_BYTES = static_cast<std::int32_t>(text.size());
      break;
    }
    case REG_MULTI_SZ: setText(r.REGISTRY_DATA, std::string_view(work, count)); break;
    default: {  // REG_DWORD and REG_QWORD
      const std::int32_t width = type == REG_DWORD ? 4 : 8;
      if (length >= 1 && length <= 1022) std::memcpy(r.REGISTRY_DATA, work, std::min(length, width));
      r.REGISTRY_DATA_BYTES = width;
      break;
    }
  }
  return Outcome::Done;
}

Outcome get(Request& q) {
  const ServiceKey key(q.block(), q.target, KeyUse::Read);
  if (!key.held()) return fail(q.call, "Subkey was not found in the registry.");
  const std::string name = valueName(q.r);
  char work[kQueryRoom] = {};
  std::int32_t type = 0, length = kQueryRoom, rc = 0;
  QX_REGQUERYVALUEEX(q.block(), key.handle(), name.c_str(), nullptr, &type, work, &length, &rc);
  if (rc == ERROR_MORE_DATA) return fail(q.call, "Value data is longer than 1024 bytes.");
  if (rc != 0) return fail(q.call, "Value name was not found in the registry.");
  return takeValue(q, type, work, length);
}

Outcome deleteValue(Request& q) {
  const ServiceKey key(q.block(), q.target, KeyUse::DeleteValue);
  if (!key.held()) return fail(q.call, "Subkey was not found in the registry.");
  const std::string name = valueName(q.r);
  std::int32_t rc = 0;
  QX_REGDELETEVALUE(q.block(), key.handle(), name.c_str(), &rc);
  if (rc != 0) return fail(q.call, "Value name was not found in the registry.");
  return Outcome::Done;
}

// The keys the path names below its root, as Windows reads the path (up to its first X'00').
std::size_t pathKeys(const std::string& path) {
  std::size_t keys = 0;
  bool inKey = false;
  for (char c : untilNul(path.data(), path.size())) {
    if (c == '\\') {
      inKey = false;
    } else if (!inKey) {
      inKey = true;
      ++keys;
    }
  }
  return keys;
}

// A tree delete of one key right below a root would take a whole branch such as Software with it.
Outcome deleteKey(Request& q) {
  if (pathKeys(q.target.path) < 2) return fail(q.call, "Key path must name at least two keys below the root key.");
  std::int32_t status = 0;
  QX_SHDELETEKEY(q.block(), &q.target.root, q.target.path.c_str(), &status);
  if (status != 0) return fail(q.call, "SHDeleteKey failed.");
  return Outcome::Done;
}

Outcome serve(ServiceCall& call, Operation operation, KeyBase base) {
  Request q{call, call.buffer<RegistryRecord>(0), operation, base, {}};
  if (const std::string_view failure = checkRequest(q); !failure.empty()) return fail(call, failure);
  switch (operation) {
    case Operation::Put: return put(q);
    case Operation::Get: return get(q);
    case Operation::DeleteValue: return deleteValue(q);
    case Operation::DeleteKey: return deleteKey(q);
  }
  return Outcome::Done;
}

}  // namespace

Outcome registryPutService(ServiceCall& call) {
  return serve(call, Operation::Put, KeyBase::Application);
}
Outcome registryGetService(ServiceCall& call) {
  return serve(call, Operation::Get, KeyBase::Application);
}
Outcome registryDeleteValueService(ServiceCall& call) {
  return serve(call, Operation::DeleteValue, KeyBase::Application);
}
Outcome registryDeleteKeyService(ServiceCall& call) {
  return serve(call, Operation::DeleteKey, KeyBase::Application);
}
Outcome exRegistryPutService(ServiceCall& call) {
  return serve(call, Operation::Put, KeyBase::Chosen);
}
Outcome exRegistryGetService(ServiceCall& call) {
  return serve(call, Operation::Get, KeyBase::Chosen);
}
Outcome exRegistryDeleteValueService(ServiceCall& call) {
  return serve(call, Operation::DeleteValue, KeyBase::Chosen);
}
Outcome exRegistryDeleteKeyService(ServiceCall& call) {
  return serve(call, Operation::DeleteKey, KeyBase::Chosen);
}

}  // namespace qv::services
