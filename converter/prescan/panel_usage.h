// PANEL-USAGE-TABLE: the legacy panels one program references, in the order of their first
// reference, each with the legacy key codes the program compares its exit key with and the four
// key lines of its reference file. The exit-key analysis registers panels and records keys here.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::prescan {

constexpr int kKeySlots = 100;
constexpr int kKeyLines = 4;
constexpr int kKeyLineLength = 80;
constexpr std::size_t kPanelLimit = 100;
// The prefix by which programs address the fields of their one plain panel.
constexpr std::string_view kGenericPrefix = "PANEL";

// What the library says of a panel: a special panel, a plain one (whose fields programs may
// address by the generic prefix PANEL), or none, when the library has no header for it.
enum class LibraryClass : char { Special = '1', Plain = '0', Absent = ' ' };

struct PanelUsageEntry {
  std::string name;                  // as referenced, upper case, at most 8 characters
  std::array<int, kKeySlots> slots{};  // legacy key codes; 0 an empty slot
  std::array<std::string, kKeyLines> keyLines;  // 80 characters each, the panel converter's
  LibraryClass libraryClass = LibraryClass::Absent;
};

// What the analysis of a line calls.
class PanelReferences {
 public:
  virtual ~PanelReferences() = default;
  // A prefix that is neither blank nor PANEL.
  virtual void registerPanel(std::string_view name) = 0;
  // A value compared with the exit key of `panel`; dropped when the panel is not in the table. One
  // compared with the generic PANEL-EXIT-KEY goes to the program's one plain panel: kept until
  // that panel is registered, dropped once the program has two.
  virtual void recordKey(std::string_view panel, int code) = 0;
  // PLAIN-PANEL-COUNT: the plain panels registered for the program so far.
  virtual int plainPanelCount() const = 0;
};

class PanelUsageTable : public PanelReferences {
 public:
  // Fills a new entry's library class and what its earlier reference file holds.
  using Describe = std::function<void(PanelUsageEntry&)>;
  explicit PanelUsageTable(Describe describe) : describe_(std::move(describe)) {}

  void registerPanel(std::string_view name) override;
  void recordKey(std::string_view panel, int code) override;
  int plainPanelCount() const override { return plain_; }

  const std::vector<PanelUsageEntry>& entries() const { return entries_; }
  // True when the program named more panels than the table keeps.
  bool overflowed() const { return overflowed_; }
  void clear();

 private:
  PanelUsageEntry* find(std::string_view name);
  PanelUsageEntry* plainPanel();
  static void store(PanelUsageEntry& e, int code);

  Describe describe_;
  std::vector<PanelUsageEntry> entries_;
  int plain_ = 0;
  std::vector<int> generic_;  // compared with PANEL-EXIT-KEY before the plain panel was known
  bool overflowed_ = false;
};

}  // namespace qv::prescan
