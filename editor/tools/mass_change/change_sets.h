// The change sets of a mass change, applied to one loaded panel model in the run's order: the
// string replacements, the menu element pass, the blind menu additions, the colour replacements
// and the field property changes. Each says whether it changed anything.
//
//   int clipped = 0;
//   bool changed = applyChanges(model, changes, clipped);
#pragma once

#include <string>

#include "editor/model/panel_model.h"
#include "editor/tools/mass_change/change_set.h"

namespace qv::masschange {

// The text with every pair applied in turn, matching without regard to case and without overlap
// (each search goes on after the occurrence it replaced), at most 100 occurrences per pair, each
// pair seeing the text the ones before it left; cut at 6000 characters. A text of one character
// or none is kept as it is.
std::string replacedText(const std::string& text, const std::array<StringPair, 4>& pairs);

bool replaceStrings(model::PanelModel& m, const std::array<StringPair, 4>& pairs);
bool changeMenuElements(model::PanelModel& m, const ChangeSet& c);
bool addBlindItems(model::PanelModel& m, const std::array<BlindEntry, 6>& rows);
bool replaceColours(model::PanelModel& m, const ChangeSet& c);
// `clipped` counts the controls the imposed font is taller than.
bool changeFields(model::PanelModel& m, const ChangeSet& c, int& clipped);

bool applyChanges(model::PanelModel& m, const ChangeSet& c, int& clipped);

}  // namespace qv::masschange
