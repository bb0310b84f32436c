// The parameter records of the file, directory and drive services: copies, folder creation, file
// times, drives and devices, universal names and the directory listing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/record_layout.h"

namespace qv::services {

// Codes 3 and 1012: buffers A and B hold the source and target paths (kPathWidth each), C the
// int32 copy option.
enum CopyOption : std::int32_t {
  kOverwrite = 0,
  kFailIfExists = 1,
  kOverwriteKeepFetched = 2,  // a fetched copy of a remote source stays in the cache
};

// Code 4: buffer A holds the directory path.
constexpr std::size_t kDirectoryPathWidth = 255;
using DirectoryPathItem = char[kDirectoryPathWidth];

// Code 149: buffer A holds the device name.
constexpr std::size_t kDeviceNameWidth = 10;
using DeviceNameItem = char[kDeviceNameWidth];

#pragma pack(push, 1)

// SYSTEMTIME as the records carry it: UTC, not converted to local time.
struct SystemTimeItem {
  std::uint16_t YEAR;
  std::uint16_t MONTH;
  std::uint16_t DAY_OF_WEEK;  // 0 Sunday
  std::uint16_t DAY;
  std::uint16_t HOUR;
  std::uint16_t MINUTE;
  std::uint16_t SECOND;
  std::uint16_t MILLISECONDS;
};
QV_RECORD_SIZE(SystemTimeItem, 16);

// FILE-TIME-ITEM, buffers B, C and D of code 146: creation, last access and last write time.
struct FileTimeItem {
  std::uint64_t FILE_TIME;  // 100-nanosecond intervals since 1 January 1601, UTC
  SystemTimeItem SYSTEM_TIME;
};
QV_RECORD_SIZE(FileTimeItem, 24);

// Code 150: buffer A the local path (closed in place), B to D the names found, E the result.
struct UniversalNameItems {
  static constexpr std::size_t kLocalPathWidth = 120;
  static constexpr std::size_t kUniversalNameWidth = 400;
  static constexpr std::size_t kConnectionNameWidth = 250;
  static constexpr std::size_t kRemainingPathWidth = 120;
};
using LocalPathItem = char[UniversalNameItems::kLocalPathWidth];

// DIRECTORY-LIST-RECORD, buffer A of code 1018; the caller keeps it unchanged between the calls of
// one listing.
struct DirectoryListRecord {
  char PATH[1024];        // path and pattern; closed in place when a listing starts
  char LIST_STATE;        // X'00' start, 'F' open, 'C' the caller closes an open listing early
  char LIST_MACHINE;      // the run mode of the machine holding the open listing; X'00' none
  std::int32_t SEARCH_HANDLE;
  char FILE_NAME[260];    // ended by X'00'
  char SHORT_NAME[14];    // ended by X'00'; empty when the entry has no 8.3 name
  std::int32_t ATTRIBUTES;
  std::int64_t FILE_SIZE;
  SystemTimeItem CREATION_TIME;
  SystemTimeItem LAST_ACCESS_TIME;
  SystemTimeItem LAST_WRITE_TIME;
};
QV_RECORD_SIZE(DirectoryListRecord, 1364);
QV_FIELD_AT(DirectoryListRecord, LIST_STATE, 1024);
QV_FIELD_AT(DirectoryListRecord, SEARCH_HANDLE, 1026);
QV_FIELD_AT(DirectoryListRecord, FILE_NAME, 1030);
QV_FIELD_AT(DirectoryListRecord, SHORT_NAME, 1290);
QV_FIELD_AT(DirectoryListRecord, ATTRIBUTES, 1304);
QV_FIELD_AT(DirectoryListRecord, FILE_SIZE, 1308);
QV_FIELD_AT(DirectoryListRecord, CREATION_TIME, 1316);
QV_FIELD_AT(DirectoryListRecord, LAST_WRITE_TIME, 1348);

#pragma pack(pop)

}  // namespace qv::services
