// Wrappers of the heap queries that the runtime's heap diagnostics use. None of them tests its
// result: the caller judges it.
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"

using qv::Entry;
using qv::TraceValue;
using qv::winapi::Frame;
using qv::winapi::resultItem;

// Windows's PROCESS_HEAP_ENTRY lies at the start of the caller's 30-byte heap-walk area.
static_assert(sizeof(PROCESS_HEAP_ENTRY) == 28, "a heap-walk step fills 28 bytes of the caller's area");

extern "C" void QX_GETPROCESSHEAP(const DebugBlock* caller, std::int32_t* heap) {
  Frame f(caller, Entry::QX_GETPROCESSHEAP);
  f.preCall("GetProcessHeap");
  *heap = resultItem(f.call<&GetProcessHeap>());
  f.complete(true, "GetProcessHeap             (hHeap)", {}, [&] { f.value(1, TraceValue::hex(*heap)); });
}

// A count above the room given means the buffer was too small; it is passed on as it is.
extern "C" void QX_GETPROCESSHEAPS(const DebugBlock* caller, const std::int32_t* room, void* heaps,
                                   std::int32_t* count) {
  Frame f(caller, Entry::QX_GETPROCESSHEAPS);
  f.preCall("GetProcessHeaps");
  *count = static_cast<std::int32_t>(f.call<&GetProcessHeaps>(room, heaps));
  f.complete(true, "GetProcessHeaps        (HeapCount)", {}, [&] { f.value(1, TraceValue::number(*count)); });
}

extern "C" void QX_GETPROCESSWORKINGSETSIZE(const DebugBlock* caller, const std::int32_t* process,
                                            std::int32_t* minimum, std::int32_t* maximum,
                                            std::int32_t* result) {
  Frame f(caller, Entry::QX_GETPROCESSWORKINGSETSIZE);
  f.preCall("GetProcessWorkingSetSize");
  *result = f.call<&GetProcessWorkingSetSize>(process, minimum, maximum);
  f.complete(true, "GetProcessWorkingSetSize (h/Mn/Mx)", {}, [&] {
    f.value(1, TraceValue::hex(*process));
    f.value(2, TraceValue::number(*minimum));
    f.value(3, TraceValue::number(*maximum));
    f.value(4, TraceValue::hex(*result));
  });
}

// One step of the caller's walk: the position lives in the caller's area alone. No line is
// written, however long the walk.
extern "C" void QX_HEAPWALK(const DebugBlock* caller, const std::int32_t* heap, void* entry,
                            std::int32_t* result) {
  Frame f(caller, Entry::QX_HEAPWALK);
  *result = f.call<&HeapWalk>(heap, entry);
}
