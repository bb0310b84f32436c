// EDIT-MASK-TABLE: the legacy edit masks of "EDITMASK.SEQ", loaded once a run and translated once
// into the field-mask settings of this system, which the field controls copy by mask number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv::panels {

#pragma pack(push, 1)
struct EditMaskEntry {
  char LINE[60];          // type character, option character, the pattern; zero after the text
  std::uint8_t HEAD[38];  // the converted mask head; X'FF' while untranslated (a date mask)
  std::uint8_t ZERO_1[20];
  char MASK_CLASS;        // 'A' character, 'S' numeric pattern, 0 numeric by rules or date
  std::uint8_t DECIMALS;  // numeric masks converted by rules
  char DEBIT[16];         // "DB" and X'00' when the mask shows a DB or CR sign
  char CREDIT[16];        // "CR" and X'00' likewise
  char PIECE[16];
  std::uint8_t FLAGS[16];  // flags 1 to 16, packed into the head's first two bytes
};
#pragma pack(pop)
static_assert(sizeof(EditMaskEntry) == 184);

constexpr int kMaskLimit = 200;
constexpr std::size_t kMaskLineLength = 80;

// Why the mask file was not taken: it could not be opened (with its file status) or a line of it
// is longer than its record (with the line's number).
struct MaskFileFault {
  std::string status;  // "35" no such file, "30" unreadable
  int longLine = 0;
};

class EditMaskTable {
 public:
  // Loads and translates every mask line of the file; the fault when it cannot be taken.
  std::optional<MaskFileFault> load(const std::string& path);
  // Loads and translates lines already read.
  void loadLines(const std::vector<std::string>& lines);
  int count() const { return static_cast<int>(entries_.size()); }
  // Mask m, 1-based.
  const EditMaskEntry& entry(int m) const { return entries_[static_cast<std::size_t>(m - 1)]; }

 private:
  std::vector<EditMaskEntry> entries_;
};

// The translation of one loaded entry (its line, its head X'FF').
void translateMask(EditMaskEntry& e);

}  // namespace qv::panels
