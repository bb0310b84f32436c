// Colour palette files (".qpl"): one named colour a line, read into the free entries of a panel's
// named-colour table and written from its defined entries, so that colours carry between panels.
#pragma once

#include <string>

#include "editor/model/panel_model.h"

namespace qv::dialogs {

// A line: the name in columns 1-21, spaces, then in columns 25-36 twelve upper-case hexadecimal
// digits (background red, green, blue, then foreground red, green, blue).
constexpr int kPaletteNameWidth = 21;
constexpr int kPaletteDigitsColumn = 25;
constexpr int kPaletteDigits = 12;
constexpr int kPaletteLineLimit = 80;

struct PaletteRead {
  bool opened = false;
  std::string reason;  // why the file could not be read
  int taken = 0;       // colours entered in the table
  int skipped = 0;     // lines refused: a name that is no COBOL word, no digits, too long, not text
  int leftOut = 0;     // good lines for which the table had no free entry
};

// Enters each good line of the file in the next free entry (blank name) of the table, its colour
// values zero; the entries in use are kept.
PaletteRead readPalette(const std::string& path, model::NamedColorTable& table);

// An entry a palette carries: a name and a colour other than both Windows colours.
bool paletteColor(const model::NamedColorEntry& entry);

// The lines for the table's palette colours, in entry order, each ended by CR LF.
std::string paletteText(const model::NamedColorTable& table);

enum class PaletteWrite { Written, Empty, Failed };
struct PaletteWritten {
  PaletteWrite result = PaletteWrite::Failed;
  std::string reason;  // why the file could not be written; the old file is whole
};

// Writes the file whole or not at all; nothing when the table has no palette colour.
PaletteWritten writePalette(const std::string& path, const model::NamedColorTable& table);

// The one message after a read that skipped or left out lines, or that failed; empty otherwise.
std::string readMessage(const std::string& path, const PaletteRead& read);
// The message after a write that failed or had nothing to write; empty after a good write.
std::string writeMessage(const std::string& path, const PaletteWritten& written);

}  // namespace qv::dialogs
