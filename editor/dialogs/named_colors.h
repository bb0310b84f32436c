// The named-colour table as the colour dialog edits it: its copy taken on entry, the entries added,
// renamed and deleted, and the table stored back without gaps on OK.
#pragma once

#include <string>
#include <string_view>

#include "editor/model/panel_model.h"

namespace qv::dialogs {

// A name as a table entry keeps it: left-justified and cut at its first blank.
std::string_view colorName(std::string_view text);
// Why an upper-case name cannot name a colour; empty when it can: a COBOL word that begins with a
// letter, at most 21 characters.
std::string colorNameProblem(std::string_view name);

// The dialog's copy: the caller's count set to 50, every entry that holds no name cleared.
model::NamedColorTable colorsForDialog(model::NamedColorTable& caller);

// The entry (0-based) of a new colour "UN-NAMED" with the Windows colours; -1 when all 50 are used.
int addColor(model::NamedColorTable& table);
void deleteColor(model::NamedColorTable& table, int entry);
void deleteAllColors(model::NamedColorTable& table);

// A name as the user typed it, upper-cased and cut at its first blank, stored when it is a legal
// COBOL word; otherwise nothing changes and the message says why.
std::string renameColor(model::NamedColorTable& table, int entry, std::string_view typed);

// OK: the named entries with a colour other than both Windows colours, in order and without gaps,
// each name left-justified and cut at its first blank; the remaining entries zeros.
void storeColors(const model::NamedColorTable& edited, model::NamedColorTable& caller);

}  // namespace qv::dialogs
