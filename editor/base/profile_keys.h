// The profile file's eight sections and its 104 keys as one table, in writing order: the reader
// and the writer of the profile file both work from it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv::profile {

enum class Section { FileLocations, Files, Languages, Panels, Controls, Tools, AddIns, DefaultMenuItems };
inline constexpr int kSectionCount = 8;

// How a key's value is built from the record and stored into it.
enum class ValueKind {
  Directory,  // index: the record's directory field, see directoryField
  Extension,
  SourceFormat,  // index 0..2: format '1' to '3'
  Recent,        // index: recent file
  Language,      // index: language name
  DefaultType,   // default panel type, client size and status-bar layout
  PanelType,     // index: panel type - 1
  Histories,
  OldContinuation,
  ControlType,      // index: control type - 1
  OptionFlag,       // index 0 suppress splash, 1 spare editor option
  OptionCharacter,  // index 0 snap, 1 auto group, 2 show values, 3 prevent update check, 4..7 future
  AutoLaunch,       // index: add-in
  AddIn,            // index: add-in
  MenuItem,         // index: default menu item
};

struct ProfileKey {
  Section section;
  std::string name;  // as written; matched without regard to letter case
  ValueKind kind;
  int index;
};

std::string_view sectionName(Section section);
// The comment lines written after the section's header.
std::span<const std::string_view> sectionComments(Section section);

const std::vector<ProfileKey>& profileKeys();

}  // namespace qv::profile
