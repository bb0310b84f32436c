// QVE-VALI, "Validation Data Specifications": the legal values of a validated edit field (up to
// 150 of up to 100 bytes, single values or ranges such as "1:9"), whether spaces are legal, and the
// range indicator. "Done" writes the values into the caller's block and the validation definition
// into the text area; LIST-DATA-STATE becomes "D" at the first change.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "editor/model/control_records.h"
#include "editor/model/list_records.h"

namespace qv::dialogs {

constexpr int kValidationLimit = 150;      // values
constexpr int kValidationValueLength = 100;
constexpr int kValidationAreaLimit = 32765;  // bytes of the block a save writes at most

// The values of a block as the dialog reads them: each up to its X'FF', at most `count`, never
// past `size` bytes of the block (nor the limit); each cut to 100 bytes and space-filled.
std::vector<std::string> readValidationValues(const unsigned char* data, std::int32_t size, int count);
// The values written into the block: each without its trailing blanks (at least one character)
// followed by X'FF', as long as the whole stays within `size` and the limit; a blank value once
// when `spacesLegal`. The count and longest length go into the definition; the bytes used come back.
int writeValidationValues(const std::vector<std::string>& values, bool spacesLegal, unsigned char* data,
                          std::int32_t size, model::ValidatedEditDefinition& definition);

}  // namespace qv::dialogs

extern "C" {
// The record (its type read; set to 20 when a value is stored), the text area that begins with the
// validation definition, LIST-DATA-STATE, the values' block and its usable size.
void QVE_VALIDATEION_EDIT(qv::model::ControlRecord* record, char* textArea, char* listState, unsigned char* listData,
                          std::int32_t* listSize);
// The program's own entry, which returns at once.
void QVE_VALI();
}
