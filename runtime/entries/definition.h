// Entries of QV32: the panel definition image: packing, format upgrade and string lookup.
// C linkage, caller pops, every item by reference; runtime/entries/definition.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/entries/records.h"

extern "C" {

using qv::DebugBlock;
using qv::LogRecord;

// Packs the image in unpackedArea (2-LENGTH bytes) into packedArea, which must hold H + B +
// ceil(B / 127) + 1 bytes for a copied header of H bytes (24 for formats 8 and 9, else 12) and a
// body of B = 2-LENGTH - H bytes: qv::packedLengthBound (the editor gives 2-LENGTH + 2000). Nothing
// is written past that bound. An image whose 2-LENGTH is below its copied header or above the
// largest image leaves packedArea untouched.
void QK_PACK(void* packedArea, const void* unpackedArea);
// Unpacks into a zero-filled unpackedArea of at least 2-LENGTH bytes. A packed image whose lengths
// are out of range, whose items run past 2-PACKED-LENGTH or claim more than 2-LENGTH leaves
// unpackedArea untouched.
void QK_UNPACK(const void* packedArea, void* unpackedArea);
// Copies string STRING-INDEX of STRING-KIND in LANGUAGE into the 32000-byte buffer, ended by X'00'
// unless it fills the buffer; an empty or unreachable string gives X'00'; a kind outside 1 to 8
// leaves the buffer as it was.
void QK_GETSTRINGEXTENT(const std::int32_t* hwnd, const char* text, qv::TextExtentRecord* record);
void QK_HEAPWALKER(qv::HeapRecord* record);
void QV_GETSTRING(const qv::StringRequest* request, char* buffer, const void* panel1, const void* panel2);
// Upgrades an unpacked image of an older layout in place, in an area of the size QV_REFMT_SIZE
// reported; returns 0, or 20 (image untouched) for a format above 9 or an image that cannot be upgraded.
std::int32_t QV_REFMT(void* image);
// The size of the image after unpacking and upgrading (reads only +0..+5, so the packed image will
// do); returns 0, or 20 with size untouched for a format above 9 or a 2-LENGTH that no image of its
// format can have.
std::int32_t QV_REFMT_SIZE(const void* image, std::int32_t* size);

}  // extern "C"
