// The library's per-thread values, each in a thread-local storage slot of the process.
//
// The libraries are loaded and unloaded at run time, so they keep no compiler thread-local
// data: each thread's block of such data is made by the host's loader on first use and is not
// the library's to give back. A slot is taken at process attach and given back at detach, as a
// library does on Windows; a reload starts with every value zero again.
#pragma once
#include <windows.h>

#include "core/system/memory.h"

typedef enum ThreadValueId {
  THREAD_VALUE_PRINTER_EVENT,  // the context's printer-event flag
  THREAD_VALUE_SYNC_DEPTH,     // nested acquisitions holding the in-process lock for the mutex
  THREAD_VALUE_SYNC_ERROR,     // why the outermost of them took it
  THREAD_VALUE_GROUP_DEPTH,    // nesting of the command groups being walked
  THREAD_VALUE_MASKED_MEDIA,   // the custom-media values a settings-file save put aside
  THREAD_VALUE_CAPS_FILL,      // the settings API's fill bound plus one (0: unbounded)
  THREAD_VALUE_SHEET_CHECKED,  // what the document sheet takes over from its entry point's set-up
  THREAD_VALUE_HELD_DIRS,      // the data directories a call holds (core/system/data_dirs.h)
  THREAD_VALUE_HELD_COMPANIONS,  // the companion answers a call holds (core/system/companions.h)
  THREAD_VALUE_COUNT
} ThreadValueId;

// Process attach: takes a slot for every value not holding one. FALSE, with none of them
// taken, when the process has no slot left.
BOOL ThreadValuesAttach(void);
// Process detach: gives every slot back. No other thread may use the values meanwhile.
void ThreadValuesDetach(void);
// The calling thread's value; 0 until it sets one. A program that links the core without the
// library's attach gets a slot on first use. Keeps the last error.
ULONG_PTR ThreadValueGet(ThreadValueId id);
// Sets the calling thread's value; nothing when no slot can be had. Keeps the last error.
void ThreadValueSet(ThreadValueId id, ULONG_PTR value);

// A call's hold of answers for one context on the calling thread: `Held` begins with the members
// `struct DriverContext *context` and `DWORD depth`, and is kept in the thread value `id`.
// The hold of `context` on this thread; null when it has none.
template <typename Held>
Held *ThreadHoldOf(ThreadValueId id, struct DriverContext *context) {
  Held *held = (Held *)ThreadValueGet(id);
  return held && context && held->context == context ? held : nullptr;
}
// Takes a hold for `context`, or nests in its hold already taken. Nothing while another
// context's hold is on the thread, or when memory is short. The hold when it is new.
template <typename Held>
Held *ThreadHoldTake(ThreadValueId id, struct DriverContext *context) {
  if (!context) return nullptr;
  if (Held *held = ThreadHoldOf<Held>(id, context)) {
    held->depth++;
    return nullptr;
  }
  if (ThreadValueGet(id)) return nullptr;  // another context's hold
  Held *held = (Held *)MemAllocZeroed(sizeof(Held));
  if (!held) return nullptr;
  held->context = context;
  held->depth = 1;
  ThreadValueSet(id, (ULONG_PTR)held);
  return held;
}
// Ends one nesting of the hold of `context`; true when that ended the hold.
template <typename Held>
bool ThreadHoldRelease(ThreadValueId id, struct DriverContext *context) {
  Held *held = ThreadHoldOf<Held>(id, context);
  if (!held || --held->depth) return false;
  ThreadValueSet(id, 0);
  MemFree(held);
  return true;
}
