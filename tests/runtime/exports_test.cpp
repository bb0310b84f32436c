// The DLL exports exactly the entries that the entry list marks as exported, under their own
// undecorated names, and nothing else.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "runtime/entry_info.h"

namespace {

// The names in the DLL's export directory.
std::set<std::string> exportedNames(HMODULE module) {
  // A module handle is the address the DLL is mapped at, so the offsets in its headers become
  // pointers when added to it.
  const auto* base = reinterpret_cast<const unsigned char*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const auto& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
  const auto* names = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
  std::set<std::string> found;
  // Walks the name table, so an export by ordinal alone would not be found here.
  for (DWORD i = 0; i < exports->NumberOfNames; ++i) found.insert(reinterpret_cast<const char*>(base + names[i]));
  return found;
}

TEST(Exports, MatchTheEntryList) {
  HMODULE dll = LoadLibraryA("QV32.dll");
  ASSERT_NE(dll, nullptr);
  std::set<std::string> expected;
  for (const qv::EntryInfo& e : qv::kEntries) {
    const std::string name(e.name);
    const bool exported = e.reach == qv::Reach::Exported;
    if (exported) expected.insert(name);
    // Checked both ways: an exported entry must resolve and an internal one must not.
    EXPECT_EQ(GetProcAddress(dll, name.c_str()) != nullptr, exported) << name;
  }
  // Catches a name the DLL exports but the list lacks, which the loop cannot notice.
  EXPECT_EQ(exportedNames(dll), expected);
}

TEST(Exports, EntryListHasNoDuplicates) {
  std::set<std::string_view> names;
  // `insert` reports false for a repeated name; the set in the test above would swallow it
  // silently.
  for (const qv::EntryInfo& e : qv::kEntries) EXPECT_TRUE(names.insert(e.name).second) << e.name;
}

}  // namespace
