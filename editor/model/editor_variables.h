// QVE-VARG: the two editor-wide values shared without passing them, the current working language
// and the current list column. Both are 0 when the editor starts and are never saved.
#pragma once

#include <cstdint>

namespace qv::model {

void QVE_VARG_GET_LANGUAGE(std::int16_t& language);
void QVE_VARG_PUT_LANGUAGE(const std::int16_t& language);
void QVE_VARG_GET_COLUMN(std::int16_t& column);
void QVE_VARG_PUT_COLUMN(const std::int16_t& column);

}  // namespace qv::model
