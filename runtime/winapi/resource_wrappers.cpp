// Wrappers of resource calls.
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"

using qv::Entry;
using qv::TraceValue;
using qv::winapi::Frame;

extern "C" void QX_BEGINUPDATERESOURCE(const DebugBlock* caller, const char* fileName,
                                       const std::int32_t* deleteExisting, std::int32_t* result) {
  Frame f(caller, Entry::QX_BEGINUPDATERESOURCE);
  f.preCall("BeginUpdateResource");
  *result = qv::winapi::resultItem(f.call<&BeginUpdateResourceA>(fileName, deleteExisting));
  f.complete(*result != 0, "BeginUpdateResource (Exe/Flg/hExe)", ">BeginUpdateResource (Exe/Flg/hEx)", [&] {
    f.value(1, TraceValue::textItem(fileName));
    f.value(2, TraceValue::hex(*deleteExisting));
    f.value(3, TraceValue::number(*result));
  });
}
