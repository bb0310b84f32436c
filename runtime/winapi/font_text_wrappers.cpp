// Wrappers that make fonts and measure text in a device context: the font from a LOGFONT, the
// extent of a text, the face name and the metrics of the selected font.
#include <cstddef>
#include <cstring>
#include <string>

#include "common/display_number.h"
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

static_assert(sizeof(LOGFONTA) == 60, "the caller's LOGFONT is the 60-byte ANSI record");

enum class FieldKind { Number, Byte, Face };

struct FontField {
  const char* name;
  std::size_t offset;
  FieldKind kind;
};

// The LOGFONT fields that the font trace shows, one line each, in record order.
constexpr FontField kFontFields[] = {
    {"Height", offsetof(LOGFONTA, lfHeight), FieldKind::Number},
    {"Width", offsetof(LOGFONTA, lfWidth), FieldKind::Number},
    {"Escapement", offsetof(LOGFONTA, lfEscapement), FieldKind::Number},
    {"Orientation", offsetof(LOGFONTA, lfOrientation), FieldKind::Number},
    {"Weight", offsetof(LOGFONTA, lfWeight), FieldKind::Number},
    {"Italics", offsetof(LOGFONTA, lfItalic), FieldKind::Byte},
    {"Underline", offsetof(LOGFONTA, lfUnderline), FieldKind::Byte},
    {"Strikeout", offsetof(LOGFONTA, lfStrikeOut), FieldKind::Byte},
    {"Charset", offsetof(LOGFONTA, lfCharSet), FieldKind::Byte},
    {"Out Precision", offsetof(LOGFONTA, lfOutPrecision), FieldKind::Byte},
    {"Clip Precision", offsetof(LOGFONTA, lfClipPrecision), FieldKind::Byte},
    {"Quality", offsetof(LOGFONTA, lfQuality), FieldKind::Byte},
    {"PitchandFamily", offsetof(LOGFONTA, lfPitchAndFamily), FieldKind::Byte},
    {"Facename", offsetof(LOGFONTA, lfFaceName), FieldKind::Face},
};

// The field's content as its line shows it: a number as a sign and ten digits, a byte as nine
// digits, the face name up to its NUL and at most 15 characters.
void setFieldValue(Frame& f, const unsigned char* record, const FontField& field) {
  switch (field.kind) {
    case FieldKind::Number: {
      std::int32_t v;
      std::memcpy(&v, record + field.offset, sizeof v);
      f.value(2, TraceValue::number(v));
      return;
    }
    case FieldKind::Byte: {
      const std::string digits = qv::zeroPadded(record[field.offset], 9);
      f.value(2, TraceValue::text(digits));
      return;
    }
    case FieldKind::Face:
      f.value(2, TraceValue::textItem(reinterpret_cast<const char*>(record + field.offset), 15));
      return;
  }
}

// The font's fields, one line each, before the call: a heading line, then "Font selected" on the
// first field's line only. A missing record (a null address) gets the heading alone.
void traceFontFields(Frame& f, const void* logFont) {
  const auto* record = static_cast<const unsigned char*>(logFont);
  f.label("CreateFontIndirect");
  f.write();
  if (!record) return;
  f.label("Font selected");
  for (const FontField& field : kFontFields) {
    f.value(1, TraceValue::text(field.name));
    setFieldValue(f, record, field);
    f.write();
  }
}

}  // namespace

extern "C" void QX_CREATEFONTINDIRECT(const DebugBlock* caller, const void* logFont,
                                      std::int32_t* result) try {
  Frame f(caller, Entry::QX_CREATEFONTINDIRECT);
  if (f.tracing()) traceFontFields(f, logFont);
  *result = resultItem(f.call<&CreateFontIndirectA>(static_cast<const LOGFONTA*>(logFont)));
  f.complete(*result != 0, "CreateFontIndirect         (hFont)", ">CreateFontIndirect", [&] {
    if (*result != 0) f.value(1, TraceValue::hex(*result));
  });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_CREATEFONTINDIRECT);
}

// Nothing is tested: the line shows what Windows wrote into the extent.
extern "C" void QX_GETTEXTEXTENTPOINT32(const DebugBlock* caller, const std::int32_t* dc, const char* text,
                                        const std::int32_t* count, void* extent, std::int32_t* result) try {
  Frame f(caller, Entry::QX_GETTEXTEXTENTPOINT32);
  f.preCall("GetTextExtentPoint32");
  *result = f.call<&GetTextExtentPoint32A>(dc, text, count, static_cast<SIZE*>(extent));
  const SIZE& size = *static_cast<const SIZE*>(extent);
  f.complete(true, "GetTextExtentPoint32       (cx/cy)", {}, [&] {
    f.value(1, TraceValue::number(size.cx));
    f.value(2, TraceValue::number(size.cy));
  });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_GETTEXTEXTENTPOINT32);
}

// The caller's item has the 53 bytes of TEXTMETRIC without the 3 alignment bytes that Windows
// declares behind them: Windows fills a whole record here, and only its 53 bytes reach the caller.
extern "C" void QX_GETTEXTMETRICS(const DebugBlock* caller, const std::int32_t* dc, void* metrics,
                                  std::int32_t* result) try {
  constexpr std::size_t kCallerBytes = 53;
  static_assert(sizeof(TEXTMETRICA) == kCallerBytes + 3, "TEXTMETRIC is 53 bytes and 3 alignment bytes");
  Frame f(caller, Entry::QX_GETTEXTMETRICS);
  f.preCall("GetTextMetrics");
  TEXTMETRICA full{};
  *result = f.call<&GetTextMetricsA>(dc, &full);
  if (*result != 0) std::memcpy(metrics, &full, kCallerBytes);
  f.complete(true, "GetTextMetrics    (y/xMax/xAve/RC)", {}, [&] {
    const auto* bytes = static_cast<const unsigned char*>(metrics);
    std::int32_t height, average, maximum;
    std::memcpy(&height, bytes + offsetof(TEXTMETRICA, tmHeight), 4);
    std::memcpy(&average, bytes + offsetof(TEXTMETRICA, tmAveCharWidth), 4);
    std::memcpy(&maximum, bytes + offsetof(TEXTMETRICA, tmMaxCharWidth), 4);
    f.value(1, TraceValue::number(height));
    f.value(2, TraceValue::number(maximum));
    f.value(3, TraceValue::number(average));
    f.value(4, TraceValue::number(*result));
  });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_GETTEXTMETRICS);
}
