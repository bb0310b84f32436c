// The data items of a copybook as the copybook compiler reads them: levels, names, pictures,
// usages, tables, redefinitions, VALUE clauses and conditions, then their places and initial bytes.
//
//   CompiledCopybook c;
//   if (compileCopybook(text, c)) use(c.areas[0].bytes, c.items);
//   else for (const Diagnostic& d : c.errors) report(d.line, d.message);
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "floor/copybook/copybook_values.h"

namespace qv::copyc {

// One value as a VALUE clause gives it.
struct LiteralValue {
  copybook::ItemValue::Kind kind = copybook::ItemValue::Kind::None;
  std::string bytes;  // of a text or hexadecimal literal
  std::string word;   // a figurative constant or a number
};

// A level-88 condition: values, each alone or as the first of a THRU range.
struct Condition {
  std::string name;
  int line = 0;
  struct Entry {
    LiteralValue first;
    LiteralValue last;  // kind None when the entry is one value
  };
  std::vector<Entry> values;
};

enum class Usage { Display, Binary };
enum class Category { Group, Alphanumeric, Numeric };

struct DataItem {
  int level = 0;
  std::string name;  // empty for FILLER
  int line = 0;
  std::string picture;
  Usage usage = Usage::Display;
  std::string redefines;
  std::uint32_t occurs = 1;
  bool table = false;  // it has an OCCURS clause
  std::vector<std::string> indexes;
  bool hasValue = false;
  LiteralValue value;
  std::vector<Condition> conditions;
  int parent = -1;
  std::vector<int> children;

  // Filled in by the layout.
  Category category = Category::Group;
  int digits = 0;
  int scale = 0;
  bool signedNumber = false;
  int area = 0;               // index into CompiledCopybook::areas
  std::uint32_t offset = 0;   // from the start of its area, first occurrence
  std::uint32_t length = 0;   // of one occurrence
};

struct Diagnostic {
  int line = 0;
  std::string message;
};

struct Area {
  int item = 0;  // the 01-level item
  std::string bytes;
};

struct CompiledCopybook {
  std::vector<DataItem> items;
  std::vector<Area> areas;
  std::vector<Diagnostic> errors;
};

// Reads the data items of a copybook's text; false, with the errors, when it is not a copybook
// the compiler can lay out.
bool readItems(std::string_view text, CompiledCopybook& c);
// Places the items in their areas and evaluates their VALUE clauses into the areas' bytes.
bool layOutItems(CompiledCopybook& c);
// Both, and a panel copybook's image held against its areas (image_check.h).
bool compileCopybook(std::string_view text, CompiledCopybook& c);

}  // namespace qv::copyc
