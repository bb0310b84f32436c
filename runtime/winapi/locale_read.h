// The read that fills LOCALE-INFO from Windows at the display manager's start-up: one locale call
// per item through the locale wrappers.
#pragma once

#include <cstdint>

#include "runtime/records/debug_records.h"
#include "runtime/records/locale_info.h"

namespace qv {

// Fills bytes +0 to +53 from the user's default locale; an item that Windows does not give keeps
// its default. The sign bytes +54 to +59 are left as they are. `caller` names the reading program in
// the wrappers' trace lines.
void readLocaleInfo(LocaleInfo& info, const DebugBlock& caller);
// The same for a given locale id.
void readLocaleInfoOf(LocaleInfo& info, std::int32_t locale, const DebugBlock& caller);

}  // namespace qv
