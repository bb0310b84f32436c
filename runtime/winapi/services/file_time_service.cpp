// Service 146, FUNC-GET-FILE-TIME: the creation, last access and last write time of file A, each
// as Windows keeps it and split into its UTC date and time.
#include <windows.h>

#include <cstring>
#include <string>

#include "runtime/entries.h"
#include "runtime/winapi/items.h"
#include "runtime/winapi/services/service_rows.h"
#include "runtime/winapi/services/text_closing.h"

namespace qv::services {

Outcome fileTimeService(ServiceCall& call) {
  FileTimeItem* times[3] = {&call.buffer<FileTimeItem>(1), &call.buffer<FileTimeItem>(2),
                            &call.buffer<FileTimeItem>(3)};
  const DebugBlock* block = &call.trace.block();
  const std::string path = closedWorkText(&call.buffer<char>(0), kPathWidth);
  const std::int32_t access = static_cast<std::int32_t>(GENERIC_READ), share = FILE_SHARE_READ,
                     disposition = OPEN_EXISTING, attributes = FILE_ATTRIBUTE_NORMAL, noTemplate = 0;
  std::int32_t file = 0;
  QX_CREATEFILE(block, path.c_str(), &access, &share, nullptr, &disposition, &attributes, &noTemplate, &file);
  if (file == 0 || file == winapi::resultItem(INVALID_HANDLE_VALUE)) {
    // The open's error, kept by its wrapper, is what the common end reports.
    call.record.STATUS = 0;
    for (FileTimeItem* t : times) std::memset(t, 0, sizeof *t);
    return Outcome::Done;
  }
  // Once the file is open the call succeeds; a time that cannot be read or split stays as it was.
  call.record.STATUS = 1;
  std::int32_t result = 0;
  QX_GETFILETIME(block, &file, &times[0]->FILE_TIME, &times[1]->FILE_TIME, &times[2]->FILE_TIME, &result);
  QX_CLOSEHANDLE(block, &file, &result);
  for (FileTimeItem* t : times) QX_FILETIMETOSYSTEMTIME(block, &t->FILE_TIME, &t->SYSTEM_TIME, &result);
  return Outcome::Done;
}

}  // namespace qv::services
